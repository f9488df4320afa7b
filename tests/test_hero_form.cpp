/*
 * GUI tests for the hero level table: a THeroForm owned by the editor's main window that shows ten
 * levels in a grid above an edit panel. The tests expect the panel to be the only way to change
 * the table. The level spinner loads a row into the panel, edits stay there until Set writes them
 * to that one row, and saving writes the table into the hero file. EditorFixture supplies the
 * window, canned dialog answers and file helpers, and WithLevelTableShown runs a check while the
 * table is visible. cellText takes a column and a row, where column 0 holds the level labels and
 * row 1 is level 1.
 */
#include "common/up_down.h"
#include "hero/hero_page.h"
#include "support/hero_samples.h"
#include "support/hero_windows.h"
#include "support/page_checks.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The picker's request must carry this filter string verbatim.
const QString kSpellFilter = QStringLiteral("Vellgard Spell Files (*.SPL)|*.SPL");

// Each press goes to the LevelUD spinner: positive steps press Up and negative steps press Down.
void StepLevel(THeroForm &table, int steps)
{
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(table.findChild<UpDown *>("LevelUD"), steps > 0 ? Qt::Key_Up : Qt::Key_Down);
}

// Returns null when no child has that object name, so a renamed control fails at its first use.
template <typename Widget = QWidget>
Widget *Control(THeroForm &table, const char *name)
{
    return table.findChild<Widget *>(QString::fromLatin1(name));
}

QString PanelText(THeroForm &table, const char *name)
{
    return Control<QLineEdit>(table, name)->text();
}

// Eleven cells per row: the level label in column 0, then the ten grid columns from male name to
// gender in heading order.
QStringList Row(const THeroForm &table, int row)
{
    QStringList cells;
    for (int column = 0; column <= 10; ++column)
        cells.append(table.cellText(column, row));
    return cells;
}

} // namespace

class HeroFormTest : public QObject {
    Q_OBJECT
private slots:
    void windowAndGrid();
    void panelLabels_data();
    void panelLabels();
    void panelNumbers_data();
    void panelNumbers();
    void panelEditsListsAndButtons();
    void panelTabOrder();
    void startUpPanel();
    void levelSpinnerShowsItsRowAndWraps();
    void panelEditsReachTheTableOnlyThroughSet();
    void powerRule();
    void spellPicker_data();
    void spellPicker();
    void setWritesOnlyTheRowOfItsLevel();
    void closingKeepsThePanel();
    void loadedLevelsKeepTheirCellsUntilSet();
    void clickingACellChangesNothing();
    void enterPressesSet();
    void sixteenLetterDefaultNameSurvivesSet();
    void escapeLeavesTheTableOpen();
    void accessibleNames_data();
    void accessibleNames();
};

