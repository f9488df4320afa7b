/*
 * Defines the spell kind's two hooks: the decoder's trim of summon army names, and the page view
 * that clears armies from slots that do not summon. Also reads and writes spell files. The spell
 * codec is instantiated here, so that its walks take these hooks in.
 */
#include "spell/spell_file.h"

#include "records/record_codec_walks.h"

using namespace vellgard;

namespace {

constexpr std::size_t kArmyNameLength = 8;

} // namespace

bool IsNoArmy(std::string_view summonArmy)
{
    return IsNoLink(summonArmy);
}

class SpellFormat::PageView : public vellgard::PageView {
public:
    void Link(FieldPath, ByteText &army, int, LinkTarget target)
    {
        // underItsPower is the slot's power test as Layout passes it; an army that stands for none
        // is cleared even in a summoning slot.
        if (!target.underItsPower || IsNoArmy(army))
            army.clear();
    }
};

inline void SpellFormat::Decoded(SpellRecord &spell, const LayoutReader &)
{
    for (SpellPowerSlot &slot : spell.powerSlots) {
        // Longer names keep their first eight bytes; shorter names are left as they are.
        if (slot.summonArmy.size() > kArmyNameLength)
            slot.summonArmy.resize(kArmyNameLength);
    }
}

std::optional<RecordLoad<SpellRecord>> ReadSpellFile(const QString &path)
{
    return ReadRecordFile(path, kSpellFileSize, SpellCodec::Decode);
}

WriteResult WriteSpellFile(const QString &path, const SpellRecord &spell)
{
    return WriteRecordBytes(path, SpellCodec::Encode(spell));
}

// The codec compiles here, where its hooks are, so that it takes them in.
template struct vellgard::RecordCodec<SpellFormat>;
