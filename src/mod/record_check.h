#pragma once

#include "common/record_name_rule.h"
#include "mod/field_changes.h"
#include "mod/file_head.h"
#include "mod/folder_walk.h"
#include "mod/record_kind.h"
#include "mod/record_links.h"

#include <QString>

#include <optional>
#include <vector>

enum class Severity { Warning, Error };

// "warning", "error", as check prints them.
QString SeverityText(Severity severity);

// One finding, in check's words: check prints it as
// "path:offset: severity: field: message", the field left out when empty.
struct Finding {
    std::size_t offset;
    Severity severity;
    QString field; // "strength", "levels[2].powerText"; empty for the file as a whole
    QString message;

    bool operator==(const Finding &) const = default;
};

// The fields whose held bytes the replayed save changes, and why.
std::vector<FieldChange> SaveChanges(std::span<const std::uint8_t> held, const ReplayedSave &save);

// A record file read into its head, replayed: what the editor's open and
// save of its bytes writes under the record name the file's name gives.
struct ReplayedFile {
    const QString &path;
    const RecordKind &kind;
    const FileHead &head;
    RecordNameVerdict verdict; // no name when the editor refuses the file's name
    ReplayedSave save;
    std::vector<FieldChange> changes;
};

ReplayedFile ReplayFile(const QString &path, const RecordKind &kind, const FileHead &head);

// Everything check finds in a replayed record file, in the order of the
// offsets: what opening and saving it would change, a file shorter or
// longer than its record, a file name the editor refuses or the game's file
// system cannot hold, numbers kept outside their control's range, link
// texts the game ignores, links to missing records (links: the record's,
// LinksOf its saved fields) and a site's name file. Name files are read
// into nameFileHead.
std::vector<Finding> FindingsOf(const ReplayedFile &file, const std::vector<RecordLink> &links,
                                FolderFiles &folderFiles, FileHead &nameFileHead);

// A file's length against its record's, as check reports it: where, the
// field there (empty for none), whether the editor's load stops there, and
// what the length comes to. Nothing when the file has the record's length.
struct LengthFinding {
    std::size_t offset;
    QString field;
    bool stopsTheLoad;
    QString message;
};
std::optional<LengthFinding> LengthFindingOf(const RecordKind &kind, qint64 fileSize,
                                             std::optional<std::size_t> stoppedAt);
