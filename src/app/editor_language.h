#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The language the editor's window speaks, given the desktop's languages in
// order of preference (LANGUAGE, then LC_ALL, LC_MESSAGES or LANG): the
// first that is English or has a translation of the editor. Nothing stands
// for English, which needs no translation.
std::optional<QString> EditorLanguageOf(const QStringList &preferredLanguages);

// Translates the editor, and Qt's own dialogs and buttons, into the
// language ("de"), or takes the translations away again for English.
// Called before any window is made: windows take their texts when made.
void UseEditorLanguage(const std::optional<QString> &language);

// The editor in the desktop's language.
void UseDesktopLanguage(const QLocale &desktop = QLocale::system());
