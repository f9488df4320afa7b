/*
 * Writes the tools' text as UTF-8 bytes through stdio, standard output for results and standard
 * error for problems. Error lines flush standard output first, so the two streams keep the order
 * they were written in when they share a terminal or file. PrintWrites turns a RecordWrites
 * outcome into such lines and into the command's exit status.
 */
#include "tools/console.h"

#include "mod/folder_walk.h"
#include "mod/utf8_text.h"

#include <cstdio>

namespace {

void Write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

} // namespace

void PrintLine(const QString &line)
{
    // Lines end in a lone LF.
    Write(stdout, line + QLatin1Char('\n'));
}

void PrintError(const QString &line)
{
    PrintErrorLine(QStringLiteral("vellgard-records: ") + line);
}

void PrintPathError(const QString &path, const QString &message)
{
    PrintError(PrintablePath(path) + QStringLiteral(": ") + message);
}

void PrintErrorLine(const QString &line)
{
    // Without this flush, buffered output printed earlier could appear after the error.
    std::fflush(stdout);
    Write(stderr, line + QLatin1Char('\n'));
}

void PrintBytes(std::string_view bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

int PrintWrites(const RecordWrites::Outcome &outcome, int unchanged)
{
    // The reason the files could not be put in place comes first, before the per-record lines.
    if (!outcome.result.written())
        PrintError(WriteFailure(outcome.result));
    for (const RecordWrites::WrittenRecord &record : outcome.records) {
        if (record.complete) {
            PrintLine(PrintablePath(record.path) + QStringLiteral(": ") + record.what);
            continue;
        }
        QStringList placed;
        for (const QString &path : record.placed)
            placed << PrintablePath(path);
        // A record not completed is told apart by partWritten, and the paths already placed follow
        // in parentheses, joined by ", ".
        const QString state = record.partWritten ? QStringLiteral("it was written in place and may be part written")
                                                 : QStringLiteral("it keeps its old record");
        PrintError(PrintablePath(record.path) + QStringLiteral(": not written, ") + state +
                   (placed.isEmpty() ? QString() : QStringLiteral(" (written: %1)").arg(placed.join(u", "))));
    }
    // For example, 3 written, 0 not written and 5 unchanged prints "3 written, 5 unchanged" and
    // gives 0; with 1 not written, the middle count appears and the status is 2.
    if (outcome.notWritten == 0) {
        PrintLine(QStringLiteral("%1 written, %2 unchanged").arg(outcome.written).arg(unchanged));
        return 0;
    }
    PrintLine(QStringLiteral("%1 written, %2 not written, %3 unchanged")
                  .arg(outcome.written)
                  .arg(outcome.notWritten)
                  .arg(unchanged));
    return 2;
}

bool IsReadableFolder(const QString &path)
{
    // Only a folder passes; a missing path, a file or a special file is reported.
    if (TypeOfPath(path) == EntryType::Folder)
        return true;
    PrintPathError(path, QStringLiteral("not a folder that can be read"));
    return false;
}
