/*
 * Encodes text as UTF-8 straight into a std::string buffer, from code points, QStrings, or
 * Windows-1252 bytes mapped through CharacterOfByte. It also adds decimal numbers and writes a
 * finished buffer to standard output.
 */
#include "tools/text_out.h"

#include "common/ansi_text.h"

#include <charconv>
#include <cstdio>

void AppendUtf8(std::string &out, char32_t character)
{
    // The byte count follows the code point's range: 0xE9 takes two bytes, 0xC3 0xA9, and 0x20AC
    // takes three, 0xE2 0x82 0xAC.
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
    for (const char byte : bytes)
        AppendUtf8(out, CharacterOfByte(static_cast<unsigned char>(byte)));
}

void AppendNumber(std::string &out, long long number)
{
    // 24 bytes hold any long long's decimal digits and sign, so to_chars cannot fail here.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

void PrintBytes(std::string_view bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}
