#include "tools/commands.h"

#include "tools/console.h"
#include "tools/field_values.h"
#include "tools/file_head.h"
#include "tools/folder_walk.h"
#include "tools/native_path.h"
#include "tools/record_kinds.h"
#include "tools/record_views.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace vellgard;

namespace {

// Reserved bytes as hexadecimal, as far as the file has them.
QString HexBytes(std::span<const std::uint8_t> bytes, const FieldEntry &field)
{
    QStringList hex;
    for (std::size_t at = field.offset; at < field.offset + static_cast<std::size_t>(field.width) && at < bytes.size();
         ++at)
        hex << QStringLiteral("%1").arg(bytes[at], 2, 16, QLatin1Char('0'));
    return hex.isEmpty() ? QStringLiteral("(past the end)") : hex.join(QLatin1Char(' '));
}

QString ValueText(const FieldEntry &field, std::span<const std::uint8_t> bytes)
{
    return field.shape == FieldShape::Reserved ? HexBytes(bytes, field) : ListingText(field);
}

// Reserved bytes count where both files have them; a short file says so once.
bool Differ(const FieldEntry &first, const FieldEntry &second, std::span<const std::uint8_t> firstBytes,
            std::span<const std::uint8_t> secondBytes)
{
    if (first.shape != FieldShape::Reserved)
        return ListingText(first) != ListingText(second);
    const std::size_t end =
        std::min({first.offset + static_cast<std::size_t>(first.width), firstBytes.size(), secondBytes.size()});
    for (std::size_t at = first.offset; at < end; ++at) {
        if (firstBytes[at] != secondBytes[at])
            return true;
    }
    return false;
}

// One difference: where, which field, what it holds in each file.
struct DiffLine {
    std::size_t offset;
    QString name;
    QString text;
};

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
        records[i] = LoadAsHeld(*kind, heads[i].bytes());
    }
    std::vector<DiffLine> lines;
    const FieldLog &layout = kind->layout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (Differ(records[0].fields[i], records[1].fields[i], heads[0].bytes(), heads[1].bytes()))
            lines.push_back({layout[i].offset, PathText(layout[i].path),
                             ValueText(records[0].fields[i], heads[0].bytes()) + QStringLiteral(" -> ") +
                                 ValueText(records[1].fields[i], heads[1].bytes())});
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (records[i].stoppedAt)
            lines.push_back({*records[i].stoppedAt, QStringLiteral("stoppedAt"),
                             PrintablePath(paths[i]) + QStringLiteral(": the load stops here, where the file ends")});
    }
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
