#pragma once

#include "app/settings_file.h"

#include <QString>
#include <QStringList>

#include <memory>

class TForm1;

// What the command line asks of the editor.
struct EditorCommandLine {
    enum class Answer { OpenEditor, Help, Version, Error };
    Answer answer = Answer::OpenEditor;
    QString text;      // the help, the version or the error, ready to print
    QStringList files; // absolute paths of the files and folders to open, in order
};

// The arguments, the program first, as the editor reads them.
EditorCommandLine ParseEditorCommandLine(const QStringList &arguments);

// The settings file of the editor running from executablePath: beside it
// while its folder can be written, else in the user's configuration folder,
// which is made when missing.
SettingsLocation EditorSettingsLocation(const QString &executablePath);

// The main window as start-up shows it, the pages behind the one in front
// made once its first frame is out; the files open once the event loop runs,
// each on the page of its kind, and a folder in the mod browser.
std::unique_ptr<TForm1> StartEditorWindow(const SettingsLocation &settings, const QStringList &files);

// The whole start-up: --help and --version print and end without a window;
// otherwise the editor runs until its main window closes.
int RunEditor(int argc, char *argv[]);
