/*
 * Tests the army page inside the editor fixture. It checks where each label, number edit and list
 * sits and how big it is, and the range and step of each up-down control. It also covers tab
 * order, wrapping at both ends of a range and locale thousands separators. Further cases show how
 * out-of-range stored values are displayed and read back, the length limits of the name and
 * description, and the names given to a screen reader. Controls are found by object name, and each
 * number control pairs a QLineEdit named with its prefix plus "Edit" and an UpDown named with the
 * same prefix plus "UpDown".
 */
#include "army/army_page.h"
#include "common/up_down.h"
#include "records/choice_lists.h"
#include "records/powers.h"
#include "support/army_samples.h"
#include "support/editor_fixture.h"
#include "support/page_checks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Object names of the four move bonus lists, which are stacked 24 pixels apart from y = 144.
const char *const kMoveBoxes[] = {"MoveComboBox1", "MoveComboBox2", "MoveComboBox3", "MoveComboBox4"};

} // namespace

class ArmyPageTest : public QObject {
    Q_OBJECT
private slots:
    void labels_data();
    void labels();
    void numberControls_data();
    void numberControls();
    void listControls_data();
    void listControls();
    void memoAndNameEdit();
    void tabOrder();
    void arrowsWrapAtBothEnds_data();
    void arrowsWrapAtBothEnds();
    void typingIntoANumberEditChangesNothing();
    void thousandsShowTheLocaleSeparator();
    void storedValuesOutsideTheRangeShowTheNearestEnd();
    void nameAndDescriptionLimits();
    void shownSampleAndNew();
    void accessibleNames_data();
    void accessibleNames();
};

void ArmyPageTest::labels_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("at");
    // The caption and top-left corner of each label on ArmySheet, in pixels.
    const std::pair<const char *, QPoint> labels[] = {
        {"Army Name:", {8, 24}},       {"Strength:", {8, 64}},     {"Hits:", {120, 64}},
        {"View:", {224, 64}},          {"Move:", {352, 64}},       {"Turns:", {8, 96}},
        {"Cost:", {120, 96}},          {"Upkeep:", {224, 96}},     {"Setup:", {352, 96}},
        {"Move Bonuses:", {215, 128}}, {"Power Type:", {8, 152}},  {"Combat Bonus:", {8, 200}},
        {"Sound:", {319, 152}},        {"Facing:", {319, 200}},    {"Medal Chance:", {439, 152}},
        {"Race:", {431, 200}},         {"Description:", {8, 248}},
    };
    for (const auto &[caption, at] : labels)
        QTest::newRow(caption) << QString::fromLatin1(caption) << at;
}

void ArmyPageTest::labels()
{
    QFETCH(QString, caption);
    QFETCH(QPoint, at);
    EditorFixture editor;
    const QLabel *label = LabelCaptioned(editor.find("ArmySheet"), caption);
    QVERIFY(label);
    QCOMPARE(label->pos(), at);
    // Every label is 13 pixels high.
    QCOMPARE(label->height(), 13);
    QVERIFY(CaptionFits(label));
}

void ArmyPageTest::numberControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("edit");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("newValue");
    // The columns are the name prefix, edit geometry, minimum, maximum, step, and the value a new
    // record shows. Setup moves in steps of 10 from 10 to 9990, and move starts at 6.
    QTest::newRow("strength") << "Strength" << QRect(56, 56, 33, 21) << 1 << 9 << 1 << 1;
    QTest::newRow("hits") << "Hits" << QRect(152, 56, 33, 21) << 1 << 4 << 1 << 1;
    QTest::newRow("view") << "View" << QRect(272, 56, 33, 21) << 1 << 7 << 1 << 1;
    QTest::newRow("move") << "Move" << QRect(392, 56, 33, 21) << 6 << 99 << 1 << 6;
    QTest::newRow("turns") << "Turns" << QRect(56, 88, 33, 21) << 1 << 5 << 1 << 1;
    QTest::newRow("cost") << "Cost" << QRect(152, 88, 33, 21) << 1 << 9999 << 1 << 1;
    QTest::newRow("upkeep") << "Upkeep" << QRect(272, 88, 33, 21) << 1 << 255 << 1 << 1;
    QTest::newRow("setup") << "Setup" << QRect(392, 88, 33, 21) << 10 << 9990 << 10 << 10;
    // The power and combat bonus edits are narrower than the others, at 25 pixels.
    QTest::newRow("power value") << "Power" << QRect(141, 168, 25, 21) << 0 << 255 << 1 << 0;
    QTest::newRow("combat bonus") << "Combat" << QRect(141, 216, 25, 21) << 0 << 255 << 1 << 0;
    QTest::newRow("medal chance") << "Medal" << QRect(452, 168, 33, 21) << 0 << 100 << 1 << 5;
}

