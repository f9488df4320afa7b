#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// Text written as UTF-8 bytes straight into a byte string, so that listings
// of thousands of records need no QString for each line, and the escapes
// every message and listing shares.

void AppendUtf8(std::string &out, char32_t character);
// A QString's text, as QString::toUtf8 gives it.
void AppendUtf8(std::string &out, QStringView text);
// The text of Windows-1252 bytes.
void AppendAnsi(std::string &out, std::string_view bytes);
void AppendNumber(std::string &out, long long number);

enum class EscapeQuotes { No, Yes };

// The text with backslashes and control characters escaped as JSON escapes
// them, and the lone surrogates that stand for a file name's stray bytes
// as "\xff"; double quotes too when asked.
QString Escaped(QStringView text, EscapeQuotes quotes);
// One character so escaped, appended as UTF-8.
void AppendEscaped(std::string &out, char16_t character, EscapeQuotes quotes);

// The text in double quotes, escaped.
QString Quoted(QStringView text);
// The bytes of a Windows-1252 text, quoted.
QString QuotedAnsi(std::string_view text);

// The path as messages print it: backslashes, control characters and
// stray bytes escaped as texts are ("\\n", "\\u001b", "\\xff").
QString PrintablePath(const QString &path);

// The count and its noun: "1 byte", "2 bytes".
QString Counted(qint64 count, const char *one, const char *many);
