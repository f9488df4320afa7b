#include "spell/spell_page.h"

#include "army/army_file.h"
#include "common/ansi_text.h"
#include "common/choice_boxes.h"
#include "common/record_dialogs.h"
#include "common/stored_text.h"
#include "records/powers.h"
#include "ui_spell_page.h"

using namespace vellgard;

namespace {

const QString kSummonArmy = QStringLiteral("Summon Army");
const QString kNoArmyShown = QStringLiteral("None");

} // namespace

SpellPage::SpellPage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::SpellPage>())
{
    ui->setupUi(this);
    BindNumberEdits({
        {ui->ManaUD, ui->Edit4},
        {ui->SpellPowerUD1, ui->Edit3}, {ui->SpellPowerUD2, ui->Edit5},
        {ui->SpellPowerUD3, ui->Edit6}, {ui->SpellPowerUD4, ui->Edit7},
        {ui->SummonUD1, ui->SEdit1}, {ui->SummonUD2, ui->SEdit2},
        {ui->SummonUD3, ui->SEdit3}, {ui->SummonUD4, ui->SEdit4},
    });
    const std::array<void (SpellPage::*)(), 4> powerChanges = {
        &SpellPage::SpellPower1Change, &SpellPage::SpellPower2Change,
        &SpellPage::SpellPower3Change, &SpellPage::SpellPower4Change,
    };
    const auto controls = slotControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        FillChoiceBox(controls[i].power, PowerChoiceList);
        connect(controls[i].power, &QComboBox::activated, this, powerChanges[i]);
        UseButtonFaceBackground(controls[i].summon.army);
        QPushButton *pickArmy = controls[i].summon.pickArmy;
        connect(pickArmy, &QPushButton::clicked, this, [this, pickArmy] { SummonBtn1Click(pickArmy); });
    }
    setRanges();
}

SpellPage::~SpellPage() = default;

void SpellPage::setRanges()
{
    ui->ManaUD->setRange(SpellRange::manaCost);
    for (const SlotControls &slot : slotControls()) {
        slot.value->setRange(SpellRange::value);
        slot.summon.value->setRange(SpellRange::summonValue);
    }
}

std::array<SpellPage::SlotControls, 4> SpellPage::slotControls() const
{
    return {{
        {ui->SpellPower1, ui->SpellPowerUD1,
         {ui->SLabel1, ui->Summon1, ui->SummonBtn1, ui->S2Label1, ui->SEdit1, ui->SummonUD1}},
        {ui->SpellPower2, ui->SpellPowerUD2,
         {ui->SLabel2, ui->Summon2, ui->SummonBtn2, ui->S2Label2, ui->SEdit2, ui->SummonUD2}},
        {ui->SpellPower3, ui->SpellPowerUD3,
         {ui->SLabel3, ui->Summon3, ui->SummonBtn3, ui->S2Label3, ui->SEdit3, ui->SummonUD3}},
        {ui->SpellPower4, ui->SpellPowerUD4,
         {ui->SLabel4, ui->Summon4, ui->SummonBtn4, ui->S2Label4, ui->SEdit4, ui->SummonUD4}},
    }};
}

void SpellPage::ResetSpellPage()
{
    showAllButDescription(SpellRecord{});
}

void SpellPage::showLoad(const RecordLoad<SpellRecord> &load)
{
    // A load that stopped short shows what it read, the rest as New shows
    // it, with every summon row in line with the power shown.
    showRecord(load.record);
}

void SpellPage::showRecord(const SpellRecord &spell)
{
    ui->SpellDescription->setMemoText(FromAnsi(spell.description));
    showAllButDescription(spell);
}

void SpellPage::showAllButDescription(const SpellRecord &spell)
{
    ShowStoredText(ui->SpellName, FromAnsi(spell.name));
    ui->ManaUD->setPosition(spell.manaCost);
    const auto controls = slotControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const SpellPowerSlot &stored = spell.powerSlots[i];
        controls[i].power->setCurrentIndex(PowerChoiceIndexOf(stored.power));
        controls[i].value->setPosition(stored.value);
        controls[i].summon.value->setPosition(stored.summonValue);
        ShowStoredText(controls[i].summon.army, FromAnsi(stored.summonArmy));
        bringSummonRowInLine(static_cast<int>(i) + 1);
    }
}

SpellRecord SpellPage::record() const
{
    SpellRecord spell;
    spell.name = ToAnsi(ui->SpellName->text());
    spell.description = ToAnsi(ui->SpellDescription->memoText());
    spell.manaCost = ui->ManaUD->position();
    const auto controls = slotControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SpellPowerSlot &slot = spell.powerSlots[i];
        slot.power = PowerCodeOfChoice(controls[i].power);
        slot.value = controls[i].value->position();
        slot.summonValue = controls[i].summon.value->position();
        const ByteText army = ToAnsi(controls[i].summon.army->text());
        if (!IsNoArmy(army))
            slot.summonArmy = army;
    }
    return spell;
}

void SpellPage::SetSummonRow(int slot, bool shown)
{
    const SummonRow row = slotControls()[static_cast<std::size_t>(slot - 1)].summon;
    for (QWidget *namePart : std::initializer_list<QWidget *>{row.army, row.pickArmy}) {
        namePart->setEnabled(shown);
        namePart->setVisible(shown);
    }
    if (!shown)
        ShowStoredText(row.army, kNoArmyShown);
    for (QWidget *part : std::initializer_list<QWidget *>{row.valueLabel, row.armyLabel, row.valueEdit, row.value})
        part->setVisible(shown);
}

void SpellPage::bringSummonRowInLine(int slot)
{
    const QComboBox *power = slotControls()[static_cast<std::size_t>(slot - 1)].power;
    SetSummonRow(slot, power->currentText() == kSummonArmy);
}

void SpellPage::SpellPower1Change()
{
    bringSummonRowInLine(1);
}

void SpellPage::SpellPower2Change()
{
    bringSummonRowInLine(2);
}

void SpellPage::SpellPower3Change()
{
    bringSummonRowInLine(3);
}

void SpellPage::SpellPower4Change()
{
    bringSummonRowInLine(4);
}

void SpellPage::SummonBtn1Click(const QPushButton *clicked)
{
    // The army file is never opened: the picker gives its record name only.
    const auto army = PickRecordName(this, QStringLiteral("Chose a Spell"), kArmyFileType, *armyLastFile);
    if (!army)
        return;
    for (const SlotControls &slot : slotControls())
        if (slot.summon.pickArmy == clicked)
            ShowStoredText(slot.summon.army, FromAnsi(*army));
}
