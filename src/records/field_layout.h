#pragma once

#include "records/choice_lists.h"
#include "records/field_io.h"
#include "records/number_range.h"
#include "records/powers.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vellgard {

// A field's name as its record type spells it; for an entry of an array the
// entry's index and, when entries have fields of their own, the member.
struct FieldPath {
    static constexpr int kWhole = -1;

    constexpr FieldPath(const char *name) : name(name) {}
    constexpr FieldPath(std::string_view name, int index, std::string_view member = {})
        : name(name), index(index), member(member)
    {
    }

    bool operator==(const FieldPath &) const = default;

    std::string_view name;
    int index = kWhole;
    std::string_view member;
};

// "levels[2].xp", as messages and tables name a field.
std::string FieldPathText(const FieldPath &path);

// How a field is stored; every format is built from these.
enum class FieldShape {
    Text,       // a padded text field
    RecordName, // the record name of the file's own path, never read back
    Byte,       // a number in one byte
    Word,       // a number in a 16-bit little-endian field
    ListText,   // a list item as its lower-case text
    ListIndex,  // a list item as its index; 255 for no selection
    Gender,     // 0 for exactly "Male", 1 for any other text
    Power,      // a PowerCode
    Flag,       // 1 for yes, 0 for no
    Link,       // the record name of another record file; zero bytes for none
    Reserved,   // zero bytes, never read
};

// How a one-byte number is stored: value x scale + bias.
struct ByteStorage {
    int scale = 1;
    int bias = 0;
};

// What a link names: a record file with this extension in the same folder.
// The text counts as a link only under its power; under another power it is
// a leftover the game ignores.
struct LinkTarget {
    std::string_view extension; // "ARM"
    std::string_view power;     // the display name of the power that uses the link
    bool underItsPower = true;
};

// One field as a layout walk met it: where it lies and the record's value.
struct FieldEntry {
    FieldEntry(FieldShape shape, FieldPath path, std::size_t offset, int width)
        : shape(shape), path(path), offset(offset), width(width)
    {
    }

    FieldShape shape;
    FieldPath path;
    std::size_t offset;
    int width;
    int number = 0; // Byte, Word, ListText, ListIndex, Gender, Power, Flag
    ByteText text;  // Text, RecordName, Link
    NumberRange range{0, 0};
    ByteStorage storage{};
    ChoiceList items{};
    LinkTarget link{};
};

using FieldLog = std::vector<FieldEntry>;

// Whether a number field holds a value outside its control's range.
bool IsOutsideItsRange(const FieldEntry &field);

// Which fields a log keeps. It sees every member of the entry but the text,
// which is copied only for the fields kept.
using FieldFilter = bool (*)(const FieldEntry &field);

// Whether a link text names no record: empty, or "none" in any case.
inline bool IsNoLink(std::string_view text)
{
    return text.empty() || EqualIgnoringCase(text, "none");
}

// Encodes a record as its layout names the fields, in one forward pass over
// the record's bytes. A layout is a function template walking a record's
// fields in file order:
//
//   template <typename Fields, typename Army> static void Layout(Fields &fields, Army &army)
//   {
//       fields.Text("name", army.name, 16);
//       fields.Byte("strength", army.strength, {1, 9}); // its range: the page's control
//       ...
//   }
//
// The writer is one such Fields; LayoutReader decodes with the same layout,
// PageView brings a record to what its page shows, and tools walk it with
// their own to list, check or build records, so a field's place is stated
// once. Given a log, the writer also notes every field as a FieldEntry, or
// those the filter keeps; whether it logs is decided when it is built
// (LayoutWriter<true>), so that an encoder without a log is the plain writes.
// RecordCodec's encoder and decoder are marked [[gnu::flatten]]: the whole
// walk then compiles into them, the writer's state kept in registers, as a
// hand-written codec's would be.
template <bool kLogs>
class LayoutWriter {
public:
    // record: the record's bytes, zero to start with.
    explicit LayoutWriter(std::span<std::uint8_t> record, std::string_view recordName = {})
        : out(record), recordName(recordName)
    {
    }
    LayoutWriter(std::span<std::uint8_t> record, std::string_view recordName, FieldLog *log,
                 FieldFilter logged = nullptr)
        : out(record), recordName(recordName), log(log), logged(logged)
    {
        static_assert(kLogs, "a writer given a log is a LayoutWriter<true>");
    }

