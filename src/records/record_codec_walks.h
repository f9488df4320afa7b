#pragma once

// RecordCodec's members, each a walk of the kind's layout. A kind's file
// includes them to instantiate its codec, so that the walks compile into it
// and nowhere else.

#include "records/layout_walks.h"
#include "records/record_codec.h"

namespace vellgard {

// The bytes a kind's layout writes, counted while compiling.
template <typename Format>
constexpr std::size_t LayoutWidthOf()
{
    LayoutWidth width;
    typename Format::Record record{};
    Format::Layout(width, record);
    return width.bytes();
}

template <typename Format>
[[gnu::flatten]] typename RecordCodec<Format>::Bytes RecordCodec<Format>::Encode(const Record &record,
                                                                                 std::string_view recordName)
{
    // What lets the writer fill the record without a look for its end at
    // each field. clang 14 cannot build libstdc++ 12's std::string while
    // compiling; the same layouts are held to their sizes by every build of
    // the editor.
#if !defined(__clang__)
    static_assert(LayoutWidthOf<Format>() == Format::kSize, "the layout does not fill its record exactly");
#endif
    Bytes bytes{};
    LayoutWriter out(bytes, recordName);
    Format::Layout(out, record);
    return bytes;
}

template <typename Format>
[[gnu::flatten]] RecordLoad<typename RecordCodec<Format>::Record>
RecordCodec<Format>::Decode(std::span<const std::uint8_t> bytes)
{
    RecordLoad<Record> load;
    LayoutReader in(bytes);
    Format::Layout(in, load.record);
    if constexpr (requires { Format::Decoded(load.record, in); })
        Format::Decoded(load.record, in);
    load.stoppedAt = in.stoppedAt();
    return load;
}

// The walk a kind's page view takes: its own where it has one.
template <typename Format>
struct PageViewOf {
    using Walk = PageView;
};
template <typename Format>
    requires requires
    {
        typename Format::PageView;
    }
struct PageViewOf<Format> {
    using Walk = typename Format::PageView;
};

template <typename Format>
typename RecordCodec<Format>::Record RecordCodec<Format>::AsPageShows(Record record)
{
    typename PageViewOf<Format>::Walk view;
    Format::Layout(view, record);
    return record;
}

} // namespace vellgard
