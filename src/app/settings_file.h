#pragma once

#include <QString>
#include <QStringList>

// The settings file beside the executable: its path with the extension
// replaced by ".INI", or ".INI" appended where it has none.
QString SettingsPathFor(const QString &executablePath);

// Where the settings are read from at start-up and written to at close.
struct SettingsLocation {
    QString readPath;
    QString writePath;
};

// Beside the executable while its folder can be written (a portable copy, a
// build folder); otherwise in configFolder under the same name, reading the
// file beside the executable until one exists there.
SettingsLocation SettingsLocationFor(const QString &executablePath, const QString &configFolder);

// The values of the keys in one section; a missing file or key gives "".
QStringList ReadIniValues(const QString &path, const char *section, const QList<const char *> &keys);

// The values of some keys in one section of the settings file.
struct IniSection {
    const char *name;
    QList<const char *> keys;
    QStringList values;
};

// Sets the keys of the sections in the file at the read path and writes the
// result to the write path, keeping every other section and key of an
// existing file and the order in which they stand.
bool WriteIniSections(const SettingsLocation &file, const QList<IniSection> &sections);
