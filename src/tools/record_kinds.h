#pragma once

#include "common/record_file.h"
#include "formats/record_formats.h"
#include "records/field_layout.h"
#include "tools/field_changes.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

// The record a file's bytes load as: its fields, and where a short file
// stopped the load.
struct LoadedRecord {
    vellgard::FieldLog fields;
    std::optional<std::size_t> stoppedAt;
};

// What opening the bytes in the editor and saving them again writes, and
// the fields whose bytes that changes, with why. Of the record saved, the
// fields that need a look beyond its bytes: its links, and numbers it keeps
// outside their control's range (a hero's level table keeps what it read
// until the level is set again).
struct ReplayedSave {
    vellgard::ByteBuffer bytes;
    std::optional<std::size_t> stoppedAt;
    std::vector<FieldChange> changes;
    vellgard::FieldLog notable;
};

// What building a record from JSON came to: the fields refused, each as
// "field: why", or what the save came to.
struct BuildOutcome {
    QStringList refusals;
    WriteResult save;

    bool written() const { return refusals.isEmpty() && save.written(); }
};

// What changing a record's fields comes to: the fields refused, each as
// "field: why", or the bytes of the record file.
struct RecordChange {
    QStringList refusals;
    vellgard::ByteBuffer bytes;
};

// The files a save of a record file's bytes writes, the record file first;
// or, when the path cannot take them, why.
struct RecordFiles {
    QString problem;
    std::vector<FileContents> files; // the bytes are views into the record's
};

// One kind of record file as the toolkit handles it: everything comes from
// the kind's codec, the page's view of a record and the kind's field layout.
class RecordKind {
public:
    RecordKind(QString name, QString tableName, const RecordFileType &fileType, std::size_t fileSize,
               std::optional<RecordNameFile> nameFile);
    virtual ~RecordKind() = default;

    const QString &name() const { return kindName; }           // "army", as JSON names the kind
    const QString &tableName() const { return kindTableName; } // "armies", as export names the kind's table
    const RecordFileType &fileType() const { return type; }
    std::size_t fileSize() const { return size; }
    // Every field of the kind at its place, with the values of a new record.
    const vellgard::FieldLog &layout() const;
    // The name file beside a record file; nothing when the kind writes none.
    std::optional<QString> NameFileOf(const QString &recordPath) const;

    // Decode, bring within the page's ranges, encode with the record name.
    virtual ReplayedSave ReplaySave(std::span<const std::uint8_t> bytes, std::string_view recordName) const = 0;
    virtual LoadedRecord Load(std::span<const std::uint8_t> bytes) const = 0;
    // Sets the fields the JSON gives on the record the held bytes load as,
    // or on a new record when there are none; the others keep their values.
    // Refused, as build refuses, is a value of the wrong type, outside its
    // range or beyond what its bytes hold, and whatever the editor's open
    // and save of the result would change (unless the held record has it
    // too: it is no fault of the change). The bytes are the held ones with
    // only the changed fields written anew, and the fields given (by their
    // places in the layout) wherever the held bytes differ from the bytes
    // their values give.
    virtual RecordChange Change(std::optional<std::span<const std::uint8_t>> held, const QJsonObject &fields,
                                std::string_view recordName, std::span<const std::size_t> given = {}) const = 0;

    // A record file's bytes and its name file, unless that holds the name
    // already, so that it keeps its time.
    RecordFiles FilesOf(const QString &path, std::span<const std::uint8_t> bytes) const;
    // Writes them through the safe save, both or neither.
    WriteResult Save(const QString &path, std::span<const std::uint8_t> bytes) const;
    // Takes a new record's fields from JSON (a missing field keeps its New
    // value) and, when none is refused, saves it to the path.
    BuildOutcome Build(const QJsonObject &fields, const QString &path) const;

protected:
    virtual vellgard::FieldLog NewFields() const = 0;

private:
    QString kindName;
    QString kindTableName;
    const RecordFileType &type;
    std::size_t size;
    std::optional<RecordNameFile> nameFile;
    mutable std::optional<vellgard::FieldLog> newFields;
};

// "path: cannot write the file: the system's reason", for a save that failed.
QString WriteFailure(const WriteResult &result);

// The kinds in the order of the editor's pages.
const std::vector<const RecordKind *> &RecordKinds();
// The kind whose extension the path or extension has, case ignored.
const RecordKind *KindOfPath(const QString &path);
const RecordKind *KindWithExtension(QStringView extension);
const RecordKind *KindNamed(const QString &name);