void ArmyPageTest::numberControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, edit);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(int, newValue);
    EditorFixture editor;
    // The edit and the up-down are found by appending "Edit" and "UpDown" to the row's prefix.
    CheckNumberControl(editor.find<QLineEdit>(qPrintable(name + "Edit")),
                       editor.find<UpDown>(qPrintable(name + "UpDown")), edit, {minimum, maximum, step}, newValue);
}

void ArmyPageTest::listControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("lastItem");
    QTest::addColumn<QString>("newValue");
    // The move lists sit at y 144, 168, 192 and 216, and each has 8 items ending in Marsh.
    for (int i = 0; i < 4; ++i)
        QTest::newRow(kMoveBoxes[i]) << kMoveBoxes[i] << QRect(215, 144 + 24 * i, 83, 21) << 8 << "Marsh"
                                     << "None";
    QTest::newRow("power") << "PowerComboBox" << QRect(8, 168, 124, 21) << 57 << "Warding"
                           << "None";
    QTest::newRow("combat") << "CombatComboBox" << QRect(8, 216, 124, 21) << 7 << "Woods"
                            << "None";
    QTest::newRow("sound") << "SoundComboBox" << QRect(319, 168, 83, 21) << 11 << "Fire"
                           << "None";
    // Facing is the only list whose new value is not None, because a new record faces South.
    QTest::newRow("facing") << "FacingComboBox" << QRect(319, 216, 83, 21) << 8 << "Northwest"
                            << "South";
    QTest::newRow("race") << "RaceComboBox" << QRect(431, 216, 83, 21) << 11 << "Undead"
                          << "None";
}

void ArmyPageTest::listControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, items);
    QFETCH(QString, lastItem);
    QFETCH(QString, newValue);
    EditorFixture editor;
    CheckListControl(editor.find<QComboBox>(qPrintable(name)), geometry, items, lastItem, newValue);
}

void ArmyPageTest::memoAndNameEdit()
{
    EditorFixture editor;
    const auto *name = editor.find<QLineEdit>("NameEdit");
    QCOMPARE(name->geometry(), QRect(80, 16, 121, 21));
    // The limit of 15 characters is one fewer than the 16-byte name field of the army file.
    QCOMPARE(name->maxLength(), 15);
    const auto *memo = editor.find<QPlainTextEdit>("DescriptionMemo");
    QCOMPARE(memo->geometry(), QRect(8, 265, 297, 57));
    // The description wraps at the widget's width, and a new record's description is empty.
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(memo->toPlainText().isEmpty());
}

void ArmyPageTest::tabOrder()
{
    EditorFixture editor;
    QWidget *first = editor.find("NameEdit");
    QStringList order;
    // Walks the focus chain once round from NameEdit, keeping only controls on ArmySheet that take
    // focus by Tab, until the walk returns to NameEdit.
    QWidget *widget = first;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && editor.find("ArmySheet")->isAncestorOf(widget))
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first);
    // This is not the screen order. The edits come first, then the up-downs in an order of their
    // own, then the lists and value edits.
    const QStringList expected = {
        "NameEdit",       "StrengthEdit",  "HitsEdit",       "TurnsEdit",     "CostEdit",       "MoveEdit",
        "ViewEdit",       "UpkeepEdit",    "SetupEdit",      "HitsUpDown",    "TurnsUpDown",    "CostUpDown",
        "SetupUpDown",    "UpkeepUpDown",  "ViewUpDown",     "MoveUpDown",    "StrengthUpDown", "PowerComboBox",
        "CombatComboBox", "MoveComboBox1", "MoveComboBox2",  "MoveComboBox3", "MoveComboBox4",  "PowerEdit",
        "CombatEdit",     "SoundComboBox", "FacingComboBox", "MedalEdit",     "RaceComboBox",   "DescriptionMemo",
    };
    QCOMPARE(order, expected);
}

