/*
 * Tests ArmyCodec and the army file functions on the 252-byte army record. Encoding a new or
 * sample record gives known bytes at fixed offsets, and decoding gives the record back. Race and
 * terrain names match without regard to case, and values outside the lists load as they stand. A
 * short buffer decodes up to the first one-byte field it lacks, which stoppedAt reports.
 * ReadArmyFile and WriteArmyFile are run on real files, including a missing file, a missing folder
 * and a 4 GiB file.
 */
#include "army/army_file.h"
#include "support/army_samples.h"
#include "support/byte_buffers.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vellgard;

class ArmyFormatTest : public QObject {
    Q_OBJECT
private slots:
    void newArmyGivesTheKnownBytes();
    void fieldsEncodeAtTheirOffsets_data();
    void fieldsEncodeAtTheirOffsets();
    void decodeGivesBackWhatWasEncoded();
    void raceAt169WinsOverRaceAt160_data();
    void raceAt169WinsOverRaceAt160();
    void foreignValuesLoadAsTheyAre();
    void shortFileStopsAtTheFirstByteFieldPastTheEnd();
    void overlongDescriptionIsCutToItsField();
    void fileReadAndWrite();
    void readTakesNoMoreThanTheRecord();
};

void ArmyFormatTest::newArmyGivesTheKnownBytes()
{
    QCOMPARE(AsBytes(ArmyCodec::Encode(ArmyRecord{}, "KNIGHT")), NewKnightBytes());
}

void ArmyFormatTest::fieldsEncodeAtTheirOffsets_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    // Each row gives an offset and the bytes SampleArmy must produce there; unused bytes of a text
    // field are zero.
    QTest::newRow("name") << 0 << QByteArray("Black Kn\xEEghts\0\0\0", 16);
    QTest::newRow("description") << 16 << QByteArray("Riders of the\r\n\xA0northern marches\0", 33);
    QTest::newRow("figures") << 153 << QByteArray("\x64\x09\x63\x04\x05\xC8\x07", 7);
    // The race name is written lowercase into the slot at 160, and the slot at 169 is left all
    // zero.
    QTest::newRow("race Machine") << 160 << QByteArray("machine").leftJustified(18, '\0');
    // Each of the four move bonuses is a 9-byte, zero-padded, lowercase name, and None is nine
    // zeros.
    QTest::newRow("move bonus Desert") << 178 << QByteArray("desert").leftJustified(9, '\0');
    QTest::newRow("move bonus Dungeon") << 187 << QByteArray("dungeon").leftJustified(9, '\0');
    QTest::newRow("move bonus None") << 196 << QByteArray(9, '\0');
    QTest::newRow("move bonus Marsh") << 205 << QByteArray("marsh").leftJustified(9, '\0');
    QTest::newRow("combat Woods") << 214 << QByteArray("woods").leftJustified(9, '\0');
    QTest::newRow("combat bonus, reserved") << 223 << QByteArray("\xFF\0\0", 3);
    // The row name gives the values that these two two-byte fields hold.
    QTest::newRow("cost 9999, setup 9990") << 226 << QByteArray("\x0F\x27\x06\x27", 4);
    QTest::newRow("power Acid, reserved, value") << 230 << QByteArray("\x26\0\x80", 3);
    QTest::newRow("reserved run") << 233 << QByteArray(13, '\0');
    QTest::newRow("sound, facing, reserved") << 246 << QByteArray("\x0A\x07\0\0\0\0", 6);
}

void ArmyFormatTest::fieldsEncodeAtTheirOffsets()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    const QByteArray bytes = AsBytes(ArmyCodec::Encode(SampleArmy(), "blackkn"));
    // Every encoding is 252 bytes long, whatever the record holds.
    QCOMPARE(bytes.size(), 252);
    QCOMPARE(bytes.mid(offset, stored.size()), stored);
}

