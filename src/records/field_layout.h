#pragma once

#include "records/choice_lists.h"
#include "records/field_io.h"
#include "records/number_range.h"

#include <optional>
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

    std::string_view name;
    int index = kWhole;
    std::string_view member;
};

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

// The number a text cell holds, as a table keeps numbers; 0 for a text that
// is no decimal number.
int CellNumber(std::string_view cell);

// Whether a number field holds a value outside its control's range.
bool IsOutsideItsRange(const FieldEntry &field);

// Which fields a log keeps. It sees every member of the entry but the text,
// which is copied only for the fields kept.
using FieldFilter = bool (*)(const FieldEntry &field);

// Encodes a record as its layout names the fields, in one forward pass. A
// layout is a function template walking a record's fields in file order:
//
//   template <typename Fields, typename Army> void ArmyLayout(Fields &fields, Army &army)
//   {
//       fields.Text("name", army.name, 16);
//       fields.Byte("strength", army.strength, ArmyRange::strength);
//       ...
//   }
//
// The writer is one such Fields; tools walk the same layout with their own to
// list, check or build records, so a field's place is stated once. With a
// log the writer also notes every field as a FieldEntry, or those the filter
// keeps.
class LayoutWriter {
public:
    // recordSize: what the record will take, reserved up front.
    explicit LayoutWriter(std::size_t recordSize, std::string_view recordName = {}, FieldLog *log = nullptr,
                          FieldFilter logged = nullptr);

    void Text(FieldPath path, std::string_view text, int width);
    // A text that may fill its field's whole width, with no zero byte after it.
    void WholeText(FieldPath path, std::string_view text, int width);
    // The record name followed by the suffix, as a padded text field.
    void RecordName(int width, std::string_view suffix = {});
    void Byte(FieldPath path, int value, NumberRange range, ByteStorage storage = {});
    void Word(FieldPath path, int value, NumberRange range);
    // Numbers a table holds as decimal text (CellNumber).
    void Byte(FieldPath path, const ByteText &cell, NumberRange range, ByteStorage storage = {});
    void Word(FieldPath path, const ByteText &cell, NumberRange range);
    void ListText(FieldPath path, int selection, ChoiceList items, int width, NoneStoredAs none);
    void ListIndex(FieldPath path, int selection, ChoiceList items);
    void Gender(FieldPath path, std::string_view gender);
    void Power(FieldPath path, int code);
    // A power held by its name, in either case (PowerCodeOf).
    void Power(FieldPath path, const ByteText &name);
    void Flag(FieldPath path, bool value);
    // Zero bytes when the text is empty or "none" in any case.
    void Link(FieldPath path, std::string_view text, int width, LinkTarget target);
    void Reserved(int count);

    const ByteBuffer &bytes() const { return out.bytes(); }

private:
    // The entry of the field just written when logging.
    std::optional<FieldEntry> Entry(FieldShape shape, FieldPath path, std::size_t start) const;
    void Keep(FieldEntry &entry, std::string_view text = {});

    RecordWriter out;
    std::string_view recordName;
    FieldLog *log;
    FieldFilter logged;
};

// Whether a link text names no record: empty, or "none" in any case.
bool IsNoLink(std::string_view text);

} // namespace vellgard
