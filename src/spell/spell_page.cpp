/*
 * Builds the Spell Editor page. Each control is bound to its spell field by name, and each slot's
 * power list and "..." button are wired. Each slot's summon row is kept shown exactly while its
 * list reads "Summon Army". slotControls maps slot indexes 0..3 to their widgets; the public slot
 * numbers 1..4 index it at slot - 1. The rows are brought in line after every show, reset and user
 * power pick. record() then reads the controls back and empties every army name that stands for
 * none.
 */
#include "spell/spell_page.h"

#include "army/army_file.h"
#include "common/ansi_text.h"
#include "common/choice_boxes.h"
#include "common/record_dialogs.h"
#include "common/stored_text.h"
#include "ui_spell_page.h"

namespace {

// The power list's text that shows a slot's summon row; a list showing any other text hides the
// row.
const QString kSummonArmy = QStringLiteral("Summon Army");
// What a hidden row's name box shows; IsNoArmy treats it as no army when the record is read.
const QString kNoArmyShown = QStringLiteral("None");

} // namespace

SpellPage::SpellPage(QWidget *parent) : RecordPage(parent), ui(std::make_unique<Ui::SpellPage>()) {}

SpellPage::~SpellPage() = default;

void SpellPage::makeControls()
{
    ui->setupUi(this);
    QList<FieldBinding> rows = {
        {"name", ui->SpellName},
        {"description", ui->SpellDescription},
        {"manaCost", ui->ManaUD, ui->Edit4},
        {{"powerSlots", 0, "power"}, ui->SpellPower1},
        {{"powerSlots", 0, "value"}, ui->SpellPowerUD1, ui->Edit3},
        {{"powerSlots", 0, "summonArmy"}, ui->Summon1},
        {{"powerSlots", 0, "summonValue"}, ui->SummonUD1, ui->SEdit1},
        {{"powerSlots", 1, "power"}, ui->SpellPower2},
        {{"powerSlots", 1, "value"}, ui->SpellPowerUD2, ui->Edit5},
        {{"powerSlots", 1, "summonArmy"}, ui->Summon2},
        {{"powerSlots", 1, "summonValue"}, ui->SummonUD2, ui->SEdit2},
        {{"powerSlots", 2, "power"}, ui->SpellPower3},
        {{"powerSlots", 2, "value"}, ui->SpellPowerUD3, ui->Edit6},
        {{"powerSlots", 2, "summonArmy"}, ui->Summon3},
        {{"powerSlots", 2, "summonValue"}, ui->SummonUD3, ui->SEdit3},
        {{"powerSlots", 3, "power"}, ui->SpellPower4},
        {{"powerSlots", 3, "value"}, ui->SpellPowerUD4, ui->Edit7},
        {{"powerSlots", 3, "summonArmy"}, ui->Summon4},
        {{"powerSlots", 3, "summonValue"}, ui->SummonUD4, ui->SEdit4},
    };
    bindings.setUp(SpellFormat::Layout<FieldBinder, SpellRecord>, std::move(rows));
    // This order must match slotControls, so that list i calls the handler for slot i + 1.
    const std::array<void (SpellPage::*)(), 4> powerChanges = {
        &SpellPage::SpellPower1Change,
        &SpellPage::SpellPower2Change,
        &SpellPage::SpellPower3Change,
        &SpellPage::SpellPower4Change,
    };
    const auto controls = slotControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // activated fires on user picks only, which is why showRecord and resetPage bring the rows
        // in line themselves.
        connect(controls[i].power, &QComboBox::activated, this, powerChanges[i]);
        UseButtonFaceBackground(controls[i].summon.army);
        QPushButton *pickArmy = controls[i].summon.pickArmy;
        // Capturing the button lets one handler serve all four slots.
        connect(pickArmy, &QPushButton::clicked, this, [this, pickArmy] { SummonBtn1Click(pickArmy); });
    }
}

std::array<SpellPage::SlotControls, 4> SpellPage::slotControls() const
{
    return {{
        {ui->SpellPower1, {ui->SLabel1, ui->Summon1, ui->SummonBtn1, ui->S2Label1, ui->SEdit1, ui->SummonUD1}},
        {ui->SpellPower2, {ui->SLabel2, ui->Summon2, ui->SummonBtn2, ui->S2Label2, ui->SEdit2, ui->SummonUD2}},
        {ui->SpellPower3, {ui->SLabel3, ui->Summon3, ui->SummonBtn3, ui->S2Label3, ui->SEdit3, ui->SummonUD3}},
        {ui->SpellPower4, {ui->SLabel4, ui->Summon4, ui->SummonBtn4, ui->S2Label4, ui->SEdit4, ui->SummonUD4}},
    }};
}

void SpellPage::resetPage()
{
    bindings.show(SpellRecord{}, ui->SpellDescription);
    // Showing values fires no activated signal, so the rows would otherwise keep their old
    // visibility.
    bringSummonRowsInLine();
}

// A load that stopped short shows every summon row in line with the power
// shown.
void SpellPage::showRecord(const SpellRecord &spell)
{
    bindings.show(spell);
    bringSummonRowsInLine();
}

SpellRecord SpellPage::record() const
{
    SpellRecord spell = bindings.read();
    for (SpellPowerSlot &slot : spell.powerSlots) {
        // A hidden row shows "None", so this turns it back into an empty army before the record is
        // saved.
        if (IsNoArmy(slot.summonArmy))
            slot.summonArmy.clear();
    }
    return spell;
}

void SpellPage::SetSummonRow(int slot, bool shown)
{
    // slot must be 1..4, because it indexes slotControls at slot - 1.
    const SummonRow row = slotControls()[static_cast<std::size_t>(slot - 1)].summon;
    for (QWidget *namePart : std::initializer_list<QWidget *>{row.army, row.pickArmy}) {
        namePart->setEnabled(shown);
        namePart->setVisible(shown);
    }
    // Hiding a row writes "None" into its name box, so the cleared army is what record() reads
    // later. The summon value controls are only hidden, so they keep their number.
    if (!shown)
        ShowStoredText(row.army, kNoArmyShown);
    for (QWidget *part : std::initializer_list<QWidget *>{row.valueLabel, row.armyLabel, row.valueEdit, row.value})
        part->setVisible(shown);
}

void SpellPage::bringSummonRowInLine(int slot)
{
    const QComboBox *power = slotControls()[static_cast<std::size_t>(slot - 1)].power;
    // The test compares the list's shown text, not a power code.
    SetSummonRow(slot, power->currentText() == kSummonArmy);
}

void SpellPage::bringSummonRowsInLine()
{
    for (int slot = 1; slot <= 4; ++slot)
        bringSummonRowInLine(slot);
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
    //: The title of the file dialog that picks the army a spell summons.
    const auto army = PickRecordName(this, tr("Chose a Spell"), kArmyFileType, *armyLastFile);
    // When no army is picked, every name box stays as it was.
    if (!army)
        return;
    // The button's pointer finds its slot, and FromAnsi turns the record name's bytes into text
    // for the box.
    for (const SlotControls &slot : slotControls())
        if (slot.summon.pickArmy == clicked)
            ShowStoredText(slot.summon.army, FromAnsi(*army));
}
