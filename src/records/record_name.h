#pragma once

#include "records/field_io.h"

namespace vellgard {

// The short name a record carries: the base file name of the path without its
// last four characters (the dot and a three-letter extension). Both '/' and
// '\\' separate folders. The view lies inside the path.
std::string_view RecordNameIn(std::string_view path);
ByteText RecordNameOf(std::string_view path);

// The record a picked file names: its base file name, without the dot and
// the extension (without a dot) when it ends in them, whatever their case.
std::string_view LinkedRecordNameIn(std::string_view path, std::string_view extension);

} // namespace vellgard
