/*
 * Fakes the editor's modal dialogs. Both file dialogs go through answer, which logs the request
 * and hands out the next scripted answer. Folder dialogs, messages, error reports and executed
 * windows are recorded for tests to inspect.
 */
#include "support/scripted_dialogs.h"

#include <QDialog>

QString ScriptedDialogs::answer(bool save, const FileDialogRequest &request)
{
    fileDialogs.append({save, request});
    // With no scripted answer left, the call is counted as unanswered and returns an empty name,
    // read as a cancel.
    if (fileAnswers.isEmpty()) {
        ++unansweredFileDialogs;
        return {};
    }
    return fileAnswers.takeFirst();
}

QString ScriptedDialogs::openFileName(QWidget *, const FileDialogRequest &request)
{
    return answer(false, request);
}

QString ScriptedDialogs::saveFileName(QWidget *, const FileDialogRequest &request)
{
    return answer(true, request);
}

QString ScriptedDialogs::folderName(QWidget *, const QString &, const QString &startFolder)
{
    folderDialogStarts.append(startFolder);
    return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
}

void ScriptedDialogs::showMessage(QWidget *, const QString &text, const QString &informativeText)
{
    messages.append(text);
    informativeTexts.append(informativeText);
}

void ScriptedDialogs::showErrorReport(QWidget *, const QString &text)
{
    errorReports.append(text);
}

int ScriptedDialogs::exec(QDialog &dialog)
{
    shownWindows.append(dialog.windowTitle());
    return onExec ? onExec(dialog) : QDialog::Accepted;
}
