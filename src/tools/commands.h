#pragma once

#include <QStringList>

// The toolkit's commands; each gives the process's exit status.

enum class ShowFormat { Listing, Json, Csv };

// Prints each file's record; a file that cannot be shown is reported on
// standard error and the others are still shown. 0 when every file was
// shown, 2 otherwise.
int ShowRecords(const QStringList &paths, ShowFormat format);

// Checks files and folders (walked recursively): one finding per line and a
// summary, or one JSON document. 0 when nothing was found, 1 when only
// warnings were, 2 on errors.
int CheckRecords(const QStringList &paths, bool json);

// Writes the record described by the JSON file to the output path. 0 when
// written, 2 when refused or not written.
int BuildRecord(const QString &jsonPath, const QString &outputPath);