// The table's parent is the editor's main window. It is hidden until WithLevelTableShown and
// hidden again once that returns.
void HeroFormTest::windowAndGrid()
{
    EditorFixture editor;
    THeroForm *table = LevelTable(editor);
    QCOMPARE(table->parent(), editor.window.get());
    QVERIFY(!table->isVisible());
    WithLevelTableShown(editor, [&](THeroForm &shown) {
        QCOMPARE(shown.windowTitle(), QStringLiteral("HeroForm"));
        QCOMPARE(shown.size(), QSize(546, 401));
        // Equal minimum and maximum sizes fix the window at 546 by 401, which is the grid's 252
        // plus the panel's 149.
        QCOMPARE(shown.minimumSize(), shown.maximumSize());
        QVERIFY(shown.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(shown.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(Control(shown, "Panel1")->geometry(), QRect(0, 252, 546, 149));
        auto *grid = Control<QTableWidget>(shown, "HeroGrid");
        QCOMPARE(grid->geometry(), QRect(0, 0, 546, 252));
        QVERIFY(grid->showGrid());
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        // With no tab focus and no edit triggers, the grid stays out of typing and the tab order,
        // leaving the panel as the only editor.
        QVERIFY(!(grid->focusPolicy() & Qt::TabFocus));
        // Row 0 and column 0 are the grid's fixed headings and level labels.
        QCOMPARE(grid->rowCount(), 10);
        QCOMPARE(grid->columnCount(), 10);
        QCOMPARE(grid->verticalHeader()->width(), 20);
        QCOMPARE(grid->horizontalHeader()->height(), 20);
        const QStringList headings = {"Level Names - Male",
                                      "Level Names - Female",
                                      "XP",
                                      "AP",
                                      "Power",
                                      "Value",
                                      "Description",
                                      "Cost",
                                      "Default Name",
                                      "Gender"};
        const QList<int> widths = {120, 120, 50, 50, 100, 50, 100, 50, 100, 50};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(grid->horizontalHeaderItem(i)->text(), headings[i]);
            QCOMPARE(grid->horizontalHeader()->sectionSize(i), widths[i]);
            QCOMPARE(grid->verticalHeader()->sectionSize(i), 20);
            // Column 0 of cellText holds the labels "1." to "10.", each one row below its
            // zero-based grid row.
            QCOMPARE(shown.cellText(0, i + 1), QStringLiteral("%1.").arg(i + 1));
        }
    });
    QVERIFY(!table->isVisible());
}

// Each caption sits 16 pixels above its control and is underlined; only the Level caption is bold.
void HeroFormTest::panelLabels_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    QTest::newRow("level") << "LevelEdit"
                           << "Level:" << true;
    QTest::newRow("male") << "LevelNamesMaleEdit"
                          << "Level Names - Male:" << false;
    QTest::newRow("female") << "LevelNamesFemaleEdit"
                            << "Level Names - Female:" << false;
    QTest::newRow("xp") << "LevelXPEdit"
                        << "XP:" << false;
    QTest::newRow("ap") << "LevelAPEdit"
                        << "AP:" << false;
    QTest::newRow("power") << "PowerComboBox"
                           << "Power:" << false;
    QTest::newRow("value") << "PowerValueEdit"
                           << "Value:" << false;
    QTest::newRow("cost") << "PowerCostEdit"
                          << "Cost:" << false;
    QTest::newRow("default name") << "DefaultNameEdit"
                                  << "Default Name:" << false;
    QTest::newRow("gender") << "GenderComboBox"
                            << "Gender:" << false;
    QTest::newRow("description") << "PowerDescription"
                                 << "Power Description (Spell):" << false;
}

void HeroFormTest::panelLabels()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    EditorFixture editor;
    const QWidget *labelled = InLevelTable(editor, qPrintable(control));
    const QLabel *label = LabelCaptioned(InLevelTable(editor, "Panel1"), caption);
    QVERIFY(label);
    QCOMPARE(label->pos(), labelled->pos() - QPoint(0, 16));
    QVERIFY(label->font().underline());
    QCOMPARE(label->font().bold(), bold);
    QVERIFY(CaptionFits(label));
}

// Each number pairs a NameEdit with a NameUD spinner. The two one-byte fields allow 0 to 255,
// while level, XP and AP start at 1.
void HeroFormTest::panelNumbers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("edit");
    QTest::addColumn<int>("arrowsWidth");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("level") << "Level" << QRect(8, 20, 25, 21) << 16 << 1 << 10;
    QTest::newRow("xp") << "LevelXP" << QRect(376, 20, 33, 21) << 15 << 1 << 9999;
    QTest::newRow("ap") << "LevelAP" << QRect(424, 20, 33, 21) << 15 << 1 << 99;
    // One byte each in the file.
    QTest::newRow("value") << "PowerValue" << QRect(176, 68, 33, 21) << 15 << 0 << 255;
    QTest::newRow("cost") << "PowerCost" << QRect(369, 68, 33, 21) << 15 << 0 << 255;
}

