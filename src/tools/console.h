#pragma once

#include <QString>

// Standard output and standard error in UTF-8, one line at a time.
void PrintLine(const QString &line);
void PrintText(const QString &text);
void PrintError(const QString &line);
