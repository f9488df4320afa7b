/*
 * Drives the editor's spell page through an EditorFixture. It checks the layout, names, value
 * ranges and tab order of the page's controls, and how the page reacts when powers are picked,
 * armies chosen and files opened or saved. SpellEditor opens the spell page as the editor does at
 * start and finds controls by object name, while shownRows reports which slots' summon rows are
 * visible. The fixture's scripted dialogs answer each file dialog in turn from fileAnswers and
 * record every request, message and error report, so a test sets the answers before the action
 * that asks and inspects the records afterwards. Expected file bytes come from SpellCodec, so the
 * page and the codec are held to the same layout.
 */
#include "common/up_down.h"
#include "spell/spell_page.h"
#include "support/editor_fixture.h"
#include "support/page_checks.h"
#include "support/spell_samples.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

// Lets SpellRecord values travel in a QTest data column for shortFileShowsWhatWasRead.
Q_DECLARE_METATYPE(SpellRecord)

namespace {

const QString kCaptionPrefix = QStringLiteral("Vellgard Army/Hero Editor - ");
const QString kArmyFilter = QStringLiteral("Vellgard Army Files (*.ARM)|*.ARM");
const QString kTooLong = QStringLiteral("The filename length must be up to 8 characters!");
// These are positions in the power lists, not power codes: choosing item 51 stores power code 22,
// as the slot compared in choosingPowersShowsAndHidesTheirRow shows.
constexpr int kSummonArmyItem = 51;
constexpr int kBlessItem = 4;
// The y of each slot's power list, value edit, army box, army button and summon value edit; the
// slot's labels sit 16 pixels above it.
constexpr std::array<int, 4> kSlotTops = {72, 120, 168, 216};
// The object names of the edits that show the spell's mana consumption and
// the value of each slot.
const char *const kManaEdit = "Edit4";
const char *const kValueEdits[] = {"Edit3", "Edit5", "Edit6", "Edit7"};

// The user opens the list and chooses the item already chosen.
void PickAgain(QComboBox *box)
{
    // Opening the popup and pressing Return on its view chooses the current item, which emits
    // activated even though the selection does not change.
    box->showPopup();
    QTest::keyClick(box->view(), Qt::Key_Return);
}

QString Numbered(const char *name, int slot)
{
    // For example, Numbered("SEdit", 2) gives "SEdit2".
    return QString::fromLatin1(name) + QString::number(slot);
}

// A spell page in front of a main window as the editor starts it.
struct SpellEditor {
    SpellEditor() { editor.showPage(kKindIndexOf<SpellRecord>); }

    SpellPage *page() const { return editor.page<SpellPage>(); }
    template <typename Widget = QWidget>
    Widget *find(const QString &name) const
    {
        // The buffer from qPrintable lives only until the end of this full expression, which is
        // long enough for the lookup.
        return editor.find<Widget>(qPrintable(name));
    }
    QComboBox *power(int slot) const { return find<QComboBox>(Numbered("SpellPower", slot)); }
    QLineEdit *army(int slot) const { return find<QLineEdit>(Numbered("Summon", slot)); }
    QLineEdit *summonValue(int slot) const { return find<QLineEdit>(Numbered("SEdit", slot)); }
    QPushButton *pickArmy(int slot) const { return find<QPushButton>(Numbered("SummonBtn", slot)); }

    // The slots whose summon row the page shows: every part of it shown and
    // the name box and button enabled. A row neither wholly shown nor wholly
    // hidden and disabled is listed as minus its slot.
    QList<int> shownRows() const
    {
        QList<int> shown;
        for (int slot = 1; slot <= 4; ++slot) {
            // Two enabled states plus six visibility states, so a fully shown row gives eight
            // trues and a fully hidden one eight falses.
            QList<bool> states = {army(slot)->isEnabled(), pickArmy(slot)->isEnabled()};
            for (const char *part : {"SLabel", "Summon", "SummonBtn", "S2Label", "SEdit", "SummonUD"})
                states.append(find(Numbered(part, slot))->isVisibleTo(page()));
            if (states == QList<bool>(states.size(), true))
                shown.append(slot);
            else if (states != QList<bool>(states.size(), false))
                shown.append(-slot);
        }
        return shown;
    }