void HeroFormTest::panelNumbers()
{
    QFETCH(QString, name);
    QFETCH(QRect, edit);
    QFETCH(int, arrowsWidth);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    EditorFixture editor;
    CheckNumberControl(InLevelTable<QLineEdit>(editor, qPrintable(name + "Edit")),
                       InLevelTable<UpDown>(editor, qPrintable(name + "UD")), edit, {minimum, maximum}, std::nullopt,
                       arrowsWidth);
}

void HeroFormTest::panelEditsListsAndButtons()
{
    EditorFixture editor;
    // The level-name edits take 31 typed characters and the default name takes 15.
    const std::tuple<const char *, QRect, int> edits[] = {
        {"LevelNamesMaleEdit", QRect(56, 20, 161, 21), 31},
        {"LevelNamesFemaleEdit", QRect(216, 20, 161, 21), 31},
        {"DefaultNameEdit", QRect(56, 116, 121, 21), 15},
    };
    for (const auto &[name, geometry, maxLength] : edits) {
        QCOMPARE(InLevelTable(editor, name)->geometry(), geometry);
        QCOMPARE(InLevelTable<QLineEdit>(editor, name)->maxLength(), maxLength);
    }
    QCOMPARE(InLevelTable(editor, "PowerDescription")->geometry(), QRect(224, 68, 121, 21));
    QVERIFY(InLevelTable<QLineEdit>(editor, "PowerDescription")->isReadOnly());
    auto *power = InLevelTable<QComboBox>(editor, "PowerComboBox");
    QCOMPARE(power->geometry(), QRect(56, 68, 121, 21));
    // 57 powers with "Warding" last, and neither list accepts typed text.
    QCOMPARE(power->count(), 57);
    QCOMPARE(power->itemText(56), QStringLiteral("Warding"));
    auto *gender = InLevelTable<QComboBox>(editor, "GenderComboBox");
    QCOMPARE(gender->geometry(), QRect(176, 116, 65, 21));
    QCOMPARE(QStringList({gender->itemText(0), gender->itemText(1)}), QStringList({"Male", "Female"}));
    QVERIFY(!power->isEditable() && !gender->isEditable());
    auto *set = InLevelTable<QPushButton>(editor, "Set");
    QCOMPARE(set->geometry(), QRect(248, 115, 75, 22));
    QCOMPARE(set->text(), QStringLiteral("&Set"));
    // Set is the default button, which is why Return in an edit presses it.
    QVERIFY(set->isDefault() && set->font().bold());
    auto *pick = InLevelTable<QPushButton>(editor, "Button1");
    QCOMPARE(pick->geometry(), QRect(344, 68, 25, 22));
    QCOMPARE(pick->text(), QStringLiteral("..."));
    QVERIFY(pick->font().bold());
}

// Follows the focus chain once around from LevelEdit and keeps only tab-focusable widgets. The
// grid drops out, and the description and the spell button come after Set.
void HeroFormTest::panelTabOrder()
{
    EditorFixture editor;
    QWidget *first = InLevelTable(editor, "LevelEdit");
    QStringList order;
    QWidget *widget = first;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first);
    const QStringList expected = {
        "LevelEdit",
        "LevelNamesMaleEdit",
        "LevelNamesFemaleEdit",
        "LevelXPEdit",
        "LevelAPEdit",
        "PowerComboBox",
        "PowerValueEdit",
        "PowerCostEdit",
        "DefaultNameEdit",
        "GenderComboBox",
        "Set",
        "PowerDescription",
        "Button1",
    };
    QCOMPARE(order, expected);
}

