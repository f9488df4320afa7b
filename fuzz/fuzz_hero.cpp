/*
 * Fuzzes hero records: each input goes to the shared record check with the hero file's size,
 * decoder and an encoder naming KNIGHT.
 */
#include "hero/hero_file.h"
#include "record_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::CheckRecordCodec(
        {data, size}, kHeroFileSize, DecodeHero, HeroAsPageShows,
        [](const HeroRecord &record) { return EncodeHero(record, "KNIGHT"); });
    return 0;
}