void ArmyFormatTest::decodeGivesBackWhatWasEncoded()
{
    const ArmyRecord army = SampleArmy();
    const auto load = ArmyCodec::Decode(ArmyCodec::Encode(army, "blackkn"));
    QVERIFY(!load.stoppedAt);
    QVERIFY(load.record == army);
    // Decoding and encoding again changes nothing but a new record name.
    const QByteArray known = NewKnightBytes();
    // Re-encoding a decoded NewKnightBytes under the same record name, "KNIGHT", must reproduce
    // every byte.
    const ArmyCodec::Bytes again = ArmyCodec::Encode(ArmyCodec::Decode(AsBuffer(known)).record, "KNIGHT");
    QCOMPARE(AsBytes(again), known);
    QByteArray renamed = known;
    // Only the 9-byte record name field at 144 changes, and "Paladin2" plus its terminating zero
    // fills it exactly.
    renamed.replace(144, 9, QByteArray("Paladin2\0", 9));
    QCOMPARE(AsBytes(ArmyCodec::Encode(ArmyCodec::Decode(AsBuffer(known)).record, "Paladin2")), renamed);
}

void ArmyFormatTest::raceAt169WinsOverRaceAt160_data()
{
    QTest::addColumn<QByteArray>("at160");
    QTest::addColumn<QByteArray>("at169");
    QTest::addColumn<int>("race");
    // Matching ignores case, since "ORC" and "orc" both give 9. A text that names no race, such as
    // "pixie", is passed over in favour of the other slot.
    QTest::newRow("elf at 169 wins") << QByteArray("ORC") << QByteArray("elf") << 4;
    QTest::newRow("empty 169 keeps 160") << QByteArray("ORC") << QByteArray() << 9;
    QTest::newRow("unknown 169 keeps 160") << QByteArray("orc") << QByteArray("pixie") << 9;
    QTest::newRow("nothing known gives None") << QByteArray("pixie") << QByteArray() << 0;
}

void ArmyFormatTest::raceAt169WinsOverRaceAt160()
{
    QFETCH(QByteArray, at160);
    QFETCH(QByteArray, at169);
    QFETCH(int, race);
    QByteArray bytes = NewKnightBytes();
    // Both race slots are cleared first so that no byte of the known race is left behind.
    bytes.replace(160, 18, QByteArray(18, '\0'));
    bytes.replace(160, at160.size(), at160);
    bytes.replace(169, at169.size(), at169);
    QCOMPARE(ArmyCodec::Decode(AsBuffer(bytes)).record.race, race);
}

void ArmyFormatTest::foreignValuesLoadAsTheyAre()
{
    QByteArray bytes = NewKnightBytes();
    // "hills" and "HILLS" both load as 5. "woods " with a trailing space matches nothing and gives
    // 0.
    bytes.replace(178, 5, "hills");
    bytes.replace(187, 5, "HILLS");
    bytes.replace(214, 6, "woods ");
    // Power 34 and strength 200 load unchanged. Sound 11 and facing 8 are one past the 11 sound
    // and 8 facing entries the page lists, and they load as kNoSelection.
    bytes[230] = 34;
    bytes[246] = 11;
    bytes[247] = 8;
    bytes[154] = char(200);
    const ArmyRecord army = ArmyCodec::Decode(AsBuffer(bytes)).record;
    QCOMPARE(army.moveBonuses, (std::array<int, 4>{5, 5, 0, 0}));
    QCOMPARE(army.combatTerrain, 0);
    QCOMPARE(army.power, 34);
    QCOMPARE(army.sound, kNoSelection);
    QCOMPARE(army.facing, kNoSelection);
    QCOMPARE(army.strength, 200);
    const QByteArray saved = AsBytes(ArmyCodec::Encode(army, "KNIGHT"));
    // kNoSelection writes back as 0xFF in both the sound byte and the facing byte.
    QCOMPARE(saved.mid(246, 2), QByteArray("\xFF\xFF"));
}

