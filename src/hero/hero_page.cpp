#include "hero/hero_page.h"

#include "common/choice_boxes.h"
#include "common/modal_dialogs.h"
#include "hero/hero_form.h"
#include "ui_hero_page.h"

#include <QKeyEvent>
#include <QRegularExpression>

HeroPage::HeroPage(QWidget *parent) : RecordPage(parent), ui(std::make_unique<Ui::HeroPage>()) {}

HeroPage::~HeroPage() = default;

void HeroPage::makeControls()
{
    ui->setupUi(this);
    QList<FieldBinding> rows = {
        {"maleName", ui->MaleName},
        {"strength", ui->HeroStrengthUD, ui->HeroStrength},
        {"hits", ui->HeroHitsUD, ui->HeroHits},
        {"view", ui->HeroViewUD, ui->HeroView},
        {"move", ui->HeroMoveUD, ui->HeroMove},
        {"medalChance", ui->HeroMedalsUD, ui->HeroMedals},
        {"sound", ui->HeroSound},
        {"facing", ui->HeroFacing},
        {"combatTerrain", ui->HeroCombat},
        {"combatBonus", ui->HeroCombatUD, ui->HeroCombatEdit},
        {{"moveBonuses", 3}, ui->HeroMove4},
        {{"moveBonuses", 2}, ui->HeroMove3},
        {{"moveBonuses", 1}, ui->HeroMove2},
        {{"moveBonuses", 0}, ui->HeroMove1},
        {"description", ui->HeroDescription},
        {"femaleName", ui->FemaleName},
    };
    // The level table shows the levels.
    bindings.setUp(HeroFormat::Layout<FieldBinder, HeroRecord>, std::move(rows), {"levels"});
    for (QComboBox *box : moveBonusBoxes())
        connect(box, &QComboBox::activated, this, [this, box] { HeroMove1Change(box); });
    StepPastHeldMoveBonuses(moveBonusBoxes());
    connect(ui->Button1, &QPushButton::clicked, this, &HeroPage::Button1Click);
}

std::array<QComboBox *, 4> HeroPage::moveBonusBoxes() const
{
    return {ui->HeroMove1, ui->HeroMove2, ui->HeroMove3, ui->HeroMove4};
}

void HeroPage::showRecord(const HeroRecord &hero)
{
    bindings.show(hero);
    // The panel shows its level as the table now holds it, so that "Set"
    // never writes New values over a level a file gave, even one whose load
    // stopped short.
    levelTable->setLevels(hero.levels);
    levelTable->LoadLevelIntoPanel();
}

HeroRecord HeroPage::record() const
{
    HeroRecord hero = bindings.read();
    hero.levels = levelTable->levels();
    return hero;
}

void HeroPage::focusField(const QString &field)
{
    static const QRegularExpression levelField(QStringLiteral("^levels\\[(\\d+)\\]\\.(\\w+)$"));
    const QRegularExpressionMatch level = levelField.match(field);
    if (!level.hasMatch()) {
        RecordPage::focusField(field);
        return;
    }
    levelTable->focusLevelField(level.captured(1).toInt(), level.capturedView(2));
    Button1Click();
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
    QPushButton *advancedProperties = ui->Button1;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        advancedProperties->click();
    else
        QWidget::keyPressEvent(event);
}