    EditorFixture editor;
};

} // namespace

class SpellPageTest : public QObject {
    Q_OBJECT
private slots:
    void labels_data();
    void labels();
    void numberControls_data();
    void numberControls();
    void powerLists();
    void nameMemoAndSummonBoxes();
    void tabOrder();
    void newHidesEveryRowAndKeepsTheDescription();
    void arrowsWrapAtBothEnds_data();
    void arrowsWrapAtBothEnds();
    void choosingPowersShowsAndHidesTheirRow();
    void armyPicker_data();
    void armyPicker();
    void armyPickerSharesTheArmyPath();
    void itemPagePowerChangesChangeNothing();
    void loadedRowsFollowThePowers();
    void spellSummoningTwoArmiesSavesAndReopens();
    void saveAsRefusesALongName();
    void shortFileShowsWhatWasRead_data();
    void shortFileShowsWhatWasRead();
    void accessibleNames_data();
    void accessibleNames();
};

void SpellPageTest::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("Label32") << "Label32"
                             << "Spell Name:" << QPoint(8, 24);
    QTest::newRow("Label34") << "Label34"
                             << "Description:" << QPoint(8, 248);
    QTest::newRow("Label35") << "Label35"
                             << "Mana Consumption:" << QPoint(352, 288);
    const char *const powerLabels[] = {"Label33", "Label36", "Label37", "Label38"};
    for (int slot = 1; slot <= 4; ++slot) {
        // Each slot's three labels share the row 16 pixels above its controls, at x 8, 208 and
        // 360.
        const int top = kSlotTops[slot - 1] - 16;
        QTest::newRow(powerLabels[slot - 1]) << powerLabels[slot - 1] << "Power Type:" << QPoint(8, top);
        QTest::addRow("SLabel%d", slot) << Numbered("SLabel", slot) << "Armies to Summon:" << QPoint(208, top);
        QTest::addRow("S2Label%d", slot) << Numbered("S2Label", slot) << "Value:" << QPoint(360, top);
    }
}

void SpellPageTest::labels()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QPoint, at);
    SpellEditor spell;
    const auto *label = spell.find<QLabel>(name);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->pos(), at);
    QCOMPARE(label->height(), 13);
    // The caption must fit in the label's width when measured in the label's own font.
    QVERIFY(label->fontMetrics().horizontalAdvance(caption) <= label->width());
}

void SpellPageTest::numberControls_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<QRect>("editGeometry");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<bool>("tabStop");
    // Mana runs from 1 to 255 and its arrows take Tab focus; slot values and summon values run
    // from 0 to 255 and Tab skips their arrows.
    QTest::newRow("mana") << kManaEdit << "ManaUD" << QRect(472, 280, 33, 21) << 1 << true;
    for (int slot = 1; slot <= 4; ++slot) {
        const int top = kSlotTops[slot - 1];
        QTest::addRow("value %d", slot) << kValueEdits[slot - 1] << Numbered("SpellPowerUD", slot)
                                        << QRect(141, top, 25, 21) << 0 << false;
        QTest::addRow("summon value %d", slot)
            << Numbered("SEdit", slot) << Numbered("SummonUD", slot) << QRect(360, top, 33, 21) << 0 << false;
    }
}

void SpellPageTest::numberControls()
{
    QFETCH(QString, edit);
    QFETCH(QString, upDown);
    QFETCH(QRect, editGeometry);
    QFETCH(int, minimum);
    QFETCH(bool, tabStop);
    SpellEditor spell;
    const auto *numberEdit = spell.find<QLineEdit>(edit);
    const auto *arrows = spell.find<UpDown>(upDown);
    CheckNumberControl(numberEdit, arrows, editGeometry, {minimum, 255}, minimum);
    // The number edits are drawn with the button colour as their background.
    QCOMPARE(numberEdit->palette().color(QPalette::Base), numberEdit->palette().color(QPalette::Button));
    QCOMPARE(bool(arrows->focusPolicy() & Qt::TabFocus), tabStop);
}

