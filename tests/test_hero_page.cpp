/*
 * Qt Test suite for the hero page of the editor, with a fresh EditorFixture built in each test.
 * The data-driven slots check label positions, number edits with their up-down arrows, list boxes,
 * the tab order, what Enter does and what a screen reader is told. Each `_data` slot fills a QTest
 * table whose rows feed the test slot of the same name, column by column, through QFETCH. The
 * other slots drive the window's commands (New1, SaveAs1, Open1, Exit1) with file-dialog answers
 * queued in editor.dialogs. They then compare the saved bytes, the window caption, the last file
 * remembered per record kind and the record the page holds.
 */
#include "common/limited_memo.h"
#include "common/up_down.h"
#include "hero/hero_page.h"
#include "records/choice_lists.h"
#include "support/hero_samples.h"
#include "support/hero_windows.h"
#include "support/page_checks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Caption the window shows when no hero file has been saved or opened, as on a fresh window or
// after New.
const QString kNewCaption = QStringLiteral("Vellgard Army/Hero Editor v.1.0");
// Object names of the four move-bonus list boxes; listControls_data places box i at y = 144 + 24 *
// i, so HeroMove3 sits at y 192.
const char *const kMoveBoxes[] = {"HeroMove1", "HeroMove2", "HeroMove3", "HeroMove4"};

// Caption expected once a file is open or saved under path, the fixed prefix followed by the full
// path as given.
QString CaptionFor(const QString &path)
{
    return QStringLiteral("Vellgard Army/Hero Editor - ") + path;
}

// The hero page is the widget named "HeroSheet" inside the fixture's window.
HeroPage *Page(const EditorFixture &editor)
{
    return editor.find<HeroPage>("HeroSheet");
}

} // namespace

class HeroPageTest : public QObject {
    Q_OBJECT
private slots:
    // Every private slot runs as one test, and each `_data` slot runs first to supply the rows of
    // its partner.
    void labels_data();
    void labels();
    void numberControls_data();
    void numberControls();
    void listControls_data();
    void listControls();
    void namesMemoAndButton();
    void tabOrder();
    void arrowsWrapAtBothEnds_data();
    void arrowsWrapAtBothEnds();
    void enterPressesAdvancedProperties_data();
    void enterPressesAdvancedProperties();
    void newThenSaveAsWritesTheNewHero();
    void recordNameLimitOfSeven();
    void newResetsThePageTheLevelsAndTheCaption();
    void editedHeroReopensAsSaved();
    void openOfAMissingFileChangesNothing();
    void shortFileLoadsUpToWhereItStops_data();
    void shortFileLoadsUpToWhereItStops();
    void accessibleNames_data();
    void accessibleNames();
};

void HeroPageTest::labels_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("at");
    // Each pair holds a label's exact text and its expected top-left corner; the text also names
    // the row.
    const std::pair<const char *, QPoint> labels[] = {
        {"Male Name:", {8, 24}},       {"Female Name:", {8, 56}},   {"Strength:", {8, 96}},
        {"Hits:", {120, 96}},          {"View:", {224, 96}},        {"Move:", {352, 96}},
        {"Move Bonuses:", {215, 128}}, {"Combat Bonus:", {8, 152}}, {"Sound:", {319, 152}},
        {"Medal Chance:", {439, 152}}, {"Facing:", {319, 200}},     {"Description:", {8, 248}},
    };
    for (const auto &[caption, at] : labels)
        QTest::newRow(caption) << QString::fromLatin1(caption) << at;
}

void HeroPageTest::labels()
{
    QFETCH(QString, caption);
    QFETCH(QPoint, at);
    EditorFixture editor;
    // The label is found by its text, so a changed caption fails QVERIFY here, and QVERIFY returns
    // from the test before the position is read through a null pointer.
    const QLabel *label = LabelCaptioned(editor.find("HeroSheet"), caption);
    QVERIFY(label);
    QCOMPARE(label->pos(), at);
    QVERIFY(CaptionFits(label));
}

