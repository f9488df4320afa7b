#include "tools/record_views.h"

#include "common/ansi_text.h"

#include <algorithm>

using namespace vellgard;

std::string_view StoredText(const FieldEntry &field, std::span<const std::uint8_t> bytes)
{
    if (field.offset >= bytes.size())
        return {};
    const auto stored = bytes.subspan(field.offset, std::min<std::size_t>(field.width, bytes.size() - field.offset));
    const auto end = std::find(stored.begin(), stored.end(), 0);
    return {reinterpret_cast<const char *>(stored.data()), static_cast<std::size_t>(end - stored.begin())};
}

const FieldEntry *FieldAt(const FieldLog &layout, std::size_t offset)
{
    const auto field = std::find_if(layout.begin(), layout.end(), [&](const FieldEntry &entry) {
        return offset >= entry.offset && offset < entry.offset + static_cast<std::size_t>(entry.width);
    });
    return field == layout.end() ? nullptr : &*field;
}

const FieldEntry *FieldNamed(const FieldLog &layout, std::string_view name)
{
    const auto field = std::find_if(layout.begin(), layout.end(),
                                    [&](const FieldEntry &entry) { return entry.path.name == name; });
    return field == layout.end() ? nullptr : &*field;
}

std::optional<QString> StoredRecordName(const FieldLog &layout, std::span<const std::uint8_t> bytes)
{
    const auto field = std::find_if(layout.begin(), layout.end(),
                                    [](const FieldEntry &entry) { return entry.shape == FieldShape::RecordName; });
    if (field == layout.end())
        return std::nullopt;
    return FromAnsi(StoredText(*field, bytes));
}