void ArmyPageTest::arrowsWrapAtBothEnds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");
    // Each case runs three ways: a mouse click on the arrows, an arrow key on the up-down, and an
    // arrow key on its edit.
    for (const char *how : {"mouse", "key on arrows", "key on edit"}) {
        const QString way = QString::fromLatin1(how);
        // Stepping past an end wraps to the other end: setup 9990 up gives 10, cost 1 down gives
        // 9999, medal 0 down gives 100, and move 99 up gives 6. Setup 10 up is an ordinary step of
        // 10, to 20.
        QTest::addRow("setup 9990 up by %s", how) << "Setup" << 9990 << true << way << 10;
        QTest::addRow("cost 1 down by %s", how) << "Cost" << 1 << false << way << 9999;
        QTest::addRow("medal 0 down by %s", how) << "Medal" << 0 << false << way << 100;
        QTest::addRow("move 99 up by %s", how) << "Move" << 99 << true << way << 6;
        QTest::addRow("setup 10 up by %s", how) << "Setup" << 10 << true << way << 20;
    }
}

void ArmyPageTest::arrowsWrapAtBothEnds()
{
    QFETCH(QString, name);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(QString, how);
    QFETCH(int, expected);
    EditorFixture editor;
    auto *upDown = editor.find<UpDown>(qPrintable(name + "UpDown"));
    auto *edit = editor.find<QLineEdit>(qPrintable(name + "Edit"));
    upDown->setPosition(start);
    const Qt::Key key = up ? Qt::Key_Up : Qt::Key_Down;
    if (how == QLatin1String("mouse"))
        QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(7, up ? 4 : 17));
    else if (how == QLatin1String("key on arrows"))
        QTest::keyClick(upDown, key);
    else
        QTest::keyClick(edit, key);
    QCOMPARE(upDown->position(), expected);
    // The edit shows the position as UpDownText formats it, so control and text agree after the
    // step.
    QCOMPARE(edit->text(), UpDownText(expected));
}

void ArmyPageTest::typingIntoANumberEditChangesNothing()
{
    EditorFixture editor;
    auto *edit = editor.find<QLineEdit>("StrengthEdit");
    // Typed digits and Backspace leave strength at its new value of 1, in both the edit and the
    // up-down.
    QTest::keyClicks(edit, "57");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("1"));
    QCOMPARE(editor.find<UpDown>("StrengthUpDown")->position(), 1);
}

void ArmyPageTest::thousandsShowTheLocaleSeparator()
{
    EditorFixture editor;
    editor.find<UpDown>("CostUpDown")->setPosition(999);
    // 999 stepped up once reaches 1000, the first value that takes a group separator.
    QTest::keyClick(editor.find<UpDown>("CostUpDown"), Qt::Key_Up);
    const QString separator = QLocale().groupSeparator();
    // An empty separator would let the next comparison accept "1000" with no separator shown.
    QVERIFY(!separator.isEmpty());
    QCOMPARE(editor.find<QLineEdit>("CostEdit")->text(), "1" + separator + "000");
    // The record gets the number 1000, not the formatted text.
    QCOMPARE(editor.find<ArmyPage>("ArmySheet")->record().cost, 1000);
    QCOMPARE(editor.find<QLineEdit>("SetupEdit")->text(), QStringLiteral("10"));
}

void ArmyPageTest::storedValuesOutsideTheRangeShowTheNearestEnd()
{
    EditorFixture editor;
    auto *page = editor.find<ArmyPage>("ArmySheet");
    // This record holds values the page's controls cannot show as they stand.
    ArmyRecord army;
    army.cost = 20000;
    army.setup = 0;
    army.strength = 200;
    army.move = 1;
    army.medalChance = 255;
    army.sound = vellgard::kNoSelection;
    army.facing = vellgard::kNoSelection;
    army.power = 34;
    page->showRecord(army);
    // Each number control shows the nearest end of its range, and the record reads that end back.
    // 20000 becomes 9999, 0 becomes 10, 200 becomes 9, 1 becomes 6 and 255 becomes 100.
    QCOMPARE(editor.find<QLineEdit>("CostEdit")->text(), UpDownText(9999));
    const ArmyRecord shown = page->record();
    QCOMPARE(shown.cost, 9999);
    QCOMPARE(shown.setup, 10);
    QCOMPARE(shown.strength, 9);
    QCOMPARE(shown.move, 6);
    QCOMPARE(shown.medalChance, 100);
    // kNoSelection leaves sound and facing with no current item, and both read back unchanged.
    // Power 34, by contrast, shows None and reads back as 0.
    QCOMPARE(editor.find<QComboBox>("SoundComboBox")->currentIndex(), -1);
    QCOMPARE(shown.sound, vellgard::kNoSelection);
    QCOMPARE(shown.facing, vellgard::kNoSelection);
    QCOMPARE(editor.find<QComboBox>("PowerComboBox")->currentText(), QStringLiteral("None"));
    QCOMPARE(shown.power, 0);
}

