#include "mod/mod_scan.h"

#include "common/ansi_text.h"
#include "mod/field_values.h"
#include "mod/record_kind.h"

using namespace vellgard;

namespace {

// An entry whose bytes were not read, and why; of a record kind or none.
ScannedRecord Refused(const QString &path, const QString &why, std::optional<std::size_t> kind = std::nullopt)
{
    return {path, kind, false, {}, {{0, Severity::Error, {}, why}}, {}};
}

// The first text field, as the record's name.
QString NameOf(const RecordKind &kind, std::span<const std::uint8_t> bytes)
{
    const auto &layout = kind.layout();
    const auto field = std::find_if(layout.begin(), layout.end(),
                                    [](const FieldEntry &entry) { return entry.shape == FieldShape::Text; });
    if (field == layout.end())
        return {};
    // The editor reads a text up to the last byte but one of its field.
    return FromAnsi(StoredText(*field, bytes).substr(0, static_cast<std::size_t>(field->width - 1)));
}

} // namespace

void RecordScanner::ScanFolder(const QString &folder, const std::function<void(ScannedRecord &&)> &visit,
                               const std::atomic<bool> *stop)
{
    WalkFolder(
        folder, [&](const PathEntry &entry) { visit(ScanEntry(entry)); }, stop);
}

ScannedRecord RecordScanner::Scan(const QString &path)
{
    const EntryType type = TypeOfPath(path);
    if (type == EntryType::Folder)
        return {path, std::nullopt, false, {}, {}, {}};
    if (type == EntryType::Missing)
        return Refused(path, QStringLiteral("no such file or folder"));
    if (type != EntryType::UnreadableFolder && !KindOfPath(path))
        return Refused(path, QStringLiteral("not a record file: its extension is none of ") + RecordExtensions());
    return ScanEntry({path, type});
}

// A record file, or a folder that cannot be read.
ScannedRecord RecordScanner::ScanEntry(const PathEntry &entry)
{
    if (entry.type == EntryType::UnreadableFolder)
        return Refused(entry.path, QStringLiteral("cannot read the folder"));
    const RecordKind &kind = *KindOfPath(entry.path);
    if (const QString problem = ReadWalkedRecord(entry, head); !problem.isEmpty())
        return Refused(entry.path, problem, kind.index());
    ScannedRecord record{entry.path, kind.index(), true, NameOf(kind, head.bytes()), {}, {}};
    const ReplayedFile file = ReplayFile(entry.path, kind, head);
    record.links = LinksOf(entry.path, file.save.notable, folderFiles);
    record.findings = FindingsOf(file, record.links, folderFiles, nameFileHead);
    return record;
}

void ScanFolder(const QString &folder, const std::function<void(ScannedRecord &&)> &visit,
                const std::atomic<bool> *stop)
{
    RecordScanner().ScanFolder(folder, visit, stop);
}
