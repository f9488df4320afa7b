/*
 * Derives record names from file paths and finds why the game's file system could not hold a
 * record file's name. Each name is cut from the base name that BaseNameIn finds, as a view into
 * the given path. The fault checks run in a fixed order and report only the first fault they meet.
 */
#include "records/record_name.h"

#include "records/choice_lists.h"

namespace vellgard {

namespace {

// A trailing separator stays in the base name: for "A/B/" the search covers "A/B", finds the slash
// at 1, and gives "B/".
std::string_view BaseNameIn(std::string_view path)
{
    // The last character is never taken as the separator.
    const std::string_view searched = path.substr(0, path.empty() ? 0 : path.size() - 1);
    const auto separator = searched.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// The names the game's file system keeps for its devices, whatever follows
// them after a dot.
constexpr std::string_view kDeviceNames[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4",
                                             "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3",
                                             "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

} // namespace

std::string_view RecordNameIn(std::string_view path)
{
    const std::string_view base = BaseNameIn(path);
    // No dot is looked for: four characters or fewer leave an empty view, as ".ARM" does, while
    // "maps\ORCS.SIT" gives "ORCS".
    if (base.size() <= 4)
        return base.substr(0, 0);
    return base.substr(0, base.size() - 4);
}

ByteText RecordNameOf(std::string_view path)
{
    return ByteText(RecordNameIn(path));
}

std::string_view LinkedRecordNameIn(std::string_view path, std::string_view extension)
{
    const std::string_view base = BaseNameIn(path);
    const std::size_t suffixSize = extension.size() + 1;
    // For "orcs.arm" with "ARM", suffixSize is 4, base[4] is '.', and the case-blind match holds,
    // so the result is "orcs"; "orcs" alone comes back whole.
    if (base.size() < suffixSize || base[base.size() - suffixSize] != '.' ||
        !EqualIgnoringCase(base.substr(base.size() - extension.size()), extension))
        return base;
    return base.substr(0, base.size() - suffixSize);
}

std::string_view DeviceNameIn(std::string_view fileName)
{
    // The file system drops the spaces before the dot: "CON .ARM" is CON.
    std::string_view stem = fileName.substr(0, fileName.find('.'));
    // A stem of only spaces becomes empty here, because npos + 1 wraps to 0, and an empty stem
    // matches no device.
    stem = stem.substr(0, stem.find_last_not_of(' ') + 1);
    const auto device = std::find_if(std::begin(kDeviceNames), std::end(kDeviceNames),
                                     [&](std::string_view name) { return EqualIgnoringCase(name, stem); });
    return device == std::end(kDeviceNames) ? std::string_view() : stem;
}

std::optional<GameNameFault> GameFileNameFault(std::string_view fileName)
{
    const std::string_view recordName = RecordNameIn(fileName);
    if (recordName.empty())
        return GameNameFault::EmptyRecordName;
    // This runs before the leading-space test, so "   .ARM" reports OnlySpaces rather than
    // LeadingSpace.
    if (recordName.find_first_not_of(' ') == std::string_view::npos)
        return GameNameFault::OnlySpaces;
    return GameEntryNameFault(fileName);
}

std::optional<GameNameFault> GameEntryNameFault(std::string_view name)
{
    if (!name.empty() && name.front() == ' ')
        return GameNameFault::LeadingSpace;
    // The cast keeps bytes of 0x80 and above, which a signed char holds as negative, from counting
    // as control bytes.
    if (std::any_of(name.begin(), name.end(),
                    [](char byte) { return static_cast<unsigned char>(byte) < 0x20; }))
        return GameNameFault::ControlCharacter;
    if (name.find_first_of("<>:\"\\|?*") != std::string_view::npos)
        return GameNameFault::ReservedCharacter;
    if (!DeviceNameIn(name).empty())
        return GameNameFault::DeviceName;
    return std::nullopt;
}

} // namespace vellgard
