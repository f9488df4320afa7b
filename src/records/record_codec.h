#pragma once

#include "records/field_io.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vellgard {

class LayoutReader;

// A kind's encoder, decoder and page view: each a walk of the kind's layout
// (LayoutWriter, LayoutReader, PageView), and what the kind does beyond it.
// Format, such as ArmyFormat, gives
//   Record                      the record
//   kSize                       the bytes of its file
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
