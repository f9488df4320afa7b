/*
 * Unit tests for the byte-level record helpers. RecordWriter lays padded text, zero runs, bytes
 * and low-byte-first words into a fixed array and tracks its position. RecordReader reads bytes,
 * words and stop-terminated text at offsets, and reads that run past the end come back short or
 * empty. FieldLoader chains such reads into output variables and stops at the first byte field
 * past the end, and RecordNameOf derives a record name from a file path. Each data-driven slot
 * pairs with a _data slot whose rows QFETCH reads back by column name.
 */
#include "records/field_io.h"
#include "records/record_name.h"

#include <QtTest>

#include <array>

using namespace vellgard;

namespace {

// Truncates each int to its low 8 bits, so values outside 0..255 wrap rather than fail.
ByteBuffer Bytes(std::initializer_list<int> values)
{
    ByteBuffer bytes;
    for (const int value : values)
        bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

// Copies the characters byte for byte, embedded zeros included, because the length comes from the
// view and not from a terminator.
ByteBuffer BytesOf(std::string_view text)
{
    return ByteBuffer(text.begin(), text.end());
}

} // namespace

class FieldIoTest : public QObject {
    Q_OBJECT
private slots:
    void paddedTextKeepsItsWidth_data();
    void paddedTextKeepsItsWidth();
    void zeroRunsIgnoreCountsBelowOne();
    void bytesAndWordsRoundTrip_data();
    void bytesAndWordsRoundTrip();
    void textReadStopsAtStopByteCountOrEnd_data();
    void textReadStopsAtStopByteCountOrEnd();
    void byteReadFailsOnlyPastTheEnd();
    void wordReadTakesWhatIsThere_data();
    void wordReadTakesWhatIsThere();
    void loaderStopsAtFirstByteFieldPastTheEnd();
    void recordNameRule_data();
    void recordNameRule();
};

// Each row expects exactly width bytes: the text, then zeros. A longer text is cut so that one
// zero always remains, e.g. 130 characters at width 128 keep 127 of them and one zero.
void FieldIoTest::paddedTextKeepsItsWidth_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("knight in 9") << QByteArray("knight") << 9 << QByteArray("knight\0\0\0", 9);
    QTest::newRow("empty in 16") << QByteArray() << 16 << QByteArray(16, '\0');
    QTest::newRow("15 characters in 16") << QByteArray(15, 'x') << 16 << QByteArray(15, 'x') + QByteArray(1, '\0');
    QTest::newRow("too long is cut to leave one zero")
        << QByteArray(130, 'd') << 128 << QByteArray(127, 'd') + QByteArray(1, '\0');
    QTest::newRow("high bytes kept") << QByteArray("\xE9\xFF\x80", 3) << 4 << QByteArray("\xE9\xFF\x80\0", 4);
}

void FieldIoTest::paddedTextKeepsItsWidth()
{
    QFETCH(QByteArray, text);
    QFETCH(int, width);
    QFETCH(QByteArray, expected);
    // The 128-byte array fits the widest row and only the first width bytes are compared. The
    // position check shows the writer advanced by the field width, not by the text length.
    std::array<std::uint8_t, 128> record{};
    RecordWriter out(record);
    out.WritePaddedText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), width);
    QCOMPARE(out.position(), static_cast<std::size_t>(width));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(record.data()), width), expected);
}

// Zero and negative counts must leave the position at 0. A count of 13 then fills the whole array,
// so writing exactly to the end is allowed.
void FieldIoTest::zeroRunsIgnoreCountsBelowOne()
{
    std::array<std::uint8_t, 13> record{};
    RecordWriter out(record);
    out.WriteZeros(0);
    out.WriteZeros(-3);
    QCOMPARE(out.position(), std::size_t(0));
    out.WriteZeros(13);
    QCOMPARE(out.position(), std::size_t(13));
    QCOMPARE(ByteBuffer(record.begin(), record.end()), ByteBuffer(13, 0));
}

