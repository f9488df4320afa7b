#include "tools/commands.h"

#include "common/ansi_text.h"
#include "common/record_name_rule.h"
#include "tools/console.h"
#include "tools/field_changes.h"
#include "tools/field_values.h"
#include "tools/file_head.h"
#include "tools/folder_walk.h"
#include "tools/json_text.h"
#include "tools/native_path.h"
#include "tools/record_kinds.h"
#include "tools/record_views.h"
#include "tools/text_out.h"

#include <QSet>

#include <algorithm>

using namespace vellgard;

namespace {

enum class Severity { Warning, Error };

struct Finding {
    QString path;
    std::size_t offset;
    Severity severity;
    QString field; // empty for the file as a whole
    QString message;

    QString severityText() const
    {
        return severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
    }
};

// Checks file after file and prints each file's findings once it is done,
// so that a folder of any size takes the memory of one file.
class Checker {
public:
    explicit Checker(bool json);
    void CheckPath(const QString &path);
    // The summary, or the end of the JSON document.
    void Finish();
    int status() const { return errors > 0 ? 2 : warnings > 0 ? 1 : 0; }

private:
    void CheckEntry(const PathEntry &entry);
    void CheckFile(const QString &path, const RecordKind &kind);
    void CheckLength(const QString &path, const RecordKind &kind, std::optional<std::size_t> stoppedAt);
    void CheckNotableFields(const QString &path, const ReplayedSave &save);
    void CheckLink(const QString &path, const vellgard::FieldEntry &link, const ReplayedSave &save);
    void CheckNameFile(const QString &path, const RecordKind &kind, const ReplayedSave &save);
    void Report(Severity severity, const QString &path, std::size_t offset, const QString &field,
                const QString &message);
    bool ReportedInThisFile(const QString &field) const;
    // Prints the findings so far, in the order of their offsets.
    void PrintFindings();

