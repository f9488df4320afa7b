/*
 * Checks the hero file codec against fixed byte layouts. A default record encodes to the known
 * 1380 bytes, and each field of the sample hero lands at a fixed offset. Decoding and re-encoding
 * gives the same bytes back, and patched bytes show how level-table cells are read and written
 * again. Odd values from other files are normalized through AsPageShows, and truncated files stop
 * at the first missing one-byte field. Each test builds bytes with Encode or NewKnightHeroBytes,
 * patches or truncates them, decodes, and compares slices.
 */
#include "hero/hero_file.h"
#include "support/hero_samples.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vellgard;

namespace {

// The text of a level's cell in column 1 to 10, as the level table shows it.
ByteText Cell(const HeroLevel &level, int column)
{
    // Converts the 1-based column to the 0-based index of the cells array.
    return CellsOfLevel(level)[static_cast<std::size_t>(column - 1)];
}

// Gives exactly width bytes: the text is padded with NULs, and longer text is cut because truncate
// is true; "desert" at width 9 gives six letters and three NULs.
QByteArray Padded(const QByteArray &text, int width)
{
    return text.leftJustified(width, '\0', true);
}

// Every one-byte field in offset order: where a short file stops.
QList<int> ByteFieldOffsets()
{
    // Offsets must stay ascending, because the short-file test takes the first one at or past the
    // length. The list holds the header bytes 219–223 and 269, each level's power code and value
    // (level 10: 1164 and 1166), the costs 1180–1198, the genders 1360–1369, then sound and
    // facing.
    QList<int> offsets = {219, 220, 221, 222, 223, 269};
    for (int i = 0; i < 10; ++i)
        offsets << 1020 + 16 * i << 1022 + 16 * i;
    for (int i = 0; i < 10; ++i)
        offsets << 1180 + 2 * i;
    for (int i = 0; i < 10; ++i)
        offsets << 1360 + i;
    return offsets << 1370 << 1371;
}

} // namespace

// QtTest runs these slots in declaration order, and each _data slot supplies the rows for the slot
// of the same name without that suffix.
class HeroFormatTest : public QObject {
    Q_OBJECT
private slots:
    void newHeroGivesTheKnownBytes();
    void fieldsEncodeAtTheirOffsets_data();
    void fieldsEncodeAtTheirOffsets();
    void loadAndSaveGiveTheSameBytes();
    void levelCellsKeepWhatTheFileHolds_data();
    void levelCellsKeepWhatTheFileHolds();
    void pageFieldsFromForeignFiles();
    void shortFileStopsAtTheFirstByteFieldPastTheEnd();
    void fileReadAndWrite();
};

void HeroFormatTest::newHeroGivesTheKnownBytes()
{
    // A default record must encode to 1380 bytes equal to the stored new-knight bytes.
    const QByteArray bytes = AsBytes(HeroCodec::Encode(HeroRecord{}, "KNIGHT"));
    QCOMPARE(bytes.size(), 1380);
    QCOMPARE(bytes, NewKnightHeroBytes());
}

