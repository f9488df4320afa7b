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

LayoutWriter::LayoutWriter(std::size_t recordSize, std::string_view recordName, FieldLog *log,
                           std::optional<FieldShape> loggedShape)
    : out(recordSize), recordName(recordName), log(log), loggedShape(loggedShape)
{
}

FieldEntry *LayoutWriter::Note(FieldShape shape, FieldPath path, std::size_t start)
{
    if (!log || (loggedShape && shape != *loggedShape))
        return nullptr;
    return &log->emplace_back(shape, path, start, static_cast<int>(out.bytes().size() - start));
}

void LayoutWriter::Text(FieldPath path, std::string_view text, int width)
{
    const std::size_t start = out.bytes().size();
    out.WritePaddedText(text, width);
    if (FieldEntry *entry = Note(FieldShape::Text, path, start))
        entry->text = text;
}

void LayoutWriter::WholeText(FieldPath path, std::string_view text, int width)
{
    const std::size_t start = out.bytes().size();
    const std::string_view fitting = text.substr(0, static_cast<std::size_t>(std::max(width, 0)));
    out.WriteText(fitting);
    out.WriteZeros(width - static_cast<int>(fitting.size()));
    if (FieldEntry *entry = Note(FieldShape::Text, path, start))
        entry->text = text;
}

void LayoutWriter::RecordName(int width, std::string_view suffix)
{
    const std::size_t start = out.bytes().size();
    const ByteText name = ByteText(recordName).append(suffix);
    out.WritePaddedText(name, width);
    if (FieldEntry *entry = Note(FieldShape::RecordName, "recordName", start))
        entry->text = name;
}

void LayoutWriter::Byte(FieldPath path, int value, NumberRange range, ByteStorage storage)
{
    const std::size_t start = out.bytes().size();
    out.WriteByte(value * storage.scale + storage.bias);
    if (FieldEntry *entry = Note(FieldShape::Byte, path, start)) {
        entry->number = value;
        entry->range = range;
        entry->storage = storage;
    }
}

void LayoutWriter::Word(FieldPath path, int value, NumberRange range)
{
    const std::size_t start = out.bytes().size();
    out.WriteWord(value);
    if (FieldEntry *entry = Note(FieldShape::Word, path, start)) {
        entry->number = value;
        entry->range = range;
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
    if (FieldEntry *entry = Note(FieldShape::ListText, path, start)) {
        entry->number = selection;
        entry->items = items;
    }
}

void LayoutWriter::ListIndex(FieldPath path, int selection, ChoiceList items)
{
    const std::size_t start = out.bytes().size();
    WriteItemIndex(out, selection);
    if (FieldEntry *entry = Note(FieldShape::ListIndex, path, start)) {
        entry->number = selection;
        entry->items = items;
    }
}

void LayoutWriter::Gender(FieldPath path, std::string_view gender)
{
    const std::size_t start = out.bytes().size();
    out.WriteByte(GenderByteOf(gender));
    if (FieldEntry *entry = Note(FieldShape::Gender, path, start)) {
        entry->number = GenderByteOf(gender);
        entry->items = GenderList;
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
    if (FieldEntry *entry = Note(FieldShape::Power, path, start))
        entry->number = code;
}

void LayoutWriter::Flag(FieldPath path, bool value)
{
    const std::size_t start = out.bytes().size();
    out.WriteByte(value ? 1 : 0);
    if (FieldEntry *entry = Note(FieldShape::Flag, path, start))
        entry->number = value ? 1 : 0;
}

void LayoutWriter::Link(FieldPath path, std::string_view text, int width, LinkTarget target)
{
    const std::size_t start = out.bytes().size();
    out.WritePaddedText(IsNoLink(text) ? std::string_view() : text, width);
    if (FieldEntry *entry = Note(FieldShape::Link, path, start)) {
        entry->text = text;
        entry->link = target;
    }
}

void LayoutWriter::Reserved(int count)
{
    const std::size_t start = out.bytes().size();
    out.WriteZeros(count);
    Note(FieldShape::Reserved, "reserved", start);
}

} // namespace vellgard
