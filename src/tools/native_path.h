#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// File names as the system holds them: bytes, nearly always UTF-8. A name
// that is no UTF-8 keeps each stray byte as a lone surrogate U+DC80..U+DCFF,
// so that every name makes the trip to a QString and back unchanged (Qt's
// own decoding would turn such bytes into U+FFFD and lose the file).
QString PathFromNative(QByteArrayView bytes);
QByteArray NativePath(const QString &path);

// The stray byte the character at the index stands for: a lone surrogate
// U+DC80..U+DCFF, not the second half of a pair; -1 for any other.
int StrayByteAt(QStringView text, qsizetype at);

// The command line's arguments, decoded so.
QStringList NativeArguments(int argc, char **argv);

// The path as messages print it: backslashes, control characters and
// stray bytes escaped as texts are ("\\n", "\\u001b", "\\xff").
QString PrintablePath(const QString &path);
// The path as CSV carries it: stray bytes become U+FFFD. (JSON escapes the
// lone surrogates, as Python's "surrogateescape" reads them back.)
QString UnicodePath(const QString &path);