void HeroFormatTest::fieldsEncodeAtTheirOffsets_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("male name") << 0 << Padded("Sir Ald\xE9ric", 32);
    QTest::newRow("female name") << 32 << Padded("Lady \xC6lfwyn", 32);
    QTest::newRow("description") << 64 << Padded("Keeper of the\r\n\xA0western gate", 128);
    // The record name fills three 9-byte slots, bare and with the suffixes m and f, which ends
    // exactly at 219, where the one-byte fields begin.
    QTest::newRow("seven-letter record name three times") << 192 << QByteArray("PALADIN\0\0PALADINm\0PALADINf\0", 27);
    // The medal chance is stored plus 50, so -50 becomes 0; the next four bytes are 9, 99, 4 and
    // 7.
    QTest::newRow("medal chance -50 + 50, strength, move, hits, view") << 219 << QByteArray("\0\x09\x63\x04\x07", 5);
    // Four 9-byte terrain slots start at 224, 233, 242 and 251; a None bonus leaves its slot all
    // zeros.
    QTest::newRow("move bonuses Desert, Dungeon, None, Marsh")
        << 224 << Padded("desert", 9) + Padded("dungeon", 9) + QByteArray(9, '\0') + Padded("marsh", 9);
    QTest::newRow("combat Woods, bonus 255, reserved") << 260 << Padded("woods", 9) + QByteArray("\xFF\0", 2);
    QTest::newRow("male level names 1 and 2") << 271 << Padded("Squire", 32) + Padded("Kn\xEEght", 32);
    // Level name 10 starts at 271 + 9×32 = 559; its 31 letters and NUL are followed by 32 reserved
    // bytes, and the female names begin at 623.
    QTest::newRow("male level name 10, reserved 32")
        << 559 << QByteArray(31, 'M') + QByteArray(33, '\0') + Padded("Maiden", 32);
    QTest::newRow("female level name 10, reserved 33")
        << 911 << QByteArray(31, 'F') + QByteArray(34, '\0') + QByteArray("\x0F\x27", 2);
    // Experience is two bytes little-endian per level, so 9999 is 0F 27.
    QTest::newRow("XP 9999, 0, 30") << 976 << QByteArray("\x0F\x27\0\0\x1E\0", 6);
    QTest::newRow("XP of level 10, reserved, AP 99, 1") << 994 << QByteArray("\x01\0\0\0\x63\0\x01\0", 8);
    QTest::newRow("AP of level 10, reserved") << 1016 << QByteArray("\x05\0\0\0", 4);
    // A power block is 16 bytes: the code, a pad byte, the value at +2, three pad bytes, then a
    // 10-byte description at +6.
    QTest::newRow("power block Spell 200 FIREBALL") << 1020 << QByteArray("\x14\0\xC8\0\0\0FIREBALL\0\0", 16);
    QTest::newRow("power block Fear 3 None") << 1036 << QByteArray("\x04\0\x03\0\0\0", 6) + QByteArray(10, '\0');
    QTest::newRow("power block Gold per City, cost 255, 0, 1")
        << 1164 << QByteArray("\x0B\0\x01\0\0\0", 6) + QByteArray(10, '\0') + QByteArray("\xFF\0\0\0\x01\0", 6);
    QTest::newRow("cost of level 10, default names")
        << 1198 << QByteArray("\x09\0", 2) + Padded("Rowan", 16) + Padded("Default Name", 16);
    // Level 10's default name ends at 1359, and the ten gender bytes follow from 1360; here levels
    // 1 and 10 hold 1.
    QTest::newRow("default name 10, genders")
        << 1344 << QByteArray(15, 'D') + QByteArray("\0\x01", 2) + QByteArray(8, '\0') + QByteArray("\x01", 1);
    QTest::newRow("sound, facing, reserved") << 1370 << QByteArray("\x0A\x07", 2) + QByteArray(8, '\0');
}

void HeroFormatTest::fieldsEncodeAtTheirOffsets()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    // Each row compares only its own slice, so a row may span the end of one field and the start
    // of the next.
    const QByteArray bytes = AsBytes(HeroCodec::Encode(SampleHero(), "PALADIN"));
    QCOMPARE(bytes.size(), 1380);
    QCOMPARE(bytes.mid(offset, stored.size()), stored);
}

void HeroFormatTest::loadAndSaveGiveTheSameBytes()
{
    // Both the stored bytes and the sample's encoding must come back byte for byte after a decode
    // and an encode under the same name.
    for (const QByteArray &known : {NewKnightHeroBytes(), AsBytes(HeroCodec::Encode(SampleHero(), "KNIGHT"))}) {
        const auto load = HeroCodec::Decode(AsBuffer(known));
        QVERIFY(!load.stoppedAt);
        QCOMPARE(AsBytes(HeroCodec::Encode(load.record, "KNIGHT")), known);
    }
    // What is read is the sample, but for the power names the file gives.
    HeroRecord expected = SampleHero();
    // The decoded sample differs from SampleHero only in that every level's power is marked
    // canonical.
    for (HeroLevel &level : expected.levels)
        level.power.canonical = true;
    // Encode's result is fed straight to Decode, and a record name of "X" still decodes to the
    // same record.
    QVERIFY(HeroCodec::Decode(HeroCodec::Encode(SampleHero(), "X")).record == expected);
}

