#pragma once

// The mod engine's face: what it knows of every record file under a
// folder, as check and links report it. The mod browser shows it row by
// row; check and links print it.

#include "mod/file_head.h"
#include "mod/folder_walk.h"
#include "mod/record_check.h"
#include "mod/record_links.h"

#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

// What the engine knows of one entry the walk visits (a record file, a
// special file, an unreadable folder) or of one path given.
struct ScannedRecord {
    QString path;                    // as the walk gives it: the folder, '/', the path inside it; names as bytes
    std::optional<std::size_t> kind; // its index in the table of kinds; none for anything but a record file
    bool read = false;               // whether its bytes were read; when not, its one finding says why
    QString name;                    // the record's name (its first text field); empty where there is none
    std::vector<Finding> findings;   // exactly check's findings for this path, in check's order
    std::vector<RecordLink> links;   // what it uses, as links prints its outgoing lines, in layout order

    bool operator==(const ScannedRecord &) const = default;
};

// Scans entry after entry. It lists each folder once, for the links and
// name files of all the records it scans: a scanner that outlives a change
// to the folders sees their files as they were.
class RecordScanner {
public:
    // Walks the folder as check walks it (recursive, the kinds' extensions
    // in any case, names by their bytes, links to folders not followed) and
    // scans each entry; visit is called for each, on the calling thread. The
    // walk ends early once stop, if given, is set (looked at between entries).
    void ScanFolder(const QString &folder, const std::function<void(ScannedRecord &&)> &visit,
                    const std::atomic<bool> *stop = nullptr);
    // One path as check takes a path it is given that is not a folder it can
    // read: a record file (links followed), a folder it cannot read, or a
    // finding: "no such file or folder", "not a record file: ...". A folder
    // it can read gives a row with nothing in it.
    ScannedRecord Scan(const QString &path);

private:
    ScannedRecord ScanEntry(const PathEntry &entry);

    FileHead head;
    FileHead nameFileHead;
    FolderFiles folderFiles;
};

// The walk of a folder with a scanner of its own, so that the folder is
// seen as it is now; it may run on any thread.
void ScanFolder(const QString &folder, const std::function<void(ScannedRecord &&)> &visit,
                const std::atomic<bool> *stop = nullptr);
