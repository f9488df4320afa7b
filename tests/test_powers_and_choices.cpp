/*
 * Tests the power table and the choice lists pages fill their combo boxes from, together with the
 * helpers that turn a selection into the bytes a record stores and back. PowerCodeOf and
 * PowerNameOf map names to codes and codes to names, SelectByText finds a list entry by its text,
 * and WriteItemText and WriteItemIndex write a selection through a RecordWriter, which the Field
 * helper captures as bytes. The round-trip test ties these together: each code's name must select
 * an entry whose text maps back to the same code.
 */
#include "records/choice_lists.h"
#include "records/powers.h"

#include <QtTest>

#include <array>
#include <set>

using namespace vellgard;

namespace {

// The bytes a write gives a field: what the writer wrote at the start of a
// record large enough for any field.
template <typename Write>
QByteArray Field(Write write)
{
    // The array starts zeroed and only the bytes up to the writer's end position are returned, so
    // padding a write adds shows as zeros and nothing past the field is compared.
    std::array<std::uint8_t, 32> record{};
    RecordWriter out(record);
    write(out);
    return QByteArray(reinterpret_cast<const char *>(record.data()), static_cast<qsizetype>(out.position()));
}

} // namespace

class PowersAndChoicesTest : public QObject {
    Q_OBJECT
private slots:
    void powerCodeOfNames_data();
    void powerCodeOfNames();
    void powerNameOfCodes_data();
    void powerNameOfCodes();
    void everyCodeRoundTripsThroughItsListEntry();
    void choiceListHoldsNoneThenTheDisplayNamesSorted();
    void selectByText_data();
    void selectByText();
    void itemTextEncodings_data();
    void itemTextEncodings();
    void itemIndexEncoding_data();
    void itemIndexEncoding();
    void genderEncoding();
};

void PowersAndChoicesTest::powerCodeOfNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("Summon Army") << QByteArray("Summon Army") << 22;
    // Matching ignores case: all capitals still finds code 11.
    QTest::newRow("all capitals") << QByteArray("GOLD PER CITY") << 11;
    // "gold" is a name of its own with code 10, not the first part of "gold per city".
    QTest::newRow("no prefix match") << QByteArray("gold") << 10;
    QTest::newRow("canonical") << QByteArray("questing") << 57;
    QTest::newRow("None") << QByteArray("None") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    // Blanks must match exactly: one leading blank or one doubled blank gives 0, as do names
    // missing from the table and the empty name.
    QTest::newRow("leading blank") << QByteArray(" acid") << 0;
    QTest::newRow("double blank") << QByteArray("gold  per city") << 0;
    QTest::newRow("unknown") << QByteArray("fireball") << 0;
}

void PowersAndChoicesTest::powerCodeOfNames()
{
    QFETCH(QByteArray, name);
    QFETCH(int, code);
    QCOMPARE(int(PowerCodeOf(name.toStdString())), code);
}

void PowersAndChoicesTest::powerNameOfCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("0") << 0 << QByteArray("none");
    // Codes outside 1 to 33 and 35 to 57, including 34, 255 and negatives, all read as "none".
    QTest::newRow("34 is not assigned") << 34 << QByteArray("none");
    QTest::newRow("58") << 58 << QByteArray("none");
    QTest::newRow("255") << 255 << QByteArray("none");
    QTest::newRow("negative") << -1 << QByteArray("none");
    QTest::newRow("33") << 33 << QByteArray("curse");
    QTest::newRow("35") << 35 << QByteArray("teleport");
    QTest::newRow("57") << 57 << QByteArray("questing");
    QTest::newRow("38") << 38 << QByteArray("acid");
}

void PowersAndChoicesTest::powerNameOfCodes()
{
    QFETCH(int, code);
    QFETCH(QByteArray, name);
    QCOMPARE(QByteArray(PowerNameOf(code).data(), static_cast<qsizetype>(PowerNameOf(code).size())), name);
}

void PowersAndChoicesTest::everyCodeRoundTripsThroughItsListEntry()
{
    std::set<int> codes;
    for (int code = 0; code <= 255; ++code) {
        // Codes 1 to 33 and 35 to 57 are assigned, 56 in all; every other code's name, "none",
        // must still select entry 0, since selection ignores case.
        const bool assigned = (code >= 1 && code <= 33) || (code >= 35 && code <= 57);
        const std::string_view name = PowerNameOf(code);
        int position = -1;
        QVERIFY2(SelectByText(PowerChoiceList, name, position), qPrintable(QString::number(code)));
        // Reading the selected entry's text back through PowerCodeOf must give the starting code,
        // or 0 for an unassigned one.
        QCOMPARE(int(PowerCodeOf(PowerChoiceList[static_cast<std::size_t>(position)])), assigned ? code : 0);
        QCOMPARE(position == 0, !assigned);
        if (assigned)
            codes.insert(position);
    }
    // The set holds positions, so 56 distinct ones show that no two assigned codes share an entry.
    QCOMPARE(codes.size(), std::size_t(56));
    int acid = -1;
    // "Acid" sorts first after None, so it sits at position 1 even though its code is 38.
    QVERIFY(SelectByText(PowerChoiceList, "Acid", acid));
    QCOMPARE(acid, 1);
    QCOMPARE(int(PowerCodeOf(PowerChoiceList[1])), 38);
}