// High is -1 for byte rows, where it is never read. Word rows split the value as low + 256 * high:
// 1000 = 232 + 3 * 256, 9990 = 6 + 39 * 256, 32767 = 255 + 127 * 256.
void FieldIoTest::bytesAndWordsRoundTrip_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("word");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("byte 255") << 255 << false << 255 << -1;
    QTest::newRow("byte 200") << 200 << false << 200 << -1;
    QTest::newRow("byte keeps the low 8 bits") << 0x1FE << false << 0xFE << -1;
    QTest::newRow("word 100") << 100 << true << 100 << 0;
    QTest::newRow("word 1000") << 1000 << true << 232 << 3;
    QTest::newRow("word 9990") << 9990 << true << 6 << 39;
    QTest::newRow("word 9999") << 9999 << true << 15 << 39;
    QTest::newRow("word 32767") << 32767 << true << 255 << 127;
}

void FieldIoTest::bytesAndWordsRoundTrip()
{
    QFETCH(int, value);
    QFETCH(bool, word);
    QFETCH(int, low);
    QFETCH(int, high);
    std::array<std::uint8_t, 2> record{};
    RecordWriter out(record);
    // The conditional expression is used only for its side effect, and the two-byte array holds
    // either write.
    word ? out.WriteWord(value) : out.WriteByte(value);
    const ByteBuffer expected = word ? Bytes({low, high}) : Bytes({low});
    // Only the bytes the writer advanced over are kept, so a byte row compares one byte and a word
    // row compares two.
    const ByteBuffer written(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(out.position()));
    QCOMPARE(written, expected);
    // Reading the bytes back through RecordReader checks that its word order matches the writer's.
    const RecordReader in(written);
    if (word)
        QCOMPARE(in.ReadWordAt(0), value);
    else
        QCOMPARE(int(*in.ReadByteAt(0)), low);
}

// Text reads stop at the first stop byte, after count bytes or at the end of the buffer, whichever
// comes first. An offset past the end gives empty text, and kNoStopByte turns zeros into ordinary
// content.
void FieldIoTest::textReadStopsAtStopByteCountOrEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stopByte");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("orc then zeros") << QByteArray("orc\0\0\0\0\0\0", 9) << 0 << 8 << 0 << QByteArray("orc");
    QTest::newRow("eight non-zero bytes") << QByteArray("abcdefghij") << 0 << 8 << 0 << QByteArray("abcdefgh");
    QTest::newRow("at an offset") << QByteArray("xxorc\0yy", 8) << 2 << 8 << 0 << QByteArray("orc");
    QTest::newRow("first byte is the stop byte") << QByteArray("\0abc", 4) << 0 << 3 << 0 << QByteArray();
    QTest::newRow("ends with the file") << QByteArray("ab") << 0 << 8 << 0 << QByteArray("ab");
    QTest::newRow("wholly past the end") << QByteArray("ab") << 5 << 8 << 0 << QByteArray();
    QTest::newRow("no stop byte keeps zeros")
        << QByteArray("a\0b", 3) << 0 << 3 << RecordReader::kNoStopByte << QByteArray("a\0b", 3);
}

void FieldIoTest::textReadStopsAtStopByteCountOrEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, offset);
    QFETCH(int, count);
    QFETCH(int, stopByte);
    QFETCH(QByteArray, expected);
    const ByteBuffer buffer = BytesOf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    const ByteText text = RecordReader(buffer).ReadTextAt(static_cast<std::size_t>(offset), count, stopByte);
    QCOMPARE(QByteArray(text.data(), static_cast<qsizetype>(text.size())), expected);
}

// A stored zero is a real value. It must not be confused with the empty optional, which comes back
// only for an offset at or past the end.
void FieldIoTest::byteReadFailsOnlyPastTheEnd()
{
    const ByteBuffer bytes = Bytes({7, 0});
    const RecordReader in(bytes);
    QCOMPARE(in.ReadByteAt(0), std::optional<std::uint8_t>(7));
    QCOMPARE(in.ReadByteAt(1), std::optional<std::uint8_t>(0));
    QVERIFY(!in.ReadByteAt(2).has_value());
    QVERIFY(!in.ReadByteAt(1000).has_value());
}