void HeroFormatTest::levelCellsKeepWhatTheFileHolds_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<QByteArray>("savedAgain");
    QTest::newRow("Spell read in lower case")
        << 1020 << QByteArray("\x14") << 1 << 5 << QByteArray("spell") << QByteArray("\x14");
    // An unknown code reads as lower-case "none" and saves as code 0.
    QTest::newRow("unknown power code") << 1036 << QByteArray("\x22") << 2 << 5 << QByteArray("none")
                                        << QByteArray(1, '\0');
    // A description is kept beside a non-Spell power (code 4) and written back padded to 10 bytes.
    QTest::newRow("description beside another power")
        << 1036 << QByteArray("\x04\0\x05\0\0\0Stale", 11) << 2 << 7 << QByteArray("Stale")
        << QByteArray("\x04\0\x05\0\0\0Stale\0\0\0\0\0", 16);
    // Ten non-NUL bytes read as nine, and the save ends the description with a NUL.
    QTest::newRow("description read with count 9")
        << 1026 << QByteArray("ABCDEFGHIJ") << 1 << 7 << QByteArray("ABCDEFGHI") << QByteArray("ABCDEFGHI\0", 10);
    QTest::newRow("None in capitals stored as zeros")
        << 1026 << QByteArray("NONE") << 1 << 7 << QByteArray("NONE") << QByteArray(10, '\0');
    QTest::newRow("empty description reads None")
        << 1026 << QByteArray(10, '\0') << 1 << 7 << QByteArray("None") << QByteArray(10, '\0');
    QTest::newRow("XP 0 stays 0") << 976 << QByteArray(2, '\0') << 1 << 3 << QByteArray("0") << QByteArray(2, '\0');
    QTest::newRow("XP 9999") << 994 << QByteArray("\x0F\x27") << 10 << 3 << QByteArray("9999")
                             << QByteArray("\x0F\x27");
    QTest::newRow("AP read unsigned") << 998 << QByteArray("\xFF\xFF") << 1 << 4 << QByteArray("65535")
                                      << QByteArray("\xFF\xFF");
    QTest::newRow("power value 200") << 1022 << QByteArray("\xC8") << 1 << 6 << QByteArray("200") << QByteArray("\xC8");
    // Cost reads one byte, but the save writes two, so 255 becomes FF 00.
    QTest::newRow("cost 255") << 1198 << QByteArray("\xFF") << 10 << 8 << QByteArray("255") << QByteArray("\xFF\0", 2);
    // Any nonzero gender other than 1 reads as Female and is saved as 1.
    QTest::newRow("gender byte 2") << 1361 << QByteArray("\x02") << 2 << 10 << QByteArray("Female")
                                   << QByteArray("\x01");
    // A 32-byte level name keeps at most 31 characters and is saved NUL-terminated.
    QTest::newRow("32 non-zero bytes of a level name")
        << 271 << QByteArray(32, 'x') << 1 << 1 << QByteArray(31, 'x') << QByteArray(31, 'x') + '\0';
    // A default name uses all 16 bytes with no terminator, and writing it back leaves level 2's
    // name at 1216 untouched.
    QTest::newRow("default name read with its whole width")
        << 1200 << QByteArray(16, 'd') << 1 << 9 << QByteArray(16, 'd') << QByteArray(16, 'd') + "Default Name";
}

void HeroFormatTest::levelCellsKeepWhatTheFileHolds()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    QFETCH(int, level);
    QFETCH(int, column);
    QFETCH(QByteArray, cell);
    QFETCH(QByteArray, savedAgain);
    QByteArray bytes = NewKnightHeroBytes();
    // The patch replaces bytes of equal length, so the file stays 1380 bytes long.
    bytes.replace(offset, stored.size(), stored);
    const auto load = HeroCodec::Decode(AsBuffer(bytes));
    QVERIFY(!load.stoppedAt);
    const HeroLevel &read = load.record.levels[static_cast<std::size_t>(level - 1)];
    QCOMPARE(QByteArray::fromStdString(Cell(read, column)), cell);
    QCOMPARE(AsBytes(HeroCodec::Encode(load.record, "KNIGHT")).mid(offset, savedAgain.size()), savedAgain);
}

void HeroFormatTest::pageFieldsFromForeignFiles()
{
    QByteArray bytes = NewKnightHeroBytes();
    bytes.replace(224, 6, "DESERT");
    bytes.replace(233, 6, "desert");
    bytes.replace(242, 5, "swamp");
    bytes.replace(260, 4, "CITY");
    bytes[219] = char(255);
    bytes[221] = 0;
    bytes[1370] = 11;
    bytes[1371] = 8;
    const HeroRecord hero = HeroCodec::Decode(AsBuffer(bytes)).record;
    // "DESERT" and "desert" both count in either slot, whatever their case, while "swamp" reads as
    // 0.
    QCOMPARE(hero.moveBonuses, (std::array<int, 4>{1, 1, 0, 0}));
    QCOMPARE(hero.combatTerrain, 1);
    // Byte 255 decodes as 255 − 50 = 205; AsPageShows brings that to 50 and moves 0 to 6.
    QCOMPARE(hero.medalChance, 205);
    QCOMPARE(hero.move, 0);
    // Sound 11 and facing 8 both decode as kNoSelection, which is saved as FF.
    QCOMPARE(hero.sound, kNoSelection);
    QCOMPARE(hero.facing, kNoSelection);
    const HeroRecord shown = HeroCodec::AsPageShows(hero);
    QCOMPARE(shown.medalChance, 50);
    QCOMPARE(shown.move, 6);
    const QByteArray saved = AsBytes(HeroCodec::Encode(shown, "KNIGHT"));
    // Medal 50 is stored as 100 (0x64); strength 1 is kept from the knight bytes.
    QCOMPARE(saved.mid(219, 3), QByteArray("\x64\x01\x06", 3));
    // Terrain names are saved in lower case, and the unknown swamp slot is saved as zeros.
    QCOMPARE(saved.mid(224, 36), Padded("desert", 9) + Padded("desert", 9) + QByteArray(18, '\0'));
    QCOMPARE(saved.mid(260, 9), Padded("city", 9));
    QCOMPARE(saved.mid(1370, 2), QByteArray("\xFF\xFF"));
}

