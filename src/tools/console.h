#pragma once

#include <QString>

// Standard output and standard error in UTF-8, one line at a time.
void PrintLine(const QString &line);
// A line on standard error after the program's name.
void PrintError(const QString &line);
// "PATH: message" on standard error after the program's name, the path
// printable whatever bytes its name holds.
void PrintPathError(const QString &path, const QString &message);
// A line on standard error as it is, such as "file.csv:3: error: ...".
void PrintErrorLine(const QString &line);