void PowersAndChoicesTest::choiceListHoldsNoneThenTheDisplayNamesSorted()
{
    QCOMPARE(PowerChoiceList[0], std::string_view("None"));
    QVERIFY(std::is_sorted(PowerChoiceList.begin() + 1, PowerChoiceList.end()));
    // Each table entry's display name, lower-cased, equals its canonical name, so a case-blind
    // lookup by either spelling reaches the same power.
    for (const PowerEntry &entry : PowerTable)
        QCOMPARE(LowerCased(entry.displayName), ByteText(entry.canonicalName));
    QCOMPARE(PowerChoiceList[19], std::string_view("Gold per City"));
    QCOMPARE(PowerChoiceList[56], std::string_view("Warding"));
}

void PowersAndChoicesTest::selectByText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("selection");
    QTest::newRow("upper case") << QByteArray("DESERT") << true << 1;
    QTest::newRow("as listed") << QByteArray("Desert") << true << 1;
    QTest::newRow("lower case") << QByteArray("desert") << true << 1;
    // A failed lookup leaves the selection untouched: chosen starts at 6 and stays there. Case is
    // ignored, but a trailing blank or a mere prefix never matches.
    QTest::newRow("trailing space keeps the selection") << QByteArray("desert ") << false << 6;
    QTest::newRow("empty keeps the selection") << QByteArray() << false << 6;
    QTest::newRow("none") << QByteArray("none") << true << 0;
    QTest::newRow("prefix is no match") << QByteArray("Mar") << false << 6;
}

void PowersAndChoicesTest::selectByText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, found);
    QFETCH(int, selection);
    // Stands for an earlier selection that the call must leave alone when nothing matches.
    int chosen = 6;
    QCOMPARE(SelectByText(MoveBonusTerrainList, text.toStdString(), chosen), found);
    QCOMPARE(chosen, selection);
}

void PowersAndChoicesTest::itemTextEncodings_data()
{
    QTest::addColumn<int>("list"); // 0 race, 1 move bonus, 2 combat terrain
    QTest::addColumn<int>("selection");
    QTest::addColumn<QByteArray>("stored");
    // Race fields are 18 bytes and store None as the text "none"; the terrain fields are 9 bytes
    // and store None as all zeros. Text is lower-cased and zero-padded to the field's width.
    QTest::newRow("race None") << 0 << 0 << QByteArray("none").leftJustified(18, '\0');
    QTest::newRow("race Machine") << 0 << 7 << QByteArray("machine").leftJustified(18, '\0');
    QTest::newRow("move bonus None") << 1 << 0 << QByteArray(9, '\0');
    QTest::newRow("move bonus Dungeon") << 1 << 2 << QByteArray("dungeon").leftJustified(9, '\0');
    QTest::newRow("combat None") << 2 << 0 << QByteArray(9, '\0');
    QTest::newRow("combat Woods") << 2 << 6 << QByteArray("woods").leftJustified(9, '\0');
}

void PowersAndChoicesTest::itemTextEncodings()
{
    QFETCH(int, list);
    QFETCH(int, selection);
    QFETCH(QByteArray, stored);
    // The list column indexes this array, so its order must stay race, move bonus, combat terrain,
    // and index 0 alone takes 18 bytes and None as text.
    const std::array<ChoiceList, 3> lists = {RaceList, MoveBonusTerrainList, CombatTerrainList};
    const QByteArray field = Field([&](RecordWriter &out) {
        WriteItemText(out, lists[static_cast<std::size_t>(list)], selection, list == 0 ? 18 : 9,
                      list == 0 ? NoneStoredAs::Text : NoneStoredAs::Zeros);
    });
    QCOMPARE(field, stored);
}

void PowersAndChoicesTest::itemIndexEncoding_data()
{
    QTest::addColumn<int>("list"); // 0 sound, 1 facing
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("writtenBack");
    QTest::newRow("sound Fire") << 0 << 10 << 10 << 10;
    // A stored index past the list's end reads as kNoSelection, and writing kNoSelection gives the
    // byte 255, so 11 goes in and 255 comes back out.
    QTest::newRow("sound beyond the list") << 0 << 11 << kNoSelection << 255;
    QTest::newRow("facing South") << 1 << 4 << 4 << 4;
    QTest::newRow("facing beyond the list") << 1 << 8 << kNoSelection << 255;
    QTest::newRow("facing 255") << 1 << 255 << kNoSelection << 255;
}

void PowersAndChoicesTest::itemIndexEncoding()
{
    QFETCH(int, list);
    QFETCH(int, stored);
    QFETCH(int, selection);
    QFETCH(int, writtenBack);
    const int chosen = ItemIndexOf(list == 0 ? ChoiceList(SoundList) : ChoiceList(FacingList), stored);
    QCOMPARE(chosen, selection);
    // The written field is a single byte holding the index.
    QCOMPARE(Field([chosen](RecordWriter &out) { WriteItemIndex(out, chosen); }),
             QByteArray(1, static_cast<char>(writtenBack)));
}

void PowersAndChoicesTest::genderEncoding()
{
    // Only the exact text "Male" gives 0; any other text, even "male", gives 1. Reading back, 0 is
    // Male and every other byte is Female, so byte 2 returns as 1.
    QCOMPARE(GenderByteOf("Male"), 0);
    QCOMPARE(GenderByteOf("male"), 1);
    QCOMPARE(GenderByteOf("Female"), 1);
    QCOMPARE(GenderTextOf(0), std::string_view("Male"));
    QCOMPARE(GenderTextOf(1), std::string_view("Female"));
    QCOMPARE(GenderTextOf(2), std::string_view("Female"));
    QCOMPARE(GenderByteOf(GenderTextOf(2)), 1);
}

// Builds the runner without an application object; none of these tests uses widgets.
QTEST_APPLESS_MAIN(PowersAndChoicesTest)
#include "test_powers_and_choices.moc"