// A new editor fills the panel from level 1 and the grid from the default levels, e.g. level 10
// has XP 100. The spell button is off because the power is None.
void HeroFormTest::startUpPanel()
{
    EditorFixture editor;
    THeroForm &table = *LevelTable(editor);
    QCOMPARE(PanelText(table, "LevelEdit"), QStringLiteral("1"));
    QCOMPARE(PanelText(table, "LevelNamesMaleEdit"), QStringLiteral("Level1Male"));
    QCOMPARE(PanelText(table, "LevelNamesFemaleEdit"), QStringLiteral("Level1Female"));
    QCOMPARE(PanelText(table, "LevelXPEdit"), QStringLiteral("10"));
    QCOMPARE(PanelText(table, "LevelAPEdit"), QStringLiteral("1"));
    QCOMPARE(Control<QComboBox>(table, "PowerComboBox")->currentText(), QStringLiteral("None"));
    QCOMPARE(PanelText(table, "PowerValueEdit"), QStringLiteral("0"));
    QCOMPARE(PanelText(table, "PowerDescription"), QStringLiteral("None"));
    QCOMPARE(PanelText(table, "PowerCostEdit"), QStringLiteral("1"));
    QCOMPARE(PanelText(table, "DefaultNameEdit"), QStringLiteral("Default Name"));
    QCOMPARE(Control<QComboBox>(table, "GenderComboBox")->currentText(), QStringLiteral("Male"));
    QVERIFY(!Control(table, "Button1")->isEnabled());
    QCOMPARE(Row(table, 10), QStringList({"10.", "Level10Male", "Level10Female", "100", "1", "None", "0", "None", "1",
                                          "Default Name", "Male"}));
    // The page beside it shows a new hero too.
    QCOMPARE(OnHeroPage<QLineEdit>(editor, "HeroMove")->text(), QStringLiteral("18"));
    QCOMPARE(OnHeroPage<QLineEdit>(editor, "HeroMedals")->text(), QStringLiteral("5"));
    QCOMPARE(OnHeroPage<QComboBox>(editor, "HeroFacing")->currentText(), QStringLiteral("South"));
}

// Nine Up presses take level 1 to 10, selecting grid row 9 across all ten columns. One more press
// wraps to level 1, and one Down from 1 wraps back to 10, shown by its XP of 100.
void HeroFormTest::levelSpinnerShowsItsRowAndWraps()
{
    EditorFixture editor;
    WithLevelTableShown(editor, [](THeroForm &table) {
        auto *grid = Control<QTableWidget>(table, "HeroGrid");
        StepLevel(table, 9);
        QCOMPARE(PanelText(table, "LevelEdit"), QStringLiteral("10"));
        QCOMPARE(PanelText(table, "LevelNamesFemaleEdit"), QStringLiteral("Level10Female"));
        QCOMPARE(PanelText(table, "LevelXPEdit"), QStringLiteral("100"));
        QCOMPARE(grid->selectedRanges().size(), 1);
        QCOMPARE(grid->selectedRanges().constFirst().topRow(), 9);
        QCOMPARE(grid->selectedRanges().constFirst().columnCount(), 10);
        StepLevel(table, 1);
        QCOMPARE(PanelText(table, "LevelEdit"), QStringLiteral("1"));
        QCOMPARE(PanelText(table, "LevelNamesMaleEdit"), QStringLiteral("Level1Male"));
        QCOMPARE(grid->selectedRanges().constFirst().topRow(), 0);
        StepLevel(table, -1);
        QCOMPARE(PanelText(table, "LevelXPEdit"), QStringLiteral("100"));
    });
}

// Typed text stays in the panel only: moving to level 2 and back reloads the panel from the
// unchanged cell.
void HeroFormTest::panelEditsReachTheTableOnlyThroughSet()
{
    EditorFixture editor;
    WithLevelTableShown(editor, [](THeroForm &table) {
        auto *male = Control<QLineEdit>(table, "LevelNamesMaleEdit");
        male->selectAll();
        QTest::keyClicks(male, "Squire");
        QCOMPARE(table.cellText(1, 1), QStringLiteral("Level1Male"));
        StepLevel(table, 1);
        StepLevel(table, -1);
        QCOMPARE(male->text(), QStringLiteral("Level1Male"));

        male->selectAll();
        QTest::keyClicks(male, "Squire");
        // After Set the cell holds the text, so the reload keeps it and the saved file carries it
        // zero-terminated.
        QTest::mouseClick(Control<QPushButton>(table, "Set"), Qt::LeftButton);
        StepLevel(table, 1);
        StepLevel(table, -1);
        QCOMPARE(male->text(), QStringLiteral("Squire"));
        QCOMPARE(table.cellText(1, 1), QStringLiteral("Squire"));
    });
    const QString path = editor.pathOf(QStringLiteral("SQUIRE.HER"));
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
    QCOMPARE(FileBytes(path).mid(271, 7), QByteArray("Squire\0", 7));
}

