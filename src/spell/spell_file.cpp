#include "spell/spell_file.h"

#include "records/layout_walks.h"

using namespace vellgard;

namespace {

// An army's record name has at most 8 characters; a spell's reader never
// reads the ninth byte of its field.
constexpr std::size_t kArmyNameLength = 8;

} // namespace

bool IsNoArmy(std::string_view summonArmy)
{
    return IsNoLink(summonArmy);
}

[[gnu::flatten]] ByteBuffer EncodeSpell(const SpellRecord &spell)
{
    LayoutWriter out(kSpellFileSize);
    SpellLayout(out, spell);
    return std::move(out).bytes();
}

[[gnu::flatten]] RecordLoad<SpellRecord> DecodeSpell(std::span<const std::uint8_t> bytes)
{
    RecordLoad<SpellRecord> load;
    LayoutReader in(bytes);
    SpellLayout(in, load.record);
    for (SpellPowerSlot &slot : load.record.powerSlots) {
        if (slot.summonArmy.size() > kArmyNameLength)
            slot.summonArmy.resize(kArmyNameLength);
    }
    load.stoppedAt = in.stoppedAt();
    return load;
}

SpellRecord SpellAsPageShows(SpellRecord spell)
{
    PageView view;
    SpellLayout(view, spell);
    // The page names an army only in a slot whose power summons one.
    for (SpellPowerSlot &slot : spell.powerSlots) {
        if (slot.power != kSummonArmyPower || IsNoArmy(slot.summonArmy))
            slot.summonArmy.clear();
    }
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
