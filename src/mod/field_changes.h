#pragma once

#include "records/field_layout.h"

#include <QString>

#include <span>
#include <vector>

// A field whose bytes the editor's save would change, and why.
struct FieldChange {
    std::size_t offset; // the field's first byte that changes
    QString field;      // its path, or "reserved"
    QString message;
};

// Compares held bytes (a file's, which may be short, or a built record's)
// with the bytes the editor saves, field by field. heldFields are the fields
// as the held bytes load, savedFields those saved; both follow one layout.
// A record name that differs only in case is no change: the game's platform
// compares names case-blind.
// Why a link field holds a leftover: a record name kept under a power other
// than the one that uses it, which the game ignores. Empty for a link in use
// and for none.
QString LeftoverLink(const vellgard::FieldEntry &link);

std::vector<FieldChange> ChangedFields(std::span<const std::uint8_t> held, const vellgard::FieldLog &heldFields,
                                       std::span<const std::uint8_t> saved, const vellgard::FieldLog &savedFields);