void ArmyFormatTest::shortFileStopsAtTheFirstByteFieldPastTheEnd()
{
    const QByteArray full = AsBytes(ArmyCodec::Encode(SampleArmy(), "blackkn"));
    const ArmyRecord fresh;
    for (int length = 0; length <= 252; ++length) {
        const auto load = ArmyCodec::Decode(AsBuffer(full.left(length)));
        const ArmyRecord &army = load.record;
        std::optional<std::size_t> expectedStop;
        // The expected stop is the first single-byte field at or past the buffer's end. For length
        // 200 it is 223, and at 252 every field is present, so there is no stop.
        for (const int byteField : {153, 154, 155, 156, 157, 158, 159, 223, 230, 232, 246, 247}) {
            if (length <= byteField) {
                expectedStop = static_cast<std::size_t>(byteField);
                break;
            }
        }
        QCOMPARE(load.stoppedAt, expectedStop);
        const bool figuresRead = length > 159;
        // View is the last figure byte, at 159, so it reads 7 only once the buffer reaches 160
        // bytes.
        QCOMPARE(army.view == 7, figuresRead);
        QCOMPARE(army.medalChance, length > 153 ? 100 : fresh.medalChance);
        // Texts before the stop give what is there.
        QCOMPARE(army.name, full.left(std::min(length, 13)).toStdString());
        // Texts between the figures and the combat bonus are read even when cut short. Race needs
        // all seven letters of "machine", which ends at byte 166, so 167 bytes. Woods needs bytes
        // up to 218, so 219 bytes.
        QCOMPARE(army.race, figuresRead && length >= 167 ? 7 : 0);
        QCOMPARE(army.combatTerrain, length > 159 && length >= 219 ? 6 : 0);
        const bool pastCombat = length > 223;
        // Cost and setup are two-byte fields that read 0 when absent. A 227-byte buffer holds only
        // cost's first byte, so cost reads 15. Until the combat byte at 223 is read, the fresh
        // defaults stay.
        QCOMPARE(army.cost, pastCombat ? (length >= 228 ? 9999 : length == 227 ? 15 : 0) : fresh.cost);
        QCOMPARE(army.setup, pastCombat ? (length >= 230 ? 9990 : length == 229 ? 6 : 0) : fresh.setup);
        QCOMPARE(army.power, length > 230 ? 38 : 0);
        QCOMPARE(army.powerValue, length > 232 ? 128 : 0);
        QCOMPARE(army.sound, length > 246 ? 10 : 0);
        // Facing stays at its default, kSouthFacing, until byte 247 is read.
        QCOMPARE(army.facing, length > 247 ? 7 : kSouthFacing);
    }
}

void ArmyFormatTest::overlongDescriptionIsCutToItsField()
{
    ArmyRecord army;
    army.description = std::string(130, 'x');
    const QByteArray bytes = AsBytes(ArmyCodec::Encode(army, "LONG"));
    QCOMPARE(bytes.size(), 252);
    // 130 characters are cut to 127 followed by a zero. The 128-byte description field from 16 to
    // 143 therefore never spills into the record name at 144.
    QCOMPARE(bytes.mid(16, 128), QByteArray(127, 'x') + QByteArray(1, '\0'));
    QCOMPARE(bytes.mid(144, 5), QByteArray("LONG\0", 5));
}

void ArmyFormatTest::fileReadAndWrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Knight.ARM"));
    QVERIFY(WriteArmyFile(path, SampleArmy()).written());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The record name written is the file name without its extension, "Knight", zero-padded to 9
    // bytes.
    QCOMPARE(file.readAll().mid(144, 9), QByteArray("Knight\0\0\0", 9));
    const auto load = ReadArmyFile(path);
    QVERIFY(load && !load->stoppedAt);
    QVERIFY(load->record == SampleArmy());
    // A missing file gives an empty result, and a path inside a missing folder is reported as not
    // written.
    QVERIFY(!ReadArmyFile(dir.filePath(QStringLiteral("missing.ARM"))));
    QVERIFY(!WriteArmyFile(dir.filePath(QStringLiteral("no/such/folder/x.ARM")), SampleArmy()).written());
}

void ArmyFormatTest::readTakesNoMoreThanTheRecord()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BIG.ARM"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(NewKnightBytes());
    // A sparse tail: a huge file that costs nothing to make, where the file
    // system makes sparse files and allows their size.
    if (!file.resize(qint64(4) << 30))
        QSKIP(qPrintable(QStringLiteral("this file system cannot make a 4 GiB file: ") + file.errorString()));
    file.close();
    QElapsedTimer timer;
    timer.start();
    const auto load = ReadArmyFile(path);
    // A read that took in the whole file would not finish within a second. The record decodes from
    // the first 252 bytes with no stop.
    QVERIFY(timer.elapsed() < 1000);
    QVERIFY(load && !load->stoppedAt);
    // Setup 10 matches the value a new record shows on the page.
    QCOMPARE(load->record.setup, 10);
}

QTEST_GUILESS_MAIN(ArmyFormatTest)
#include "test_army_format.moc"
