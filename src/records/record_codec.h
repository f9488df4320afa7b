#pragma once

#include "records/field_io.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vellgard {

class LayoutReader;

// What every kind's Format states first: its record and the bytes of its
// file.
template <typename RecordT, std::size_t kBytes>
struct FormatOf {
    using Record = RecordT;
    static constexpr std::size_t kSize = kBytes;
};

// The record a layout walks, to read it (const) or to fill it.
template <typename Walked, typename Record>
concept RecordOrConst = std::same_as<std::remove_const_t<Walked>, Record>;

// A kind's encoder, decoder and page view: each a walk of the kind's layout
// (LayoutWriter, LayoutReader, PageView), and what the kind does beyond it.
// Format, such as ArmyFormat, gives
//   Record, kSize               the record and the bytes of its file (FormatOf)
//   Layout(fields, record)      the one statement of its fields
// and, where the kind has them, its hooks:
//   Decoded(record, reader)     what its decoder reads beyond the layout
//   class PageView              the walk its page view takes instead of PageView
// The members are defined in record_codec_walks.h, and each kind's
// file instantiates its codec there, so that the walk compiles into it.
template <typename Format>
struct RecordCodec {
    using Record = typename Format::Record;
    // The whole record, as a save writes it.
    using Bytes = std::array<std::uint8_t, Format::kSize>;

    // Every field where the layout puts it, zero bytes between them. A kind
    // that stores no record name ignores the one given.
    static Bytes Encode(const Record &record, std::string_view recordName = {});
    // The first field past the end of the bytes stops the load: that field
    // and every later one keep their New values.
    static RecordLoad<Record> Decode(std::span<const std::uint8_t> bytes);
    // The record as its page shows it once loaded, and so as the next save
    // writes it.
    static Record AsPageShows(Record record);
};

} // namespace vellgard
