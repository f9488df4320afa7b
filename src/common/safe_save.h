#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <span>

// What a save came to: every file written, or the file that could not be
// written and why, in the system's words where the system gave the reason.
struct WriteResult {
    QString failedPath; // empty when every file was written
    QString reason;

    bool written() const { return failedPath.isEmpty(); }
};

// One file of a save with the bytes it is to hold.
struct FileContents {
    QString path;
    QByteArrayView bytes;
};

// Saves to a path where nothing is yet, to a regular file, or through links
// to a regular file; anything else there (a folder, a device, a named pipe,
// a socket, a link to one of these or to nothing) is refused and left alone.
// The bytes go to a new file beside the one they replace, which takes its
// place only once every byte is on the disk, so a failure leaves the old file
// intact. A link stays a link: the file it leads to is replaced. The new file
// keeps the owner, group and permission bits of the old one wherever the
// saving user may set them. A file with other hard links is replaced under
// this name only; its other names keep the old bytes.
// The one exception: an existing file in a folder where no new file can be
// made is written in place (under all its names), and a failure midway may
// leave it part written.
WriteResult WriteFileSafely(const QString &path, QByteArrayView bytes);

// The files of one save: each is written beside its place first, and they
// are put in place only once every one of them is complete, so that a
// failure before that leaves all of them as they were.
WriteResult WriteFilesSafely(std::span<const FileContents> files);

class PendingFile;

// A save whose bytes come in pieces, such as a table written row by row:
// the rules of WriteFileSafely, with the file put in place by commit() only.
// Destroyed before then, it leaves the old file as it was.
class StreamedSave {
public:
    explicit StreamedSave(const QString &path);
    ~StreamedSave();

    // False once anything went wrong; commit() then tells what.
    bool append(QByteArrayView bytes);
    WriteResult commit();

private:
    std::unique_ptr<PendingFile> file;
    WriteResult state;
};