// Choosing Spell enables the picker but picks no spell, so the description stays "None".
void HeroFormTest::powerRule()
{
    EditorFixture editor;
    editor.dialogs.fileAnswers = {editor.pathOf(QStringLiteral("FIREBALL.SPL"))};
    WithLevelTableShown(editor, [](THeroForm &table) {
        auto *power = Control<QComboBox>(table, "PowerComboBox");
        auto *pick = Control<QPushButton>(table, "Button1");
        PickEntry(power, QStringLiteral("Spell"));
        QVERIFY(pick->isEnabled());
        QCOMPARE(PanelText(table, "PowerDescription"), QStringLiteral("None"));
        // "Spell" without a picked spell stores the description "None".
        QTest::mouseClick(Control<QPushButton>(table, "Set"), Qt::LeftButton);
        QCOMPARE(table.cellText(5, 1), QStringLiteral("Spell"));
        QCOMPARE(table.cellText(7, 1), QStringLiteral("None"));

        QTest::mouseClick(pick, Qt::LeftButton);
        QCOMPARE(PanelText(table, "PowerDescription"), QStringLiteral("FIREBALL"));
        // Choosing Spell again keeps the picked spell. Switching to another power disables the
        // picker and resets the panel's description, while the cell keeps its old value because
        // Set is not pressed again.
        PickEntry(power, QStringLiteral("Spell"));
        QCOMPARE(PanelText(table, "PowerDescription"), QStringLiteral("FIREBALL"));
        PickEntry(power, QStringLiteral("Fear"));
        QVERIFY(!pick->isEnabled());
        QCOMPARE(PanelText(table, "PowerDescription"), QStringLiteral("None"));
        QCOMPARE(table.cellText(7, 1), QStringLiteral("None"));
    });
}

// The description is the picked file name without its extension, in its own case. A name over
// eight characters is refused with a message and leaves "None", as does cancelling with an empty
// answer.
void HeroFormTest::spellPicker_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("eight letters, case as in the path") << "FireBolt.SPL"
                                                        << "FireBolt" << QStringList();
    QTest::newRow("nine letters") << "FIREBALLS.SPL"
                                  << "None" << QStringList{"The filename length must be up to 8 characters!"};
    QTest::newRow("typed without extension") << "FIREBALL"
                                             << "FIREBALL" << QStringList();
    QTest::newRow("lower-case extension") << "frost.spl"
                                          << "frost" << QStringList();
    QTest::newRow("cancelled") << ""
                               << "None" << QStringList();
}

void HeroFormTest::spellPicker()
{
    QFETCH(QString, answer);
    QFETCH(QString, description);
    QFETCH(QStringList, messages);
    EditorFixture editor;
    // A LastSpell entry is written to the settings file and the editor restarted so that the
    // picker's dialog starts from it.
    const QString remembered = editor.pathOf(QStringLiteral("OLD.SPL"));
    WriteBytes(editor.settingsPath(), "[FILES]\nLastSpell=" + remembered.toUtf8() + "\n");
    editor.restart();
    const QString path = answer.isEmpty() ? answer : editor.pathOf(answer);
    editor.dialogs.fileAnswers = {path};
    WithLevelTableShown(editor, [](THeroForm &table) {
        PickEntry(Control<QComboBox>(table, "PowerComboBox"), QStringLiteral("Spell"));
        QTest::mouseClick(Control<QPushButton>(table, "Button1"), Qt::LeftButton);
    });
    // Exactly one dialog must be shown, an open dialog and not a save dialog, carrying the spell
    // filter.
    QCOMPARE(editor.dialogs.fileDialogs.size(), 1);
    const FileDialogRequest &request = editor.dialogs.fileDialogs[0].request;
    QVERIFY(!editor.dialogs.fileDialogs[0].save);
    QCOMPARE(request.filter, kSpellFilter);
    QCOMPARE(request.startFile, remembered);
    QCOMPARE(InLevelTable<QLineEdit>(editor, "PowerDescription")->text(), description);
    QCOMPARE(editor.dialogs.messages, messages);
    // The path is remembered before its name is checked; the table waits for "Set".
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<SpellRecord>], answer.isEmpty() ? remembered : path);
    QCOMPARE(LevelTable(editor)->cellText(7, 1), QStringLiteral("None"));
}

