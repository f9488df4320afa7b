#pragma once

#include "common/record_file.h"
#include "records/field_layout.h"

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

// What opening the bytes in the editor and saving them again writes. Of the
// record saved, the fields that need a look beyond its bytes: its links, and
// numbers it keeps outside their control's range (a hero's level table keeps
// what it read until the level is set again).
struct ReplayedSave {
    vellgard::ByteBuffer bytes;
    std::optional<std::size_t> stoppedAt;
    vellgard::FieldLog notable;
};

// What building a record from JSON came to: the fields refused, each as
// "field: why", or what the save came to.
struct BuildOutcome {
    QStringList refusals;
    WriteResult save;

    bool written() const { return refusals.isEmpty() && save.written(); }
};

// One kind of record file as the toolkit handles it: everything comes from
// the kind's codec, the page's view of a record and the kind's field layout.
class RecordKind {
public:
    // The path of the name file a save writes beside the record file.
    using NameFileRule = QString (*)(const QString &recordPath);

    RecordKind(QString name, const RecordFileType &fileType, std::size_t fileSize, NameFileRule nameFile);
    virtual ~RecordKind() = default;

    const QString &name() const { return kindName; } // "army", as JSON names the kind
    const RecordFileType &fileType() const { return type; }
    std::size_t fileSize() const { return size; }
    // Every field of the kind at its place, with the values of a new record.
    const vellgard::FieldLog &layout() const;
    // The name file beside a record file, holding exactly the record's
    // "name" field; nothing when the kind writes none.
    std::optional<QString> NameFileOf(const QString &recordPath) const;

    // Decode, bring within the page's ranges, encode with the record name.
    virtual ReplayedSave ReplaySave(std::span<const std::uint8_t> bytes, std::string_view recordName) const = 0;
    virtual LoadedRecord Load(std::span<const std::uint8_t> bytes) const = 0;
    // The fields of the record that ReplaySave writes.
    virtual vellgard::FieldLog SavedFields(std::span<const std::uint8_t> bytes,
                                           std::string_view recordName) const = 0;
    // Takes the record's fields from JSON (a missing field keeps its New
    // value) and, when none is refused, writes it to the path through the
    // kind's own save.
    virtual BuildOutcome Build(const QJsonObject &fields, const QString &path) const = 0;

protected:
    virtual vellgard::FieldLog NewFields() const = 0;

private:
    QString kindName;
    const RecordFileType &type;
    std::size_t size;
    NameFileRule nameFile;
    mutable std::optional<vellgard::FieldLog> newFields;
};

// The kinds in the order of the editor's pages.
const std::vector<const RecordKind *> &RecordKinds();
// The kind whose extension the path or extension has, case ignored.
const RecordKind *KindOfPath(const QString &path);
const RecordKind *KindWithExtension(QStringView extension);
const RecordKind *KindNamed(const QString &name);
// "army, hero, ..." and ".ARM, .HER, ..." for messages.
QString KindNames();
QString KindExtensions();
