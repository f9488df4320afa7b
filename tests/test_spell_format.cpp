/*
 * Checks the spell file codec and the file helpers against a 210-byte layout. The layout is a
 * 16-byte name, a 128-byte description at 16, the mana byte at 144, then four 16-byte power slots
 * from 146. Each slot holds power, value and summon value, each as a byte followed by a reserved
 * byte, and then a 10-byte army name. Encode turns a SpellRecord into these bytes and Decode reads
 * them back, reporting in stoppedAt the first byte field a short buffer could not reach.
 * AsPageShows maps a decoded record to what the editor page displays and saves, and WriteSpellFile
 * and ReadSpellFile put the same codec around a file on disk.
 */
#include "spell/spell_file.h"
#include "support/spell_samples.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vellgard;

namespace {

// Where each slot starts.
constexpr std::array<int, 4> kSlotAt = {146, 162, 178, 194};

// Pads text on the right with zero bytes up to width, the way fixed-width text fields are stored;
// text already at least width long comes back unshortened, so callers keep it within the field.
QByteArray Padded(const QByteArray &text, int width)
{
    return text.leftJustified(width, '\0');
}

} // namespace

class SpellFormatTest : public QObject {
    Q_OBJECT
private slots:
    void newSpellIsZerosButTheManaCost();
    void fieldsEncodeAtTheirOffsets_data();
    void fieldsEncodeAtTheirOffsets();
    void textsFillTheirFields_data();
    void textsFillTheirFields();
    void armyNamesMeaningNoArmyAreZeros_data();
    void armyNamesMeaningNoArmyAreZeros();
    void decodeGivesBackWhatWasEncoded();
    void storedBytesLoadAsTheyAreAndSaveAsThePageShows();
    void shortFileStopsAtTheFirstByteFieldPastTheEnd();
    void fileReadAndWrite();
};

void SpellFormatTest::newSpellIsZerosButTheManaCost()
{
    // A default record encodes to the same bytes as NewSpellBytes, and decoding those bytes
    // reaches the end without stopping and gives the default record back.
    QCOMPARE(AsBytes(SpellCodec::Encode(SpellRecord{})), NewSpellBytes());
    const auto load = SpellCodec::Decode(AsBuffer(NewSpellBytes()));
    QVERIFY(!load.stoppedAt);
    QVERIFY(load.record == SpellRecord{});
}

void SpellFormatTest::fieldsEncodeAtTheirOffsets_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("name") << 0 << QByteArray("Call of the Orc\0", 16);
    // The description keeps its CR LF and its 0xE6 byte exactly as stored, and the rest of its 128
    // bytes are zeros.
    QTest::newRow("description") << 16 << Padded("Raises a war band\r\nfrom the \xE6ther", 128);
    // Mana 200 fits one byte and is followed by its reserved zero byte.
    QTest::newRow("mana, reserved") << 144 << QByteArray("\xC8\0", 2);
    QTest::newRow("Summon Army ORCS") << 146 << QByteArray("\x16\0\x03\0\x05\0", 6) + Padded("ORCS", 10);
    // A Bless slot still stores its summon value 7, while its ten army bytes are all zero.
    QTest::newRow("Bless keeps its summon value") << 162 << QByteArray("\x19\0\xC8\0\x07\0", 6) + QByteArray(10, '\0');
    // Summon value 255 is stored as the single byte 0xFF, followed by its reserved zero.
    QTest::newRow("Questing") << 178 << QByteArray("\x39\0\0\0\xFF\0", 6) + QByteArray(10, '\0');
    QTest::newRow("Summon Army DRAGONS") << 194 << QByteArray("\x16\0\x01\0\x0C\0", 6) + Padded("DRAGONS", 10);
}

void SpellFormatTest::fieldsEncodeAtTheirOffsets()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    const QByteArray bytes = AsBytes(SpellCodec::Encode(SampleSpell()));
    // Every encoding is 210 bytes: 146 before the slots plus four slots of 16.
    QCOMPARE(bytes.size(), 210);
    QCOMPARE(bytes.mid(offset, stored.size()), stored);
}

void SpellFormatTest::textsFillTheirFields_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("empty") << QByteArray() << QByteArray(128, '\0');
    QTest::newRow("127 bytes and one zero") << QByteArray(127, 'd') << Padded(QByteArray(127, 'd'), 128);
    // A 130-byte description is cut to 127 bytes, so the 128th byte of the field is still a
    // terminating zero.
    QTest::newRow("overlong cut to 127") << QByteArray(130, 'd') << Padded(QByteArray(127, 'd'), 128);
}

