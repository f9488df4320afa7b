#pragma once

#include "records/field_io.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace vellgard {

using ChoiceList = std::span<const std::string_view>;

extern const std::array<std::string_view, 11> RaceList;
extern const std::array<std::string_view, 8> MoveBonusTerrainList;
extern const std::array<std::string_view, 7> CombatTerrainList;
extern const std::array<std::string_view, 11> SoundList;
extern const std::array<std::string_view, 8> FacingList;
extern const std::array<std::string_view, 2> GenderList;

// A list with nothing chosen, as after an item index beyond the list.
constexpr int kNoSelection = -1;
constexpr int kSouthFacing = 4;
constexpr int kMale = 0;
constexpr int kFemale = 1;

// Lower case by the plain ASCII rule; every item text is ASCII, so for the
// comparisons below this agrees with any locale's rule.
constexpr char LowerCasedChar(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
ByteText LowerCased(std::string_view text);
inline bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && LowerCasedChar(a[i]) != LowerCasedChar(b[i]))
            return false;
    }
    return true;
}

// The select-by-text rule: the first item equal to the text, case ignored,
// becomes the selection. When none is equal the selection stays as it was.
inline bool SelectByText(ChoiceList items, std::string_view text, int &selection)
{
    if (text.empty())
        return false;
    const auto item = std::find_if(items.begin(), items.end(),
                                   [&](std::string_view candidate) { return EqualIgnoringCase(candidate, text); });
    if (item == items.end())
        return false;
    selection = static_cast<int>(item - items.begin());
    return true;
}

// How the lower-case item text encoding writes "None".
enum class NoneStoredAs { Text, Zeros };

inline void WriteItemText(RecordWriter &out, ChoiceList items, int selection, int width, NoneStoredAs none)
{
    const bool chosen = selection >= 0 && selection < static_cast<int>(items.size());
    const std::string_view text = chosen ? items[static_cast<std::size_t>(selection)] : std::string_view();
    // Every list spells its entry for nothing "None".
    if (none == NoneStoredAs::Zeros && text == "None")
        out.WriteZeros(width);
    else
        out.WritePaddedText(text, width, LowerCasedChar);
}
// The selected index as a byte; no selection is written as 255.
inline void WriteItemIndex(RecordWriter &out, int selection)
{
    out.WriteByte(selection == kNoSelection ? 255 : selection);
}
// The stored index, or no selection when it lies beyond the list.
inline int ItemIndexOf(ChoiceList items, int storedByte)
{
    return storedByte >= 0 && storedByte < static_cast<int>(items.size()) ? storedByte : kNoSelection;
}

// 0 for exactly "Male" (case counts), 1 for any other text.
int GenderByteOf(std::string_view genderText);
std::string_view GenderTextOf(int storedByte);

} // namespace vellgard
