/*
 * Holds the item texts of the fixed choice lists in stored order, so an item's index is its
 * position in its array. Also holds the ASCII lower-casing and the mapping between gender texts
 * and bytes.
 */
#include "records/choice_lists.h"

#include <algorithm>

namespace vellgard {

const std::array<std::string_view, 11> RaceList = {
    "None", "Demon", "Dragon", "Dwarf", "Elf", "Gnoll", "Human", "Machine", "Monster", "Orc", "Undead",
};
const std::array<std::string_view, 8> MoveBonusTerrainList = {
    "None", "Desert", "Dungeon", "Fly", "Forest", "Hills", "Ice", "Marsh",
};
const std::array<std::string_view, 7> CombatTerrainList = {
    "None", "City", "Field", "Hills", "Ice", "Marsh", "Woods",
};
const std::array<std::string_view, 11> SoundList = {
    "None", "Walk", "March", "Stomp", "Gallop", "Sail", "Flap", "Pad", "Wagon", "Soar", "Fire",
};
// Index 4 here is "South", which matches kSouthFacing.
const std::array<std::string_view, 8> FacingList = {
    "North", "Northeast", "East", "Southeast", "South", "Southwest", "West", "Northwest",
};
const std::array<std::string_view, 2> GenderList = {"Male", "Female"};

ByteText LowerCased(std::string_view text)
{
    ByteText lowered(text);
    // Applies LowerCasedChar to each byte, so only A to Z change; every other byte, including
    // those above 0x7F, is kept as it is.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), LowerCasedChar);
    return lowered;
}

int GenderByteOf(std::string_view genderText)
{
    // The comparison is case-sensitive, so "male" gives 1.
    return genderText == "Male" ? 0 : 1;
}

std::string_view GenderTextOf(int storedByte)
{
    // Any nonzero byte reads as "Female", so a stored byte of 7 shows as "Female".
    return GenderList[storedByte == 0 ? 0 : 1];
}

} // namespace vellgard
