/*
 * Checks, for every record kind that ForEachRecordFormat lists, that one layout function describes
 * the whole file. LayoutOf turns each format into a KindLayout of callbacks. These walk the layout
 * with a LayoutWriter that logs a FieldLog, with a LayoutReader or with a PageView, so the logs
 * can be compared with what the encoder, the decoder and asPageShows produce. Plant writes a fresh
 * value into one field of a new record's bytes so the decoder can be checked field by field.
 * CheckQuirkRow lets data rows name the few fields where the decoder or the page differs from the
 * plain walk.
 */
#include "formats/record_formats.h"
#include "records/layout_walks.h"
#include "records/powers.h"
#include "support/kind_rows.h"

#include <QSet>
#include <QtTest>

#include <functional>

using namespace vellgard;

namespace {

// One kind's layout as the test walks it: the fields of a new record, and the
// fields of whatever record some bytes decode to; the fields the layout's
// walk alone reads from the bytes, and those the page shows of a decoded
// record, by the kind's view and by the layout's walk alone.
struct KindLayout {
    const char *kind;
    std::size_t fileSize;
    // Encodes a default Record under the name "NAME"; these are the starting bytes that every
    // check modifies.
    std::function<ByteBuffer()> newBytes;
    std::function<FieldLog()> newFields;
    // Each log comes from rewriting a record through the layout, so logs of different records line
    // up entry for entry.
    std::function<FieldLog(const ByteBuffer &)> decodedFields;
    std::function<FieldLog(const ByteBuffer &)> walkedFields;
    std::function<FieldLog(const ByteBuffer &)> shownFields;
    std::function<FieldLog(const ByteBuffer &)> viewedFields;
};

// The format is a row of the table of kinds, which lives as long as the test.
template <typename Format>
KindLayout LayoutOf(const Format &format)
{
    using Record = typename Format::Record;
    // Walks the layout with a LayoutWriter over scratch bytes only to get its log. The bytes are
    // discarded and the name is always "NAME", so only record contents make two logs differ.
    const auto fieldsOf = [&format](const Record &record) {
        FieldLog fields;
        typename Format::Bytes bytes{};
        LayoutWriter out(bytes, "NAME", &fields);
        format.layout(out, record);
        return fields;
    };
    // Every callback captures format by reference, so the returned KindLayout is usable only while
    // that format row lives.
    return {format.name.data(),
            format.size,
            [&format] {
                const typename Format::Bytes bytes = format.encode(Record{}, "NAME");
                return ByteBuffer(bytes.begin(), bytes.end());
            },
            [fieldsOf] { return fieldsOf(Record{}); },
            [fieldsOf, &format](const ByteBuffer &bytes) { return fieldsOf(format.decode(bytes).record); },
            [fieldsOf, &format](const ByteBuffer &bytes) {
                // Starts from a default Record, so any field the walk does not read keeps its
                // default.
                Record record;
                LayoutReader in(bytes);
                format.layout(in, record);
                return fieldsOf(record);
            },
            [fieldsOf, &format](const ByteBuffer &bytes) {
                return fieldsOf(format.asPageShows(format.decode(bytes).record));
            },
            [fieldsOf, &format](const ByteBuffer &bytes) {
                // The log is taken after the PageView walk, so it reflects whatever that walk did
                // to the decoded record.
                Record record = format.decode(bytes).record;
                PageView view;
                format.layout(view, record);
                return fieldsOf(record);
            }};
}

const std::vector<KindLayout> &Kinds()
{
    // Built once on first use; the tests index this vector with the kind column of their rows.
    static const std::vector<KindLayout> kinds = [] {
        std::vector<KindLayout> made;
        ForEachRecordFormat([&made](const auto &format) { made.push_back(LayoutOf(format)); });
        return made;
    }();
    return kinds;
}

// Renders a path as name, name[index] or name[index].member, e.g. "levels[0].powerText"; kWhole
// marks a path with no index.
QString PathOf(const FieldEntry &field)
{
    QString path = QLatin1String(field.path.name);
    if (field.path.index != FieldPath::kWhole)
        path += QStringLiteral("[%1]").arg(field.path.index);
    if (!field.path.member.empty())
        path += QLatin1Char('.') + QLatin1String(field.path.member);
    return path;
}

// Clears the whole field first, so no byte of the new record's text is left after the planted one.
void PutText(ByteBuffer &bytes, const FieldEntry &field, std::string_view text)
{
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(field.offset), field.width, 0);
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(field.offset));
}

