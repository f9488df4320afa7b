#pragma once

#include <QStringView>

#include <string>
#include <string_view>

// Text written as UTF-8 bytes straight into a byte string: listings of
// thousands of records print without a QString for each line.

void AppendUtf8(std::string &out, char32_t character);
// A QString's text, as QString::toUtf8 gives it.
void AppendUtf8(std::string &out, QStringView text);
// The text of Windows-1252 bytes.
void AppendAnsi(std::string &out, std::string_view bytes);
void AppendNumber(std::string &out, long long number);

// Writes the bytes to standard output as they are.
void PrintBytes(std::string_view bytes);