// The buffer {1, 1, 15, 39} holds a word at offset 2 worth 15 + 256 * 39 = 9999. Shortening it
// shows that a missing high byte reads as 0 and a wholly missing word reads as 0, with no failure
// signalled.
void FieldIoTest::wordReadTakesWhatIsThere_data()
{
    QTest::addColumn<int>("fileLength");
    QTest::addColumn<int>("expected");
    QTest::newRow("whole field") << 4 << 15 + 256 * 39;
    QTest::newRow("ends after the first byte") << 3 << 15;
    QTest::newRow("ends at the field") << 2 << 0;
    QTest::newRow("ends before the field") << 1 << 0;
}

void FieldIoTest::wordReadTakesWhatIsThere()
{
    QFETCH(int, fileLength);
    QFETCH(int, expected);
    ByteBuffer bytes = Bytes({1, 1, 15, 39});
    // resize only shortens the buffer here, dropping trailing bytes as a file that ends early
    // would.
    bytes.resize(static_cast<std::size_t>(fileLength));
    QCOMPARE(RecordReader(bytes).ReadWordAt(2), expected);
}

// Five bytes: "hi", a zero, 9 and 3. The text stops at the zero, the word at 4 has only its low
// byte and reads 3, and the byte at 5 is past the end, so the loader stops there. Every later call
// leaves its target untouched, even the text at 0 and the byte at 2, which are in range.
void FieldIoTest::loaderStopsAtFirstByteFieldPastTheEnd()
{
    const ByteBuffer bytes = Bytes({'h', 'i', 0, 9, 3});
    FieldLoader in(bytes);
    ByteText name = "old";
    int first = -1, second = -1, word = -1, afterStop = -1;
    ByteText textAfterStop = "kept";
    in.Text(0, 3, name);
    in.Byte(3, first);
    in.Word(4, word);
    in.Byte(5, second);
    in.Text(0, 3, textAfterStop);
    in.Byte(2, afterStop);
    QCOMPARE(name, ByteText("hi"));
    QCOMPARE(first, 9);
    QCOMPARE(word, 3);
    QCOMPARE(second, -1);
    QCOMPARE(textAfterStop, ByteText("kept"));
    QCOMPARE(afterStop, -1);
    QCOMPARE(in.stoppedAt(), std::optional<std::size_t>(5));
}

// The record name is the part after the last '/' or '\\' minus its last four characters, whatever
// they are, and a separator in the final position does not count. So "knight.a" gives "knig",
// "abcde/" gives "ab", and four or fewer characters give nothing.
void FieldIoTest::recordNameRule_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("recordName");
    QTest::newRow("backslash path") << QByteArray("C:\\Units\\Paladin2.HER") << QByteArray("Paladin2");
    QTest::newRow("slash path") << QByteArray("/home/me/units/Knight.ARM") << QByteArray("Knight");
    QTest::newRow("mixed separators") << QByteArray("/home/me\\units/orc.ARM") << QByteArray("orc");
    QTest::newRow("case kept") << QByteArray("/x/knight.ARM") << QByteArray("knight");
    QTest::newRow("short extension cuts into the name") << QByteArray("/x/knight.a") << QByteArray("knig");
    QTest::newRow("four characters give nothing") << QByteArray("\\A.B") << QByteArray();
    QTest::newRow("exactly four") << QByteArray("/x/.ARM") << QByteArray();
    QTest::newRow("no folder") << QByteArray("Ranger.SPL") << QByteArray("Ranger");
    QTest::newRow("no extension") << QByteArray("/x/Wizardry") << QByteArray("Wiza");
    QTest::newRow("separator in the last place is not a separator") << QByteArray("/x/abcde/") << QByteArray("ab");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void FieldIoTest::recordNameRule()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, recordName);
    const ByteText name = RecordNameOf(std::string_view(path.constData(), static_cast<std::size_t>(path.size())));
    QCOMPARE(QByteArray(name.data(), static_cast<qsizetype>(name.size())), recordName);
}

QTEST_APPLESS_MAIN(FieldIoTest)
#include "test_field_io.moc"