// A number in the field's range other than the new record's.
int OtherNumber(const FieldEntry &field)
{
    // E.g. with minimum 0, a field holding 1 gets 2 and any other field gets 1, so the planted
    // value always differs from the default while staying at the low end of the range.
    return field.number == field.range.minimum + 1 ? field.range.minimum + 2 : field.range.minimum + 1;
}

// Puts a value other than the new record's into the field's bytes and gives
// the value the decoded field must then hold; nothing for fields no decoder
// reads.
std::optional<std::variant<int, ByteText>> Plant(ByteBuffer &bytes, const FieldEntry &field)
{
    // The field's first byte, which is the only byte written for the byte, list-index, flag,
    // gender and power shapes.
    std::uint8_t &first = bytes[field.offset];
    switch (field.shape) {
    case FieldShape::Text:
    case FieldShape::Link: PutText(bytes, field, "Zq"); return ByteText("Zq");
    // The lower-cased name of list item 2 must decode to index 2, so the decoder is expected to
    // match names without regard to case.
    case FieldShape::ListText: PutText(bytes, field, LowerCased(field.items[2])); return 2;
    case FieldShape::Byte: {
        const int value = OtherNumber(field);
        // Stored as value * scale + bias, and the test expects the decoder to undo this back to
        // value.
        first = static_cast<std::uint8_t>(value * field.storage.scale + field.storage.bias);
        return value;
    }
    case FieldShape::Word: {
        // Adding 256 makes the high byte nonzero, so a decoder that read only the low byte would
        // fail. E.g. 1 becomes 257, stored as the bytes 1, 1.
        const int value = OtherNumber(field) + 256;
        first = static_cast<std::uint8_t>(value % 256);
        bytes[field.offset + 1] = static_cast<std::uint8_t>(value / 256);
        return value;
    }
    case FieldShape::ListIndex: first = 2; return 2;
    case FieldShape::Gender:
    // Flips the default: 0 becomes 1 and anything else becomes 0.
    case FieldShape::Flag: first = field.number == 0 ? 1 : 0; return field.number == 0 ? 1 : 0;
    case FieldShape::Power:
        first = 38; // Acid
        return 38;
    // Record names and reserved bytes are not checked against a planted value.
    case FieldShape::RecordName:
    case FieldShape::Reserved: break;
    }
    return std::nullopt;
}

// Text-like shapes compare by their text and every other shape by its number, so a row's expected
// values are written in the same form.
QString ValueOf(const FieldEntry &field)
{
    switch (field.shape) {
    case FieldShape::Text:
    case FieldShape::RecordName:
    case FieldShape::Link: return QString::fromLatin1(field.text);
    default: return QString::number(field.number);
    }
}

// Two walks of one layout agree on every field but the quirk's, in any of
// its entries, and the quirk's field holds what each gives.
void CheckOnlyTheQuirkDiffers(const FieldLog &walked, const FieldLog &quirky, const QString &field,
                              const QString &walkedValue, const QString &quirkValue)
{
    // The logs must list the same number of fields before entries can be compared by index.
    QCOMPARE(quirky.size(), walked.size());
    const auto quirk =
        std::find_if(walked.begin(), walked.end(), [&](const FieldEntry &entry) { return PathOf(entry) == field; });
    QVERIFY2(quirk != walked.end(), qPrintable(field));
    const auto at = static_cast<std::size_t>(quirk - walked.begin());
    QCOMPARE(ValueOf(walked[at]), walkedValue);
    QCOMPARE(ValueOf(quirky[at]), quirkValue);
    // Entries sharing the quirk's name and member are skipped at every index. For example, a quirk
    // on levels[0].powerText also exempts levels[3].powerText.
    for (std::size_t i = 0; i < walked.size(); ++i) {
        const FieldPath &path = walked[i].path;
        if (path.name != quirk->path.name || path.member != quirk->path.member)
            QVERIFY2(ValueOf(quirky[i]) == ValueOf(walked[i]), qPrintable(PathOf(walked[i])));
    }
}

using FieldsOfBytes = std::function<FieldLog(const ByteBuffer &)> KindLayout::*;