void SpellPageTest::powerLists()
{
    SpellEditor spell;
    for (int slot = 1; slot <= 4; ++slot) {
        const QComboBox *box = spell.power(slot);
        QCOMPARE(box->geometry(), QRect(8, kSlotTops[slot - 1], 124, 21));
        QVERIFY(!box->isEditable());
        // Each list has 57 fixed entries and starts on "None".
        QCOMPARE(box->count(), 57);
        QCOMPARE(box->itemText(kSummonArmyItem), QStringLiteral("Summon Army"));
        QCOMPARE(box->itemText(56), QStringLiteral("Warding"));
        QCOMPARE(box->currentText(), QStringLiteral("None"));
    }
}

void SpellPageTest::nameMemoAndSummonBoxes()
{
    SpellEditor spell;
    const auto *name = spell.find<QLineEdit>("SpellName");
    QCOMPARE(name->geometry(), QRect(80, 16, 121, 21));
    // The name takes at most 15 characters, and the memo below at most 127, so each fits its file
    // field with a closing zero byte.
    QCOMPARE(name->maxLength(), 15);
    const auto *memo = spell.find<QPlainTextEdit>("SpellDescription");
    QCOMPARE(memo->geometry(), QRect(8, 265, 297, 57));
    QCOMPARE(memo->property("maxLength").toInt(), 127);
    for (int slot = 1; slot <= 4; ++slot) {
        const int top = kSlotTops[slot - 1];
        const QLineEdit *army = spell.army(slot);
        QCOMPARE(army->geometry(), QRect(208, top, 121, 21));
        // Army boxes are read-only; an army enters a slot only through its "..." button.
        QVERIFY(army->isReadOnly());
        QCOMPARE(army->palette().color(QPalette::Base), army->palette().color(QPalette::Button));
        const QPushButton *button = spell.pickArmy(slot);
        QCOMPARE(button->geometry(), QRect(328, top, 25, 22));
        QCOMPARE(button->text(), QStringLiteral("..."));
        QVERIFY(button->font().bold());
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
    }
}

void SpellPageTest::tabOrder()
{
    SpellEditor spell;
    QWidget *first = spell.find("SpellName");
    QStringList order;
    QWidget *widget = first;
    // The focus chain is circular, so the walk stops on coming back to SpellName. Only widgets
    // inside the page that take Tab focus are listed, which leaves out the window's other controls
    // and the slot value arrows.
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && spell.page()->isAncestorOf(widget))
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first);
    // Name, description and mana come first, then each slot's power list and value, then the four
    // summon rows.
    const QStringList expected = {
        "SpellName", "SpellDescription", "Edit4",      "ManaUD",      "SpellPower1", "Edit3",      "SpellPower2",
        "Edit5",     "SpellPower3",      "Edit6",      "SpellPower4", "Edit7",       "Summon1",    "SummonBtn1",
        "SEdit1",    "Summon2",          "SummonBtn2", "SEdit2",      "Summon3",     "SummonBtn3", "SEdit3",
        "Summon4",   "SummonBtn4",       "SEdit4",
    };
    QCOMPARE(order, expected);
}

void SpellPageTest::newHidesEveryRowAndKeepsTheDescription()
{
    SpellEditor spell;
    // A fresh page shows no summon row and writes "None" in every hidden army box.
    QVERIFY(spell.shownRows().isEmpty());
    for (int slot = 1; slot <= 4; ++slot)
        QCOMPARE(spell.army(slot)->text(), QStringLiteral("None"));

    spell.page()->showRecord(SampleSpell());
    QCOMPARE(spell.shownRows(), (QList<int>{1, 4}));
    // New clears every field except the description, puts mana back to 1 and resets the window
    // title.
    spell.editor.trigger("New1");
    SpellRecord expected;
    expected.description = SampleSpell().description;
    QVERIFY(spell.page()->record() == expected);
    QVERIFY(spell.shownRows().isEmpty());
    for (int slot = 1; slot <= 4; ++slot)
        QCOMPARE(spell.army(slot)->text(), QStringLiteral("None"));
    QCOMPARE(spell.find<QLineEdit>(kManaEdit)->text(), QStringLiteral("1"));
    QCOMPARE(spell.editor.window->windowTitle(), QStringLiteral("Vellgard Army/Hero Editor v.1.0"));
}