void SpellFormatTest::textsFillTheirFields()
{
    QFETCH(QByteArray, description);
    QFETCH(QByteArray, stored);
    SpellRecord spell;
    spell.description = description.toStdString();
    const QByteArray bytes = AsBytes(SpellCodec::Encode(spell));
    QCOMPARE(bytes.size(), 210);
    QCOMPARE(bytes.mid(16, 128), stored);
    // The spell is otherwise default, so the mana byte holds the default cost 1 rather than 0.
    QCOMPARE(bytes[144], '\x01');
}

void SpellFormatTest::armyNamesMeaningNoArmyAreZeros_data()
{
    QTest::addColumn<QByteArray>("army");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("empty") << QByteArray() << QByteArray(10, '\0');
    // "none" in any letter case means no army and encodes as ten zero bytes; a longer name that
    // only begins with it, such as NONESUCH, is kept.
    QTest::newRow("none") << QByteArray("none") << QByteArray(10, '\0');
    QTest::newRow("NONE") << QByteArray("NONE") << QByteArray(10, '\0');
    QTest::newRow("nOnE") << QByteArray("nOnE") << QByteArray(10, '\0');
    QTest::newRow("NONESUCH is an army") << QByteArray("NONESUCH") << Padded("NONESUCH", 10);
    QTest::newRow("case kept") << QByteArray("knIght") << Padded("knIght", 10);
}

void SpellFormatTest::armyNamesMeaningNoArmyAreZeros()
{
    QFETCH(QByteArray, army);
    QFETCH(QByteArray, stored);
    SpellRecord spell;
    // Slot 3 starts at 178: power 22, value 0 and summon value 4 fill its first six bytes, and its
    // army bytes follow from 184.
    spell.powerSlots[2] = {22, 0, 4, army.toStdString()};
    const QByteArray bytes = AsBytes(SpellCodec::Encode(spell));
    QCOMPARE(bytes.mid(178, 6), QByteArray("\x16\0\0\0\x04\0", 6));
    QCOMPARE(bytes.mid(184, 10), stored);
}

void SpellFormatTest::decodeGivesBackWhatWasEncoded()
{
    const SpellRecord spell = SampleSpell();
    const auto load = SpellCodec::Decode(SpellCodec::Encode(spell));
    QVERIFY(!load.stoppedAt);
    QVERIFY(load.record == spell);
    // SampleSpell is already in the form the page shows, so AsPageShows returns it unchanged.
    QVERIFY(SpellCodec::AsPageShows(spell) == spell);
}

void SpellFormatTest::storedBytesLoadAsTheyAreAndSaveAsThePageShows()
{
    QByteArray bytes = NewSpellBytes();
    bytes.replace(0, 16, "Sixteen letters!"); // no closing zero byte
    bytes[144] = 0;                           // mana 0
    // Reserved bytes set to 0xAA do not show up in the record and are written back as zeros.
    for (const int reserved : {145, 147, 149, 151, 177, 209})
        bytes[reserved] = char(0xAA);
    // Slot 1's army field begins at 152; only its first eight bytes are read.
    bytes.replace(152, 10, "ABCDEFGHIJ"); // a ninth and tenth name byte
    bytes[146] = 22;
    bytes.replace(162, 16, QByteArray("\x19\0\0\0\x09\0ELVES", 11)); // Bless with an army
    bytes[178] = 34;                                                 // no power has code 34
    bytes[180] = char(200);
    const auto load = SpellCodec::Decode(AsBuffer(bytes));
    QVERIFY(!load.stoppedAt);
    const SpellRecord &stored = load.record;
    // The name field's 16th byte is dropped on load even when it is not zero, which leaves 15
    // letters.
    QCOMPARE(stored.name, std::string("Sixteen letters"));
    // Decode keeps mana 0, the Bless slot's army and the unknown power 34 as stored; only
    // AsPageShows changes them.
    QCOMPARE(stored.manaCost, 0);
    QCOMPARE(stored.powerSlots[0].summonArmy, std::string("ABCDEFGH"));
    QCOMPARE(stored.powerSlots[1].summonArmy, std::string("ELVES"));
    QCOMPARE(stored.powerSlots[2].power, 34);
    QCOMPARE(stored.powerSlots[2].value, 200);

    // AsPageShows raises mana 0 to 1. It clears the army of a Bless slot but keeps its summon
    // value 9, and it turns power 34 into 0 while that slot's value 200 survives and is saved at
    // 180.
    const SpellRecord shown = SpellCodec::AsPageShows(stored);
    QCOMPARE(shown.manaCost, 1);
    QCOMPARE(shown.powerSlots[0].summonArmy, std::string("ABCDEFGH"));
    QCOMPARE(shown.powerSlots[1].summonArmy, std::string());
    QCOMPARE(shown.powerSlots[1].summonValue, 9);
    QCOMPARE(shown.powerSlots[2].power, 0);

    // Everything not set here stays as in a new spell, so reserved bytes and army bytes nine and
    // ten come out as zeros.
    QByteArray saved = NewSpellBytes();
    saved.replace(0, 16, QByteArray("Sixteen letters\0", 16));
    saved.replace(146, 16, QByteArray("\x16\0\0\0\0\0ABCDEFGH\0\0", 16));
    saved.replace(162, 16, QByteArray("\x19\0\0\0\x09\0", 6) + QByteArray(10, '\0'));
    saved[180] = char(200);
    QCOMPARE(AsBytes(SpellCodec::Encode(shown)), saved);
}

