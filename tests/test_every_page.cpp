/*
 * Runs one check per record kind over every page of the editor. Data rows name a kind by its index
 * and, where needed, carry records wrapped in QVariants; WithKind maps the index back to its
 * format, so each test body is written once as a generic lambda. The round trip opens the bytes of
 * a record whose fields all differ from New, saves them elsewhere and expects the same bytes back.
 * The display check shows many stored records on a page and compares what the page gives back with
 * the format's asPageShows. The helpers encode records, log their fields with offsets through the
 * format's layout, and patch stored bytes.
 */
#include "records/choice_lists.h"
#include "support/army_samples.h"
#include "support/away_from_new.h"
#include "support/editor_fixture.h"
#include "support/hero_samples.h"
#include "support/item_samples.h"
#include "support/kind_rows.h"
#include "support/site_samples.h"
#include "support/spell_samples.h"

#include <QDir>

using namespace vellgard;

namespace {

// Every field of the record where its layout places it.
template <typename Format>
FieldLog FieldsOf(const Format &format, const typename Format::Record &record)
{
    // A LayoutWriter given a FieldLog records each field the layout visits, with its offset,
    // width, shape, path and text; the bytes it writes into are discarded.
    FieldLog fields;
    typename Format::Bytes bytes{};
    LayoutWriter out(bytes, "NAME", &fields);
    format.layout(out, record);
    return fields;
}

template <typename Format>
QByteArray BytesOf(const Format &format, const typename Format::Record &record, std::string_view recordName)
{
    // encode takes the record name separately from the record.
    return AsBytes(format.encode(record, recordName));
}

// Fails the running test for a field whose bytes in the record are those of
// a new record.
template <typename Format>
void CheckEveryFieldAway(const Format &format, const typename Format::Record &record)
{
    // Both encodings use the same record name, which the loop skips anyway.
    const QByteArray bytes = BytesOf(format, record, "NAME");
    const QByteArray newBytes = BytesOf(format, {}, "NAME");
    for (const FieldEntry &field : FieldsOf(format, record)) {
        // The record name comes from the file name, and reserved bytes hold nothing to vary, so
        // neither kind of field is checked.
        if (field.shape == FieldShape::RecordName || field.shape == FieldShape::Reserved)
            continue;
        const auto at = static_cast<qsizetype>(field.offset);
        // A field whose bytes match New's fails the test, with the field's path as the message.
        QVERIFY2(bytes.mid(at, field.width) != newBytes.mid(at, field.width), FieldPathText(field.path).c_str());
    }
}

template <typename Record>
QVariantList RecordsOf(std::initializer_list<Record> records)
{
    QVariantList list;
    for (const Record &record : records)
        list.append(QVariant::fromValue(record));
    return list;
}

template <typename Record>
void AddRecordsRow(const char *name, std::initializer_list<Record> records)
{
    // The kind column is the record type's index, so WithKind can find the format again.
    QTest::newRow(name) << kKindIndexOf<Record> << RecordsOf(records);
}

template <typename Record, typename Change>
Record Changed(Record record, Change change)
{
    // The record is taken by value, so the caller's record is left unchanged.
    change(record);
    return record;
}

QByteArray WithBytes(QByteArray bytes, int offset, const QByteArray &stored)
{
    // replace works on the copy passed in, leaving the caller's bytes unchanged.
    return bytes.replace(offset, stored.size(), stored);
}

HeroRecord StoredHero(const QByteArray &bytes)
{
    // Decoding stored bytes gives a hero that no setter-built record would give.
    return HeroCodec::Decode(AsBuffer(bytes)).record;
}

} // namespace

// What every page does with the records of its kind, walking the table of
// kinds.
class EveryPageTest : public QObject {
    Q_OBJECT
private slots:
    void openingAndSavingKeepsEveryField_data() { AddKindRows(); }
    void openingAndSavingKeepsEveryField();
    void showsWhatItsKindSaysItShows_data();
    void showsWhatItsKindSaysItShows();
};

