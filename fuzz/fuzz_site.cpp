/*
 * Runs the shared record codec check on fuzz bytes as a site record, encoding each record with the
 * name "KNIGHT".
 */
#include "site/site_file.h"
#include "record_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::CheckRecordCodec(
        {data, size}, kSiteFileSize, DecodeSite, SiteAsPageShows,
        [](const SiteRecord &record) { return EncodeSite(record, "KNIGHT"); });
    return 0;
}