// The row's bytes: a new record's, with the stored bytes at the offset; the
// plain walk and the quirky one of them differ as the row says.
void CheckQuirkRow(FieldsOfBytes plain, FieldsOfBytes quirky)
{
    // Must run inside a slot whose _data function called AddQuirkColumns, since QFETCH reads those
    // columns.
    QFETCH(std::size_t, kind);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    QFETCH(QString, field);
    QFETCH(QString, walked);
    QFETCH(QString, quirk);
    const KindLayout &layout = Kinds()[kind];
    ByteBuffer bytes = layout.newBytes();
    // The stored bytes overwrite the new record's bytes starting at offset, and the rest keeps its
    // new-record contents.
    std::copy(stored.begin(), stored.end(), bytes.begin() + offset);
    CheckOnlyTheQuirkDiffers((layout.*plain)(bytes), (layout.*quirky)(bytes), field, walked, quirk);
}

void AddQuirkColumns()
{
    QTest::addColumn<std::size_t>("kind");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("walked");
    QTest::addColumn<QString>("quirk");
}

} // namespace

// Every kind states its layout once, and its decoder reads each field where
// the layout writes it.
class FieldLayoutsTest : public QObject {
    Q_OBJECT
private slots:
    void layoutNamesEveryByteOnce_data() { AddKindRows(); }
    void layoutNamesEveryByteOnce();
    void decoderReadsEachFieldWhereTheLayoutWritesIt_data() { AddKindRows(); }
    void decoderReadsEachFieldWhereTheLayoutWritesIt();
    void decoderIsTheLayoutWalkAndItsQuirks_data();
    void decoderIsTheLayoutWalkAndItsQuirks();
    void pageViewIsTheLayoutWalkAndItsQuirks_data();
    void pageViewIsTheLayoutWalkAndItsQuirks();
    void logNotesTheValuesWritten();
};

// Fields must follow each other with no gap or overlap, from offset 0 up to the file size, and
// each must be at least one byte wide.
void FieldLayoutsTest::layoutNamesEveryByteOnce()
{
    QFETCH(std::size_t, kind);
    const KindLayout &layout = Kinds()[kind];
    std::size_t next = 0;
    QSet<QString> paths;
    for (const FieldEntry &field : layout.newFields()) {
        QCOMPARE(field.offset, next);
        QVERIFY(field.width > 0);
        next += static_cast<std::size_t>(field.width);
        // Reserved and record-name fields may repeat their paths, but every other path must be
        // unique.
        if (field.shape != FieldShape::Reserved && field.shape != FieldShape::RecordName) {
            QVERIFY2(!paths.contains(PathOf(field)), qPrintable(PathOf(field)));
            paths.insert(PathOf(field));
        }
    }
    QCOMPARE(next, layout.fileSize);
}

void FieldLayoutsTest::decoderReadsEachFieldWhereTheLayoutWritesIt()
{
    QFETCH(std::size_t, kind);
    const KindLayout &layout = Kinds()[kind];
    const FieldLog newFields = layout.newFields();
    // Each field is planted into fresh bytes, so a decoder that reads the wrong offset shows up as
    // that one field failing.
    for (std::size_t i = 0; i < newFields.size(); ++i) {
        ByteBuffer bytes = layout.newBytes();
        const auto planted = Plant(bytes, newFields[i]);
        if (!planted)
            continue;
        // Indexing by i relies on the decoded record's log listing fields in the same order as the
        // new record's, since both come from the same layout walk.
        const FieldEntry decoded = layout.decodedFields(bytes)[i];
        const QString what = PathOf(decoded) + QStringLiteral(" at %1").arg(decoded.offset);
        if (const auto *text = std::get_if<ByteText>(&*planted))
            QVERIFY2(decoded.text == *text, qPrintable(what));
        else
            QVERIFY2(decoded.number == std::get<int>(*planted), qPrintable(what));
    }
}

// Plain side: the LayoutReader walk; quirky side: the decoder. For the army, "elf" at 169 decides
// the race (walk 9, decoder 4). For the hero, 1026 = 1020 + 0 * 16 + 6 is levels[0].powerText,
// which reads empty to the walk and "None" to the decoder. For the spell, a nine-letter army name
// is cut to eight.
void FieldLayoutsTest::decoderIsTheLayoutWalkAndItsQuirks_data()
{
    AddQuirkColumns();
    QTest::newRow("army: a race at 169 wins") << kKindIndexOf<ArmyRecord> << 160 << QByteArray("orc\0\0\0\0\0\0elf", 12)
                                              << QStringLiteral("race") << QStringLiteral("9") << QStringLiteral("4");
    QTest::newRow("hero: an empty power text reads None")
        << kKindIndexOf<HeroRecord> << 1026 << QByteArray(10, '\0') << QStringLiteral("levels[0].powerText")
        << QString() << QStringLiteral("None");
    QTest::newRow("spell: an army name is read to 8 bytes")
        << kKindIndexOf<SpellRecord> << 152 << QByteArray("ABCDEFGHI") << QStringLiteral("powerSlots[0].summonArmy")
        << QStringLiteral("ABCDEFGHI") << QStringLiteral("ABCDEFGH");
}

