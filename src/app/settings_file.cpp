/*
 * Reads and writes the editor's INI settings through SimpleIni. SettingsPathFor derives the file's
 * path from the executable's, and SettingsLocationFor chooses where it is read and where it is
 * written. Reads pull single keys out of one section. Writes load whatever the read path already
 * holds, overlay the given keys and save the whole text to the write path through WriteFileSafely.
 * LoadIni serves both directions, so an unreadable file gives empty values on read and a file
 * holding only the new keys on write.
 */
#include "app/settings_file.h"

#include "common/safe_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <SimpleIni.h>

namespace {

void LoadIni(const QString &path, CSimpleIniA &ini)
{
    QFile file(path);
    // A file that cannot be opened leaves the ini empty, so every key then reads as "".
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    ini.LoadData(data.constData(), static_cast<size_t>(data.size()));
}

} // namespace

QString SettingsPathFor(const QString &executablePath)
{
    const QFileInfo executable(executablePath);
    const QString name = executable.fileName();
    // lastIndexOf keeps inner dots: "vell.editor.exe" gives the stem "vell.editor", while
    // "editor", with no dot, stays whole and becomes "editor.INI".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    return executable.dir().filePath(stem + QStringLiteral(".INI"));
}

SettingsLocation SettingsLocationFor(const QString &executablePath, const QString &configFolder)
{
    const QString beside = SettingsPathFor(executablePath);
    if (QFileInfo(QFileInfo(beside).absolutePath()).isWritable())
        return {beside, beside};
    const QString configured = QDir(configFolder).filePath(QFileInfo(beside).fileName());
    // Reads come from the configured copy once it exists, and until then from the one beside the
    // executable if that one exists; writes in this branch go to the configured path.
    return {QFile::exists(configured) || !QFile::exists(beside) ? configured : beside, configured};
}

QStringList ReadIniValues(const QString &path, const char *section, const QList<const char *> &keys)
{
    CSimpleIniA ini(true);
    LoadIni(path, ini);
    QStringList values;
    for (const char *key : keys)
        values.append(QString::fromUtf8(ini.GetValue(section, key, "")));
    return values;
}

bool WriteIniSections(const SettingsLocation &file, const QList<IniSection> &sections)
{
    CSimpleIniA ini(true);
    LoadIni(file.readPath, ini);
    for (const IniSection &section : sections) {
        for (qsizetype i = 0; i < section.keys.size(); ++i)
            ini.SetValue(section.name, section.keys[i], section.values.value(i).toUtf8().constData());
    }
    // Without spaces the keys are saved as "key=value" rather than "key = value".
    ini.SetSpaces(false);
    std::string text;
    // A negative result from Save means the text could not be built, and nothing is written.
    if (ini.Save(text) < 0)
        return false;
    return WriteFileSafely(file.writePath, QByteArrayView(text)).written();
}
