#include "records/record_name.h"

#include "records/choice_lists.h"

namespace vellgard {

namespace {

std::string_view BaseNameIn(std::string_view path)
{
    // The last character is never taken as the separator.
    const std::string_view searched = path.substr(0, path.empty() ? 0 : path.size() - 1);
    const auto separator = searched.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

} // namespace

std::string_view RecordNameIn(std::string_view path)
{
    const std::string_view base = BaseNameIn(path);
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
    if (base.size() < suffixSize || base[base.size() - suffixSize] != '.' ||
        !EqualIgnoringCase(base.substr(base.size() - extension.size()), extension))
        return base;
    return base.substr(0, base.size() - suffixSize);
}

} // namespace vellgard
