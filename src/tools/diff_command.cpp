#include "tools/commands.h"

#include "mod/field_values.h"
#include "mod/file_head.h"
#include "mod/folder_walk.h"
#include "mod/record_kind.h"
#include "mod/utf8_text.h"
#include "tools/console.h"
#include "tools/record_text.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace vellgard;

namespace {

// The most bytes a line shows of a difference in bytes.
constexpr std::size_t kShownBytes = 16;
// Past the record, the files are compared this many bytes at a time.
constexpr std::size_t kChunkSize = 1 << 16;

using Bytes = std::span<const std::uint8_t>;

QString Hex(Bytes bytes)
{
    QStringList hex;
    for (const std::uint8_t byte : bytes)
        hex << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
    return hex.join(QLatin1Char(' '));
}

// Reserved bytes as hexadecimal, as far as the file has them.
QString HexBytes(Bytes bytes, const FieldEntry &field)
{
    if (field.offset >= bytes.size())
        return QStringLiteral("(past the end)");
    return Hex(bytes.subspan(field.offset, std::min<std::size_t>(field.width, bytes.size() - field.offset)));
}

QString ValueText(const FieldEntry &field, Bytes bytes)
{
    return field.shape == FieldShape::Reserved ? HexBytes(bytes, field) : ListingText(field);
}

// The first place two runs of bytes of one length differ at; npos for none.
std::size_t FirstDifference(Bytes first, Bytes second)
{
    const auto place = std::mismatch(first.begin(), first.end(), second.begin());
    return place.first == first.end() ? std::string_view::npos : static_cast<std::size_t>(place.first - first.begin());
}

// Two runs of bytes that begin with a difference, from there to the last
// difference within the bytes a line shows: "6d 61 -> 4d 41", with "..."
// after each when more bytes differ beyond them.
QString DifferenceText(Bytes first, Bytes second, bool moreBeyond)
{
    std::size_t shown = std::min(first.size(), kShownBytes);
    while (shown > 1 && first[shown - 1] == second[shown - 1])
        --shown;
    moreBeyond =
        moreBeyond || FirstDifference(first.subspan(std::min(first.size(), kShownBytes)),
                                      second.subspan(std::min(second.size(), kShownBytes))) != std::string_view::npos;
    const QString more = moreBeyond ? QStringLiteral(" ...") : QString();
    return Hex(first.first(shown)) + more + QStringLiteral(" -> ") + Hex(second.first(shown)) + more;
}

// One difference: where, which field, what it holds in each file.
struct DiffLine {
    std::size_t offset;
    QString name;
    QString text;
};

// Compares the records field by field: values as the listing shows them,
// reserved bytes where both files have them, and the bytes of a field that
// its value does not show (the padding after a text's zero byte, a list
// item in another case, a flag of 2), so that no byte that differs goes
// unsaid.
class RecordDiff {
public:
    RecordDiff(std::array<Bytes, 2> bytes, std::array<const FieldLog *, 2> fields)
        : bytes(bytes), fields(fields), common(std::min(bytes[0].size(), bytes[1].size()))
    {
    }

    void CompareField(std::size_t i, std::vector<DiffLine> &lines) const
    {
        const FieldEntry &first = (*fields[0])[i];
        const FieldEntry &second = (*fields[1])[i];
        const QString name = PathText(first.path);
        if (first.shape == FieldShape::Reserved) {
            if (DifferingBytesFrom(first, first.offset))
                lines.push_back({first.offset, name,
                                 ValueText(first, bytes[0]) + QStringLiteral(" -> ") + ValueText(second, bytes[1])});
            return;
        }
        const bool valuesDiffer = ListingText(first) != ListingText(second);
        if (valuesDiffer)
            lines.push_back({first.offset, name, ListingText(first) + QStringLiteral(" -> ") + ListingText(second)});
        // A text's value shows its bytes up to the longer text's zero byte;
        // any other value shows all of its field's bytes when it differs.
        const bool holdsText = HoldsText(first);
        const std::size_t textEnd =
            holdsText
                ? first.offset + std::max(StoredText(first, bytes[0]).size(), StoredText(first, bytes[1]).size()) + 1
                : FieldEnd(first);
        const auto at = DifferingBytesFrom(first, valuesDiffer ? textEnd : first.offset);
        if (!at)
            return;
        const std::size_t count = FieldEnd(first) - *at;
        lines.push_back(
            {*at, name,
             (holdsText && *at >= textEnd ? QStringLiteral("after the text: ") : QStringLiteral("bytes: ")) +
                 DifferenceText(bytes[0].subspan(*at, count), bytes[1].subspan(*at, count), false)});
    }

private:
    std::size_t FieldEnd(const FieldEntry &field) const
    {
        return std::min(field.offset + static_cast<std::size_t>(field.width), common);
    }

