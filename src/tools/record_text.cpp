/*
 * Prints a record's fields as a listing, a JSON object or CSV cells. For each kind, TextOf works
 * out once the fields' path texts, the widest printed name and a tree of JSON keys whose leaves
 * hold places in the field log. The printers then look up any record's fields by those places.
 * That holds only while a record's field log has the layout's count and order.
 */
#include "tools/record_text.h"

#include "common/ansi_text.h"
#include "mod/field_values.h"
#include "mod/record_kind.h"
#include "mod/utf8_text.h"
#include "tools/json_text.h"
#include "tools/table_cells.h"

#include <algorithm>
#include <map>
#include <string_view>

using namespace vellgard;

namespace {

// A value, object or array of the JSON fields.
struct JsonNode {
    std::string_view key; // empty for the entries of an array
    int field = -1;       // a value: the field's place in the log
    bool isObject = false;
    std::vector<JsonNode> children;

    // Finds the child with that key by a linear search, or appends a new one holding no field; a
    // name met again, such as a second entry of one array, reuses its node.
    JsonNode &Child(std::string_view name)
    {
        const auto found =
            std::find_if(children.begin(), children.end(), [&](const JsonNode &child) { return child.key == name; });
        if (found != children.end())
            return *found;
        return children.emplace_back(JsonNode{name, -1, false, {}});
    }

    // Only objects' children are sorted by key, so array entries keep their index order while
    // objects nested inside them are still sorted.
    void SortObjects()
    {
        if (isObject)
            std::sort(children.begin(), children.end(),
                      [](const JsonNode &a, const JsonNode &b) { return a.key < b.key; });
        for (JsonNode &child : children)
            child.SortObjects();
    }
};

// What every record of one kind prints alike.
struct KindText {
    std::vector<std::string> names; // each field's path, by its place in the log
    std::size_t nameWidth = 0;
    JsonNode json{{}, -1, true, {}};
};

KindText TextOf(const FieldLog &layout)
{
    KindText text;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const FieldEntry &entry = layout[i];
        text.names.push_back(PathText(entry.path).toStdString());
        // Reserved fields keep a name so that names stay indexed by place, but they do not widen
        // the column, since listings skip them.
        if (entry.shape != FieldShape::Reserved)
            text.nameWidth = std::max(text.nameWidth, text.names.back().size());
        if (!IsRecordField(entry))
            continue;
        JsonNode &node = text.json.Child(entry.path.name);
        if (entry.path.index == FieldPath::kWhole) {
            node.field = static_cast<int>(i);
            continue;
        }
        // Grows the array to reach this index: levels[2] met on an empty array makes three
        // entries, and the first two are filled as their own fields come.
        node.children.resize(std::max(node.children.size(), static_cast<std::size_t>(entry.path.index) + 1));
        JsonNode &item = node.children[static_cast<std::size_t>(entry.path.index)];
        if (entry.path.member.empty()) {
            item.field = static_cast<int>(i);
        } else {
            item.isObject = true;
            item.Child(entry.path.member).field = static_cast<int>(i);
        }
    }
    text.json.SortObjects();
    return text;
}

const KindText &TextOf(const RecordKind &kind)
{
    // Built on a kind's first use and then kept; kinds are told apart by address, so each
    // RecordKind object has one entry.
    static std::map<const RecordKind *, KindText> kinds;
    auto found = kinds.find(&kind);
    if (found == kinds.end())
        found = kinds.emplace(&kind, TextOf(kind.layout())).first;
    return found->second;
}

void WriteJsonValue(JsonWriter &json, const FieldEntry &entry)
{
    const ShownValue value = ShownValueOf(entry);
    switch (value.type) {
    case ShownValue::Type::Text:
    case ShownValue::Type::Item: json.AnsiText(value.text); break;
    case ShownValue::Type::Number: json.Number(value.number); break;
    case ShownValue::Type::Flag: json.Bool(value.number != 0); break;
    case ShownValue::Type::Null: json.Null(); break;
    }
}

void WriteJsonNode(JsonWriter &json, const JsonNode &node, const FieldLog &fields)
{
    // A node that holds a field is a leaf; any other node is written as an object or an array of
    // its children, recursively.
    if (node.field >= 0) {
        WriteJsonValue(json, fields[static_cast<std::size_t>(node.field)]);
        return;
    }
    if (node.isObject)
        json.BeginObject();
    else
        json.BeginArray();
    for (const JsonNode &child : node.children) {
        if (node.isObject)
            json.Member(child.key);
        else
            json.Entry();
        WriteJsonNode(json, child, fields);
    }
    json.End();
}

} // namespace

void AppendListingValue(std::string &out, const FieldEntry &entry)
{
    const ShownValue value = ShownValueOf(entry);
    switch (value.type) {
    case ShownValue::Type::Text:
        out += '"';
        // Each byte goes through CharacterOfByte before escaping, so the text is converted one
        // byte at a time, with its quotes escaped as well.
        for (const char byte : value.text)
            AppendEscaped(out, CharacterOfByte(static_cast<unsigned char>(byte)), EscapeQuotes::Yes);
        out += '"';
        return;
    case ShownValue::Type::Flag: out += value.number != 0 ? "yes" : "no"; return;
    case ShownValue::Type::Null: out += "(no item: beyond the list)"; return;
    case ShownValue::Type::Item:
    case ShownValue::Type::Number: break;
    }
    AppendCellText(out, entry);
    // Items and numbers both take the cell text; a Power field whose shown value is a plain number
    // rather than an item also gets the note.
    if (value.type == ShownValue::Type::Number && entry.shape == FieldShape::Power)
        out += " (no power has this code)";
}

QString ListingText(const FieldEntry &entry)
{
    std::string text;
    AppendListingValue(text, entry);
    return QString::fromStdString(text);
}

void AppendListing(std::string &out, const RecordKind &kind, const FieldLog &fields)
{
    const KindText &text = TextOf(kind);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldEntry &field = fields[i];
        if (field.shape == FieldShape::Reserved)
            continue;
        const std::size_t start = out.size();
        AppendNumber(out, static_cast<long long>(field.offset));
        const std::size_t digits = out.size() - start;
        // Offsets are right-aligned in six columns: offset 42 has two digits, so four spaces go
        // before it; longer offsets get no padding.
        if (digits < 6)
            out.insert(start, 6 - digits, ' ');
        out += "  ";
        out += text.names[i];
        // Never negative: this field is not Reserved, so its name counted toward nameWidth.
        out.append(text.nameWidth - text.names[i].size(), ' ');
        out += "  ";
        AppendListingValue(out, field);
        out += '\n';
    }
}

void WriteJsonFields(JsonWriter &json, const RecordKind &kind, const FieldLog &fields)
{
    WriteJsonNode(json, TextOf(kind).json, fields);
}

void AppendCsvHeader(std::string &out, const RecordKind &kind)
{
    const KindText &text = TextOf(kind);
    const FieldLog &layout = kind.layout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (IsRecordField(layout[i])) {
            // Uses the same filter as AppendCsvFields, so header cells and row cells match one to
            // one; the comma before each cell leaves the first cell to the caller.
            out += ',';
            AppendCsvCell(out, text.names[i]);
        }
    }
}

void AppendCsvFields(std::string &out, const FieldLog &fields)
{
    for (const FieldEntry &field : fields) {
        if (IsRecordField(field)) {
            out += ',';
            AppendCsvValue(out, field);
        }
    }
}
