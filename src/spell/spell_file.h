#pragma once

#include "common/record_file.h"
#include "records/field_io.h"
#include "records/field_layout.h"
#include "records/number_range.h"
#include "records/powers.h"
#include "records/record_codec.h"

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
inline const RecordFileType kSpellFileType{
    QStringLiteral(QT_TRANSLATE_NOOP("RecordFileType", "Vellgard Spell Files (*.SPL)|*.SPL")), QStringLiteral("SPL"),
    8};

// The power whose slot names an army to summon.
constexpr vellgard::PowerCode kSummonArmyPower = 22;

// An army name that stands for no army: empty, or "none" in any case.
bool IsNoArmy(std::string_view summonArmy);

// The spell's file: the one statement of its 210 bytes, field by field in
// file order, walked by the codec (SpellCodec), the page's bindings and the
// record toolkit.
struct SpellFormat : vellgard::FormatOf<SpellRecord, kSpellFileSize> {
    template <typename Fields, vellgard::RecordOrConst<SpellRecord> Spell>
    static constexpr void Layout(Fields &fields, Spell &spell)
    {
        fields.Text("name", spell.name, 16);
        fields.Lines("description", spell.description, 128);
        fields.Byte("manaCost", spell.manaCost, {1, 255});
        fields.Reserved(1);
        for (int i = 0; i < static_cast<int>(spell.powerSlots.size()); ++i) {
            auto &slot = spell.powerSlots[static_cast<std::size_t>(i)];
            fields.Power({"powerSlots", i, "power"}, slot.power);
            fields.Reserved(1);
            fields.Byte({"powerSlots", i, "value"}, slot.value, {0, 255});
            fields.Reserved(1);
            fields.Byte({"powerSlots", i, "summonValue"}, slot.summonValue, {0, 255});
            fields.Reserved(1);
            fields.Link({"powerSlots", i, "summonArmy"}, slot.summonArmy, 10,
                        {"ARM", "Summon Army", slot.power == kSummonArmyPower});
        }
    }

    // The 8-byte army name: an army's record name has at most 8
    // characters, and a spell's reader never reads the ninth byte of its
    // field.
    inline static void Decoded(SpellRecord &spell, const vellgard::LayoutReader &in);
    // The summon clearing: the page shows every number within its control's
    // range, and an army only in a slot whose power summons one.
    class PageView;
};

// Spell files carry no record name.
using SpellCodec = vellgard::RecordCodec<SpellFormat>;

// Empty when the file cannot be opened.
std::optional<vellgard::RecordLoad<SpellRecord>> ReadSpellFile(const QString &path);
WriteResult WriteSpellFile(const QString &path, const SpellRecord &spell);