void FieldLayoutsTest::decoderIsTheLayoutWalkAndItsQuirks()
{
    CheckQuirkRow(&KindLayout::walkedFields, &KindLayout::decodedFields);
}

// Plain side: the PageView walk of the decoded record; quirky side: asPageShows. Both spell rows
// put a power byte at 146 and an army name at 152, which asPageShows blanks. The hero row stores
// XP 0, which asPageShows keeps while the PageView walk gives 1.
void FieldLayoutsTest::pageViewIsTheLayoutWalkAndItsQuirks_data()
{
    AddQuirkColumns();
    QTest::newRow("spell: an army only under Summon Army")
        << kKindIndexOf<SpellRecord> << 146 << QByteArray("\x19\0\0\0\0\0ORCS", 10)
        << QStringLiteral("powerSlots[0].summonArmy") << QStringLiteral("ORCS") << QString();
    QTest::newRow("spell: none names no army")
        << kKindIndexOf<SpellRecord> << 146 << QByteArray("\x16\0\0\0\0\0NONE", 10)
        << QStringLiteral("powerSlots[0].summonArmy") << QStringLiteral("NONE") << QString();
    QTest::newRow("hero: the level table keeps what it read")
        << kKindIndexOf<HeroRecord> << 976 << QByteArray(2, '\0') << QStringLiteral("levels[0].xp")
        << QStringLiteral("1") << QStringLiteral("0");
}

void FieldLayoutsTest::pageViewIsTheLayoutWalkAndItsQuirks()
{
    CheckQuirkRow(&KindLayout::viewedFields, &KindLayout::shownFields);
}

void FieldLayoutsTest::logNotesTheValuesWritten()
{
    // A hero with a negative medal chance, a spell power and its text at index 3 and a nonzero XP
    // at index 4, written under the name "ARTHUR".
    HeroRecord hero;
    hero.medalChance = -20;
    hero.levels[3].power = PowerByName::Named("spell");
    hero.levels[3].powerText = "FIREBALL";
    hero.levels[4].xp = 1234;
    FieldLog fields;
    HeroCodec::Bytes bytes{};
    LayoutWriter out(bytes, "ARTHUR", &fields);
    HeroFormat::Layout(out, std::as_const(hero));

    const auto find = [&](std::string_view name, int index = FieldPath::kWhole, std::string_view member = {}) {
        return *std::find_if(fields.begin(), fields.end(), [&](const FieldEntry &field) {
            return field.path.name == name && field.path.index == index && field.path.member == member;
        });
    };
    // The log keeps the record's value -20 while the byte holds the stored form 30, so a scaled
    // field's log and bytes differ.
    const FieldEntry medals = find("medalChance");
    QCOMPARE(medals.number, -20);
    QCOMPARE(bytes[medals.offset], 30);
    QCOMPARE(find("levels", 3, "power").number, 20);
    const FieldEntry link = find("levels", 3, "powerText");
    // Level entries are 16 bytes each from 1020, and the text sits 6 bytes in: 1020 + 48 + 6 =
    // 1074 for index 3.
    QCOMPARE(link.offset, std::size_t(1020 + 3 * 16 + 6));
    // Index 3, whose power is the spell, is marked as a link under its power to SPL files. Index
    // 2, left at its default power, is not.
    QVERIFY(link.link.underItsPower);
    QCOMPARE(link.link.extension, std::string_view("SPL"));
    QVERIFY(!find("levels", 2, "powerText").link.underItsPower);
    QCOMPARE(find("levels", 4, "xp").number, 1234);
    // A hero layout logs three record-name fields.
    QCOMPARE(std::count_if(fields.begin(), fields.end(),
                           [](const FieldEntry &field) { return field.shape == FieldShape::RecordName; }),
             3);
    QCOMPARE(fields[5].text, ByteText("ARTHURf"));
}

QTEST_GUILESS_MAIN(FieldLayoutsTest)
#include "test_field_layouts.moc"