// A record with every field away from its New value, opened on its page and
// saved, gives its bytes back: a field no control shows would be saved with
// its New value.
void EveryPageTest::openingAndSavingKeepsEveryField()
{
    QFETCH(std::size_t, kind);
    WithKind(kind, [](const auto &format) {
        // The record must first differ from New in every field and pass through the page
        // unchanged; otherwise an equal saved file would prove nothing.
        const auto record = RecordAwayFromNew(format);
        CheckEveryFieldAway(format, record);
        QVERIFY(format.asPageShows(record) == record);
        EditorFixture editor;
        const QString fileName = QStringLiteral("ROUND.") + format.fileType->extension;
        const QString opened = editor.pathOf(fileName);
        // The save goes into a subfolder under the same file name, so the record name taken from
        // the file name matches the ROUND written into the opened bytes.
        QVERIFY(QDir(editor.folder.path()).mkdir(QStringLiteral("saved")));
        const QString saved = editor.pathOf(QStringLiteral("saved/") + fileName);
        WriteBytes(opened, BytesOf(format, record, "ROUND"));
        // These answer the Open dialog first, then the Save As dialog.
        editor.dialogs.fileAnswers = {opened, saved};
        editor.trigger("Open1");
        editor.trigger("SaveAs1");
        QVERIFY(editor.dialogs.messages.isEmpty());
        QVERIFY(editor.dialogs.errorReports.isEmpty());
        QCOMPARE(FileBytes(saved), FileBytes(opened));
        // For a kind with a name file, the name file beside the saved record must hold the text of
        // the name field.
        if (format.nameFile) {
            const FieldLog fields = FieldsOf(format, record);
            const auto name = std::find_if(fields.begin(), fields.end(),
                                           [](const FieldEntry &field) { return field.path.name == "name"; });
            QCOMPARE(FileBytes(format.nameFile->pathOf(saved)), QByteArray::fromStdString(name->text));
        }
    });
}

