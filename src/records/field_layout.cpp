#include "records/field_layout.h"

namespace vellgard {

bool IsNoLink(std::string_view text)
{
    return text.empty() || EqualIgnoringCase(text, "none");
}

bool IsOutsideItsRange(const FieldEntry &field)
{
    return (field.shape == FieldShape::Byte || field.shape == FieldShape::Word) &&
           (field.number < field.range.minimum || field.number > field.range.maximum);
}

} // namespace vellgard
