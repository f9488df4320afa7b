#pragma once

#include "records/field_io.h"

#include <optional>

namespace vellgard {

// The short name a record carries: the base file name of the path without its
// last four characters (the dot and a three-letter extension). Both '/' and
// '\\' separate folders. The view lies inside the path.
std::string_view RecordNameIn(std::string_view path);
ByteText RecordNameOf(std::string_view path);

// The record a picked file names: its base file name, without the dot and
// the extension (without a dot) when it ends in them, whatever their case.
std::string_view LinkedRecordNameIn(std::string_view path, std::string_view extension);

// Why the game's file system cannot hold a record file of this name.
enum class GameNameFault {
    EmptyRecordName,   // nothing before the extension: ".ARM"
    OnlySpaces,        // "   .ARM"
    LeadingSpace,      // " ORCS.ARM": the game's file system drops it
    ControlCharacter,  // a byte below 0x20
    ReservedCharacter, // one of < > : " \ | ? *
    DeviceName,        // CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9, before the first dot, in any case
};

// The fault of a record file's name (its Windows-1252 bytes, extension
// included, without its folder); nothing when the game can use it.
std::optional<GameNameFault> GameFileNameFault(std::string_view fileName);
// The faults any name can have, a folder's or a file's (all but those of
// its record name).
std::optional<GameNameFault> GameEntryNameFault(std::string_view name);
// The device name a file name begins with, as its fault names it.
std::string_view DeviceNameIn(std::string_view fileName);

} // namespace vellgard