void SpellPageTest::arrowsWrapAtBothEnds_data()
{
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");
    QTest::newRow("mana 255 up") << "ManaUD" << kManaEdit << 255 << true << 1;
    QTest::newRow("mana 1 down") << "ManaUD" << kManaEdit << 1 << false << 255;
    QTest::newRow("mana 1 up") << "ManaUD" << kManaEdit << 1 << true << 2;
    QTest::newRow("value 255 up") << "SpellPowerUD3" << kValueEdits[2] << 255 << true << 0;
    QTest::newRow("value 0 down") << "SpellPowerUD1" << kValueEdits[0] << 0 << false << 255;
    QTest::newRow("summon value 255 up") << "SummonUD4"
                                         << "SEdit4" << 255 << true << 0;
    QTest::newRow("summon value 0 down") << "SummonUD2"
                                         << "SEdit2" << 0 << false << 255;
}

void SpellPageTest::arrowsWrapAtBothEnds()
{
    QFETCH(QString, upDown);
    QFETCH(QString, edit);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, expected);
    SpellEditor spell;
    SpellRecord summonsEverywhere;
    // Power 22 in every slot shows every summon row, so each of its arrows can be clicked.
    for (SpellPowerSlot &slot : summonsEverywhere.powerSlots)
        slot.power = 22;
    spell.page()->showRecord(summonsEverywhere);
    // The edit is set to start and clicked once; values wrap at both ends, so mana 255 up gives 1,
    // its minimum, rather than 0.
    CheckArrowClick(spell.find<UpDown>(upDown), spell.find<QLineEdit>(edit), start, up, expected);
}

void SpellPageTest::choosingPowersShowsAndHidesTheirRow()
{
    SpellEditor spell;
    SpellRecord stored;
    stored.powerSlots[1].summonValue = 9;
    spell.page()->showRecord(stored);

    // Choosing Summon Army shows row 2, with "None" as its army and the stored summon value 9.
    Pick(spell.power(2), kSummonArmyItem);
    QCOMPARE(spell.shownRows(), QList<int>{2});
    QCOMPARE(spell.army(2)->text(), QStringLiteral("None"));
    QCOMPARE(spell.summonValue(2)->text(), QStringLiteral("9"));

    // Choosing another power hides the row and resets its army box to "None", but the record keeps
    // summon value 9.
    Pick(spell.power(2), kBlessItem);
    QVERIFY(spell.shownRows().isEmpty());
    QCOMPARE(spell.army(2)->text(), QStringLiteral("None"));
    QCOMPARE(spell.page()->record().powerSlots[1].summonValue, 9);

    Pick(spell.power(2), kSummonArmyItem);
    spell.editor.dialogs.fileAnswers = {spell.editor.pathOf(QStringLiteral("KNIGHT.ARM"))};
    QTest::mouseClick(spell.pickArmy(2), Qt::LeftButton);
    QCOMPARE(spell.army(2)->text(), QStringLiteral("KNIGHT"));
    // Choosing the current item again emits activated once, yet the row stays shown and the chosen
    // army is kept.
    QSignalSpy picks(spell.power(2), &QComboBox::activated);
    PickAgain(spell.power(2));
    QCOMPARE(picks.size(), 1);
    QCOMPARE(spell.shownRows(), QList<int>{2});
    QCOMPARE(spell.army(2)->text(), QStringLiteral("KNIGHT"));
    // Power 22, value 0, summon value 9 and army KNIGHT.
    const SpellPowerSlot summoning{22, 0, 9, "KNIGHT"};
    QVERIFY(spell.page()->record().powerSlots[1] == summoning);
}