// Starting from a sample hero, changes made at level 4 and then Set must touch only index 3; the
// other nine levels must equal the copy taken before.
void HeroFormTest::setWritesOnlyTheRowOfItsLevel()
{
    EditorFixture editor;
    editor.find<HeroPage>("HeroSheet")->showRecord(SampleHero());
    const HeroLevels before = LevelTable(editor)->levels();
    WithLevelTableShown(editor, [](THeroForm &table) {
        StepLevel(table, 3);
        Control<QLineEdit>(table, "LevelNamesMaleEdit")->setText(QStringLiteral("Warden"));
        QTest::keyClick(Control<UpDown>(table, "LevelXPUD"), Qt::Key_Down);
        QTest::keyClick(Control<UpDown>(table, "PowerCostUD"), Qt::Key_Down);
        PickEntry(Control<QComboBox>(table, "GenderComboBox"), QStringLiteral("Female"));
        PickEntry(Control<QComboBox>(table, "PowerComboBox"), QStringLiteral("Acid"));
        QTest::mouseClick(Control<QPushButton>(table, "Set"), Qt::LeftButton);
        QCOMPARE(Row(table, 4), QStringList({"4.", "Warden", "Level4Female", "39", "1", "Acid", "0", "None", "0",
                                             "Default Name", "Female"}));
    });
    HeroLevels expected = before;
    // The expected copy replaces only index 3, with the power looked up by name and the gender
    // female.
    expected[3] = {"Warden",       "Level4Female",   39, 1, vellgard::PowerByName::Named("Acid"), 0, "None", 0,
                   "Default Name", vellgard::kFemale};
    QVERIFY(LevelTable(editor)->levels() == expected);
}

// Closing the window keeps the unset panel edits, the level shown and the picker's enabled state.
// The cell for level 3 is unchanged because Set was never pressed.
void HeroFormTest::closingKeepsThePanel()
{
    EditorFixture editor;
    WithLevelTableShown(editor, [](THeroForm &table) {
        StepLevel(table, 2);
        Control<QLineEdit>(table, "LevelNamesMaleEdit")->setText(QStringLiteral("not set yet"));
        PickEntry(Control<QComboBox>(table, "PowerComboBox"), QStringLiteral("Spell"));
    });
    WithLevelTableShown(editor, [](THeroForm &table) {
        QCOMPARE(PanelText(table, "LevelEdit"), QStringLiteral("3"));
        QCOMPARE(PanelText(table, "LevelNamesMaleEdit"), QStringLiteral("not set yet"));
        QCOMPARE(Control<QComboBox>(table, "PowerComboBox")->currentText(), QStringLiteral("Spell"));
        QVERIFY(Control(table, "Button1")->isEnabled());
        QCOMPARE(table.cellText(1, 3), QStringLiteral("Level3Male"));
    });
    // Each showing is recorded by window title.
    QCOMPARE(editor.dialogs.shownWindows, QStringList({"HeroForm", "HeroForm"}));
}

