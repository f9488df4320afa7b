// One encode and one decode of a kind's new record, for callgrind to count
// their instructions: a figure a loaded machine does not move.
//
// Usage: valgrind --tool=callgrind --collect-atstart=no codec_instructions KIND
// Only the second round is counted; the first meets what starts on first use.

#include "army/army_file.h"
#include "hero/hero_file.h"
#include "item/item_file.h"
#include "site/site_file.h"
#include "spell/spell_file.h"

#include <valgrind/callgrind.h>

#include <cstdio>
#include <string_view>

namespace {

template <typename Record, typename Encode, typename Decode>
[[gnu::noinline]] bool EncodeAndDecode(const Record &record, Encode encode, Decode decode)
{
    const vellgard::ByteBuffer bytes = encode(record);
    return !decode(bytes).stoppedAt;
}

template <typename Record, typename Encode, typename Decode>
int Count(Encode encode, Decode decode)
{
    const Record record{};
    bool complete = EncodeAndDecode(record, encode, decode);
    CALLGRIND_TOGGLE_COLLECT;
    complete = EncodeAndDecode(record, encode, decode) && complete;
    CALLGRIND_TOGGLE_COLLECT;
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string_view kind = argc > 1 ? argv[1] : "";
    if (kind == "army")
        return Count<ArmyRecord>([](const ArmyRecord &army) { return EncodeArmy(army, "KNIGHT"); }, DecodeArmy);
    if (kind == "hero")
        return Count<HeroRecord>([](const HeroRecord &hero) { return EncodeHero(hero, "KNIGHT"); }, DecodeHero);
    if (kind == "spell")
        return Count<SpellRecord>(EncodeSpell, DecodeSpell);
    if (kind == "item")
        return Count<ItemRecord>([](const ItemRecord &item) { return EncodeItem(item, "SWORD"); }, DecodeItem);
    if (kind == "site")
        return Count<SiteRecord>([](const SiteRecord &site) { return EncodeSite(site, "RUINS"); }, DecodeSite);
    std::fprintf(stderr, "usage: codec_instructions army|hero|spell|item|site\n");
    return 2;
}
