// Encode and decode of every record kind beside a memcpy of the same size,
// the floor any codec of a fixed layout is measured against.

#include "army/army_file.h"
#include "hero/hero_file.h"
#include "item/item_file.h"
#include "site/site_file.h"
#include "spell/spell_file.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void Memcpy(benchmark::State &state)
{
    const vellgard::ByteBuffer source(static_cast<std::size_t>(state.range(0)), 7);
    vellgard::ByteBuffer target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

template <typename Record, typename Encode>
void EncodeRecord(benchmark::State &state, Encode encode)
{
    const Record record{};
    for (auto _ : state)
        benchmark::DoNotOptimize(encode(record));
}

template <typename Decode>
void DecodeRecord(benchmark::State &state, const vellgard::ByteBuffer &bytes, Decode decode)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(decode(bytes));
}

// Registers memcpy, encode and decode of one kind under its name.
template <typename Record, typename Encode, typename Decode>
void RegisterKind(const char *kind, std::size_t size, Encode encode, Decode decode)
{
    const std::string name(kind);
    benchmark::RegisterBenchmark((name + "/memcpy").c_str(), Memcpy)->Arg(static_cast<int64_t>(size));
    benchmark::RegisterBenchmark((name + "/encode").c_str(),
                                 [encode](benchmark::State &state) { EncodeRecord<Record>(state, encode); });
    const vellgard::ByteBuffer stored = encode(Record{});
    benchmark::RegisterBenchmark((name + "/decode").c_str(), [stored, decode](benchmark::State &state) {
        DecodeRecord(state, stored, decode);
    });
}

} // namespace

int main(int argc, char **argv)
{
    RegisterKind<ArmyRecord>("army", kArmyFileSize, [](const ArmyRecord &army) { return EncodeArmy(army, "KNIGHT"); },
                             DecodeArmy);
    RegisterKind<HeroRecord>("hero", kHeroFileSize, [](const HeroRecord &hero) { return EncodeHero(hero, "KNIGHT"); },
                             DecodeHero);
    RegisterKind<SpellRecord>("spell", kSpellFileSize, EncodeSpell, DecodeSpell);
    RegisterKind<ItemRecord>("item", kItemFileSize, [](const ItemRecord &item) { return EncodeItem(item, "SWORD"); },
                             DecodeItem);
    RegisterKind<SiteRecord>("site", kSiteFileSize, [](const SiteRecord &site) { return EncodeSite(site, "RUINS"); },
                             DecodeSite);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
