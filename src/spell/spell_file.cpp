#include "spell/spell_file.h"

#include "records/powers.h"

using namespace vellgard;

namespace {

constexpr std::size_t kFirstSlotAt = 146;
constexpr std::size_t kSlotWidth = 16;
constexpr int kArmyNameLength = 8;

} // namespace

bool IsNoArmy(std::string_view summonArmy)
{
    return IsNoLink(summonArmy);
}

ByteBuffer EncodeSpell(const SpellRecord &spell)
{
    LayoutWriter out(kSpellFileSize);
    SpellLayout(out, spell);
    return out.bytes();
}

RecordLoad<SpellRecord> DecodeSpell(std::span<const std::uint8_t> bytes)
{
    FieldLoader in(bytes);
    SpellRecord spell;
    in.Text(0, 15, spell.name);
    in.Text(16, 127, spell.description);
    in.Byte(144, spell.manaCost);
    std::size_t slotAt = kFirstSlotAt;
    for (SpellPowerSlot &slot : spell.powerSlots) {
        in.Byte(slotAt, slot.power);
        in.Byte(slotAt + 2, slot.value);
        in.Byte(slotAt + 4, slot.summonValue);
        in.Text(slotAt + 6, kArmyNameLength, slot.summonArmy);
        slotAt += kSlotWidth;
    }
    return {spell, in.stoppedAt()};
}

SpellRecord SpellAsPageShows(SpellRecord spell)
{
    spell.manaCost = SpellRange::manaCost.clamp(spell.manaCost);
    for (SpellPowerSlot &slot : spell.powerSlots) {
        slot.power = ShownPowerCode(slot.power);
        slot.value = SpellRange::value.clamp(slot.value);
        slot.summonValue = SpellRange::summonValue.clamp(slot.summonValue);
        if (slot.power != kSummonArmyPower || IsNoArmy(slot.summonArmy))
            slot.summonArmy.clear();
    }
    spell.description = WithCrLfLineBreaks(spell.description);
    return spell;
}

std::optional<RecordLoad<SpellRecord>> ReadSpellFile(const QString &path)
{
    return ReadRecordFile(path, kSpellFileSize, DecodeSpell);
}

WriteResult WriteSpellFile(const QString &path, const SpellRecord &spell)
{
    return WriteRecordBytes(path, EncodeSpell(spell));
}
