/*
 * Runs the check command, printing each record's findings as soon as it is scanned. A folder is
 * scanned record by record through a callback, and any other path is scanned as one file. Each
 * record goes to a CheckPrinter, which counts files, errors and warnings. The printer writes
 * either "path:offset: severity: field: message" lines with a summary, or one JSON object. The
 * constructor opens that object's findings array, and Finish closes it with the counts, so Finish
 * must run once, after the last Print.
 */
#include "tools/commands.h"

#include "mod/mod_scan.h"
#include "mod/utf8_text.h"
#include "tools/console.h"
#include "tools/json_text.h"

namespace {

// Prints each record's findings once it is scanned, so that a folder of any
// size takes the memory of one record.
class CheckPrinter {
public:
    explicit CheckPrinter(bool json);
    void Print(const ScannedRecord &record);
    // The summary, or the end of the JSON document.
    void Finish();
    // Errors outrank warnings: 3 errors and 5 warnings give 2, 0 errors and 1 warning give 1, and
    // no findings give 0.
    int status() const { return errors > 0 ? 2 : warnings > 0 ? 1 : 0; }

private:
    void PrintJson(const QString &path, const Finding &finding);
    void PrintLine(const std::string &path, const Finding &finding);

    bool json;
    // The one buffer both output forms write into; it is emptied after every Print and Finish.
    std::string out;
    // Declared after out, so out already exists when the writer is built on it.
    JsonWriter jsonOut{out};
    int files = 0;
    int errors = 0;
    int warnings = 0;
};

CheckPrinter::CheckPrinter(bool json) : json(json)
{
    if (json) {
        jsonOut.BeginObject();
        jsonOut.Member("findings");
        jsonOut.BeginArray();
    }
}

void CheckPrinter::Print(const ScannedRecord &record)
{
    // A record with no kind still has its findings printed and counted, but is not counted as a
    // file.
    if (record.kind)
        ++files;
    // The printable path is worked out once per record, and only for line output with findings;
    // JSON takes record.path as it is.
    const std::string path = json || record.findings.empty() ? std::string() : PrintablePath(record.path).toStdString();
    for (const Finding &finding : record.findings) {
        // Any severity other than Error counts as a warning.
        ++(finding.severity == Severity::Error ? errors : warnings);
        if (json)
            PrintJson(record.path, finding);
        else
            PrintLine(path, finding);
    }
    // Writing after each record keeps the buffer at one record's output; with JSON, the first
    // Print also sends the opening written by the constructor.
    PrintBytes(out);
    out.clear();
}

void CheckPrinter::PrintJson(const QString &path, const Finding &finding)
{
    jsonOut.Entry();
    jsonOut.BeginObject();
    jsonOut.Member("field");
    jsonOut.Text(finding.field);
    jsonOut.Member("file");
    jsonOut.Text(path);
    jsonOut.Member("message");
    jsonOut.Text(finding.message);
    jsonOut.Member("offset");
    jsonOut.Number(static_cast<long long>(finding.offset));
    jsonOut.Member("severity");
    jsonOut.Text(SeverityText(finding.severity));
    jsonOut.End();
}

// "path:offset: severity: field: message"
void CheckPrinter::PrintLine(const std::string &path, const Finding &finding)
{
    out += path;
    out += ':';
    AppendNumber(out, static_cast<long long>(finding.offset));
    out += ": ";
    AppendUtf8(out, SeverityText(finding.severity));
    out += ": ";
    if (!finding.field.isEmpty()) {
        AppendUtf8(out, finding.field);
        out += ": ";
    }
    AppendUtf8(out, finding.message);
    out += '\n';
}

void CheckPrinter::Finish()
{
    if (json) {
        jsonOut.End();
        // The counts follow the closed findings array inside the outer object, with keys in
        // alphabetical order as the findings' members are.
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
    CheckPrinter printer(json);
    RecordScanner scanner;
    for (const QString &path : paths) {
        // A path that is not a folder, a missing one included, goes to Scan, and whatever findings
        // that gives are printed.
        if (TypeOfPath(path) == EntryType::Folder)
            scanner.ScanFolder(path, [&printer](ScannedRecord &&record) { printer.Print(record); });
        else
            printer.Print(scanner.Scan(path));
    }
    printer.Finish();
    return printer.status();
}
