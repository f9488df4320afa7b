/*
 * Runs the shared record codec check on fuzz bytes as a spell record, with the spell encoder.
 */
#include "record_checks.h"
#include "spell/spell_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::CheckRecordCodec({data, size}, kSpellFileSize, DecodeSpell, SpellAsPageShows, EncodeSpell);
    return 0;
}
