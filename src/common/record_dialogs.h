#pragma once

#include "common/record_file.h"

#include <QString>

#include <optional>

class QWidget;

enum class FileDialogMode { Open, Save };

// A typed name without an extension gets a dot and the default extension;
// without a default extension it stays as typed.
QString WithDefaultExtension(const QString &path, const QString &extension);

// Shows the file dialog starting from lastFile. The chosen path, with the
// default extension, is stored in lastFile before anything looks at it.
// Nothing when the user cancelled.
std::optional<QString> ChooseRecordFile(QWidget *parent, FileDialogMode mode, const QString &title,
                                        const RecordFileType &type, QString &lastFile);

// The record name of the path; nothing, after telling the user why, when it
// is longer than the limit or holds a character the code page cannot store.
std::optional<vellgard::ByteText> AcceptedRecordName(QWidget *parent, const QString &path, int nameLimit);

// A record picker: the record name of a file of the kind the user chooses,
// the kind's extension taken off only where the name ends in it. The file
// is never opened; its path is remembered in lastFile even when refused.
std::optional<vellgard::ByteText> PickRecordName(QWidget *parent, const QString &title, const RecordFileType &type,
                                                 QString &lastFile);
