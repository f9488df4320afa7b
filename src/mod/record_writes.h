#pragma once

#include "common/safe_save.h"
#include "records/field_io.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

class RecordKind;

// The files a save of a record file's bytes writes, the record file first;
// or, when the path cannot take them, why. A name file that holds the name
// already is left out, so that it keeps its time.
struct RecordFiles {
    QString problem;
    std::vector<FileContents> files; // the bytes are views into the record's
};
RecordFiles FilesOf(const RecordKind &kind, const QString &path, std::span<const std::uint8_t> bytes);

// Writes a record file's bytes and its name file through the safe save,
// both or neither.
WriteResult SaveRecordFiles(const RecordKind &kind, const QString &path, std::span<const std::uint8_t> bytes);

// "path: cannot write the file: the system's reason", for a save that failed.
QString WriteFailure(const WriteResult &result);

// The record files one command changes (import's rows, set's files), saved
// as one StagedSave: each record is written beside its place as its row is
// taken, so that only the records' names are kept, and nothing is put in
// place until every row is taken.
//
// A row's file is known by the file itself, whatever name leads to it: two
// rows that reach one file (through a link, a hard link or a linked folder)
// must leave it with the same bytes, or the later one is refused. Where the
// writes are kept inside a folder, a row that would write outside it, links
// resolved, is refused.
class RecordWrites {
public:
    enum class Staging {
        AsTaken, // each record is written beside its place as it is taken
        None,    // a dry run: the records are only checked
    };

    // Folders::AreMade makes the folders of new records; a folder given
    // keeps every file written inside it.
    RecordWrites(Staging staging, StagedSave::Folders folders, const std::optional<QString> &inside = std::nullopt);

    // Takes the row that gives the record file at the path its new bytes,
    // or that leaves it as it is (no bytes); "what" lists the fields it
    // changes, and "row" says where it is, for the messages of later rows.
    // The refusals, each naming the file it is about; none when taken.
    QStringList Take(const RecordKind &kind, const QString &path, const std::optional<vellgard::ByteBuffer> &bytes,
                     const QString &what, const QString &row);
    // A row was refused elsewhere: what was staged is removed, and nothing
    // more is.
    void GiveUp();

    int changed() const { return static_cast<int>(records.size()); }
    int unchanged() const { return unchangedRows; }

    // How a record taken fared in the save.
    struct WrittenRecord {
        QString path;
        QString what;
        QStringList placed;       // its files put in place
        bool complete;            // all of them
        bool partWritten = false; // one was written in place and may be part written
    };
    struct Outcome {
        WriteResult result; // of putting the files in place
        std::vector<WrittenRecord> records;
        int written = 0;
        int notWritten = 0;
    };
    // Saves every record taken.
    Outcome Write();

private:
    struct Claim {
        QString path;
        QString row;
        QByteArray digest; // of the bytes the row gives the file; empty when it leaves it as it is
    };
    struct Record {
        QString path;
        QString what;
        std::size_t firstFile;
        std::size_t fileCount;
    };

    bool IsInside(const QByteArray &resolvedPath) const;

    StagedSave save;
    std::optional<QByteArray> insidePath; // resolved; empty when it cannot be
    QString insideName;
    QHash<QByteArray, Claim> claims; // by the file itself
    std::vector<Record> records;
    int unchangedRows = 0;
};