    // The first byte of the field from the offset on that differs, where
    // both files have it.
    std::optional<std::size_t> DifferingBytesFrom(const FieldEntry &field, std::size_t from) const
    {
        const std::size_t end = FieldEnd(field);
        if (from >= end)
            return std::nullopt;
        const std::size_t at = FirstDifference(bytes[0].subspan(from, end - from), bytes[1].subspan(from, end - from));
        return at == std::string_view::npos ? std::nullopt : std::optional(from + at);
    }

    std::array<Bytes, 2> bytes;
    std::array<const FieldLog *, 2> fields;
    std::size_t common;
};

// How many bytes differ between two runs of one length.
std::size_t DifferingCount(Bytes first, Bytes second)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < first.size(); ++at)
        count += first[at] != second[at] ? 1 : 0;
    return count;
}

// The bytes both files hold past the record, up to the end, read a chunk at
// a time: where they first differ, and what from there. Nothing when they
// do not differ.
std::optional<DiffLine> DifferenceAfterRecord(const std::array<QString, 2> &paths, qint64 recordSize, qint64 end)
{
    const QString name = QStringLiteral("afterRecord");
    std::array<FileHead, 2> heads;
    const auto read = [&](qint64 from, std::size_t limit) {
        return heads[0].Read(paths[0], limit, from) && heads[1].Read(paths[1], limit, from) &&
               heads[0].bytes().size() == heads[1].bytes().size();
    };
    std::optional<qint64> first;
    std::size_t differing = 0;
    for (qint64 from = recordSize; from < end; from += static_cast<qint64>(kChunkSize)) {
        if (!read(from, static_cast<std::size_t>(std::min<qint64>(static_cast<qint64>(kChunkSize), end - from))))
            return DiffLine{static_cast<std::size_t>(from), name, QStringLiteral("cannot compare: the files changed")};
        const std::size_t at = FirstDifference(heads[0].bytes(), heads[1].bytes());
        if (at != std::string_view::npos && !first)
            first = from + static_cast<qint64>(at);
        differing += DifferingCount(heads[0].bytes(), heads[1].bytes());
    }
    if (!first)
        return std::nullopt;
    if (!read(*first, static_cast<std::size_t>(std::min<qint64>(static_cast<qint64>(kShownBytes), end - *first))))
        return DiffLine{static_cast<std::size_t>(*first), name, QStringLiteral("cannot compare: the files changed")};
    return DiffLine{static_cast<std::size_t>(*first), name,
                    DifferenceText(heads[0].bytes(), heads[1].bytes(),
                                   differing > DifferingCount(heads[0].bytes(), heads[1].bytes()))};
}

} // namespace

int DiffRecords(const QString &first, const QString &second)
{
    const std::array paths{first, second};
    const RecordKind *kind = KindOfPath(first);
    if (!kind || KindOfPath(second) != kind) {
        PrintError(QStringLiteral("diff compares two record files of one kind (%1)").arg(RecordExtensions()));
        return 2;
    }
    std::array<FileHead, 2> heads;
    std::array<LoadedRecord, 2> records;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (TypeOfPath(paths[i]) == EntryType::SpecialFile || !heads[i].Read(paths[i], kind->fileSize())) {
            PrintPathError(paths[i],
                           QStringLiteral("cannot read the file: ") +
                               (heads[i].error().isEmpty() ? QStringLiteral("not a regular file") : heads[i].error()));
            return 2;
        }
        records[i] = kind->LoadAsHeld(heads[i].bytes());
    }
    std::vector<DiffLine> lines;
    const RecordDiff diff({heads[0].bytes(), heads[1].bytes()}, {&records[0].fields, &records[1].fields});
    for (std::size_t i = 0; i < kind->layout().size(); ++i)
        diff.CompareField(i, lines);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (records[i].stoppedAt)
            lines.push_back({*records[i].stoppedAt, QStringLiteral("stoppedAt"),
                             PrintablePath(paths[i]) + QStringLiteral(": the load stops here, where the file ends")});
    }
    const qint64 recordSize = static_cast<qint64>(kind->fileSize());
    if (const auto after = DifferenceAfterRecord(paths, recordSize, std::min(heads[0].fileSize(), heads[1].fileSize())))
        lines.push_back(*after);
    if (heads[0].fileSize() != heads[1].fileSize())
        lines.push_back({static_cast<std::size_t>(std::min(heads[0].fileSize(), heads[1].fileSize())),
                         QStringLiteral("fileSize"),
                         QStringLiteral("%1 -> %2 bytes").arg(heads[0].fileSize()).arg(heads[1].fileSize())});
    qsizetype nameWidth = 0;
    for (const DiffLine &line : lines)
        nameWidth = std::max(nameWidth, line.name.size());
    for (const DiffLine &line : lines)
        PrintLine(QStringLiteral("%1  %2  %3").arg(line.offset, 6).arg(line.name.leftJustified(nameWidth), line.text));
    return lines.empty() ? 0 : 1;
}