void SpellFormatTest::shortFileStopsAtTheFirstByteFieldPastTheEnd()
{
    const SpellRecord sample = SampleSpell();
    const QByteArray full = AsBytes(SpellCodec::Encode(sample));
    const SpellRecord fresh;
    // What a file of the given length holds of a text stored at the offset.
    const auto present = [](const std::string &text, int at, int length) {
        // For example, a 15-letter name at offset 0 in a 10-byte file gives its first 10 letters,
        // and a text starting past the end clamps to an empty string.
        return text.substr(0, static_cast<std::size_t>(std::clamp(length - at, 0, static_cast<int>(text.size()))));
    };
    // Every length from an empty buffer to the full 210 bytes is decoded.
    for (int length = 0; length <= 210; ++length) {
        const auto load = SpellCodec::Decode(AsBuffer(full.left(length)));
        const SpellRecord &spell = load.record;
        std::optional<std::size_t> expectedStop;
        // The byte fields are the mana byte and each slot's three byte-plus-reserved pairs, in
        // file order: 144, 146, 148, 150, 162 and on to 198. Texts are read partly and never cause
        // a stop.
        std::vector<int> byteFields = {144};
        for (const int slotAt : kSlotAt)
            byteFields.insert(byteFields.end(), {slotAt, slotAt + 2, slotAt + 4});
        for (const int byteField : byteFields) {
            // A byte field at offset f needs length greater than f. For example, length 150 stops
            // at 150 after slot 1's power and value were read.
            if (length <= byteField) {
                expectedStop = static_cast<std::size_t>(byteField);
                break;
            }
        }
        QCOMPARE(load.stoppedAt, expectedStop);
        QCOMPARE(spell.name, present(sample.name, 0, length));
        QCOMPARE(spell.description, present(sample.description, 16, length));
        // Fields before the stop keep their encoded values, and fields after it keep the default
        // record's values: mana 1 and zero slot numbers.
        QCOMPARE(spell.manaCost, length > 144 ? sample.manaCost : fresh.manaCost);
        for (std::size_t k = 0; k < kSlotAt.size(); ++k) {
            const int at = kSlotAt[k];
            const SpellPowerSlot &slot = spell.powerSlots[k];
            const SpellPowerSlot &whole = sample.powerSlots[k];
            QCOMPARE(slot.power, length > at ? whole.power : 0);
            QCOMPARE(slot.value, length > at + 2 ? whole.value : 0);
            QCOMPARE(slot.summonValue, length > at + 4 ? whole.summonValue : 0);
            // An army is read only once its summon value was read, and then only as much of it as
            // the buffer holds.
            QCOMPARE(slot.summonArmy, length > at + 4 ? present(whole.summonArmy, at + 6, length) : std::string());
        }
    }
    // The named cases: 150 bytes stop at slot 1's summon value; 199 load whole.
    const auto at150 = SpellCodec::Decode(AsBuffer(full.left(150)));
    QCOMPARE(at150.stoppedAt, std::optional<std::size_t>(150));
    QCOMPARE(at150.record.powerSlots[0].value, 3);
    const auto at199 = SpellCodec::Decode(AsBuffer(full.left(199)));
    // 199 bytes reach slot 4's summon value at 198, so nothing stops; the army would start at 200
    // and comes back empty.
    QVERIFY(!at199.stoppedAt);
    QCOMPARE(at199.record.powerSlots[3].summonValue, 12);
    QCOMPARE(at199.record.powerSlots[3].summonArmy, std::string());
}

void SpellFormatTest::fileReadAndWrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ORCCALL.SPL"));
    QVERIFY(WriteSpellFile(path, SampleSpell()).written());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // No record name: the file's bytes do not depend on its name.
    QCOMPARE(file.readAll(), AsBytes(SpellCodec::Encode(SampleSpell())));
    const auto load = ReadSpellFile(path);
    QVERIFY(load && !load->stoppedAt);
    QVERIFY(load->record == SampleSpell());
    // A missing file reads as empty, and a path inside a folder that does not exist is reported as
    // not written.
    QVERIFY(!ReadSpellFile(dir.filePath(QStringLiteral("missing.SPL"))));
    QVERIFY(!WriteSpellFile(dir.filePath(QStringLiteral("no/such/folder/x.SPL")), SampleSpell()).written());
}

QTEST_GUILESS_MAIN(SpellFormatTest)
#include "test_spell_format.moc"
