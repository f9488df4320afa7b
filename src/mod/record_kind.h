#pragma once

#include "common/record_file.h"
#include "formats/record_formats.h"
#include "records/field_layout.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <utility>
#include <vector>

// The record a file's bytes load as: its fields, and where a short file
// stopped the load.
struct LoadedRecord {
    vellgard::FieldLog fields;
    std::optional<std::size_t> stoppedAt;
};

// What opening the bytes in the editor and saving them again writes. When
// that changes the bytes, the fields as loaded and as saved, to tell which
// (record_check.h says why). Of the record saved, the fields that need a
// look beyond its bytes: its links, and numbers it keeps outside their
// control's range (a hero's level table keeps what it read until the level
// is set again).
struct ReplayedSave {
    vellgard::ByteBuffer bytes;
    std::optional<std::size_t> stoppedAt;
    vellgard::FieldLog heldFields;
    vellgard::FieldLog savedFields;
    vellgard::FieldLog notable;
};

// A record with the values of JSON fields set on it: its bytes and fields
// before and after, or the fields refused, each as "field: why". Before is
// the record the held bytes load as; for a new record there is none.
struct FieldsSet {
    QStringList refusals;
    vellgard::ByteBuffer before;
    vellgard::FieldLog beforeFields;
    vellgard::ByteBuffer after;
    vellgard::FieldLog afterFields;
};

// One kind of record file at run time: its row of the table of kinds
// (kRecordFormats) as the editor, the toolkit and the mod browser use it,
// with what every command does to a record's bytes through the kind's
// codec, the page's view of a record and the kind's field layout.
class RecordKind {
public:
    // layout: the fields of a new record of the kind.
    template <typename Format>
    RecordKind(std::size_t index, const Format &format, vellgard::FieldLog layout)
        : kindIndex(index), kindName(QString::fromLatin1(format.name)),
          kindTableName(QString::fromLatin1(format.tableName)), kindCaption(format.caption),
          settingKey(format.lastFileKey), type(*format.fileType), size(format.size), nameFile(format.nameFile),
          newFields(std::move(layout))
    {
    }
    virtual ~RecordKind() = default;

    std::size_t index() const { return kindIndex; }            // its place in the table of kinds
    const QString &name() const { return kindName; }           // "army", as JSON names the kind
    const QString &tableName() const { return kindTableName; } // "armies", as export names the kind's table
    // "Army", as the window names the kind, untranslated (context "RecordKind").
    const char *caption() const { return kindCaption; }
    const char *lastFileKey() const { return settingKey; } // "LastArmy", the editor's setting
    const RecordFileType &fileType() const { return type; }
    std::size_t fileSize() const { return size; }
    // Every field of the kind at its place, with the values of a new record.
    const vellgard::FieldLog &layout() const { return newFields; }
    // The name file beside a record file; nothing when the kind writes none.
    std::optional<QString> NameFileOf(const QString &recordPath) const;
    // Why a record file at the path cannot have its name file; empty when
    // it can, or when the kind writes none.
    QString NameFileProblem(const QString &recordPath) const;

    // Decode, bring within the page's ranges, encode with the record name.
    virtual ReplayedSave ReplaySave(std::span<const std::uint8_t> bytes, std::string_view recordName) const = 0;
    virtual LoadedRecord Load(std::span<const std::uint8_t> bytes) const = 0;
    // The record the bytes load as, its record name fields holding the names
    // the bytes hold (the editor never reads them back).
    LoadedRecord LoadAsHeld(std::span<const std::uint8_t> bytes) const;
    // Sets the fields the JSON gives on the record the held bytes load as,
    // or on a new record when there are none; the others keep their values.
    // Refused is a value of the wrong type, outside its range or beyond what
    // its bytes hold (json_fields.h).
    virtual FieldsSet SetFields(std::optional<std::span<const std::uint8_t>> held, const QJsonObject &fields,
                                std::string_view recordName) const = 0;

private:
    std::size_t kindIndex;
    QString kindName;
    QString kindTableName;
    const char *kindCaption;
    const char *settingKey;
    const RecordFileType &type;
    std::size_t size;
    std::optional<RecordNameFile> nameFile;
    vellgard::FieldLog newFields;
};

// The kinds in the order of the table of kinds, the editor's pages.
const std::vector<const RecordKind *> &RecordKinds();
// The kind whose extension the path or extension has, case ignored.
const RecordKind *KindOfPath(const QString &path);
const RecordKind *KindWithExtension(QStringView extension);
const RecordKind *KindNamed(const QString &name);
