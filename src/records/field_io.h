#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vellgard {

using ByteBuffer = std::vector<std::uint8_t>;

// Texts are byte strings in the Windows-1252 code page, one char per byte.
using ByteText = std::string;

// A multi-line text as a memo holds it: CR LF, a lone CR and a lone LF all
// break the line, and every break becomes CR LF.
ByteText WithCrLfLineBreaks(std::string_view text);

// Builds a record in one forward pass, field after field, over the zero
// bytes of a record of fixed size: a field's zero bytes are already there
// when it is written. The record has room for every field written: each
// kind's codec proves while compiling that its layout fills its record
// exactly (RecordCodec::Encode), and the writer takes no look at the end.
class RecordWriter {
public:
    explicit RecordWriter(std::span<std::uint8_t> record) : start(record.data()), next(start) {}

    // A field of count bytes with the text at its start, cut to count
    // bytes; the rest of the field stays zero.
    void WriteText(std::string_view text, int count)
    {
        std::uint8_t *field = Take(Width(count));
        const std::size_t fitting = std::min(text.size(), Width(count));
        if (fitting > 0)
            std::memcpy(field, text.data(), fitting);
    }
    void WriteZeros(int count) { Take(Width(count)); }
    // The next field of count bytes, zero until written, for the caller to
    // fill.
    std::uint8_t *NextField(int count) { return Take(Width(count)); }
    // A padded field never changes its width: a text that would leave no
    // closing zero byte is cut to width - 1 bytes. Each byte goes through
    // transform on its way.
    template <typename Transform = std::identity>
    void WritePaddedText(std::string_view text, int width, Transform transform = {})
    {
        const std::string_view fitting = text.substr(0, std::min(text.size(), Width(width - 1)));
        if constexpr (std::is_same_v<Transform, std::identity>)
            WriteText(fitting, width);
        else
            std::transform(fitting.begin(), fitting.end(), Take(Width(width)), transform);
    }
    void WriteByte(int value) { *Take(1) = static_cast<std::uint8_t>(value & 0xFF); }
    void WriteWord(int value)
    {
        std::uint8_t *field = Take(2);
        field[0] = static_cast<std::uint8_t>(value % 256 & 0xFF);
        field[1] = static_cast<std::uint8_t>(value / 256 & 0xFF);
    }

    // The offset the next field is written at.
    std::size_t position() const { return static_cast<std::size_t>(next - start); }

private:
    static std::size_t Width(int count) { return static_cast<std::size_t>(std::max(count, 0)); }
    // The next count bytes, zero until written.
    std::uint8_t *Take(std::size_t count)
    {
        std::uint8_t *field = next;
        next += count;
        return field;
    }

    std::uint8_t *start;
    std::uint8_t *next;
};

// Reads fields at absolute offsets of a record's bytes, which may be shorter
// than the record.
class RecordReader {
public:
    explicit RecordReader(std::span<const std::uint8_t> bytes) : data(bytes) {}

    static constexpr int kNoStopByte = -1;

    // Up to count bytes from offset, ending before the stop byte or at the end.
    ByteText ReadTextAt(std::size_t offset, int count, int stopByte = 0) const
    {
        return ByteText(TextAt(offset, count, stopByte));
    }
    // The same text as a view of the bytes.
    std::string_view TextAt(std::size_t offset, int count, int stopByte = 0) const
    {
        if (offset >= data.size() || count <= 0)
            return {};
        const char *start = reinterpret_cast<const char *>(data.data() + offset);
        std::size_t length = std::min(static_cast<std::size_t>(count), data.size() - offset);
        if (stopByte != kNoStopByte)
            length = static_cast<std::size_t>(std::find(start, start + length, static_cast<char>(stopByte)) - start);
        return {start, length};
    }
    // Empty past the end of the bytes: the one read that fails.
    std::optional<std::uint8_t> ReadByteAt(std::size_t offset) const
    {
        if (offset >= data.size())
            return std::nullopt;
        return data[offset];
    }
    // First byte + 256 x second byte; what is there when the bytes end early.
    int ReadWordAt(std::size_t offset) const
    {
        if (offset >= data.size())
            return 0;
        return offset + 1 < data.size() ? data[offset] + 256 * data[offset + 1] : data[offset];
    }

private:
    std::span<const std::uint8_t> data;
};

// A decoder's walk through a record in ascending offsets. The first byte field
// past the end stops the load: that field and every later one keep the values
// they had, and stoppedAt() tells where it happened.
class FieldLoader {
public:
    explicit FieldLoader(std::span<const std::uint8_t> bytes) : reader(bytes) {}

    void Text(std::size_t offset, int count, ByteText &field)
    {
        if (!stopped())
            field.assign(reader.TextAt(offset, count));
    }
    void Byte(std::size_t offset, int &field)
    {
        std::uint8_t value;
        if (Byte(offset, value))
            field = value;
    }
    void Word(std::size_t offset, int &field)
    {
        if (!stopped())
            field = reader.ReadWordAt(offset);
    }
    // The byte at offset into value, unless the load has stopped there or
    // before; whether it was read.
    bool Byte(std::size_t offset, std::uint8_t &value)
    {
        if (stopped())
            return false;
        const auto read = reader.ReadByteAt(offset);
        if (!read) {
            stopOffset = offset;
            return false;
        }
        value = *read;
        return true;
    }

    bool stopped() const { return stopOffset != kNotStopped; }
    std::optional<std::size_t> stoppedAt() const
    {
        return stopped() ? std::optional<std::size_t>(stopOffset) : std::nullopt;
    }
    const RecordReader &bytes() const { return reader; }

private:
    static constexpr std::size_t kNotStopped = std::numeric_limits<std::size_t>::max();

    RecordReader reader;
    std::size_t stopOffset = kNotStopped;
};

// A decoded record, and the offset where a short file stopped its load.
template <typename Record>
struct RecordLoad {
    Record record;
    std::optional<std::size_t> stoppedAt;
};

} // namespace vellgard
