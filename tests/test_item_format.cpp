/*
 * Checks the item file codec and its file wrappers against a fixed 216-byte layout: text fields at
 * 0, 32 and 160, a picture byte at 176, relative power at 178, a two-byte cost at 180 and two
 * 16-byte power slots at 184 and 200. Encode takes the record name only from its second argument.
 * Decode returns the record plus stoppedAt, the first byte field a short buffer lacks. AsPageShows
 * pulls decoded values into the ranges the item page shows, and several tests decode, adjust and
 * encode again, so the bytes compared are what a load followed by a save writes.
 */
#include "item/item_file.h"
#include "support/byte_buffers.h"
#include "support/item_samples.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vellgard;

class ItemFormatTest : public QObject {
    Q_OBJECT
private slots:
    void newItemGivesTheKnownBytes();
    void fieldsEncodeAtTheirOffsets_data();
    void fieldsEncodeAtTheirOffsets();
    void decodeGivesBackWhatWasEncoded();
    void pictureIsStoredTimesFour_data();
    void pictureIsStoredTimesFour();
    void storedValuesOutsideTheRangeShowTheNearestEnd_data();
    void storedValuesOutsideTheRangeShowTheNearestEnd();
    void textFieldsKeepOneClosingZero();
    void shortFileStopsAtTheFirstByteFieldPastTheEnd();
    void fileReadAndWrite();
};

void ItemFormatTest::newItemGivesTheKnownBytes()
{
    // A default record saved under the name SWORD is the reference new item, and decoding those
    // bytes must give the default record back with no stop.
    QCOMPARE(AsBytes(ItemCodec::Encode(ItemRecord{}, "SWORD")), NewSwordBytes());
    const auto load = ItemCodec::Decode(AsBuffer(NewSwordBytes()));
    QVERIFY(!load.stoppedAt);
    QVERIFY(load.record == ItemRecord{});
}

// Each row gives the bytes SampleItem must produce at an offset. Numbers are stored low byte
// first: cost 9900 is 0x26AC, written AC 26 and then two zeros. The picture byte holds four times
// the number, 31 x 4 = 124 = 0x7C. A slot is a power code, a zero, a value and 13 zeros. Sizes are
// passed wherever a string holds a zero, because the C-string constructor stops at the first one.
void ItemFormatTest::fieldsEncodeAtTheirOffsets_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("name") << 0 << QByteArray("Sword of Flames \xA7").leftJustified(32, '\0');
    QTest::newRow("description") << 32
                                 << QByteArray("Forged in the\r\n\xE9mbers of the mountain").leftJustified(128, '\0');
    QTest::newRow("record name") << 160 << QByteArray("flamebld").leftJustified(16, '\0');
    QTest::newRow("picture 31, reserved") << 176 << QByteArray("\x7C\0", 2);
    QTest::newRow("relative power 4, reserved") << 178 << QByteArray("\x04\0", 2);
    QTest::newRow("cost 9900, reserved") << 180 << QByteArray("\xAC\x26\0\0", 4);
    QTest::newRow("slot 1 Lightning 200") << 184 << QByteArray("\x27\0\xC8", 3) + QByteArray(13, '\0');
    QTest::newRow("slot 2 Questing 3") << 200 << QByteArray("\x39\0\x03", 3) + QByteArray(13, '\0');
}

void ItemFormatTest::fieldsEncodeAtTheirOffsets()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    const QByteArray bytes = AsBytes(ItemCodec::Encode(SampleItem(), "flamebld"));
    QCOMPARE(bytes.size(), 216);
    QCOMPARE(bytes.mid(offset, stored.size()), stored);
}

void ItemFormatTest::decodeGivesBackWhatWasEncoded()
{
    const ItemRecord item = SampleItem();
    const auto load = ItemCodec::Decode(ItemCodec::Encode(item, "flamebld"));
    QVERIFY(!load.stoppedAt);
    QVERIFY(load.record == item);
    // SampleItem lies inside every range the page shows, so AsPageShows leaves it unchanged.
    QVERIFY(ItemCodec::AsPageShows(item) == item);
    // The record name is written from the path and never read back.
    QByteArray renamed = NewSwordBytes();
    // Dagger is one byte longer than SWORD, so its last letter covers SWORD's closing zero at 165
    // and the zero at 166 ends it.
    renamed.replace(160, 6, QByteArray("Dagger", 6));
    QCOMPARE(AsBytes(ItemCodec::Encode(ItemCodec::Decode(AsBuffer(NewSwordBytes())).record, "Dagger")), renamed);
}