void HeroPageTest::numberControls_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("newValue");
    // Columns: the edit's name, its up-down's name, the edit's geometry, the allowed range and a
    // value the check sets; for example, move runs 6 to 99 and medal chance runs -50 to 50.
    QTest::newRow("strength") << "HeroStrength"
                              << "HeroStrengthUD" << QRect(56, 88, 33, 21) << 1 << 9 << 1;
    QTest::newRow("hits") << "HeroHits"
                          << "HeroHitsUD" << QRect(152, 88, 33, 21) << 1 << 4 << 1;
    QTest::newRow("view") << "HeroView"
                          << "HeroViewUD" << QRect(272, 88, 33, 21) << 1 << 7 << 1;
    QTest::newRow("move") << "HeroMove"
                          << "HeroMoveUD" << QRect(392, 88, 33, 21) << 6 << 99 << 18;
    QTest::newRow("medal chance") << "HeroMedals"
                                  << "HeroMedalsUD" << QRect(452, 168, 33, 21) << -50 << 50 << 5;
    // The combat bonus edit is narrower (25 pixels) and takes 0 to 255; its list box HeroCombat is
    // checked separately in listControls.
    QTest::newRow("combat bonus") << "HeroCombatEdit"
                                  << "HeroCombatUD" << QRect(141, 168, 25, 21) << 0 << 255 << 0;
}

void HeroPageTest::numberControls()
{
    QFETCH(QString, edit);
    QFETCH(QString, upDown);
    QFETCH(QRect, geometry);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, newValue);
    EditorFixture editor;
    CheckNumberControl(OnHeroPage<QLineEdit>(editor, qPrintable(edit)), OnHeroPage<UpDown>(editor, qPrintable(upDown)),
                       geometry, {minimum, maximum}, newValue);
}

void HeroPageTest::listControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("lastItem");
    QTest::addColumn<QString>("newValue");
    // One row per move box, each 24 pixels below the one before, all holding 8 items that end with
    // "Marsh".
    for (int i = 0; i < 4; ++i)
        QTest::newRow(kMoveBoxes[i]) << kMoveBoxes[i] << QRect(215, 144 + 24 * i, 83, 21) << 8 << "Marsh"
                                     << "None";
    // Combat holds 7 items, sound 11 and facing 8; facing is set to "South" while the others are
    // set to "None".
    QTest::newRow("combat") << "HeroCombat" << QRect(8, 168, 124, 21) << 7 << "Woods"
                            << "None";
    QTest::newRow("sound") << "HeroSound" << QRect(319, 168, 83, 21) << 11 << "Fire"
                           << "None";
    QTest::newRow("facing") << "HeroFacing" << QRect(319, 216, 83, 21) << 8 << "Northwest"
                            << "South";
}

void HeroPageTest::listControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, items);
    QFETCH(QString, lastItem);
    QFETCH(QString, newValue);
    EditorFixture editor;
    CheckListControl(OnHeroPage<QComboBox>(editor, qPrintable(name)), geometry, items, lastItem, newValue);
}

void HeroPageTest::namesMemoAndButton()
{
    EditorFixture editor;
    // The first std::pair fixes the element type of the braced list, and the second braced entry
    // is converted to it.
    for (const auto &[name, geometry] :
         {std::pair{"MaleName", QRect(88, 16, 121, 21)}, {"FemaleName", QRect(88, 48, 121, 21)}}) {
        auto *edit = OnHeroPage<QLineEdit>(editor, name);
        QCOMPARE(edit->geometry(), geometry);
        // Typing 40 characters must leave 31, so both name edits stop input at 31 characters.
        QTest::keyClicks(edit, QString(40, 'n'));
        QCOMPARE(edit->text(), QString(31, 'n'));
    }
    auto *memo = OnHeroPage<LimitedMemo>(editor, "HeroDescription");
    QCOMPARE(memo->geometry(), QRect(8, 265, 297, 57));
    // The description memo takes at most 127 characters.
    QCOMPARE(memo->maxLength(), 127);
    auto *button = OnHeroPage<QPushButton>(editor, "Button1");
    QCOMPARE(button->geometry(), QRect(240, 32, 113, 25));
    QCOMPARE(button->text(), QStringLiteral("Advanced Properties"));
    // The caption must leave more than 8 pixels spare inside the 113-pixel button, so a wider font
    // fails here.
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 8);
}

