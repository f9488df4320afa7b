#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <sys/types.h>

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

// A file as the system knows it, whatever names lead to it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const FileIdentity &) const = default;
};

// The identity as a key: "device:inode".
QByteArray KeyOf(const FileIdentity &identity);

// The file the path leads to, links followed; nothing where there is none.
std::optional<FileIdentity> IdentityOf(const QString &path);

// Where a save to a path would put its bytes, found as the save finds it.
struct SavePlace {
    WriteResult problem; // why no save can go there; then nothing else is known
    // The path of the file the bytes would go to, with every link resolved:
    // its folder's real path and its name. Where folders are still to be
    // made, the real path of the nearest one there and the names below it.
    QByteArray resolvedPath;
    std::optional<FileIdentity> existing; // the file there now, if any
};

// Saves to a path where nothing is yet, to a regular file, or through links
// to a regular file; anything else there (a folder, a device, a named pipe,
// a socket, a link to one of these or to nothing) is refused and left alone.
// The bytes go to a new file beside the one they replace, which takes its
// place only once every byte is on the disk, so a failure leaves the old file
// intact. A link stays a link: the file it leads to is replaced. The new file
// keeps the owner, group and permission bits of the old one wherever the
// saving user may set them. A file with other hard links is replaced under
// this name only; its other names keep the old bytes. Every path goes to
// the system as the bytes NativePath gives.
// The one exception: an existing file in a folder where no new file can be
// made is written in place (under all its names), and a failure midway may
// leave it part written.
WriteResult WriteFileSafely(const QString &path, QByteArrayView bytes);

// The files of one save (a site and its name file): each is written beside
// its place first, and they are put in place only once every one of them is
// complete, so that a failure before that leaves all of them as they were.
// They are put in place from the last to the first, so that the first (the
// record file) is the last to change.
WriteResult WriteFilesSafely(std::span<const FileContents> files);

class PendingFile;
class SaveFolders;

// A save of many files as one, by the rules of WriteFileSafely: the files
// of each record are found, checked and written beside their places as they
// are added, and commit() puts them all in place. Until then, giving up (or
// destroying the save) leaves every file as it was and removes what was
// written and the folders made for it. Only a failure while the files are
// put in place leaves some with their new bytes and others with their old
// ones; isPlaced() then tells which.
// The save holds one descriptor per folder it writes in and none per file,
// and keeps no file's bytes but those of a file to be written in place.
class StagedSave {
public:
    enum class Folders {
        MustExist, // a file in a folder that is not there is refused
        AreMade,   // the folders a new file needs are made
    };
    enum class Writing {
        Staged, // each file is written beside its place as it is added
        Never,  // a dry run: each file is found and checked only
    };

    explicit StagedSave(Folders folders = Folders::MustExist, Writing writing = Writing::Staged);
    ~StagedSave();
    StagedSave(const StagedSave &) = delete;
    StagedSave &operator=(const StagedSave &) = delete;

    // Where a save to the path would write; nothing is written or kept.
    SavePlace placeOf(const QString &path);
    // Adds the files of one record (see WriteFilesSafely): refuses what can
    // be known before writing (anything but a regular file or nothing at
    // the path, a file or folder this user may not change or that is marked
    // immutable or append-only, a file where a folder is needed, a file
    // another one added already leads to), then writes each beside its
    // place, every byte on the disk. A failure to write gives up.
    WriteResult add(std::span<const FileContents> files);
    // Puts the files in place, record by record in the order added, and
    // then writes those that are written in place.
    WriteResult commit();
    // Removes all that was written beside the files and the folders made
    // for it; files added after that are only checked.
    void giveUp();

    std::size_t fileCount() const { return files.size(); }
    const QString &pathOf(std::size_t file) const;
    // Whether commit() gave the file its new bytes.
    bool isPlaced(std::size_t file) const;
    // Whether the file is written in place, so that a failure may leave it
    // part written.
    bool writesInPlace(std::size_t file) const;

private:
    std::unique_ptr<SaveFolders> folders;
    std::vector<std::unique_ptr<PendingFile>> files;
    std::vector<std::size_t> recordStarts; // the index of each record's first file
    QHash<QByteArray, std::size_t> places; // the file at each place a file goes to
    Folders folderRule;
    Writing writing;
    bool committed = false;
};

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
    std::unique_ptr<SaveFolders> folders;
    std::unique_ptr<PendingFile> file;
    WriteResult state;
};

// Makes the folder and those above it that are missing, by the bytes of
// its path; false, with errno set, when one cannot be made.
bool MakeFolders(const QString &path);