void EveryPageTest::showsWhatItsKindSaysItShows_data()
{
    QTest::addColumn<std::size_t>("kind");
    QTest::addColumn<QVariantList>("stored");
    // Each kind's record of bytes all alike, for every byte value.
    ForEachRecordFormat([]<typename Format>(const Format &format) {
        QVariantList records;
        // Fill values run from 1 to 255, each filling the whole record, so every field meets each
        // of these byte values.
        for (int fill = 1; fill < 256; ++fill) {
            const ByteBuffer bytes(format.size, static_cast<std::uint8_t>(fill));
            records.append(QVariant::fromValue(format.decode(bytes).record));
        }
        QTest::addRow("%s: every byte value", format.name.data()) << kKindIndexOf<typename Format::Record> << records;
    });

    AddRecordsRow<ArmyRecord>("army: sample and New", {SampleArmy(), ArmyRecord{}});
    // These values lie past what the page's lists and ranges offer.
    AddRecordsRow<ArmyRecord>("army: beyond its lists and ranges", {Changed(SampleArmy(), [](ArmyRecord &army) {
                                  army.description = "one\rtwo\nthree\r\n\r";
                                  army.power = 34; // unassigned
                                  army.sound = kNoSelection;
                                  army.cost = 0;
                                  army.setup = 65535;
                              })});

    const QByteArray knight = NewKnightHeroBytes();
    // The New hero is decoded from its stored bytes.
    AddRecordsRow<HeroRecord>("hero: sample and New", {SampleHero(), StoredHero(knight)});
    // Each record patches bytes of the New knight hero at a fixed offset.
    AddRecordsRow<HeroRecord>("hero: beyond its lists and ranges",
                              {StoredHero(WithBytes(knight, 219, QByteArray("\xFF\xC8\x00\x00\xFF", 5))),
                               StoredHero(WithBytes(knight, 219, QByteArray("\x00\x00\x05\x00\x00", 5))),
                               StoredHero(WithBytes(knight, 1370, QByteArray("\x0B\xFF"))),
                               StoredHero(WithBytes(knight, 224, QByteArray("ice\0\0\0\0\0\0ICE", 12))),
                               StoredHero(WithBytes(knight, 64, QByteArray("north\rsouth\neast")))});
    AddRecordsRow<HeroRecord>("hero: level cells as the file holds them",
                              {StoredHero(WithBytes(WithBytes(knight, 976, QByteArray(2, '\0')), 1036,
                                                    QByteArray("\x04\0\xFF\0\0\0Stale", 11))),
                               StoredHero(WithBytes(knight, 1200, QByteArray(16, 'd')))});

    AddRecordsRow<SpellRecord>("spell: sample and New", {SampleSpell(), SpellRecord{}});
    SpellRecord spell;
    spell.manaCost = 0;
    SpellRecord beyond = spell;
    beyond.manaCost = 300;
    beyond.powerSlots[0] = {34, 256, -1, ""};
    AddRecordsRow<SpellRecord>("spell: beyond its ranges, an unknown power", {spell, beyond});
    SpellRecord armies;
    armies.powerSlots[1] = {25, 1, 9, "ELVES"};
    armies.powerSlots[2] = {0, 0, 4, "ORCS"};
    SpellRecord noArmies = armies;
    noArmies.powerSlots[1] = {22, 1, 9, "none"};
    noArmies.powerSlots[2] = {22, 0, 4, "NONE"};
    noArmies.powerSlots[3] = {22, 0, 0, ""};
    AddRecordsRow<SpellRecord>("spell: armies under other powers, summoning none", {armies, noArmies});
    SpellRecord lines;
    lines.name = "Fifteen letters";
    lines.description = "bare\nline\rbreaks\r\n";
    AddRecordsRow<SpellRecord>("spell: bare line breaks", {lines});

    const auto item = [](auto change) { return Changed(SampleItem(), change); };
    AddRecordsRow<ItemRecord>("item: sample and New", {SampleItem(), ItemRecord{}});
    AddRecordsRow<ItemRecord>(
        "item: beyond its ranges",
        {item([](ItemRecord &i) { i.picture = 63; }), item([](ItemRecord &i) { i.relativePower = 0; }),
         item([](ItemRecord &i) { i.relativePower = 255; }), item([](ItemRecord &i) { i.cost = 50; }),
         item([](ItemRecord &i) { i.cost = 65535; }), item([](ItemRecord &i) { i.cost = 1234; })});
    AddRecordsRow<ItemRecord>("item: unknown powers, lone line breaks",
                              {item([](ItemRecord &i) {
                                   i.powerSlots = {{{34, 1}, {200, 255}}};
                               }),
                               item([](ItemRecord &i) { i.description = "one\rtwo\nthree\r\n"; })});

    const auto site = [](auto change) { return Changed(SampleSite(), change); };
    AddRecordsRow<SiteRecord>("site: sample and New", {SampleSite(), SiteRecord{}});
    AddRecordsRow<SiteRecord>("site: unknown powers, a value of 255, a 15-letter name",
                              {site([](SiteRecord &s) { s.power = 34; }), site([](SiteRecord &s) { s.power = 255; }),
                               site([](SiteRecord &s) {
                                   s.value = 255;
                                   s.operationalAnimation = false;
                               }),
                               site([](SiteRecord &s) { s.name = "Fifteen letters"; })});
}

// Whatever a record holds, its page shows what its kind's page view says,
// so that tools without a window can tell what an open and a save would
// change.
void EveryPageTest::showsWhatItsKindSaysItShows()
{
    QFETCH(std::size_t, kind);
    QFETCH(QVariantList, stored);
    WithKind(kind, [&stored]<typename Format>(const Format &format) {
        using Record = typename Format::Record;
        EditorFixture editor;
        // One page shows every record of the row in turn, so each show must replace everything the
        // previous record left.
        auto *page = editor.page<RecordPage<Record>>();
        for (const QVariant &held : stored) {
            const Record record = held.value<Record>();
            page->showRecord(record);
            // asPageShows gives the record as the page is expected to hand it back.
            QVERIFY(page->record() == format.asPageShows(record));
        }
    });
}

QTEST_MAIN(EveryPageTest)
#include "test_every_page.moc"