void SpellPageTest::armyPicker_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("chosen"); // a file name in the test folder; empty for a cancel
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("KNIGHT.ARM in slot 1") << 1 << "KNIGHT.ARM"
                                          << "KNIGHT" << QStringList();
    QTest::newRow("case kept in slot 3") << 3 << "Orcs.arm"
                                         << "Orcs" << QStringList();
    QTest::newRow("eight characters in slot 4") << 4 << "PALADINS.ARM"
                                                << "PALADINS" << QStringList();
    // Only the army extension is taken off, in any case; a name typed
    // without it is the name, under the same limit.
    QTest::newRow("typed without extension") << 2 << "KNIGHTS"
                                             << "KNIGHTS" << QStringList();
    QTest::newRow("nine characters typed without extension") << 2 << "PALADINS1"
                                                             << "ELVES" << QStringList{kTooLong};
    QTest::newRow("another extension stays") << 4 << "ORC.SPL"
                                             << "ORC.SPL" << QStringList();
    // The box shows NONE while the record holds an empty army, matching how the codec treats
    // "none".
    QTest::newRow("NONE.ARM names no army") << 1 << "NONE.ARM"
                                            << "NONE" << QStringList();
    QTest::newRow("nine characters refused") << 3 << "PALADINS1.ARM"
                                             << "ELVES" << QStringList{kTooLong};
    QTest::newRow("cancel") << 2 << ""
                            << "ELVES" << QStringList();
}

void SpellPageTest::armyPicker()
{
    QFETCH(int, slot);
    QFETCH(QString, chosen);
    QFETCH(QString, shown);
    QFETCH(QStringList, messages);
    SpellEditor spell;
    // The settings file gives a last army path, which the fixture reads on restart.
    WriteBytes(spell.editor.settingsPath(), "[FILES]\nLastArmy=/units/OLD.ARM\n");
    spell.editor.restart();
    spell.editor.showPage(kKindIndexOf<SpellRecord>);
    SpellRecord stored;
    for (SpellPowerSlot &summoning : stored.powerSlots)
        summoning = {22, 0, 0, "ELVES"};
    spell.page()->showRecord(stored);

    // An empty answer stands for the user cancelling the dialog.
    const QString path = chosen.isEmpty() ? QString() : spell.editor.pathOf(chosen);
    spell.editor.dialogs.fileAnswers = {path};
    QTest::mouseClick(spell.pickArmy(slot), Qt::LeftButton);
    QCOMPARE(spell.editor.dialogs.fileDialogs.size(), 1);
    const ScriptedDialogs::FileDialogCall &dialog = spell.editor.dialogs.fileDialogs[0];
    QVERIFY(!dialog.save);
    // The title is compared exactly as the page sets it.
    QCOMPARE(dialog.request.title, QStringLiteral("Chose a Spell"));
    QCOMPARE(dialog.request.filter, kArmyFilter);
    QCOMPARE(dialog.request.defaultSuffix, QString());
    QCOMPARE(dialog.request.startFile, QStringLiteral("/units/OLD.ARM"));
    QCOMPARE(spell.editor.dialogs.messages, messages);
    for (int other = 1; other <= 4; ++other)
        QCOMPARE(spell.army(other)->text(), other == slot ? shown : QStringLiteral("ELVES"));
    // Any accepted path, even one refused for its length, becomes the last army file; a cancel
    // keeps the old path.
    QCOMPARE(spell.editor.window->lastFiles()[kKindIndexOf<ArmyRecord>],
             chosen.isEmpty() ? QStringLiteral("/units/OLD.ARM") : path);
    QCOMPARE(spell.editor.window->windowTitle(), QStringLiteral("Vellgard Army/Hero Editor v.1.0"));
    const SpellRecord picked = spell.page()->record();
    QCOMPARE(picked.powerSlots[static_cast<std::size_t>(slot - 1)].summonArmy,
             shown == QLatin1String("NONE") ? std::string() : shown.toStdString());
}

void SpellPageTest::armyPickerSharesTheArmyPath()
{
    SpellEditor spell;
    SpellRecord stored;
    stored.powerSlots[0].power = 22;
    spell.page()->showRecord(stored);
    const QString refused = spell.editor.pathOf(QStringLiteral("PALADINS1.ARM"));
    // One answer for the refused pick, then one cancel for each of the two Open dialogs that
    // follow.
    spell.editor.dialogs.fileAnswers = {refused, QString(), QString()};
    QTest::mouseClick(spell.pickArmy(1), Qt::LeftButton);
    // The Army Editor page's next dialog starts there, and so does the spell page's own.
    spell.editor.showPage(kKindIndexOf<ArmyRecord>);
    spell.editor.trigger("Open1");
    spell.editor.showPage(kKindIndexOf<SpellRecord>);
    spell.editor.trigger("Open1");
    QCOMPARE(spell.editor.dialogs.fileDialogs.size(), 3);
    // The refused army path becomes the Army page's Open start.
    QCOMPARE(spell.editor.dialogs.fileDialogs[1].request.startFile, refused);
    // The spell page's Open starts empty, since no spell file path has been recorded yet.
    QCOMPARE(spell.editor.dialogs.fileDialogs[2].request.startFile, QString());
    QCOMPARE(spell.editor.window->lastFiles()[kKindIndexOf<SpellRecord>], QString());
}

