/*
 * Fuzzes item records: each input goes to the shared record check with the item file's size,
 * decoder and an encoder naming KNIGHT.
 */
#include "item/item_file.h"
#include "record_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::CheckRecordCodec(
        {data, size}, kItemFileSize, DecodeItem, ItemAsPageShows,
        [](const ItemRecord &record) { return EncodeItem(record, "KNIGHT"); });
    return 0;
}