void HeroFormatTest::shortFileStopsAtTheFirstByteFieldPastTheEnd()
{
    const QByteArray full = AsBytes(HeroCodec::Encode(SampleHero(), "PALADIN"));
    const QList<int> byteFields = ByteFieldOffsets();
    // Every prefix length is tried, from the empty file to the full 1380 bytes.
    for (int length = 0; length <= 1380; ++length) {
        const auto load = HeroCodec::Decode(AsBuffer(full.left(length)));
        const HeroRecord &hero = load.record;
        // Loading stops at the first one-byte field whose byte is missing; for example, length 220
        // stops at 220. From 1372 on, no stop is expected.
        const auto stop = std::find_if(byteFields.begin(), byteFields.end(), [&](int at) { return at >= length; });
        const auto expectedStop =
            stop == byteFields.end() ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(*stop));
        QCOMPARE(load.stoppedAt, expectedStop);
        // True when the load did not stop, or stopped past the given offset.
        const auto readUpTo = [&](int offset) { return !load.stoppedAt || static_cast<int>(*load.stoppedAt) > offset; };
        // The 11-byte male name reads whatever prefix is present, even when the load stops early.
        QCOMPARE(QByteArray::fromStdString(hero.maleName), full.left(std::min(length, 11)));
        QCOMPARE(hero.medalChance, length > 219 ? -50 : 5);
        QCOMPARE(hero.view, length > 223 ? 7 : 1);
        // Combat terrain needs all five bytes of "woods" (260–264).
        QCOMPARE(hero.combatTerrain, length >= 265 ? 6 : 0);
        QCOMPARE(hero.combatBonus, length > 269 ? 255 : 0);
        const HeroLevel &first = hero.levels[0];
        // Texts and numbers of two bytes read what is there until a byte field stops the load.
        QCOMPARE(first.maleLevelName,
                 !readUpTo(269) ? "Level1Male" : full.mid(271, std::clamp(length - 271, 0, 6)).toStdString());
        // With length 977, only the low byte 0F of 9999 is present, so it reads 15.
        QCOMPARE(Cell(first, 3), !readUpTo(269) ? "10" : length >= 978 ? "9999" : length == 977 ? "15" : "0");
        QCOMPARE(Cell(first, 5), length > 1020 ? "spell" : "None");
        QCOMPARE(Cell(first, 6), length > 1022 ? "200" : "0");
        const int descriptionRead = std::clamp(length - 1026, 0, 8);
        QCOMPARE(first.powerText,
                 length > 1022 && descriptionRead > 0 ? full.mid(1026, descriptionRead).toStdString() : "None");
        // Level 6's power code sits at 1020 + 16×5 = 1100.
        QCOMPARE(Cell(hero.levels[5], 5), length > 1100 ? "none" : "None");
        QCOMPARE(Cell(first, 8), length > 1180 ? "255" : "1");
        QCOMPARE(first.defaultName,
                 length > 1198 ? full.mid(1200, std::clamp(length - 1200, 0, 5)).toStdString() : "Default Name");
        QCOMPARE(Cell(hero.levels[9], 10), length > 1369 ? "Female" : "Male");
        QCOMPARE(hero.sound, length > 1370 ? 10 : 0);
        QCOMPARE(hero.facing, length > 1371 ? 7 : kSouthFacing);
    }
}

void HeroFormatTest::fileReadAndWrite()
{
    QTemporaryDir dir;
    // The file name's stem matches the record name given to Encode below.
    const QString path = dir.filePath(QStringLiteral("Paladin.HER"));
    // The file must hold exactly the bytes Encode gives under the name "Paladin", and reading it
    // back must round-trip.
    QVERIFY(WriteHeroFile(path, SampleHero()).written());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes, AsBytes(HeroCodec::Encode(SampleHero(), "Paladin")));
    const auto load = ReadHeroFile(path);
    QVERIFY(load && !load->stoppedAt);
    QCOMPARE(AsBytes(HeroCodec::Encode(load->record, "Paladin")), bytes);
    // A missing file yields an empty result, and a path into folders that do not exist reports
    // nothing written.
    QVERIFY(!ReadHeroFile(dir.filePath(QStringLiteral("missing.HER"))));
    QVERIFY(!WriteHeroFile(dir.filePath(QStringLiteral("no/such/folder/x.HER")), SampleHero()).written());
}

// Runs the tests with a non-GUI application object.
QTEST_GUILESS_MAIN(HeroFormatTest)
#include "test_hero_format.moc"
