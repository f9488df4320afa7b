#pragma once

#include "mod/folder_walk.h"
#include "records/field_layout.h"

#include <QString>

#include <vector>

// One reference a record makes to another record file in its folder, as
// links prints it: "field -> target", marked "(missing)" when no such file
// is there.
struct RecordLink {
    QString field;      // "powerSlots[0].summonArmy", "levels[0].powerText"
    std::size_t offset; // the field's place in the record
    QString target;     // the record file found, or the path it would have
    bool missing;

    bool operator==(const RecordLink &) const = default;
};

// The references of the record file at the path whose fields are given:
// fields that name a record under the power that uses the name (a name kept
// under another power is a leftover the game ignores), in the layout's
// order. A target is found whatever the case of its name, as the game's
// platform finds it.
std::vector<RecordLink> LinksOf(const QString &recordPath, const vellgard::FieldLog &fields, FolderFiles &folderFiles);