// Decode divides the stored byte by four and drops the remainder, so 7 gives 1 and 255 gives 63.
// AsPageShows caps the number at 31, and Encode multiplies it by four again. Bytes such as 7 or
// 127 therefore change on a load and save.
void ItemFormatTest::pictureIsStoredTimesFour_data()
{
    QTest::addColumn<int>("storedByte");
    QTest::addColumn<int>("decoded");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("savedByte");
    QTest::newRow("a multiple of four") << 48 << 12 << 12 << 48;
    QTest::newRow("7 drops its remainder") << 7 << 1 << 1 << 4;
    QTest::newRow("3 is picture 0") << 3 << 0 << 0 << 0;
    QTest::newRow("the last picture") << 124 << 31 << 31 << 124;
    QTest::newRow("127 is still the last") << 127 << 31 << 31 << 124;
    QTest::newRow("200 shows the last") << 200 << 50 << 31 << 124;
    QTest::newRow("255 shows the last") << 255 << 63 << 31 << 124;
}

void ItemFormatTest::pictureIsStoredTimesFour()
{
    QFETCH(int, storedByte);
    QFETCH(int, decoded);
    QFETCH(int, shown);
    QFETCH(int, savedByte);
    QByteArray bytes = NewSwordBytes();
    bytes[176] = char(storedByte);
    const ItemRecord loaded = ItemCodec::Decode(AsBuffer(bytes)).record;
    QCOMPARE(loaded.picture, decoded);
    const ItemRecord onPage = ItemCodec::AsPageShows(loaded);
    QCOMPARE(onPage.picture, shown);
    const QByteArray saved = AsBytes(ItemCodec::Encode(onPage, "SWORD"));
    QCOMPARE(saved.mid(176, 2), QByteArray(1, char(savedByte)) + '\0');
}

// Relative power is pulled into 1 to 4 and cost into 100 to 9900. A cost inside that range is kept
// even when it is off the page's step of 25, such as 1234 (0x04D2). Unknown power codes in either
// slot become 0, shown as None, but power values are kept.
void ItemFormatTest::storedValuesOutsideTheRangeShowTheNearestEnd_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("savedAgain");
    QTest::newRow("relative power 0 shows 1") << 178 << QByteArray("\x00", 1) << QByteArray("\x01", 1);
    QTest::newRow("relative power 9 shows 4") << 178 << QByteArray("\x09") << QByteArray("\x04");
    QTest::newRow("cost 50 shows 100") << 180 << QByteArray("\x32\x00", 2) << QByteArray("\x64\x00", 2);
    QTest::newRow("cost 65535 shows 9900") << 180 << QByteArray("\xFF\xFF") << QByteArray("\xAC\x26");
    QTest::newRow("cost off the steps stays") << 180 << QByteArray("\xD2\x04") << QByteArray("\xD2\x04");
    QTest::newRow("unknown power 34 shows None") << 184 << QByteArray("\x22") << QByteArray("\x00", 1);
    QTest::newRow("unknown power 58 shows None") << 200 << QByteArray("\x3A") << QByteArray("\x00", 1);
    QTest::newRow("value 200 stays") << 186 << QByteArray("\xC8") << QByteArray("\xC8");
    QTest::newRow("reserved bytes are written as zero") << 177 << QByteArray("\x05") << QByteArray("\x00", 1);
}

void ItemFormatTest::storedValuesOutsideTheRangeShowTheNearestEnd()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, savedAgain);
    QByteArray bytes = NewSwordBytes();
    bytes.replace(offset, stored.size(), stored);
    const ItemRecord onPage = ItemCodec::AsPageShows(ItemCodec::Decode(AsBuffer(bytes)).record);
    QCOMPARE(AsBytes(ItemCodec::Encode(onPage, "SWORD")).mid(offset, savedAgain.size()), savedAgain);
}