    void Text(FieldPath path, std::string_view text, int width)
    {
        const std::size_t start = out.position();
        out.WritePaddedText(text, width);
        Note(FieldShape::Text, path, start, text, [](FieldEntry &) {});
    }
    // A text of lines joined by CR LF, as a memo holds it.
    void Lines(FieldPath path, std::string_view text, int width) { Text(path, text, width); }
    // A text that may fill its field's whole width, with no zero byte after it.
    void WholeText(FieldPath path, std::string_view text, int width)
    {
        const std::size_t start = out.position();
        out.WriteText(text, width);
        Note(FieldShape::Text, path, start, text, [](FieldEntry &) {});
    }
    // The record name followed by the suffix, as a padded text field.
    void RecordName(int width, std::string_view suffix = {})
    {
        const std::size_t start = out.position();
        const auto room = static_cast<std::size_t>(std::max(width - 1, 0));
        const std::string_view name = recordName.substr(0, std::min(recordName.size(), room));
        const std::string_view after = suffix.substr(0, std::min(suffix.size(), room - name.size()));
        std::uint8_t *field = out.NextField(width);
        std::copy(after.begin(), after.end(), std::copy(name.begin(), name.end(), field));
        if constexpr (kLogs)
            Note(FieldShape::RecordName, "recordName", start, ByteText(recordName).append(suffix), [](FieldEntry &) {});
    }
    void Byte(FieldPath path, int value, NumberRange range, ByteStorage storage = {})
    {
        const std::size_t start = out.position();
        out.WriteByte(value * storage.scale + storage.bias);
        Note(FieldShape::Byte, path, start, {}, [&](FieldEntry &entry) {
            entry.number = value;
            entry.range = range;
            entry.storage = storage;
        });
    }
    void Word(FieldPath path, int value, NumberRange range)
    {
        const std::size_t start = out.position();
        out.WriteWord(value);
        Note(FieldShape::Word, path, start, {}, [&](FieldEntry &entry) {
            entry.number = value;
            entry.range = range;
        });
    }
    void ListText(FieldPath path, int selection, ChoiceList items, int width, NoneStoredAs none)
    {
        const std::size_t start = out.position();
        WriteItemText(out, items, selection, width, none);
        Note(FieldShape::ListText, path, start, {}, [&](FieldEntry &entry) {
            entry.number = selection;
            entry.items = items;
        });
    }
    void ListIndex(FieldPath path, int selection, ChoiceList items)
    {
        const std::size_t start = out.position();
        WriteItemIndex(out, selection);
        Note(FieldShape::ListIndex, path, start, {}, [&](FieldEntry &entry) {
            entry.number = selection;
            entry.items = items;
        });
    }
    // gender: the gender list's index; any but "Male" is stored as "Female".
    void Gender(FieldPath path, int gender)
    {
        const std::size_t start = out.position();
        const int stored = gender == kMale ? kMale : kFemale;
        out.WriteByte(stored);
        Note(FieldShape::Gender, path, start, {}, [&](FieldEntry &entry) {
            entry.number = stored;
            entry.items = GenderList;
        });
    }
    void Power(FieldPath path, int code)
    {
        const std::size_t start = out.position();
        out.WriteByte(code);
        Note(FieldShape::Power, path, start, {}, [&](FieldEntry &entry) { entry.number = code; });
    }
    void Power(FieldPath path, PowerByName power) { Power(path, power.code); }
    void Flag(FieldPath path, bool value)
    {
        const std::size_t start = out.position();
        out.WriteByte(value ? 1 : 0);
        Note(FieldShape::Flag, path, start, {}, [&](FieldEntry &entry) { entry.number = value ? 1 : 0; });
    }
    // Zero bytes when the text is empty or "none" in any case.
    void Link(FieldPath path, std::string_view text, int width, LinkTarget target)
    {
        const std::size_t start = out.position();
        out.WritePaddedText(IsNoLink(text) ? std::string_view() : text, width);
        Note(FieldShape::Link, path, start, text, [&](FieldEntry &entry) { entry.link = target; });
    }
    void Reserved(int count)
    {
        const std::size_t start = out.position();
        out.WriteZeros(count);
        Note(FieldShape::Reserved, "reserved", start, {}, [](FieldEntry &) {});
    }

private:
    // Logs the field just written from start, with its text, the rest of its
    // entry filled in by fill.
    template <typename Fill>
    void Note([[maybe_unused]] FieldShape shape, [[maybe_unused]] FieldPath path, [[maybe_unused]] std::size_t start,
              [[maybe_unused]] std::string_view text, [[maybe_unused]] Fill fill)
    {
        if constexpr (kLogs) {
            if (!log)
                return;
            FieldEntry entry(shape, path, start, static_cast<int>(out.position() - start));
            fill(entry);
            if (logged && !logged(entry))
                return;
            entry.text = text;
            log->push_back(std::move(entry));
        }
    }

    RecordWriter out;
    std::string_view recordName;
    FieldLog *log = nullptr;
    FieldFilter logged = nullptr;
};

// clang-format 14 reads these deduction guides as expressions.
// clang-format off
LayoutWriter(std::span<std::uint8_t>) -> LayoutWriter<false>;
LayoutWriter(std::span<std::uint8_t>, std::string_view) -> LayoutWriter<false>;
LayoutWriter(std::span<std::uint8_t>, std::string_view, FieldLog *) -> LayoutWriter<true>;
LayoutWriter(std::span<std::uint8_t>, std::string_view, FieldLog *, FieldFilter) -> LayoutWriter<true>;
// clang-format on

} // namespace vellgard