void SpellPageTest::itemPagePowerChangesChangeNothing()
{
    SpellEditor spell;
    SpellRecord stored = SampleSpell();
    // Slot 2 holds a Bless power with an army, so its row stays hidden.
    stored.powerSlots[1] = {25, 4, 6, "ELVES"};
    spell.page()->showRecord(stored);
    const SpellRecord before = spell.page()->record();
    // The item page's two power lists run the spell page's handlers.
    spell.editor.showPage(kKindIndexOf<ItemRecord>);
    Pick(spell.find<QComboBox>(QStringLiteral("ItemPower1")), kSummonArmyItem);
    Pick(spell.find<QComboBox>(QStringLiteral("ItemPower2")), 3);
    spell.editor.showPage(kKindIndexOf<SpellRecord>);
    // Picks on the item page leave the spell record, its rows and its army boxes as they were.
    QVERIFY(spell.page()->record() == before);
    QCOMPARE(spell.shownRows(), (QList<int>{1, 4}));
    QCOMPARE(spell.army(1)->text(), QStringLiteral("ORCS"));
    QCOMPARE(spell.army(2)->text(), QStringLiteral("None"));
}

void SpellPageTest::loadedRowsFollowThePowers()
{
    SpellEditor spell;
    QByteArray bytes = NewSpellBytes();
    bytes.replace(146, 6, QByteArray("\x16\0\0\0\x02\0", 6));               // Summon Army, no army
    bytes.replace(162, 11, QByteArray("\x19\0\0\0\x09\0ELVES", 11));        // Bless with an army
    bytes.replace(178, 16, QByteArray("\x16\0\0\0\0\0GIANTS\0\0\0\0", 16)); // Summon Army GIANTS
    bytes[144] = 0;
    const QString path = spell.editor.pathOf(QStringLiteral("ODD.SPL"));
    WriteBytes(path, bytes);
    // The same path answers the Open and the later Save As.
    spell.editor.dialogs.fileAnswers = {path, path};
    spell.editor.trigger("Open1");
    QCOMPARE(spell.shownRows(), (QList<int>{1, 3}));
    // A Summon Army slot with no stored army shows an empty box, not "None".
    QCOMPARE(spell.army(1)->text(), QString());
    // A Bless slot with an army stays hidden and shows "None", while its summon value 9 is still
    // filled in.
    QCOMPARE(spell.army(2)->text(), QStringLiteral("None"));
    QCOMPARE(spell.army(3)->text(), QStringLiteral("GIANTS"));
    // A stored mana of 0 is shown as 1.
    QCOMPARE(spell.find<QLineEdit>(kManaEdit)->text(), QStringLiteral("1"));
    QCOMPARE(spell.summonValue(2)->text(), QStringLiteral("9"));

    spell.editor.trigger("SaveAs1");
    QByteArray saved = bytes;
    // Saving writes mana 1 and zeroes the Bless slot's army bytes at 168 to 177; every other byte
    // is kept.
    saved[144] = 1;
    saved.replace(168, 10, QByteArray(10, '\0'));
    QCOMPARE(FileBytes(path), saved);
}

