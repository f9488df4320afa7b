/*
 * Holds the table of assigned power codes with their canonical and display names, and the list of
 * display names that a power control offers. Lookups by code go through a 256-slot index built
 * from the table on first use, so every byte value finds its entry or none. Any int outside 0 to
 * 255 also finds none. Names map back to codes by a case-ignoring linear search over the canonical
 * names. A code with no entry reads as 0, "none" or "None".
 */
#include "records/powers.h"

#include "records/choice_lists.h"

#include <algorithm>

namespace vellgard {

const std::array<PowerEntry, 56> PowerTable = {{
    {1, "leadership", "Leadership"},
    {2, "chaos", "Chaos"},
    {3, "morale", "Morale"},
    {4, "fear", "Fear"},
    {5, "siege", "Siege"},
    {6, "fortify", "Fortify"},
    {7, "movement", "Movement"},
    {8, "strength", "Strength"},
    {9, "move bonus", "Move Bonus"},
    {10, "gold", "Gold"},
    {11, "gold per city", "Gold per City"},
    {12, "engineer", "Engineer"},
    {13, "flight", "Flight"},
    {14, "hits", "Hits"},
    {15, "speed", "Speed"},
    {16, "invisibility", "Invisibility"},
    {17, "group movement", "Group Movement"},
    {18, "group hits", "Group Hits"},
    {19, "port", "Port"},
    {20, "spell", "Spell"},
    {21, "production", "Production"},
    {22, "summon army", "Summon Army"},
    {23, "view", "View"},
    {24, "group view", "Group View"},
    {25, "bless", "Bless"},
    {26, "poison", "Poison"},
    {27, "disease", "Disease"},
    {28, "assassin", "Assassin"},
    {29, "reveal map", "Reveal Map"},
    {30, "missiles", "Missiles"},
    {31, "medals", "Medals"},
    {32, "trample", "Trample"},
    {33, "curse", "Curse"},
    {35, "teleport", "Teleport"},
    {36, "summon item", "Summon Item"},
    {37, "banding", "Banding"},
    {38, "acid", "Acid"},
    {39, "lightning", "Lightning"},
    {40, "paralysis", "Paralysis"},
    {41, "warding", "Warding"},
    {42, "group acid", "Group Acid"},
    {43, "group lightning", "Group Lightning"},
    {44, "dragonslayer", "Dragonslayer"},
    {45, "demonslayer", "Demonslayer"},
    {46, "deathslayer", "Deathslayer"},
    {47, "humanslayer", "Humanslayer"},
    {48, "elfslayer", "Elfslayer"},
    {49, "dwarfslayer", "Dwarfslayer"},
    {50, "orcslayer", "Orcslayer"},
    {51, "gnollslayer", "Gnollslayer"},
    {52, "group warding", "Group Warding"},
    {53, "necromancy", "Necromancy"},
    {54, "life drain", "Life Drain"},
    {55, "renown", "Renown"},
    {56, "mana drain", "Mana Drain"},
    {57, "questing", "Questing"},
}};

// Position 0 is "None" and the rest are sorted by display name, so a list position is not the
// code: "Acid" is at position 1 but has code 38.
const std::array<std::string_view, 57> PowerChoiceList = {
    "None",       "Acid",          "Assassin",    "Banding",     "Bless",           "Chaos",
    "Curse",      "Deathslayer",   "Demonslayer", "Disease",     "Dragonslayer",    "Dwarfslayer",
    "Elfslayer",  "Engineer",      "Fear",        "Flight",      "Fortify",         "Gnollslayer",
    "Gold",       "Gold per City", "Group Acid",  "Group Hits",  "Group Lightning", "Group Movement",
    "Group View", "Group Warding", "Hits",        "Humanslayer", "Invisibility",    "Leadership",
    "Life Drain", "Lightning",     "Mana Drain",  "Medals",      "Missiles",        "Morale",
    "Move Bonus", "Movement",      "Necromancy",  "Orcslayer",   "Paralysis",       "Poison",
    "Port",       "Production",    "Questing",    "Renown",      "Reveal Map",      "Siege",
    "Speed",      "Spell",         "Strength",    "Summon Army", "Summon Item",     "Teleport",
    "Trample",    "View",          "Warding",
};

namespace {

const PowerEntry *EntryOf(int code)
{
    // Every value a code byte can hold, each with its entry or none.
    static const std::array<const PowerEntry *, 256> entries = [] {
        // The array is value-initialised, so every slot the loop does not fill stays null,
        // including codes 0 and 34.
        std::array<const PowerEntry *, 256> byCode{};
        for (const PowerEntry &entry : PowerTable)
            byCode[entry.code] = &entry;
        return byCode;
    }();
    // An int outside 0 to 255, such as -1 or 300, gets no entry instead of indexing past the
    // array.
    return code >= 0 && code < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(code)] : nullptr;
}

} // namespace

PowerCode PowerCodeOf(std::string_view name)
{
    // Only canonical names are compared, with case ignored, so "Spell" also finds code 20; "none"
    // matches no entry and gives 0.
    const auto entry = std::find_if(PowerTable.begin(), PowerTable.end(), [&](const PowerEntry &power) {
        return EqualIgnoringCase(power.canonicalName, name);
    });
    return entry == PowerTable.end() ? PowerCode{0} : entry->code;
}

PowerCode ShownPowerCode(int code)
{
    // Code 34 has no entry, so it shows as 0, while code 20 stays 20.
    return EntryOf(code) ? static_cast<PowerCode>(code) : PowerCode{0};
}

std::string_view PowerNameOf(int code)
{
    const PowerEntry *entry = EntryOf(code);
    return entry ? entry->canonicalName : std::string_view("none");
}

std::string_view PowerDisplayNameOf(int code)
{
    const PowerEntry *entry = EntryOf(code);
    // PowerChoiceList[0] is "None", the same text the list shows when no power is chosen.
    return entry ? entry->displayName : PowerChoiceList[0];
}

PowerByName PowerByName::Named(std::string_view name)
{
    const PowerCode code = PowerCodeOf(name);
    // canonical is true only for the exact canonical spelling: "spell" gives {20, true} and
    // "Spell" gives {20, false}, so name() returns the same form it was given. Unknown text gives
    // code 0, which counts as canonical only when the text was exactly "none".
    return {code, name == PowerNameOf(code)};
}

} // namespace vellgard