void ItemFormatTest::textFieldsKeepOneClosingZero()
{
    // A 31-character name and a 127-character description exactly fill their 32- and 128-byte
    // fields, each with one closing zero.
    ItemRecord item;
    item.name = std::string(31, 'n');
    item.description = std::string(127, 'd');
    QByteArray bytes = AsBytes(ItemCodec::Encode(item, "FULL"));
    QCOMPARE(bytes.mid(0, 32), QByteArray(31, 'n') + '\0');
    QCOMPARE(bytes.mid(32, 128), QByteArray(127, 'd') + '\0');
    QCOMPARE(bytes.mid(160, 5), QByteArray("FULL\0", 5));

    // Longer texts are cut to their fields.
    item.name = std::string(40, 'N');
    item.description = std::string(130, 'D');
    bytes = AsBytes(ItemCodec::Encode(item, "LONG"));
    QCOMPARE(bytes.size(), 216);
    QCOMPARE(bytes.mid(0, 32), QByteArray(31, 'N') + '\0');
    QCOMPARE(bytes.mid(32, 128), QByteArray(127, 'D') + '\0');

    // Fields without their closing zero load up to their limits.
    bytes.replace(0, 160, QByteArray(160, 'x'));
    const ItemRecord loaded = ItemCodec::Decode(AsBuffer(bytes)).record;
    QCOMPARE(loaded.name, std::string(31, 'x'));
    QCOMPARE(loaded.description, std::string(127, 'x'));
}

// Decodes every prefix of the sample, from 0 to 216 bytes. The stop is the first byte field at or
// past the length, so length 180 stops at 184. Any length above 202 reports no stop, which means
// slot 2's trailing zeros are never needed. Fields whose bytes are missing keep a fresh record's
// values, or 0 for the slots.
void ItemFormatTest::shortFileStopsAtTheFirstByteFieldPastTheEnd()
{
    const QByteArray full = AsBytes(ItemCodec::Encode(SampleItem(), "flamebld"));
    const ItemRecord fresh;
    const int descriptionSize = static_cast<int>(SampleItem().description.size());
    for (int length = 0; length <= 216; ++length) {
        const auto load = ItemCodec::Decode(AsBuffer(full.left(length)));
        const ItemRecord &item = load.record;
        std::optional<std::size_t> expectedStop;
        for (const int byteField : {176, 178, 184, 186, 200, 202}) {
            if (length <= byteField) {
                expectedStop = static_cast<std::size_t>(byteField);
                break;
            }
        }
        QCOMPARE(load.stoppedAt, expectedStop);
        // Texts before the stop give what is there.
        QCOMPARE(QByteArray::fromStdString(item.name), full.left(std::min(length, 17)));
        QCOMPARE(QByteArray::fromStdString(item.description),
                 full.mid(32, std::clamp(length - 32, 0, descriptionSize)));
        QCOMPARE(item.picture, length > 176 ? 31 : fresh.picture);
        QCOMPARE(item.relativePower, length > 178 ? 4 : fresh.relativePower);
        // The cost takes the bytes present.
        const int cost = length >= 182 ? 9900 : length == 181 ? 0xAC : 0;
        QCOMPARE(item.cost, length > 178 ? cost : fresh.cost);
        QCOMPARE(item.powerSlots[0].power, length > 184 ? 39 : 0);
        QCOMPARE(item.powerSlots[0].value, length > 186 ? 200 : 0);
        QCOMPARE(item.powerSlots[1].power, length > 200 ? 57 : 0);
        QCOMPARE(item.powerSlots[1].value, length > 202 ? 3 : 0);
    }
}

void ItemFormatTest::fileReadAndWrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FlameBld.ITM"));
    // The written record name is the file's base name FlameBld, without the .ITM extension.
    QVERIFY(WriteItemFile(path, SampleItem()).written());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), 216);
    QCOMPARE(bytes.mid(160, 9), QByteArray("FlameBld\0", 9));
    const auto load = ReadItemFile(path);
    QVERIFY(load && !load->stoppedAt);
    QVERIFY(load->record == SampleItem());
    // A missing file gives an empty result, and a folder that does not exist gives a result whose
    // written() is false.
    QVERIFY(!ReadItemFile(dir.filePath(QStringLiteral("missing.ITM"))));
    QVERIFY(!WriteItemFile(dir.filePath(QStringLiteral("no/such/folder/x.ITM")), SampleItem()).written());
}

QTEST_GUILESS_MAIN(ItemFormatTest)
#include "test_item_format.moc"
