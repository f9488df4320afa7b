#include "records/field_layout.h"

#include "records/powers.h"

#include <algorithm>
#include <charconv>

namespace vellgard {

bool IsNoLink(std::string_view text)
{
    return text.empty() || EqualIgnoringCase(text, "none");
}

int CellNumber(std::string_view cell)
{
    int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return error == std::errc() && end == cell.data() + cell.size() ? value : 0;
}

bool IsOutsideItsRange(const FieldEntry &field)
{
    return (field.shape == FieldShape::Byte || field.shape == FieldShape::Word) &&
           (field.number < field.range.minimum || field.number > field.range.maximum);
}

LayoutWriter::LayoutWriter(std::size_t recordSize, std::string_view recordName, FieldLog *log, FieldFilter logged)
    : out(recordSize), recordName(recordName), log(log), logged(logged)
{
}

std::optional<FieldEntry> LayoutWriter::Entry(FieldShape shape, FieldPath path, std::size_t start) const
{
    if (!log)
        return std::nullopt;
    return FieldEntry(shape, path, start, static_cast<int>(out.bytes().size() - start));
}

void LayoutWriter::Keep(FieldEntry &entry, std::string_view text)
{
    if (logged && !logged(entry))
        return;
    entry.text = text;
    log->push_back(std::move(entry));
}

void LayoutWriter::Text(FieldPath path, std::string_view text, int width)
{
    const std::size_t start = out.bytes().size();
    out.WritePaddedText(text, width);
    if (auto entry = Entry(FieldShape::Text, path, start))
        Keep(*entry, text);
}

void LayoutWriter::WholeText(FieldPath path, std::string_view text, int width)
{
    const std::size_t start = out.bytes().size();
    const std::string_view fitting = text.substr(0, static_cast<std::size_t>(std::max(width, 0)));
    out.WriteText(fitting);
    out.WriteZeros(width - static_cast<int>(fitting.size()));
    if (auto entry = Entry(FieldShape::Text, path, start))
        Keep(*entry, text);
}

void LayoutWriter::RecordName(int width, std::string_view suffix)
{
    const std::size_t start = out.bytes().size();
    const ByteText name = ByteText(recordName).append(suffix);
    out.WritePaddedText(name, width);
    if (auto entry = Entry(FieldShape::RecordName, "recordName", start))
        Keep(*entry, name);
}

void LayoutWriter::Byte(FieldPath path, int value, NumberRange range, ByteStorage storage)
{
    const std::size_t start = out.bytes().size();
    out.WriteByte(value * storage.scale + storage.bias);
    if (auto entry = Entry(FieldShape::Byte, path, start)) {
        entry->number = value;
        entry->range = range;
        entry->storage = storage;
        Keep(*entry);
    }
}

void LayoutWriter::Word(FieldPath path, int value, NumberRange range)
{
    const std::size_t start = out.bytes().size();
    out.WriteWord(value);
    if (auto entry = Entry(FieldShape::Word, path, start)) {
        entry->number = value;
        entry->range = range;
        Keep(*entry);
    }
}

void LayoutWriter::Byte(FieldPath path, const ByteText &cell, NumberRange range, ByteStorage storage)
{
    Byte(path, CellNumber(cell), range, storage);
}

void LayoutWriter::Word(FieldPath path, const ByteText &cell, NumberRange range)
{
    Word(path, CellNumber(cell), range);
}

void LayoutWriter::ListText(FieldPath path, int selection, ChoiceList items, int width, NoneStoredAs none)
{
    const std::size_t start = out.bytes().size();
    WriteItemText(out, items, selection, width, none);
    if (auto entry = Entry(FieldShape::ListText, path, start)) {
        entry->number = selection;
        entry->items = items;
        Keep(*entry);
    }
}

void LayoutWriter::ListIndex(FieldPath path, int selection, ChoiceList items)
{
    const std::size_t start = out.bytes().size();
    WriteItemIndex(out, selection);
    if (auto entry = Entry(FieldShape::ListIndex, path, start)) {
        entry->number = selection;
        entry->items = items;
        Keep(*entry);
    }
}

void LayoutWriter::Gender(FieldPath path, std::string_view gender)
{
    const std::size_t start = out.bytes().size();
    out.WriteByte(GenderByteOf(gender));
    if (auto entry = Entry(FieldShape::Gender, path, start)) {
        entry->number = GenderByteOf(gender);
        entry->items = GenderList;
        Keep(*entry);
    }
}

void LayoutWriter::Power(FieldPath path, const ByteText &name)
{
    Power(path, PowerCodeOf(name));
}

void LayoutWriter::Power(FieldPath path, int code)
{
    const std::size_t start = out.bytes().size();
    out.WriteByte(code);
    if (auto entry = Entry(FieldShape::Power, path, start)) {
        entry->number = code;
        Keep(*entry);
    }
}

void LayoutWriter::Flag(FieldPath path, bool value)
{
    const std::size_t start = out.bytes().size();
    out.WriteByte(value ? 1 : 0);
    if (auto entry = Entry(FieldShape::Flag, path, start)) {
        entry->number = value ? 1 : 0;
        Keep(*entry);
    }
}

void LayoutWriter::Link(FieldPath path, std::string_view text, int width, LinkTarget target)
{
    const std::size_t start = out.bytes().size();
    out.WritePaddedText(IsNoLink(text) ? std::string_view() : text, width);
    if (auto entry = Entry(FieldShape::Link, path, start)) {
        entry->link = target;
        Keep(*entry, text);
    }
}

void LayoutWriter::Reserved(int count)
{
    const std::size_t start = out.bytes().size();
    out.WriteZeros(count);
    if (auto entry = Entry(FieldShape::Reserved, "reserved", start))
        Keep(*entry);
}

} // namespace vellgard
