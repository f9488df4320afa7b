/*
 * Names a field for messages, and checks whether a logged Byte or Word field holds a number
 * outside its control's range.
 */
#include "records/field_layout.h"

namespace vellgard {

std::string FieldPathText(const FieldPath &path)
{
    std::string text(path.name);
    // {"levels", 2, "xp"} gives "levels[2].xp", while a whole field shows only its name.
    if (path.index != FieldPath::kWhole)
        text += '[' + std::to_string(path.index) + ']';
    if (!path.member.empty())
        text.append(".").append(path.member);
    return text;
}

bool IsOutsideItsRange(const FieldEntry &field)
{
    return (field.shape == FieldShape::Byte || field.shape == FieldShape::Word) &&
           (field.number < field.range.minimum || field.number > field.range.maximum);
}

} // namespace vellgard
