#include "hero/hero_page.h"

#include "common/ansi_text.h"
#include "common/choice_boxes.h"
#include "common/modal_dialogs.h"
#include "common/stored_text.h"
#include "hero/hero_form.h"
#include "records/choice_lists.h"
#include "ui_hero_page.h"

#include <QKeyEvent>

using namespace vellgard;

HeroPage::HeroPage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::HeroPage>())
{
    ui->setupUi(this);
    for (QComboBox *box : moveBonusBoxes()) {
        FillChoiceBox(box, MoveBonusTerrainList);
        connect(box, &QComboBox::activated, this, [this, box] { HeroMove1Change(box); });
    }
    StepPastHeldMoveBonuses(moveBonusBoxes());
    FillChoiceBox(ui->HeroCombat, CombatTerrainList);
    FillChoiceBox(ui->HeroSound, SoundList);
    FillChoiceBox(ui->HeroFacing, FacingList);
    BindNumberEdits({
        {ui->HeroStrengthUD, ui->HeroStrength}, {ui->HeroHitsUD, ui->HeroHits},
        {ui->HeroViewUD, ui->HeroView},         {ui->HeroMoveUD, ui->HeroMove},
        {ui->HeroMedalsUD, ui->HeroMedals},     {ui->HeroCombatUD, ui->HeroCombatEdit},
    });
    setRanges();
    connect(ui->Button1, &QPushButton::clicked, this, &HeroPage::Button1Click);
}

HeroPage::~HeroPage() = default;

void HeroPage::setLevelTable(THeroForm *table)
{
    levelTable = table;
}

void HeroPage::setRanges()
{
    ui->HeroStrengthUD->setRange(HeroRange::strength);
    ui->HeroHitsUD->setRange(HeroRange::hits);
    ui->HeroViewUD->setRange(HeroRange::view);
    ui->HeroMoveUD->setRange(HeroRange::move);
    ui->HeroMedalsUD->setRange(HeroRange::medalChance);
    ui->HeroCombatUD->setRange(HeroRange::combatBonus);
}

std::array<QComboBox *, 4> HeroPage::moveBonusBoxes() const
{
    return {ui->HeroMove1, ui->HeroMove2, ui->HeroMove3, ui->HeroMove4};
}

void HeroPage::ResetHeroPage()
{
    showRecord(HeroRecord{});
}

void HeroPage::showLoad(const RecordLoad<HeroRecord> &load)
{
    // A load that stopped short shows what it read, and the level table's
    // panel shows its level as the table now holds it, so that "Set" never
    // writes New values over a level the file gave.
    showRecord(load.record);
}

void HeroPage::showRecord(const HeroRecord &hero)
{
    showPageFields(hero);
    levelTable->setLevels(hero.levels);
    levelTable->LoadLevelIntoPanel();
}

void HeroPage::showPageFields(const HeroRecord &hero)
{
    ui->HeroCombat->setCurrentIndex(hero.combatTerrain);
    const auto moveBoxes = moveBonusBoxes();
    for (std::size_t i = 0; i < moveBoxes.size(); ++i)
        moveBoxes[i]->setCurrentIndex(hero.moveBonuses[i]);
    ui->HeroSound->setCurrentIndex(hero.sound);
    ui->HeroFacing->setCurrentIndex(hero.facing);
    ui->HeroStrengthUD->setPosition(hero.strength);
    ui->HeroHitsUD->setPosition(hero.hits);
    ui->HeroViewUD->setPosition(hero.view);
    ui->HeroMoveUD->setPosition(hero.move);
    ui->HeroMedalsUD->setPosition(hero.medalChance);
    ui->HeroCombatUD->setPosition(hero.combatBonus);
    ShowStoredText(ui->MaleName, FromAnsi(hero.maleName));
    ShowStoredText(ui->FemaleName, FromAnsi(hero.femaleName));
    ui->HeroDescription->setMemoText(FromAnsi(hero.description));
}

HeroRecord HeroPage::record() const
{
    HeroRecord hero;
    hero.maleName = ToAnsi(ui->MaleName->text());
    hero.femaleName = ToAnsi(ui->FemaleName->text());
    hero.description = ToAnsi(ui->HeroDescription->memoText());
    hero.medalChance = ui->HeroMedalsUD->position();
    hero.strength = ui->HeroStrengthUD->position();
    hero.hits = ui->HeroHitsUD->position();
    hero.view = ui->HeroViewUD->position();
    hero.move = ui->HeroMoveUD->position();
    const auto moveBoxes = moveBonusBoxes();
    for (std::size_t i = 0; i < moveBoxes.size(); ++i)
        hero.moveBonuses[i] = moveBoxes[i]->currentIndex();
    hero.combatTerrain = ui->HeroCombat->currentIndex();
    hero.combatBonus = ui->HeroCombatUD->position();
    hero.sound = ui->HeroSound->currentIndex();
    hero.facing = ui->HeroFacing->currentIndex();
    hero.levels = levelTable->levels();
    return hero;
}

void HeroPage::HeroMove1Change(QComboBox *changed)
{
    MoveBonusRule(this, moveBonusBoxes(), changed);
}

void HeroPage::Button1Click()
{
    Dialogs().exec(*levelTable);
}

void HeroPage::keyPressEvent(QKeyEvent *event)
{
    // Keys reach the page only when the control with the focus left them,
    // as every control but the memo leaves Enter.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ui->Button1->click();
    else
        QWidget::keyPressEvent(event);
}
