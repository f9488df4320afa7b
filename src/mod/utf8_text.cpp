/*
 * Writes UTF-8 straight into a std::string and escapes text for messages and listings.
 * AppendEscaped escapes a single UTF-16 unit. Escaped walks a whole string, joining surrogate
 * pairs and turning StrayByteAt positions into "\x" escapes. Quoted, QuotedAnsi and PrintablePath
 * are thin wrappers over Escaped.
 */
#include "mod/utf8_text.h"

#include "common/ansi_text.h"
#include "common/native_path.h"

#include <charconv>

void AppendUtf8(std::string &out, char32_t character)
{
    // The code point's range decides how many bytes are written. For example, U+00E9 takes the
    // two-byte branch: 0xC0|3 and 0x80|0x29, which gives 0xC3 0xA9.
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

void AppendUtf8(std::string &out, QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void AppendAnsi(std::string &out, std::string_view bytes)
{
    // Each byte is mapped through CharacterOfByte and then encoded, so a byte mapped above 0x7F
    // grows into two or three UTF-8 bytes.
    for (const char byte : bytes)
        AppendUtf8(out, CharacterOfByte(static_cast<unsigned char>(byte)));
}

void AppendNumber(std::string &out, long long number)
{
    // 24 characters are enough for any long long, whose longest form, the minimum value with its
    // sign, takes 20.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

void AppendEscaped(std::string &out, char16_t character, EscapeQuotes quotes)
{
    switch (character) {
    case '"': out += quotes == EscapeQuotes::Yes ? "\\\"" : "\""; return;
    case '\\': out += "\\\\"; return;
    case '\r': out += "\\r"; return;
    case '\n': out += "\\n"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) {
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[character >> 4];
        out += kHex[character & 0xF];
    } else {
        AppendUtf8(out, character);
    }
}

QString Escaped(QStringView text, EscapeQuotes quotes)
{
    std::string escaped;
    // The text's length in UTF-16 units is only a starting size, since escapes and multi-byte
    // characters make the output longer.
    escaped.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text.at(at);
        // The stray check comes first, so a surrogate standing for a file name byte prints as, for
        // example, "\xff" rather than being encoded.
        if (const int stray = StrayByteAt(text, at); stray >= 0) {
            escaped += "\\x";
            escaped += "0123456789abcdef"[stray >> 4];
            escaped += "0123456789abcdef"[stray & 0xF];
        } else if (character.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            // Joins the pair into one code point, which comes out as four UTF-8 bytes, and
            // advances past the low surrogate.
            AppendUtf8(escaped, QChar::surrogateToUcs4(character, text.at(++at)));
        } else {
            AppendEscaped(escaped, character.unicode(), quotes);
        }
    }
    return QString::fromStdString(escaped);
}

QString Quoted(QStringView text)
{
    return QLatin1Char('"') + Escaped(text, EscapeQuotes::Yes) + QLatin1Char('"');
}

QString QuotedAnsi(std::string_view text)
{
    return Quoted(FromAnsi(text));
}

QString PrintablePath(const QString &path)
{
    return Escaped(path, EscapeQuotes::No);
}

QString Counted(qint64 count, const char *one, const char *many)
{
    // Only a count of exactly 1 takes the singular noun, so 0 gives "0 bytes".
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}
