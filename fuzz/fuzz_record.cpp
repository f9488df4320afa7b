// The fuzz target of the kind of record file VELLGARD_FUZZ_KIND names
// ("army", ...): every kind's target is this file, built with its name.

#include "formats/record_formats.h"
#include "record_checks.h"

namespace {

constexpr std::size_t kKind = KindIndexNamed(VELLGARD_FUZZ_KIND);
static_assert(kKind < kRecordKindCount, "VELLGARD_FUZZ_KIND names no kind of record");
constexpr const auto &kFormat = std::get<kKind>(kRecordFormats);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::CheckRecordCodec({data, size}, kFormat.size, kFormat.decode, kFormat.asPageShows,
                              [](const auto &record) { return kFormat.encode(record, "KNIGHT"); });
    return 0;
}