// Loads a file whose level entries hold values the panel would not produce.
void HeroFormTest::loadedLevelsKeepTheirCellsUntilSet()
{
    EditorFixture editor;
    QByteArray stored = NewKnightHeroBytes();
    stored.replace(976, 2, QByteArray(2, '\0'));                        // level 1: XP 0
    stored.replace(1036, 11, QByteArray("\x04\0\0\0\0\0Stale", 11));    // level 2: Fear, a description
    stored.replace(1052, 14, QByteArray("\x14\0\0\0\0\0FIREBALL", 14)); // level 3: spell FIREBALL
    const QString path = editor.pathOf(QStringLiteral("KNIGHT.HER"));
    WriteBytes(path, stored);
    editor.showPage(kKindIndexOf<HeroRecord>);
    editor.dialogs.fileAnswers = {path, path};
    editor.trigger("Open1");
    editor.trigger("SaveAs1");
    // Opening and saving without touching the table leaves the file byte for byte as loaded.
    QCOMPARE(FileBytes(path), stored);

    WithLevelTableShown(editor, [](THeroForm &table) {
        // The panel shows XP 1, the range's minimum, while the cell keeps the stored 0.
        QCOMPARE(PanelText(table, "LevelXPEdit"), QStringLiteral("1"));
        QCOMPARE(table.cellText(3, 1), QStringLiteral("0"));
        StepLevel(table, 2);
        // The cell keeps the lower-case power text as loaded, while the list shows its own entry.
        QCOMPARE(table.cellText(5, 3), QStringLiteral("spell"));
        QCOMPARE(Control<QComboBox>(table, "PowerComboBox")->currentText(), QStringLiteral("Spell"));
        QVERIFY(Control(table, "Button1")->isEnabled());
        QCOMPARE(PanelText(table, "PowerDescription"), QStringLiteral("FIREBALL"));
        StepLevel(table, -1);
        // Level 2's power is Fear, so the panel shows no description although the cell keeps
        // "Stale". The Set that follows writes the panel's values to level 2.
        QCOMPARE(PanelText(table, "PowerDescription"), QStringLiteral("None"));
        QCOMPARE(table.cellText(7, 2), QStringLiteral("Stale"));
        QTest::mouseClick(Control<QPushButton>(table, "Set"), Qt::LeftButton);
    });
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
    const QByteArray saved = FileBytes(path);
    // 1036 is 1020 + 16, level 2's entry: its power byte stays and the description is cleared to
    // zeros. Levels 1 and 3 were never Set, so they keep their loaded bytes.
    QCOMPARE(saved.mid(1036, 16), QByteArray("\x04", 1) + QByteArray(15, '\0'));
    QCOMPARE(saved.mid(976, 2), QByteArray(2, '\0'));
    QCOMPARE(saved.mid(1052, 16), QByteArray("\x14\0\0\0\0\0FIREBALL\0\0", 16));
}

void HeroFormTest::clickingACellChangesNothing()
{
    EditorFixture editor;
    WithLevelTableShown(editor, [](THeroForm &table) {
        const HeroLevels before = table.levels();
        auto *grid = Control<QTableWidget>(table, "HeroGrid");
        // Clicking grid row 4 moves the grid's current row but not the panel, which still shows
        // level 1.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(4, 1)).center());
        QCOMPARE(grid->currentRow(), 4);
        QCOMPARE(PanelText(table, "LevelEdit"), QStringLiteral("1"));
        QCOMPARE(PanelText(table, "LevelNamesMaleEdit"), QStringLiteral("Level1Male"));
        QVERIFY(table.levels() == before);
    });
}

void HeroFormTest::enterPressesSet()
{
    EditorFixture editor;
    WithLevelTableShown(editor, [](THeroForm &table) {
        auto *female = Control<QLineEdit>(table, "LevelNamesFemaleEdit");
        female->setFocus();
        QTest::keyClick(female, Qt::Key_End);
        QTest::keyClicks(female, "X");
        // Return presses the default Set button instead of closing the window.
        QTest::keyClick(female, Qt::Key_Return);
        QCOMPARE(table.cellText(2, 1), QStringLiteral("Level1FemaleX"));
        QVERIFY(table.isVisible());
    });
}

