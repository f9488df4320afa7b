#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// File names as the system holds them: bytes, nearly always UTF-8. A name
// that is no UTF-8 keeps each stray byte as a lone surrogate U+DC80..U+DCFF,
// so that every name makes the trip to a QString and back unchanged (Qt's
// own decoding would turn such bytes into U+FFFD and lose the file). Every
// open, create, rename and stat of a save goes by NativePath.
QString PathFromNative(QByteArrayView bytes);
QByteArray NativePath(const QString &path);

// The stray byte the character at the index stands for: a lone surrogate
// U+DC80..U+DCFF, not the second half of a pair; -1 for any other.
int StrayByteAt(QStringView text, qsizetype at);
// Whether the text holds any such stray byte: bytes that were no UTF-8.
bool HasStrayBytes(QStringView text);

// The path with every link, "." and ".." resolved, as the system resolves
// it; empty when it cannot be (a missing file, a link to nothing).
QByteArray RealPath(const QByteArray &path);
// Whether the resolved path lies inside the resolved folder, below it.
bool LiesInside(const QByteArray &realPath, const QByteArray &realFolder);
