#pragma once

#include "common/record_file.h"
#include "records/field_io.h"
#include "records/number_range.h"

#include <QString>

#include <array>
#include <optional>

// One power of a spell. The summon value is a number of its own, kept for
// every slot whatever its power.
struct SpellPowerSlot {
    int power = 0; // a power code
    int value = 0;
    int summonValue = 0;
    vellgard::ByteText summonArmy; // the record name of an army; empty for none

    bool operator==(const SpellPowerSlot &) const = default;
};

// One spell. A new record holds the values a new spell starts with.
struct SpellRecord {
    vellgard::ByteText name;
    vellgard::ByteText description; // lines joined by CR LF
    int manaCost = 1;
    std::array<SpellPowerSlot, 4> powerSlots{};

    bool operator==(const SpellRecord &) const = default;
};

constexpr std::size_t kSpellFileSize = 210;
inline const RecordFileType kSpellFileType{QStringLiteral("Vellgard Spell Files (*.SPL)|*.SPL"), QStringLiteral("SPL"), 8};

// The Spell Editor page's number controls.
namespace SpellRange {
constexpr vellgard::NumberRange manaCost{1, 255};
constexpr vellgard::NumberRange value{0, 255};
constexpr vellgard::NumberRange summonValue{0, 255};
} // namespace SpellRange

// An army name that stands for no army: empty, or "none" in any case.
bool IsNoArmy(std::string_view summonArmy);

// The spell as the Spell Editor page shows it once loaded, and so as the
// next save writes it: every number within its control's range, and an army
// only in a slot whose power summons one.
SpellRecord SpellAsPageShows(SpellRecord spell);

// Spell files carry no record name.
vellgard::ByteBuffer EncodeSpell(const SpellRecord &spell);
vellgard::RecordLoad<SpellRecord> DecodeSpell(std::span<const std::uint8_t> bytes);

// Empty when the file cannot be opened.
std::optional<vellgard::RecordLoad<SpellRecord>> ReadSpellFile(const QString &path);
bool WriteSpellFile(const QString &path, const SpellRecord &spell);