void ArmyPageTest::nameAndDescriptionLimits()
{
    EditorFixture editor;
    auto *name = editor.find<QLineEdit>("NameEdit");
    QTest::keyClicks(name, "Knights of the Silver Dawn");
    // Of the 26 typed characters only the first 15 stay, the last of them a space.
    QCOMPARE(name->text(), QStringLiteral("Knights of the "));

    auto *memo = editor.find<QPlainTextEdit>("DescriptionMemo");
    auto *page = editor.find<ArmyPage>("ArmySheet");
    QTest::keyClicks(memo, QString(125, 'a'));
    // 125 letters plus Return make 127 bytes, because the line break is stored as CR LF.
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(page->record().description.size(), std::size_t(127));
    // The description is full at 127 bytes, so "bc" is refused.
    QTest::keyClicks(memo, "bc");
    QCOMPARE(page->record().description, std::string(125, 'a') + "\r\n");
    // A paste is cut where the room ends, a line break counting as two.
    memo->clear();
    QTest::keyClicks(memo, QString(120, 'a'));
    memo->insertPlainText(QStringLiteral("bb\ncccccc"));
    // 120 letters leave 7 bytes. "bb" takes 2, the line break takes 2, and three of the six c's
    // fill the rest.
    QCOMPARE(page->record().description, std::string(120, 'a') + "bb\r\nccc");
    memo->clear();
    memo->insertPlainText(QString(300, 'z'));
    // A 300-character paste into an empty memo keeps only the first 127.
    QCOMPARE(page->record().description, std::string(127, 'z'));
}

void ArmyPageTest::shownSampleAndNew()
{
    EditorFixture editor;
    auto *page = editor.find<ArmyPage>("ArmySheet");
    page->showRecord(SampleArmy());
    QCOMPARE(editor.find<QComboBox>("PowerComboBox")->currentText(), QStringLiteral("Acid"));
    // The name byte 0xEE from SampleArmy shows as U+00EE.
    QCOMPARE(editor.find<QLineEdit>("NameEdit")->text(), QStringLiteral("Black Kn\u00EEghts"));
    // ResetArmyPage brings back a record equal to a default ArmyRecord.
    page->ResetArmyPage();
    QVERIFY(page->record() == ArmyRecord{});
}

void ArmyPageTest::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Only the first move list puts the group caption "Move Bonuses," before its own name.
    // Up-downs take the name of the field they step.
    const std::pair<const char *, const char *> names[] = {
        {"NameEdit", "Army Name"},
        {"StrengthEdit", "Strength"},
        {"HitsEdit", "Hits"},
        {"ViewEdit", "View"},
        {"MoveEdit", "Move"},
        {"TurnsEdit", "Turns"},
        {"CostEdit", "Cost"},
        {"UpkeepEdit", "Upkeep"},
        {"SetupEdit", "Setup"},
        {"MoveComboBox1", "Move Bonuses, Move Bonus 1"},
        {"MoveComboBox2", "Move Bonus 2"},
        {"MoveComboBox3", "Move Bonus 3"},
        {"MoveComboBox4", "Move Bonus 4"},
        {"PowerComboBox", "Power Type"},
        {"PowerEdit", "Power Value"},
        {"CombatComboBox", "Combat Bonus"},
        {"CombatEdit", "Combat Bonus Value"},
        {"SoundComboBox", "Sound"},
        {"FacingComboBox", "Facing"},
        {"MedalEdit", "Medal Chance"},
        {"RaceComboBox", "Race"},
        {"DescriptionMemo", "Description"},
        {"StrengthUpDown", "Strength"},
        {"CostUpDown", "Cost"},
    };
    for (const auto &[control, name] : names)
        QTest::newRow(control) << control << name;
}

// What a screen reader says of each control.
void ArmyPageTest::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    EditorFixture editor;
    // The control is looked up by object name among ArmySheet's descendants.
    CheckAccessibleControl(editor.find("ArmySheet")->findChild<QWidget *>(control), name);
}

QTEST_MAIN(ArmyPageTest)
#include "test_army_page.moc"
