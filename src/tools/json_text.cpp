#include "tools/json_text.h"

#include "common/ansi_text.h"
#include "mod/utf8_text.h"

#include <QSet>

#include <vector>

namespace {

// Where the scan stands in one object or array of the document.
struct Level {
    // Chooses whether EntryPath names the entry by key (object) or by index (array).
    bool isObject;
    QString path;       // of the object or array itself
    QSet<QString> keys; // an object's keys so far
    QString key;        // an object's latest key
    int index = 0;      // an array's next entry
    // True when the next string in an object is a key. It turns false after a key and true again
    // at each comma, so string values never enter keys.
    bool expectsKey = true;
};

// The string whose opening quote is at the position, its escapes decoded;
// the position moves past the closing quote.
QString StringAt(QByteArrayView json, qsizetype &at)
{
    QString text;
    // runStart skips the opening quote; each run of bytes between escapes is decoded as UTF-8 in
    // one piece by takeRun.
    qsizetype runStart = ++at;
    const auto takeRun = [&] { text += QString::fromUtf8(json.sliced(runStart, at - runStart)); };
    for (; at < json.size() && json[at] != '"'; ++at) {
        if (json[at] != '\\')
            continue;
        // The run before the backslash is added before the escape's character, keeping the text in
        // order.
        takeRun();
        const char escaped = json[++at];
        switch (escaped) {
        case 'b': text += QLatin1Char('\b'); break;
        case 'f': text += QLatin1Char('\f'); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 'r': text += QLatin1Char('\r'); break;
        case 't': text += QLatin1Char('\t'); break;
        case 'u':
            // Four hexadecimal digits; the halves of a surrogate pair come as
            // two escapes and join in the text.
            text += QChar(char16_t(json.sliced(at + 1, 4).toByteArray().toUShort(nullptr, 16)));
            // Leaves at on the last hex digit, so the loop's ++at steps past the escape.
            at += 4;
            break;
        // Any other escaped character, such as a quote, backslash or slash, stands for itself.
        default: text += QLatin1Char(escaped); break;
        }
        // The next run starts after the escape; for "\n" at positions 3 and 4, runStart becomes 5.
        runStart = at + 1;
    }
    // The last run ends at the closing quote, and ++at then steps past that quote.
    takeRun();
    ++at;
    return text;
}

// For an object at "fields" with key "strength", gives "fields.strength"; at the top level, just
// the key. For an array at "[0].levels" with index 1, gives "[0].levels[1]".
QString EntryPath(const Level &level)
{
    return level.isObject ? (level.path.isEmpty() ? level.key : level.path + QLatin1Char('.') + level.key)
                          : level.path + QStringLiteral("[%1]").arg(level.index);
}

} // namespace

std::optional<QString> RepeatedKey(QByteArrayView json)
{
    std::vector<Level> levels;
    qsizetype at = 0;
    // Only quotes, brackets, braces and commas change the state; whitespace, numbers, literals and
    // colons are skipped one byte at a time.
    while (at < json.size()) {
        const char character = json[at];
        if (character == '"') {
            // Strings are read whole, so brackets and commas inside them never reach the checks
            // below; strings that are not keys are read only to skip them.
            const QString text = StringAt(json, at);
            if (!levels.empty() && levels.back().isObject && levels.back().expectsKey) {
                Level &object = levels.back();
                if (object.keys.contains(text)) {
                    object.key = text;
                    // The key is stored first so the path ends in the repeated key; for example,
                    // {"a":1,"a":2} gives "a".
                    return EntryPath(object);
                }
                object.keys.insert(text);
                object.key = text;
                object.expectsKey = false;
            }
            continue;
        }
        if (character == '{' || character == '[') {
            // A nested container takes its path from the entry its parent is at now, before the
            // parent's comma moves it on.
            const QString path = levels.empty() ? QString() : EntryPath(levels.back());
            levels.push_back({character == '{', path, {}, {}, 0, true});
        } else if (character == '}' || character == ']') {
            levels.pop_back();
        } else if (character == ',' && !levels.empty()) {
            levels.back().expectsKey = true;
            // Both fields change whatever the level's kind, since an object reads only expectsKey
            // and an array only index.
            ++levels.back().index;
        }
        ++at;
    }
    return std::nullopt;
}

namespace {

// Lowercase digit for 0 to 15, so 10 gives 'a'.
char HexDigit(int value)
{
    return static_cast<char>(value < 10 ? '0' + value : 'a' + value - 10);
}

} // namespace

void JsonWriter::Begin(char opening)
{
    out += opening;
    out += '\n';
    // A new level starts at zero entries, so its first Next writes no comma.
    levels.push_back(0);
    closings.push_back(opening == '{' ? '}' : ']');
}

void JsonWriter::End()
{
    // An empty container closes on the line after its bracket, as "{\n}". The indent uses the
    // depth after the pop, so the closing lines up with its opener's line.
    if (levels.back() > 0)
        out += '\n';
    levels.pop_back();
    out.append(4 * levels.size(), ' ');
    out += closings.back();
    closings.pop_back();
    if (levels.empty())
        out += '\n';
}

void JsonWriter::Next()
{
    // Post-increment: the test sees the count before this entry, so ",\n" comes before every entry
    // but the first. The indent is four spaces per open level.
    if (levels.back()++ > 0)
        out += ",\n";
    out.append(4 * levels.size(), ' ');
}

void JsonWriter::Member(std::string_view key)
{
    Next();
    out += '"';
    // Bytes pass to Escaped as unsigned values, so a byte from 0x80 up becomes the code point with
    // the same number.
    for (const char character : key)
        Escaped(static_cast<unsigned char>(character));
    out += "\": ";
}

void JsonWriter::Entry()
{
    Next();
}

void JsonWriter::Number(long long number)
{
    AppendNumber(out, number);
}

void JsonWriter::Bool(bool value)
{
    out += value ? "true" : "false";
}

void JsonWriter::Null()
{
    out += "null";
}

// As QJsonDocument escapes: quotes, backslashes and characters below 0x20,
// and a lone surrogate, which no UTF-8 can hold.
void JsonWriter::Escaped(char16_t character)
{
    switch (character) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    if (character < 0x20 || QChar::isSurrogate(character)) {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += HexDigit((character >> shift) & 0xF);
    } else {
        AppendUtf8(out, character);
    }
}

void JsonWriter::Text(QStringView text)
{
    out += '"';
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text.at(at);
        // A valid high-low pair is joined into one code point and written as UTF-8. A high
        // surrogate with no low after it, or a low one alone, goes to Escaped.
        if (character.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            AppendUtf8(out, QChar::surrogateToUcs4(character, text.at(at + 1)));
            ++at;
        } else {
            Escaped(character.unicode());
        }
    }
    out += '"';
}

void JsonWriter::AnsiText(std::string_view bytes)
{
    out += '"';
    for (const char byte : bytes)
        Escaped(CharacterOfByte(static_cast<unsigned char>(byte)));
    out += '"';
}
