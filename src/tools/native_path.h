#pragma once

#include "common/native_path.h"

#include <QString>
#include <QStringList>

// The command line's arguments, decoded so.
QStringList NativeArguments(int argc, char **argv);

// The path as CSV carries it: stray bytes become U+FFFD. (JSON escapes the
// lone surrogates, as Python's "surrogateescape" reads them back.)
QString UnicodePath(const QString &path);