void HeroPageTest::tabOrder()
{
    EditorFixture editor;
    QWidget *first = OnHeroPage(editor, "MaleName");
    QStringList order;
    QWidget *widget = first;
    // Walks the whole focus chain once, starting and ending at MaleName, and keeps only widgets
    // that take Tab focus and lie inside the hero sheet. The do-while form makes the start itself
    // the first entry.
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && editor.find("HeroSheet")->isAncestorOf(widget))
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first);
    // The move boxes run from 4 back to 1, and FemaleName comes after the description rather than
    // after MaleName.
    const QStringList expected = {
        "MaleName",  "HeroStrength", "HeroHits",        "HeroView",       "HeroMove",  "HeroMedals",
        "HeroSound", "HeroFacing",   "HeroCombat",      "HeroCombatEdit", "HeroMove4", "HeroMove3",
        "HeroMove2", "HeroMove1",    "HeroDescription", "FemaleName",     "Button1",
    };
    QCOMPARE(order, expected);
}

void HeroPageTest::arrowsWrapAtBothEnds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");
    // Each row gives a start value, the arrow pressed and the value after one click. At the top of
    // its range the up arrow wraps to the minimum: strength runs 1 to 9, so 9 up gives 1. At the
    // bottom the down arrow wraps to the maximum.
    QTest::newRow("strength 9 up") << "HeroStrength" << 9 << true << 1;
    QTest::newRow("medal chance -50 down") << "HeroMedals" << -50 << false << 50;
    QTest::newRow("medal chance 50 up") << "HeroMedals" << 50 << true << -50;
    QTest::newRow("move 6 down") << "HeroMove" << 6 << false << 99;
    // "HeroCombat" here is the prefix of the up-down HeroCombatUD; its edit is HeroCombatEdit.
    QTest::newRow("combat bonus 255 up") << "HeroCombat" << 255 << true << 0;
}

void HeroPageTest::arrowsWrapAtBothEnds()
{
    QFETCH(QString, name);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, expected);
    EditorFixture editor;
    // Only the combat bonus has an edit whose name differs from its up-down's prefix, because
    // "HeroCombat" already names the list box.
    const QString edit = name == QLatin1String("HeroCombat") ? name + "Edit" : name;
    CheckArrowClick(OnHeroPage<UpDown>(editor, qPrintable(name + "UD")),
                    OnHeroPage<QLineEdit>(editor, qPrintable(edit)), start, up, expected);
}

void HeroPageTest::enterPressesAdvancedProperties_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shows");
    // Return or keypad Enter in any listed control except the description memo opens the HeroForm
    // window; in the memo the key types a line break instead.
    QTest::newRow("male name") << "MaleName" << int(Qt::Key_Return) << true;
    QTest::newRow("number edit") << "HeroStrength" << int(Qt::Key_Return) << true;
    QTest::newRow("list") << "HeroSound" << int(Qt::Key_Enter) << true;
    QTest::newRow("the button itself") << "Button1" << int(Qt::Key_Return) << true;
    QTest::newRow("memo") << "HeroDescription" << int(Qt::Key_Return) << false;
    QTest::newRow("memo, keypad") << "HeroDescription" << int(Qt::Key_Enter) << false;
}

void HeroPageTest::enterPressesAdvancedProperties()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, shows);
    EditorFixture editor;
    editor.showPage(kKindIndexOf<HeroRecord>);
    QTest::keyClick(OnHeroPage(editor, qPrintable(focus)), Qt::Key(key));
    // Exactly one HeroForm window must have been shown, or none at all for the memo rows.
    QCOMPARE(editor.dialogs.shownWindows, shows ? QStringList{"HeroForm"} : QStringList());
    if (!shows)
        QCOMPARE(OnHeroPage<LimitedMemo>(editor, "HeroDescription")->memoText(), QStringLiteral("\r\n"));
}

