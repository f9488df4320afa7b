/*
 * Turns one record file into check's findings. ReplayFile replays the editor's save over the
 * file's bytes and keeps the name verdict, the replayed save and the fields it changes. FindingsOf
 * hands that replay and the walk's links to a Findings object, which gathers file name, length,
 * save change, range, link and name file findings in a fixed order, then stable-sorts them by
 * offset. The FolderFiles listing and the name file's FileHead belong to the caller and can be
 * reused from file to file.
 */
#include "mod/record_check.h"

#include "common/ansi_text.h"
#include "mod/field_values.h"
#include "mod/utf8_text.h"

#include <algorithm>

using namespace vellgard;

QString SeverityText(Severity severity)
{
    // Any severity other than Error prints as "warning".
    return severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

std::vector<FieldChange> SaveChanges(std::span<const std::uint8_t> held, const ReplayedSave &save)
{
    // Compares the held bytes and the fields they load as with the bytes and fields of the
    // replayed save.
    return ChangedFields(held, save.heldFields, save.bytes, save.savedFields);
}

ReplayedFile ReplayFile(const QString &path, const RecordKind &kind, const FileHead &head)
{
    // The name rule reads the file's name alone. Under a name the editor
    // refuses, no save writes the file, and there is no record name to
    // compare.
    RecordNameVerdict verdict = CheckRecordName(FileNameOf(path), kind.fileType().nameLimit);
    // When the editor refuses the file name, a default ByteText goes in as the record name.
    ReplayedSave save = kind.ReplaySave(head.bytes(), verdict.name.value_or(ByteText()));
    std::vector<FieldChange> changes = SaveChanges(head.bytes(), save);
    return {path, kind, head, std::move(verdict), std::move(save), std::move(changes)};
}

namespace {

// The findings of one record file, gathered in the order check looks for
// them and then put in the order of their offsets.
class Findings {
public:
    // Holds references, so the file, the folder listing and the head must outlive it; Of moves the
    // findings out, so each object serves one call.
    Findings(const ReplayedFile &file, FolderFiles &folderFiles, FileHead &nameFileHead)
        : file(file), folderFiles(folderFiles), nameFileHead(nameFileHead)
    {
    }

    std::vector<Finding> Of(const std::vector<RecordLink> &links);

private:
    void Report(Severity severity, std::size_t offset, const QString &field, const QString &message)
    {
        findings.push_back({offset, severity, field, message});
    }
    bool Reported(const QString &field) const
    {
        // A linear search by field text, so range and leftover-link warnings skip a field that an
        // earlier finding already names.
        return std::any_of(findings.begin(), findings.end(),
                           [&](const Finding &finding) { return finding.field == field; });
    }
    void CheckFileName();
    void CheckNotableFields(const std::vector<RecordLink> &links);
    void CheckLink(const FieldEntry &link, const std::vector<RecordLink> &links);
    void CheckNameFile();

    const ReplayedFile &file;
    FolderFiles &folderFiles;
    FileHead &nameFileHead;
    std::vector<Finding> findings;
};

std::vector<Finding> Findings::Of(const std::vector<RecordLink> &links)
{
    CheckFileName();
    // The length finding is an error only when the editor's load stops early; otherwise it is a
    // warning.
    if (const auto length = LengthFindingOf(file.kind, file.head.fileSize(), file.save.stoppedAt))
        Report(length->stopsTheLoad ? Severity::Error : Severity::Warning, length->offset, length->field,
               length->message);
    for (const FieldChange &change : file.changes) {
        // A recordName change counts only when the file name gave a record name; without one the
        // save had no name to compare.
        if (file.verdict.name || change.field != QLatin1String("recordName"))
            Report(Severity::Warning, change.offset, change.field, change.message);
    }
    CheckNotableFields(links);
    CheckNameFile();
    // Being stable, the sort keeps the gathering order among findings at one offset, such as the
    // two file name warnings at offset 0.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return a.offset < b.offset; });
    return std::move(findings);
}

void Findings::CheckFileName()
{
    if (!file.verdict.name)
        Report(Severity::Warning, 0, {}, QStringLiteral("the editor refuses this file name: ") + file.verdict.refusal);
    if (const QString refusal = GameFileNameRefusal(FileNameOf(file.path)); !refusal.isEmpty())
        Report(Severity::Warning, 0, {}, refusal);
}

// Numbers a record keeps outside their control's range, and links: a record
// name standing for a file of the linked kind in the same folder.
void Findings::CheckNotableFields(const std::vector<RecordLink> &links)
{
    for (const FieldEntry &field : file.save.notable) {
        // A field outside its range that no earlier finding names gets a warning; any other link
        // field goes to CheckLink.
        if (IsOutsideItsRange(field) && !Reported(PathText(field.path)))
            Report(Severity::Warning, field.offset, PathText(field.path),
                   QStringLiteral("%1 is outside its control's range %2..%3")
                       .arg(field.number)
                       .arg(field.range.minimum)
                       .arg(field.range.maximum));
        else if (field.shape == FieldShape::Link)
            CheckLink(field, links);
    }
}

void Findings::CheckLink(const FieldEntry &link, const std::vector<RecordLink> &links)
{
    const std::string_view name = StoredText(link, file.save.bytes);
    // An empty link names no file, so there is nothing to look for.
    if (name.empty())
        return;
    const QString field = PathText(link.path);
    // A leftover link text is warned about once and never looked up as a file.
    if (const QString leftover = LeftoverLink(link); !leftover.isEmpty()) {
        if (!Reported(field))
            Report(Severity::Warning, link.offset, field, leftover);
        return;
    }
    // The walk's links are matched by offset; only one it marks missing gives an error.
    const auto found =
        std::find_if(links.begin(), links.end(), [&](const RecordLink &each) { return each.offset == link.offset; });
    if (found == links.end() || !found->missing)
        return;
    const QString extension = QString::fromLatin1(link.link.extension);
    // For an extension of no known kind, the message names the extension itself.
    const RecordKind *linked = KindWithExtension(extension);
    Report(Severity::Error, link.offset, field,
           QStringLiteral("no %1 file %2 in this folder")
               .arg(linked ? linked->name() : extension, Quoted(FromAnsi(name) + QLatin1Char('.') + extension)));
}

// The name file holds exactly the name the record holds, as the editor's
// save writes it.
void Findings::CheckNameFile()
{
    // A kind without a name file gives no expected path and nothing to check.
    const auto expected = file.kind.NameFileOf(file.path);
    if (!expected)
        return;
    const auto found = folderFiles.Find(FolderOf(*expected), FileNameOf(*expected));
    const QString quotedName = Quoted(FileNameOf(*expected));
    const QString &kindName = file.kind.name();
    if (!found) {
        Report(Severity::Error, 0, QStringLiteral("name"),
               QStringLiteral("no %1 name file %2 in this folder").arg(kindName, quotedName));
        return;
    }
    // A kind with a name file must have a field named "name", since this pointer is used without a
    // check.
    const FieldEntry *nameField = FieldNamed(file.kind.layout(), "name");
    const std::string_view name = StoredText(*nameField, file.save.bytes);
    // Enough to tell a longer text from the name.
    if (!nameFileHead.Read(*found, static_cast<std::size_t>(nameField->width) + 1)) {
        Report(Severity::Error, 0, QStringLiteral("name"),
               QStringLiteral("cannot read the %1 name file %2: %3").arg(kindName, quotedName, nameFileHead.error()));
        return;
    }
    const std::span<const std::uint8_t> start = nameFileHead.bytes();
    const std::string_view held(reinterpret_cast<const char *>(start.data()), start.size());
    // The compare is exact, so any byte beyond the name, a terminator included, makes the file
    // differ.
    if (held != name)
        Report(Severity::Warning, 0, QStringLiteral("name"),
               QStringLiteral("the %1 name file %2 holds %3%4, not the name %5")
                   .arg(kindName, quotedName, QuotedAnsi(held),
                        nameFileHead.fileSize() > static_cast<qint64>(held.size()) ? QStringLiteral("...") : QString(),
                        QuotedAnsi(name)));
}

} // namespace

std::vector<Finding> FindingsOf(const ReplayedFile &file, const std::vector<RecordLink> &links,
                                FolderFiles &folderFiles, FileHead &nameFileHead)
{
    return Findings(file, folderFiles, nameFileHead).Of(links);
}

std::optional<LengthFinding> LengthFindingOf(const RecordKind &kind, qint64 fileSize,
                                             std::optional<std::size_t> stoppedAt)
{
    const qint64 recordSize = static_cast<qint64>(kind.fileSize());
    // stoppedAt is where the load stopped; the field is named only when FieldAt finds one at that
    // offset.
    if (stoppedAt) {
        const FieldEntry *field = FieldAt(kind.layout(), *stoppedAt);
        return LengthFinding{*stoppedAt, field ? PathText(field->path) : QString(), true,
                             QStringLiteral("the file ends after %1 of the record's %2 bytes; the editor's load "
                                            "stops here")
                                 .arg(Counted(fileSize, "byte", "bytes"))
                                 .arg(recordSize)};
    }
    // For a 100-byte record, a 60-byte file gives a warning at offset 60; a 120-byte file gives
    // one at offset 100 for 20 extra bytes.
    if (fileSize < recordSize)
        return LengthFinding{static_cast<std::size_t>(fileSize),
                             {},
                             false,
                             QStringLiteral("the file ends after %1 of the record's %2 bytes; the editor loads it "
                                            "and saves all %2")
                                 .arg(Counted(fileSize, "byte", "bytes"))
                                 .arg(recordSize)};
    if (fileSize > recordSize)
        return LengthFinding{kind.fileSize(),
                             {},
                             false,
                             QStringLiteral("%1 after the record's %2; the editor's save drops them")
                                 .arg(Counted(fileSize - recordSize, "byte", "bytes"))
                                 .arg(recordSize)};
    // A file of exactly the record's size has no length finding.
    return std::nullopt;
}
