#include "record_checks.h"
#include "records/record_name.h"

#include <string_view>

// The record name is a piece of the path's last component, four characters
// short of its end, with no folder separator in it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view path(reinterpret_cast<const char *>(data), size);
    const std::string_view name = vellgard::RecordNameIn(path);
    const auto start = static_cast<std::size_t>(name.data() - path.data());
    fuzzing::Require(start <= size && name.size() <= size - start, "the name lies inside the path");
    fuzzing::Require(name.empty() || start + name.size() + 4 == size, "the name ends four characters early");
    fuzzing::Require(name.find_first_of("/\\") == std::string_view::npos, "no separator in the name");
    fuzzing::Require(vellgard::RecordNameOf(path) == name, "both forms agree");
    return 0;
}