void HeroPageTest::newThenSaveAsWritesTheNewHero()
{
    EditorFixture editor;
    editor.showPage(kKindIndexOf<HeroRecord>);
    // The name typed before New must not reach the file, since the saved bytes must equal those of
    // a fresh record saved as KNIGHT.
    OnHeroPage<QLineEdit>(editor, "MaleName")->setText(QStringLiteral("Rowan"));
    editor.trigger("New1");
    const QString path = editor.pathOf(QStringLiteral("KNIGHT.HER"));
    // Answers are used in order by the file dialogs that follow; this one serves Save As.
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
    QCOMPARE(FileBytes(path), NewKnightHeroBytes());
    QCOMPARE(editor.window->windowTitle(), CaptionFor(path));
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<HeroRecord>], path);
    // The first recorded dialog is the Save As request; its start file is empty because no hero
    // file has been used yet.
    const auto &request = editor.dialogs.fileDialogs.constFirst().request;
    QCOMPARE(request.filter, QStringLiteral("Vellgard Hero Files (*.HER)|*.HER"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("HER"));
    QCOMPARE(request.startFile, QString());
}

void HeroPageTest::recordNameLimitOfSeven()
{
    EditorFixture editor;
    editor.showPage(kKindIndexOf<HeroRecord>);
    const QString refused = editor.pathOf(QStringLiteral("PALADINS.HER"));
    // PALADINS has eight characters before the extension and must be refused; a second, empty
    // answer is queued behind it.
    editor.dialogs.fileAnswers = {refused, QString()};
    editor.trigger("SaveAs1");
    QCOMPARE(editor.dialogs.messages, QStringList{"The filename length must be up to 7 characters!"});
    QVERIFY(!QFile::exists(refused));
    QCOMPARE(editor.window->windowTitle(), kNewCaption);
    // A refused name is still remembered as the hero kind's last file, and the next Open dialog
    // starts there.
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<HeroRecord>], refused);
    editor.trigger("Open1");
    QCOMPARE(editor.dialogs.fileDialogs.last().request.startFile, refused);

    const QString seven = editor.pathOf(QStringLiteral("PALADIN.HER"));
    editor.dialogs.fileAnswers = {seven};
    editor.trigger("SaveAs1");
    // The seven-character name is accepted, so no second message appears.
    QCOMPARE(editor.dialogs.messages.size(), 1);
    // The seven-character base name is written into the record bytes starting at offset 192.
    QCOMPARE(FileBytes(seven).mid(192, 27), QByteArray("PALADIN\0\0PALADINm\0PALADINf\0", 27));
    QCOMPARE(editor.window->windowTitle(), CaptionFor(seven));
}

void HeroPageTest::newResetsThePageTheLevelsAndTheCaption()
{
    EditorFixture editor;
    editor.showPage(kKindIndexOf<HeroRecord>);
    Page(editor)->showRecord(SampleHero());
    // One up-arrow press moves the level table's position from 1 to 2.
    QTest::keyClick(InLevelTable<UpDown>(editor, "LevelUD"), Qt::Key_Up);
    editor.window->setWindowTitle(QStringLiteral("before"));
    editor.trigger("New1");
    QCOMPARE(editor.window->windowTitle(), kNewCaption);
    QVERIFY(Page(editor)->record() == HeroRecord{});
    // The panel shows the level it showed, as New made it.
    QCOMPARE(InLevelTable<UpDown>(editor, "LevelUD")->position(), 2);
    QCOMPARE(InLevelTable<QLineEdit>(editor, "LevelNamesMaleEdit")->text(), QStringLiteral("Level2Male"));
    QCOMPARE(InLevelTable<QComboBox>(editor, "PowerComboBox")->currentText(), QStringLiteral("None"));
}

