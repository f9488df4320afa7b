// One encode and one decode of a kind's new record, for callgrind to count
// their instructions: a figure a loaded machine does not move.
//
// Usage: valgrind --tool=callgrind --collect-atstart=no codec_instructions KIND
// Only the second round is counted; the first meets what starts on first use.
// Without a KIND it lists the kinds, one a line.

#include "formats/record_formats.h"

#include <valgrind/callgrind.h>

#include <cstdio>
#include <string_view>

namespace {

template <typename Format>
[[gnu::noinline]] bool EncodeAndDecode(const Format &format, const typename Format::Record &record)
{
    const typename Format::Bytes bytes = format.encode(record, "KNIGHT");
    return !format.decode(bytes).stoppedAt;
}

template <typename Format>
int Count(const Format &format)
{
    const typename Format::Record record{};
    bool complete = EncodeAndDecode(format, record);
    CALLGRIND_TOGGLE_COLLECT;
    complete = EncodeAndDecode(format, record) && complete;
    CALLGRIND_TOGGLE_COLLECT;
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        ForEachRecordFormat([](const auto &format) { std::printf("%s\n", format.name.data()); });
        return 0;
    }
    const std::string_view kind = argv[1];
    int status = 2;
    ForEachRecordFormat([&](const auto &format) {
        if (format.name == kind)
            status = Count(format);
    });
    if (status == 2)
        std::fprintf(stderr, "codec_instructions: %s is no kind of record; run it alone for the kinds\n", argv[1]);
    return status;
}
