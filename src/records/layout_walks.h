#pragma once

#include "records/field_layout.h"

namespace vellgard {

// Decodes a record as its layout names the fields: the counterpart of
// LayoutWriter, walking the same layout over the record to fill. Each field
// is read where the writer writes it, in ascending offsets, by FieldLoader's
// rule: the first byte field past the end stops the load, and that field and
// every later one keep the record's values. A decoder is this walk and what
// its kind reads differently (TextAt serves those).
class LayoutReader {
public:
    explicit LayoutReader(std::span<const std::uint8_t> bytes) : in(bytes) {}

    void Text(FieldPath, ByteText &text, int width) { in.Text(Next(width), width - 1, text); }
    void Lines(FieldPath path, ByteText &text, int width) { Text(path, text, width); }
    void WholeText(FieldPath, ByteText &text, int width) { in.Text(Next(width), width, text); }
    void RecordName(int width, std::string_view = {}) { Next(width); }
    void Byte(FieldPath, int &value, NumberRange, ByteStorage storage = {})
    {
        if (std::uint8_t stored; in.Byte(Next(1), stored))
            value = (stored - storage.bias) / storage.scale;
    }
    void Word(FieldPath, int &value, NumberRange) { in.Word(Next(2), value); }
    // An all-zero field gives the empty text, which matches no item.
    void ListText(FieldPath, int &selection, ChoiceList items, int width, NoneStoredAs)
    {
        const std::string_view text = in.bytes().TextAt(Next(width), width - 1);
        if (!text.empty() && !in.stopped())
            SelectByText(items, text, selection);
    }
    void ListIndex(FieldPath, int &selection, ChoiceList items)
    {
        if (std::uint8_t stored; in.Byte(Next(1), stored))
            selection = ItemIndexOf(items, stored);
    }
    void Gender(FieldPath, int &gender)
    {
        if (std::uint8_t stored; in.Byte(Next(1), stored))
            gender = stored == 0 ? kMale : kFemale;
    }
    void Power(FieldPath, int &code) { in.Byte(Next(1), code); }
    // A power cell takes the canonical name of the code, "none" for a code
    // the table does not hold.
    void Power(FieldPath, PowerByName &power)
    {
        if (std::uint8_t stored; in.Byte(Next(1), stored))
            power = {ShownPowerCode(stored), true};
    }
    void Flag(FieldPath, bool &value)
    {
        if (std::uint8_t stored; in.Byte(Next(1), stored))
            value = stored != 0;
    }
    void Link(FieldPath path, ByteText &text, int width, LinkTarget) { Text(path, text, width); }
    void Reserved(int count) { Next(count); }

    std::optional<std::size_t> stoppedAt() const { return in.stoppedAt(); }
    // The text at an offset the layout gives to another field, up to count
    // bytes. A load stops only past the end of the bytes, so where it stopped
    // before the offset the text is empty.
    std::string_view TextAt(std::size_t offset, int count) const { return in.bytes().TextAt(offset, count); }

private:
    // The offset of the field of this width that comes next.
    std::size_t Next(int width)
    {
        const std::size_t offset = at;
        at += static_cast<std::size_t>(width);
        return offset;
    }

    FieldLoader in;
    std::size_t at = 0;
};

// Brings a record to what its page shows once loaded, and so to what the
// next save writes: each number within its control's range, each stored
// power code as its list shows it, a memo's line breaks as CR LF. Walks a
// layout like LayoutWriter and LayoutReader; every other field shows as it
// is held.
class PageView {
public:
    void Text(FieldPath, ByteText &, int) {}
    void Lines(FieldPath, ByteText &text, int) { text = WithCrLfLineBreaks(text); }
    void WholeText(FieldPath, ByteText &, int) {}
    void RecordName(int, std::string_view = {}) {}
    void Byte(FieldPath, int &value, NumberRange range, ByteStorage = {}) { value = range.clamp(value); }
    void Word(FieldPath, int &value, NumberRange range) { value = range.clamp(value); }
    void ListText(FieldPath, int &, ChoiceList, int, NoneStoredAs) {}
    void ListIndex(FieldPath, int &, ChoiceList) {}
    void Gender(FieldPath, int &) {}
    void Power(FieldPath, int &code) { code = ShownPowerCode(code); }
    void Power(FieldPath, PowerByName &) {}
    void Flag(FieldPath, bool &) {}
    void Link(FieldPath, ByteText &, int, LinkTarget) {}
    void Reserved(int) {}
};

// Adds up the widths of a layout's fields: the bytes its walk writes. Its
// walk is constexpr, so that a codec checks its layout while compiling.
class LayoutWidth {
public:
    constexpr void Text(FieldPath, const ByteText &, int width) { Add(width); }
    constexpr void Lines(FieldPath, const ByteText &, int width) { Add(width); }
    constexpr void WholeText(FieldPath, const ByteText &, int width) { Add(width); }
    constexpr void RecordName(int width, std::string_view = {}) { Add(width); }
    constexpr void Byte(FieldPath, int, NumberRange, ByteStorage = {}) { Add(1); }
    constexpr void Word(FieldPath, int, NumberRange) { Add(2); }
    constexpr void ListText(FieldPath, int, ChoiceList, int width, NoneStoredAs) { Add(width); }
    constexpr void ListIndex(FieldPath, int, ChoiceList) { Add(1); }
    constexpr void Gender(FieldPath, int) { Add(1); }
    template <typename Code>
    constexpr void Power(FieldPath, const Code &)
    {
        Add(1);
    }
    constexpr void Flag(FieldPath, bool) { Add(1); }
    constexpr void Link(FieldPath, const ByteText &, int width, LinkTarget) { Add(width); }
    constexpr void Reserved(int count) { Add(count); }

    constexpr std::size_t bytes() const { return total; }

private:
    constexpr void Add(int width) { total += static_cast<std::size_t>(width); }

    std::size_t total = 0;
};

} // namespace vellgard
