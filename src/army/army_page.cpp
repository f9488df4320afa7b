/*
 * Builds the Army Editor page from its form and binds each control to a field of ArmyFormat's
 * layout by that field's name. It also keeps the four move-bonus boxes from holding the same
 * terrain twice.
 */
#include "army/army_page.h"

#include "common/choice_boxes.h"
#include "ui_army_page.h"

ArmyPage::ArmyPage(QWidget *parent) : RecordPage(parent), ui(std::make_unique<Ui::ArmyPage>()) {}

ArmyPage::~ArmyPage() = default;

void ArmyPage::makeControls()
{
    ui->setupUi(this);
    // Each row names a layout field. An up-down with an edit binds a number, and {"moveBonuses",
    // i} binds element i of that array.
    QList<FieldBinding> rows = {
        {"name", ui->NameEdit},
        {"strength", ui->StrengthUpDown, ui->StrengthEdit},
        {"hits", ui->HitsUpDown, ui->HitsEdit},
        {"view", ui->ViewUpDown, ui->ViewEdit},
        {"move", ui->MoveUpDown, ui->MoveEdit},
        {"turns", ui->TurnsUpDown, ui->TurnsEdit},
        {"cost", ui->CostUpDown, ui->CostEdit},
        {"upkeep", ui->UpkeepUpDown, ui->UpkeepEdit},
        {"setup", ui->SetupUpDown, ui->SetupEdit},
        {{"moveBonuses", 0}, ui->MoveComboBox1},
        {{"moveBonuses", 1}, ui->MoveComboBox2},
        {{"moveBonuses", 2}, ui->MoveComboBox3},
        {{"moveBonuses", 3}, ui->MoveComboBox4},
        {"power", ui->PowerComboBox},
        {"powerValue", ui->PowerUpDown, ui->PowerEdit},
        {"combatTerrain", ui->CombatComboBox},
        {"combatBonus", ui->CombatUpDown, ui->CombatEdit},
        {"sound", ui->SoundComboBox},
        {"facing", ui->FacingComboBox},
        {"medalChance", ui->MedalUpDown, ui->MedalEdit},
        {"race", ui->RaceComboBox},
        {"description", ui->DescriptionMemo},
    };
    // The bindings are set up only after setupUi, because the rows point at the form's widgets.
    bindings.setUp(ArmyFormat::Layout<FieldBinder, ArmyRecord>, std::move(rows));
    // QComboBox::activated fires only on the user's picks, not on programmatic index changes, so
    // filling the page from a record never runs the rule.
    for (QComboBox *box : moveBonusBoxes())
        connect(box, &QComboBox::activated, this, [this, box] { MoveComboBox1Change(box); });
    StepPastHeldMoveBonuses(moveBonusBoxes());
}

std::array<QComboBox *, 4> ArmyPage::moveBonusBoxes() const
{
    // The order matches moveBonuses 0 to 3 as bound in makeControls.
    return {ui->MoveComboBox1, ui->MoveComboBox2, ui->MoveComboBox3, ui->MoveComboBox4};
}

void ArmyPage::MoveComboBox1Change(QComboBox *changed)
{
    MoveBonusRule(this, moveBonusBoxes(), changed);
}
