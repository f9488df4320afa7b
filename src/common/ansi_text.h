#pragma once

#include "records/field_io.h"

#include <QString>

#include <optional>

// The one boundary between the records' byte texts (Windows-1252) and Qt's
// strings. Every byte 0..255 maps to one character and back to the same byte.
QString FromAnsi(std::string_view bytes);
// The character one byte stands for, for writers that skip the QString.
char16_t CharacterOfByte(unsigned char byte);
// One byte for every character; characters the code page cannot hold
// become '?'.
vellgard::ByteText ToAnsi(const QString &text);
// Nothing when a character has no byte in the code page.
std::optional<vellgard::ByteText> ToAnsiExactly(const QString &text);