void SpellPageTest::spellSummoningTwoArmiesSavesAndReopens()
{
    SpellEditor spell;
    spell.page()->showRecord(SampleSpell());
    const QString path = spell.editor.pathOf(QStringLiteral("ORCCALL.SPL"));
    // The name is typed without an extension, and the default suffix SPL makes the file
    // ORCCALL.SPL.
    spell.editor.dialogs.fileAnswers = {spell.editor.pathOf(QStringLiteral("ORCCALL"))};
    spell.editor.trigger("SaveAs1");
    QCOMPARE(FileBytes(path), AsBytes(SpellCodec::Encode(SampleSpell())));
    QCOMPARE(spell.editor.window->windowTitle(), kCaptionPrefix + path);
    QCOMPARE(spell.editor.window->lastFiles()[kKindIndexOf<SpellRecord>], path);
    const FileDialogRequest &saveRequest = spell.editor.dialogs.fileDialogs[0].request;
    QCOMPARE(saveRequest.filter, QStringLiteral("Vellgard Spell Files (*.SPL)|*.SPL"));
    QCOMPARE(saveRequest.defaultSuffix, QStringLiteral("SPL"));
    // After Exit and a restart, the last spell path carries over, so the next Open starts there.
    spell.editor.trigger("Exit1");

    spell.editor.restart();
    spell.editor.showPage(kKindIndexOf<SpellRecord>);
    spell.editor.dialogs.fileAnswers = {path};
    spell.editor.trigger("Open1");
    const FileDialogRequest &openRequest = spell.editor.dialogs.fileDialogs.last().request;
    QCOMPARE(openRequest.startFile, path);
    QCOMPARE(openRequest.filter, QStringLiteral("Vellgard Spell Files (*.SPL)|*.SPL"));
    QCOMPARE(openRequest.defaultSuffix, QStringLiteral("SPL"));
    QVERIFY(spell.page()->record() == SampleSpell());
    QCOMPARE(spell.shownRows(), (QList<int>{1, 4}));
    QCOMPARE(spell.army(1)->text(), QStringLiteral("ORCS"));
    QCOMPARE(spell.army(4)->text(), QStringLiteral("DRAGONS"));
    QCOMPARE(spell.summonValue(4)->text(), QStringLiteral("12"));
    // The stored CR LF is shown as one line break and byte 0xE6 as æ.
    QCOMPARE(spell.find<QPlainTextEdit>("SpellDescription")->toPlainText(),
             QStringLiteral("Raises a war band\nfrom the \u00E6ther"));
    QCOMPARE(spell.editor.window->windowTitle(), kCaptionPrefix + path);
    QVERIFY(spell.editor.dialogs.messages.isEmpty());
    QVERIFY(spell.editor.dialogs.errorReports.isEmpty());
}

void SpellPageTest::saveAsRefusesALongName()
{
    SpellEditor spell;
    const QString refused = spell.editor.pathOf(QStringLiteral("FIREBALLS.SPL"));
    const QString eight = spell.editor.pathOf(QStringLiteral("FIREBALL.SPL"));
    spell.editor.dialogs.fileAnswers = {refused, eight};
    spell.editor.trigger("SaveAs1");
    // A nine-character name is refused with a message and nothing is written.
    QCOMPARE(spell.editor.dialogs.messages, QStringList{kTooLong});
    QVERIFY(!QFile::exists(refused));
    // The refused path still becomes the last spell file, and the title does not change.
    QCOMPARE(spell.editor.window->lastFiles()[kKindIndexOf<SpellRecord>], refused);
    QCOMPARE(spell.editor.window->windowTitle(), QStringLiteral("Vellgard Army/Hero Editor v.1.0"));
    spell.editor.trigger("SaveAs1");
    // The next Save As starts at the refused path, and the accepted eight-character name writes a
    // new spell.
    QCOMPARE(spell.editor.dialogs.fileDialogs[1].request.startFile, refused);
    QCOMPARE(FileBytes(eight), NewSpellBytes());
}