void HeroPageTest::editedHeroReopensAsSaved()
{
    EditorFixture editor;
    Page(editor)->showRecord(SampleHero());
    const QString spell = editor.pathOf(QStringLiteral("FROSTBIT.SPL"));
    // This answer serves the file dialog that the level table's Button1 opens once Spell is picked
    // as the power.
    editor.dialogs.fileAnswers = {spell};
    // Inside the level table: step up to level 2, pick Spell, choose the spell file, rename the
    // male level name, then press Set to commit the level.
    WithLevelTableShown(editor, [&](THeroForm &table) {
        QTest::keyClick(table.findChild<UpDown *>("LevelUD"), Qt::Key_Up);
        PickEntry(table.findChild<QComboBox *>("PowerComboBox"), QStringLiteral("Spell"));
        QTest::mouseClick(table.findChild<QPushButton *>("Button1"), Qt::LeftButton);
        table.findChild<QLineEdit *>("LevelNamesMaleEdit")->setText(QStringLiteral("Battle Mage"));
        QTest::mouseClick(table.findChild<QPushButton *>("Set"), Qt::LeftButton);
    });
    HeroRecord saved = SampleHero();
    // levels[1] is the second level, the one the up arrow selected; every other field keeps the
    // sample's value.
    saved.levels[1] = {"Battle Mage",  "Dame",         1, 1, vellgard::PowerByName::Named("Spell"), 3, "FROSTBIT", 0,
                       "Default Name", vellgard::kMale};
    QVERIFY(Page(editor)->record() == saved);

    const QString path = editor.pathOf(QStringLiteral("MAGE.HER"));
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
    // The chosen spell's name is written into the saved level data at offset 1036.
    QCOMPARE(FileBytes(path).mid(1036, 16), QByteArray("\x14\0\x03\0\0\0FROSTBIT\0\0", 16));
    editor.trigger("Exit1");
    // After Exit1 and a restart, the spell file chosen in the level table is still the spell
    // kind's remembered file.
    editor.restart();
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<SpellRecord>], spell);
    editor.showPage(kKindIndexOf<HeroRecord>);
    editor.dialogs.fileAnswers = {path};
    editor.trigger("Open1");
    // A hero read from a file comes back with every level's power marked canonical, so the
    // expected record is set to match before comparing.
    for (HeroLevel &level : saved.levels)
        level.power.canonical = true;
    QVERIFY(Page(editor)->record() == saved);
}

void HeroPageTest::openOfAMissingFileChangesNothing()
{
    EditorFixture editor;
    editor.showPage(kKindIndexOf<HeroRecord>);
    Page(editor)->showRecord(SampleHero());
    const QString missing = editor.pathOf(QStringLiteral("NOWHERE.HER"));
    editor.dialogs.fileAnswers = {missing};
    editor.trigger("Open1");
    // A missing file gives one message and leaves the record alone, yet the caption still switches
    // to the missing path.
    QCOMPARE(editor.dialogs.messages, QStringList{"Cannot open file " + missing});
    QVERIFY(Page(editor)->record() == SampleHero());
    QCOMPARE(editor.window->windowTitle(), CaptionFor(missing));
}

void HeroPageTest::shortFileLoadsUpToWhereItStops_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("maleName");
    QTest::addColumn<int>("strength");
    QTest::addColumn<QString>("levelName");
    QTest::addColumn<QString>("power");
    QTest::addColumn<int>("facing");
    // Each row cuts the encoded sample to a given length. Fields past the cut keep their New
    // values: strength 1, level name Level1Male, power None, facing index 4. At 220 bytes the male
    // name is read but strength is not. At 1100 the level data shows as read. Facing 7 appears
    // only from 1372 bytes on.
    QTest::newRow("empty") << 0 << "" << 1 << "Level1Male"
                           << "None" << 4;
    QTest::newRow("stops at strength") << 220 << "Sir Ald\u00E9ric" << 1 << "Level1Male"
                                       << "None" << 4;
    QTest::newRow("stops at level 6's power") << 1100 << "Sir Ald\u00E9ric" << 9 << "Squire"
                                              << "Spell" << 4;
    QTest::newRow("stops at facing") << 1371 << "Sir Ald\u00E9ric" << 9 << "Squire"
                                     << "Spell" << 4;
    QTest::newRow("whole without the reserved tail") << 1372 << "Sir Ald\u00E9ric" << 9 << "Squire"
                                                     << "Spell" << 7;
}

