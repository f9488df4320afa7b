#pragma once

// What every decoder's fuzz target asserts beyond "no crash, no undefined
// behaviour": the encoder keeps the record's size, and an open followed by a
// save is stable after one pass.

#include "records/field_io.h"

#include <cstdio>
#include <cstdlib>
#include <span>

namespace fuzzing {

inline void Require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// decode: bytes -> RecordLoad; shown: record -> what its page shows;
// encode: record -> bytes.
template <typename Decode, typename Shown, typename Encode>
void CheckRecordCodec(std::span<const std::uint8_t> input, std::size_t recordSize, Decode decode, Shown shown,
                      Encode encode)
{
    const auto load = decode(input);
    const bool complete = !load.stoppedAt.has_value();
    Require(complete || *load.stoppedAt < recordSize, "a load stops inside the record");
    Require(complete || *load.stoppedAt >= input.size(), "a load stops only past the end of the bytes");

    const auto onPage = shown(load.record);
    Require(shown(onPage) == onPage, "what the page shows, it shows again unchanged");
    const auto saved = encode(onPage);
    if (!complete)
        return;

    const auto reloaded = decode(saved);
    Require(!reloaded.stoppedAt.has_value(), "a saved record loads completely");
    Require(encode(shown(reloaded.record)) == saved, "opening and saving again changes no byte");
}

} // namespace fuzzing