void SpellPageTest::shortFileShowsWhatWasRead_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("shownRows");
    QTest::addColumn<SpellRecord>("shown");
    QTest::newRow("empty file") << 0 << QList<int>{} << SpellRecord{};
    SpellRecord read;
    read.name = "Call of the Orc";
    read.description = "Raises a war band\r\nfrom the \xE6ther";
    read.manaCost = 200;
    // At 150 bytes slot 1's power and value were read, but its summon value stays 0.
    read.powerSlots[0] = {22, 3, 0, ""};
    QTest::newRow("stops at slot 1's summon value") << 150 << QList<int>{1} << read;
    // At 197 bytes decoding stops at slot 4's summon value (198) after reading its power 22 and
    // value 1.
    read.powerSlots = {{{22, 3, 5, "ORCS"}, {25, 200, 7, ""}, {57, 0, 255, ""}, {22, 1, 0, ""}}};
    QTest::newRow("stops inside slot 4") << 197 << QList<int>{1, 4} << read;
    read.powerSlots[3].summonValue = 12; // its army lies past the end
    QTest::newRow("199 bytes load whole") << 199 << QList<int>{1, 4} << read;
}

void SpellPageTest::shortFileShowsWhatWasRead()
{
    QFETCH(int, length);
    QFETCH(QList<int>, shownRows);
    QFETCH(SpellRecord, shown);
    SpellEditor spell;
    const QByteArray full = AsBytes(SpellCodec::Encode(SampleSpell()));
    const QString path = spell.editor.pathOf(QStringLiteral("SHORT.SPL"));
    WriteBytes(path, full.left(length));
    // The page first shows SampleSpell, so fields the file does not reach must be seen reset
    // rather than kept.
    spell.page()->showRecord(SampleSpell());
    spell.editor.dialogs.fileAnswers = {path};
    spell.editor.trigger("Open1");

    // 199 bytes is the shortest file that loads without stopping. Any shorter file brings one
    // "Range check error." report and leaves the title unchanged.
    const bool complete = length >= 199;
    QCOMPARE(spell.editor.dialogs.errorReports, complete ? QStringList() : QStringList{"Range check error."});
    QCOMPARE(spell.editor.window->windowTitle(),
             complete ? kCaptionPrefix + path : QStringLiteral("Vellgard Army/Hero Editor v.1.0"));
    const auto load = SpellCodec::Decode(AsBuffer(full.left(length)));
    // The page shows the partly read record passed through AsPageShows, just as for a whole file.
    QVERIFY(spell.page()->record() == SpellCodec::AsPageShows(load.record));
    QVERIFY(spell.page()->record() == shown);
    QCOMPARE(spell.shownRows(), shownRows);
    for (int slot = 1; slot <= 4; ++slot) {
        // Hidden rows show "None" in their army boxes.
        if (!shownRows.contains(slot))
            QCOMPARE(spell.army(slot)->text(), QStringLiteral("None"));
    }
}

void SpellPageTest::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const std::pair<const char *, const char *> names[] = {
        {"SpellName", "Spell Name"},
        {"SpellDescription", "Description"},
        {"Edit4", "Mana Consumption"},
        {"SpellPower1", "Power Type, Power Type 1"},
        {"SpellPower2", "Power Type, Power Type 2"},
        {"SpellPower3", "Power Type, Power Type 3"},
        {"SpellPower4", "Power Type, Power Type 4"},
        {"Edit3", "Power Value 1"},
        {"Edit5", "Power Value 2"},
        {"Edit6", "Power Value 3"},
        {"Edit7", "Power Value 4"},
        {"Summon1", "Armies to Summon 1"},
        {"Summon2", "Armies to Summon 2"},
        {"Summon3", "Armies to Summon 3"},
        {"Summon4", "Armies to Summon 4"},
        {"SummonBtn1", "Choose Army 1"},
        {"SummonBtn2", "Choose Army 2"},
        {"SummonBtn3", "Choose Army 3"},
        {"SummonBtn4", "Choose Army 4"},
        {"SEdit1", "Summon Value 1"},
        {"SEdit2", "Summon Value 2"},
        {"SEdit3", "Summon Value 3"},
        {"SEdit4", "Summon Value 4"},
        {"ManaUD", "Mana Consumption"},
    };
    for (const auto &[control, name] : names)
        QTest::newRow(control) << control << name;
}

// What a screen reader says of each control.
void SpellPageTest::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    EditorFixture editor;
    // A fixture without showPage is enough here, because the spell page and its named controls can
    // be looked up directly.
    CheckAccessibleControl(editor.page<SpellPage>()->findChild<QWidget *>(control), name);
}

QTEST_MAIN(SpellPageTest)
#include "test_spell_page.moc"