void HeroPageTest::shortFileLoadsUpToWhereItStops()
{
    QFETCH(int, length);
    QFETCH(QString, maleName);
    QFETCH(int, strength);
    QFETCH(QString, levelName);
    QFETCH(QString, power);
    QFETCH(int, facing);
    EditorFixture editor;
    editor.showPage(kKindIndexOf<HeroRecord>);
    const QString path = editor.pathOf(QStringLiteral("SHORT.HER"));
    // The full sample is encoded under the name SHORT and then cut to the row's length.
    WriteBytes(path, AsBytes(HeroCodec::Encode(SampleHero(), "SHORT")).left(length));
    // Fields left unread must show their New values, not what the page
    // showed before.
    Page(editor)->showRecord(SampleHero());
    editor.window->setWindowTitle(QStringLiteral("before"));
    editor.dialogs.fileAnswers = {path};
    editor.trigger("Open1");

    // 1372 bytes is the shortest length treated as complete. Any shorter file reports "Range check
    // error." and keeps the old caption, though the path is still remembered as the last hero
    // file.
    const bool complete = length >= 1372;
    QCOMPARE(editor.dialogs.errorReports, complete ? QStringList() : QStringList{"Range check error."});
    QCOMPARE(editor.window->windowTitle(), complete ? CaptionFor(path) : QStringLiteral("before"));
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<HeroRecord>], path);
    QCOMPARE(OnHeroPage<QLineEdit>(editor, "MaleName")->text(), maleName);
    QCOMPARE(OnHeroPage<UpDown>(editor, "HeroStrengthUD")->position(), strength);
    QCOMPARE(OnHeroPage<QComboBox>(editor, "HeroFacing")->currentIndex(), facing);
    // The panel shows its level as the table holds it after the load.
    QCOMPARE(InLevelTable<QLineEdit>(editor, "LevelNamesMaleEdit")->text(), levelName);
    QCOMPARE(InLevelTable<QComboBox>(editor, "PowerComboBox")->currentText(), power);
}

void HeroPageTest::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Each control's object name is paired with the name a screen reader gives it. HeroMove1
    // carries the group caption "Move Bonuses" before its own, and the up-down HeroMedalsUD shares
    // its edit's name.
    const std::pair<const char *, const char *> names[] = {
        {"MaleName", "Male Name"},
        {"FemaleName", "Female Name"},
        {"HeroStrength", "Strength"},
        {"HeroHits", "Hits"},
        {"HeroView", "View"},
        {"HeroMove", "Move"},
        {"HeroMedals", "Medal Chance"},
        {"HeroSound", "Sound"},
        {"HeroFacing", "Facing"},
        {"HeroCombat", "Combat Bonus"},
        {"HeroCombatEdit", "Combat Bonus Value"},
        {"HeroMove1", "Move Bonuses, Move Bonus 1"},
        {"HeroMove2", "Move Bonus 2"},
        {"HeroMove3", "Move Bonus 3"},
        {"HeroMove4", "Move Bonus 4"},
        {"HeroDescription", "Description"},
        {"Button1", "Advanced Properties"},
        {"HeroMedalsUD", "Medal Chance"},
    };
    for (const auto &[control, name] : names)
        QTest::newRow(control) << control << name;
}

// What a screen reader says of each control.
void HeroPageTest::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    EditorFixture editor;
    CheckAccessibleControl(editor.find("HeroSheet")->findChild<QWidget *>(control), name);
}

QTEST_MAIN(HeroPageTest)
#include "test_hero_page.moc"
