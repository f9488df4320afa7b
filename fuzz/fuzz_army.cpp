/*
 * Fuzzes army records: each input goes to the shared record check with the army file's size,
 * decoder and an encoder naming KNIGHT.
 */
#include "army/army_file.h"
#include "record_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::CheckRecordCodec(
        {data, size}, kArmyFileSize, DecodeArmy, ArmyAsPageShows,
        [](const ArmyRecord &army) { return EncodeArmy(army, "KNIGHT"); });
    return 0;
}
