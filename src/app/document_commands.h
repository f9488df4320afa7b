#pragma once

#include "common/record_dialogs.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;
class RecordPageBase;

enum class LoadStatus { Loaded, CannotOpen, StoppedShort };

// A record kind as the main window serves it: what the Open and Save As
// patterns need to know of its files, and the page that shows its records,
// which New resets, Open shows a read record on and Save As writes from.
struct RecordKindEntry {
    RecordFileType fileType;
    const char *iniKey;
    std::function<LoadStatus(const QString &path)> read;
    std::function<WriteResult(const QString &path)> write;
    RecordPageBase *page;
};

// The window's caption after New, and after Open or Save As of the path.
QString DesignCaption();
QString DocumentCaption(const QString &path);

// The file the Open dialog of a kind's page chose, stored in lastFile;
// nothing when the user cancelled.
std::optional<QString> ChooseFileToOpen(QWidget *parent, const RecordKindEntry &kind, QString &lastFile);
// Both patterns store the path in lastFile and return the caption the main
// window takes, or nothing when it keeps its own. The Open pattern reads a
// path chosen in the dialog or elsewhere (the command line, a drop).
std::optional<QString> OpenRecordPath(QWidget *parent, const RecordKindEntry &kind, QString &lastFile,
                                      const QString &path);
std::optional<QString> SaveAsPattern(QWidget *parent, const RecordKindEntry &kind, QString &lastFile);

// What the user is told about a file of no record kind.
QString NotARecordFileMessage(const QString &path);
