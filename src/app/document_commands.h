#pragma once

#include "common/record_dialogs.h"

#include <QString>

#include <optional>

class QWidget;
class RecordKind;
class RecordPageBase;

// The window's caption after New, and after Open or Save As of the path.
QString DesignCaption();
QString DocumentCaption(const QString &path);

// The file the Open dialog of a kind's page chose, stored in lastFile;
// nothing when the user cancelled.
std::optional<QString> ChooseFileToOpen(QWidget *parent, const RecordKind &kind, QString &lastFile);
// Both patterns store the path in lastFile and return the caption the main
// window takes, or nothing when it keeps its own. The Open pattern reads a
// path chosen in the dialog or elsewhere (the command line, a drop) onto
// the page of its kind; Save As writes what the page of the kind shows.
std::optional<QString> OpenRecordPath(QWidget *parent, RecordPageBase &page, QString &lastFile, const QString &path);
std::optional<QString> SaveAsPattern(QWidget *parent, const RecordKind &kind, const RecordPageBase &page,
                                     QString &lastFile);

// What the user is told about a file of no record kind.
QString NotARecordFileMessage(const QString &path);