    bool json;
    std::vector<Finding> findings; // of the file being checked
    std::string out;
    JsonWriter jsonOut{out};
    QString printedPath; // the latest finding's path, and as printed
    std::string printablePath;
    int files = 0;
    int errors = 0;
    int warnings = 0;
    FileHead head;
    FileHead nameFileHead;
    FolderFiles folderFiles;
};

Checker::Checker(bool json) : json(json)
{
    if (json) {
        jsonOut.BeginObject();
        jsonOut.Member("findings");
        jsonOut.BeginArray();
    }
}

void Checker::Report(Severity severity, const QString &path, std::size_t offset, const QString &field,
                     const QString &message)
{
    findings.push_back({path, offset, severity, field, message});
    ++(severity == Severity::Error ? errors : warnings);
}

bool Checker::ReportedInThisFile(const QString &field) const
{
    return std::any_of(findings.begin(), findings.end(),
                       [&](const Finding &finding) { return finding.field == field; });
}

void Checker::CheckPath(const QString &path)
{
    const EntryType type = TypeOfPath(path);
    if (type == EntryType::Folder)
        WalkFolder(path, [this](const PathEntry &entry) { CheckEntry(entry); });
    else if (type == EntryType::Missing)
        Report(Severity::Error, path, 0, {}, QStringLiteral("no such file or folder"));
    else if (type != EntryType::UnreadableFolder && !KindOfPath(path))
        Report(Severity::Error, path, 0, {},
               QStringLiteral("not a record file: its extension is none of ") + RecordExtensions());
    else
        CheckEntry({path, type});
    PrintFindings();
}

// A record file, or a folder that cannot be read.
void Checker::CheckEntry(const PathEntry &entry)
{
    if (entry.type == EntryType::UnreadableFolder) {
        Report(Severity::Error, entry.path, 0, {}, QStringLiteral("cannot read the folder"));
        PrintFindings();
        return;
    }
    if (entry.type == EntryType::SpecialFile) {
        ++files;
        Report(Severity::Error, entry.path, 0, {}, QStringLiteral("not a regular file"));
        PrintFindings();
        return;
    }
    CheckFile(entry.path, *KindOfPath(entry.path));
    PrintFindings();
}

void Checker::CheckFile(const QString &path, const RecordKind &kind)
{
    ++files;
    if (!head.Read(path, kind.fileSize())) {
        Report(Severity::Error, path, 0, {}, QStringLiteral("cannot read the file: ") + head.error());
        return;
    }
    const std::span<const std::uint8_t> bytes = head.bytes();
    // Under a name the editor refuses, no save writes the file, and there is
    // no record name to compare.
    // The name rule reads the file's name alone.
    const RecordNameVerdict verdict = CheckRecordName(FileNameOf(path), kind.fileType().nameLimit);
    if (!verdict.name)
        Report(Severity::Warning, path, 0, {}, QStringLiteral("the editor refuses this file name: ") + verdict.refusal);
    if (const QString refusal = GameFileNameRefusal(FileNameOf(path)); !refusal.isEmpty())
        Report(Severity::Warning, path, 0, {}, refusal);
    const ByteText recordName = verdict.name.value_or(ByteText());
    const ReplayedSave save = kind.ReplaySave(bytes, recordName);
    CheckLength(path, kind, save.stoppedAt);
    for (const FieldChange &change : save.changes) {
        if (verdict.name || change.field != QLatin1String("recordName"))
            Report(Severity::Warning, path, change.offset, change.field, change.message);
    }
    CheckNotableFields(path, save);
    CheckNameFile(path, kind, save);
}

void Checker::CheckLength(const QString &path, const RecordKind &kind, std::optional<std::size_t> stoppedAt)
{
    if (const auto finding = LengthFindingOf(kind, head.fileSize(), stoppedAt))
        Report(finding->stopsTheLoad ? Severity::Error : Severity::Warning, path, finding->offset, finding->field,
               finding->message);
}

// Numbers a record keeps outside their control's range, and links: a record
// name standing for a file of the linked kind in the same folder.
void Checker::CheckNotableFields(const QString &path, const ReplayedSave &save)
{
    for (const FieldEntry &field : save.notable) {
        if (IsOutsideItsRange(field) && !ReportedInThisFile(PathText(field.path)))
            Report(Severity::Warning, path, field.offset, PathText(field.path),
                   QStringLiteral("%1 is outside its control's range %2..%3")
                       .arg(field.number)
                       .arg(field.range.minimum)
                       .arg(field.range.maximum));
        else if (field.shape == FieldShape::Link)
            CheckLink(path, field, save);
    }
}

void Checker::CheckLink(const QString &path, const FieldEntry &link, const ReplayedSave &save)
{
    const std::string_view name = StoredText(link, save.bytes);
    if (name.empty())
        return;
    const QString field = PathText(link.path);
    if (const QString leftover = LeftoverLink(link); !leftover.isEmpty()) {
        if (!ReportedInThisFile(field))
            Report(Severity::Warning, path, link.offset, field, leftover);
        return;
    }
    const QString extension = QString::fromLatin1(link.link.extension);
    const QString target = FromAnsi(name) + QLatin1Char('.') + extension;
    if (!folderFiles.Find(FolderOf(path), target)) {
        const RecordKind *linked = KindWithExtension(extension);
        Report(Severity::Error, path, link.offset, field,
               QStringLiteral("no %1 file %2 in this folder").arg(linked ? linked->name() : extension, Quoted(target)));
    }
}

// The name file holds exactly the name the record holds, as the editor's
// save writes it.
void Checker::CheckNameFile(const QString &path, const RecordKind &kind, const ReplayedSave &save)
{
    const auto expected = kind.NameFileOf(path);
    if (!expected)
        return;
    const auto found = folderFiles.Find(FolderOf(*expected), FileNameOf(*expected));
    const QString quotedName = Quoted(FileNameOf(*expected));
    if (!found) {
        Report(Severity::Error, path, 0, QStringLiteral("name"),
               QStringLiteral("no %1 name file %2 in this folder").arg(kind.name(), quotedName));
        return;
    }
    const FieldEntry *nameField = FieldNamed(kind.layout(), "name");
    const std::string_view name = StoredText(*nameField, save.bytes);
    // Enough to tell a longer text from the name.
    if (!nameFileHead.Read(*found, static_cast<std::size_t>(nameField->width) + 1)) {
        Report(
            Severity::Error, path, 0, QStringLiteral("name"),
            QStringLiteral("cannot read the %1 name file %2: %3").arg(kind.name(), quotedName, nameFileHead.error()));
        return;
    }
    const std::span<const std::uint8_t> start = nameFileHead.bytes();
    const std::string_view held(reinterpret_cast<const char *>(start.data()), start.size());
    if (held != name)
        Report(Severity::Warning, path, 0, QStringLiteral("name"),
               QStringLiteral("the %1 name file %2 holds %3%4, not the name %5")
                   .arg(kind.name(), quotedName, QuotedAnsi(held),
                        nameFileHead.fileSize() > static_cast<qint64>(held.size()) ? QStringLiteral("...") : QString(),
                        QuotedAnsi(name)));
}

void Checker::PrintFindings()
{
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return a.offset < b.offset; });
    for (const Finding &finding : findings) {
        if (json) {
            jsonOut.Entry();
            jsonOut.BeginObject();
            jsonOut.Member("field");
            jsonOut.Text(finding.field);
            jsonOut.Member("file");
            jsonOut.Text(finding.path);
            jsonOut.Member("message");
            jsonOut.Text(finding.message);
            jsonOut.Member("offset");
            jsonOut.Number(static_cast<long long>(finding.offset));
            jsonOut.Member("severity");
            jsonOut.Text(finding.severityText());
            jsonOut.End();
        } else {
            if (finding.path != printedPath) {
                printedPath = finding.path;
                printablePath = PrintablePath(finding.path).toStdString();
            }
            out += printablePath;
            out += ':';
            AppendNumber(out, static_cast<long long>(finding.offset));
            out += ": ";
            AppendUtf8(out, finding.severityText());
            out += ": ";
            if (!finding.field.isEmpty()) {
                AppendUtf8(out, finding.field);
                out += ": ";
            }
            AppendUtf8(out, finding.message);
            out += '\n';
        }
    }
    findings.clear();
    PrintBytes(out);
    out.clear();
}

void Checker::Finish()
{
    if (json) {
        jsonOut.End();
        for (const auto &[key, count] : {std::pair{"errors", errors}, {"files", files}, {"warnings", warnings}}) {
            jsonOut.Member(key);
            jsonOut.Number(count);
        }
        jsonOut.End();
    } else {
        AppendUtf8(out, QStringLiteral("%1 checked: %2, %3\n")
                            .arg(Counted(files, "file", "files"), Counted(errors, "error", "errors"),
                                 Counted(warnings, "warning", "warnings")));
    }
    PrintBytes(out);
    out.clear();
}

} // namespace

int CheckRecords(const QStringList &paths, bool json)
{
    Checker checker(json);
    for (const QString &path : paths)
        checker.CheckPath(path);
    checker.Finish();
    return checker.status();
}