// A default name may fill its 16 bytes, one more than the edit takes from
// the keyboard: showing and setting the level keeps all of it.
void HeroFormTest::sixteenLetterDefaultNameSurvivesSet()
{
    EditorFixture editor;
    QByteArray stored = NewKnightHeroBytes();
    // Sixteen characters fill the field, leaving no terminating zero.
    stored.replace(1200, 16, "Sixteen letters!");
    const QString path = editor.pathOf(QStringLiteral("KNIGHT.HER"));
    WriteBytes(path, stored);
    editor.showPage(kKindIndexOf<HeroRecord>);
    editor.dialogs.fileAnswers = {path};
    editor.trigger("Open1");
    WithLevelTableShown(editor, [](THeroForm &table) {
        auto *defaultName = Control<QLineEdit>(table, "DefaultNameEdit");
        QCOMPARE(defaultName->text(), QStringLiteral("Sixteen letters!"));
        // Set on the untouched 16-character text must write it back whole, though the edit's limit
        // is 15.
        QTest::mouseClick(Control<QPushButton>(table, "Set"), Qt::LeftButton);
        // Typing adds nothing to a text already past the limit.
        defaultName->setFocus();
        QTest::keyClick(defaultName, Qt::Key_End);
        QTest::keyClicks(defaultName, "X");
        QCOMPARE(defaultName->text(), QStringLiteral("Sixteen letters!"));
        // The next level's name takes 15 typed characters, as before.
        StepLevel(table, 1);
        defaultName->selectAll();
        // Seventeen typed characters stop at 15.
        QTest::keyClicks(defaultName, "Seventeen letters");
        QCOMPARE(defaultName->text(), QStringLiteral("Seventeen lette"));
    });
    QCOMPARE(LevelTable(editor)->cellText(9, 1), QStringLiteral("Sixteen letters!"));
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
    // Level 2's typed name was never Set, so the saved file equals the loaded one.
    QCOMPARE(FileBytes(path), stored);
}

// Like the About box and the story intro, the table closes by its close box only.
void HeroFormTest::escapeLeavesTheTableOpen()
{
    EditorFixture editor;
    WithLevelTableShown(editor, [](THeroForm &table) {
        // The result is set to -1 first, so any result that Escape produced would show.
        table.setResult(-1);
        auto *maleName = Control<QLineEdit>(table, "LevelNamesMaleEdit");
        maleName->setFocus();
        QTest::keyClick(maleName, Qt::Key_Escape);
        QVERIFY(table.isVisible());
        QCOMPARE(table.result(), -1);
    });
}

void HeroFormTest::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const std::pair<const char *, const char *> names[] = {
        {"HeroGrid", "Levels"},
        {"LevelEdit", "Level"},
        {"LevelNamesMaleEdit", "Level Names - Male"},
        {"LevelNamesFemaleEdit", "Level Names - Female"},
        {"LevelXPEdit", "XP"},
        {"LevelAPEdit", "AP"},
        {"PowerComboBox", "Power"},
        {"PowerValueEdit", "Value"},
        {"PowerCostEdit", "Cost"},
        {"DefaultNameEdit", "Default Name"},
        {"GenderComboBox", "Gender"},
        {"PowerDescription", "Power Description (Spell)"},
        {"Button1", "Choose Spell"},
        {"Set", "Set"},
        {"LevelUD", "Level"},
    };
    // Each row's tag is the control's object name.
    for (const auto &[control, name] : names)
        QTest::newRow(control) << control << name;
}

// What a screen reader says of each control.
void HeroFormTest::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    EditorFixture editor;
    // The control is looked up on the table directly, without showing the window.
    CheckAccessibleControl(LevelTable(editor)->findChild<QWidget *>(control), name);
}

QTEST_MAIN(HeroFormTest)
#include "test_hero_form.moc"
