/*
 * Connects the record file dialogs to the name rules. ChooseRecordFile asks the installed dialog
 * seam for a path and remembers it. The name functions pass a path to the rule checks and show any
 * refusal in a message box. PickRecordName chains the two and never opens the file.
 */
#include "common/record_dialogs.h"

#include "common/modal_dialogs.h"
#include "common/record_name_rule.h"

#include <QCoreApplication>
#include <QFileInfo>

using vellgard::ByteText;

QString WithDefaultExtension(const QString &path, const QString &extension)
{
    // Only the last path component is checked. So "units.old/hero" with "ARM" becomes
    // "units.old/hero.ARM", while "hero.bak" stays as typed.
    if (extension.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + extension;
}

std::optional<QString> ChooseRecordFile(QWidget *parent, FileDialogMode mode, const QString &title,
                                        const RecordFileType &type, QString &lastFile)
{
    // Each kind's filter is marked for translation where the kind states it.
    const QString filter = QCoreApplication::translate("RecordFileType", type.filter.toLatin1().constData());
    const FileDialogRequest request{title, filter, type.extension, lastFile};
    const QString answer = mode == FileDialogMode::Open ? Dialogs().openFileName(parent, request)
                                                        : Dialogs().saveFileName(parent, request);
    // A cancel leaves lastFile as it was.
    if (answer.isEmpty())
        return std::nullopt;
    lastFile = WithDefaultExtension(answer, type.extension);
    return lastFile;
}

namespace {

std::optional<ByteText> Accepted(QWidget *parent, RecordNameVerdict verdict)
{
    // The refusal is shown before the empty result goes back, so callers only need to stop.
    if (!verdict.name)
        ShowMessage(parent, verdict.refusal);
    return std::move(verdict.name);
}

} // namespace

std::optional<ByteText> AcceptedRecordName(QWidget *parent, const QString &path, int nameLimit)
{
    return Accepted(parent, CheckRecordName(path, nameLimit));
}

std::optional<ByteText> PickRecordName(QWidget *parent, const QString &title, const RecordFileType &type,
                                       QString &lastFile)
{
    // The picker's dialog adds no extension to a typed name.
    const RecordFileType picked{type.filter, QString(), type.nameLimit};
    const auto path = ChooseRecordFile(parent, FileDialogMode::Open, title, picked, lastFile);
    if (!path)
        return std::nullopt;
    return Accepted(parent, CheckLinkedRecordName(*path, type.extension, type.nameLimit));
}
