#include "app/document_commands.h"

#include "common/modal_dialogs.h"

QString DocumentCaption(const QString &path)
{
    return QStringLiteral("Vellgard Army/Hero Editor - ") + path;
}

std::optional<QString> OpenPattern(QWidget *parent, const RecordKindEntry &kind, QString &lastFile)
{
    const auto path = ChooseRecordFile(parent, FileDialogMode::Open, QStringLiteral("Open"), kind.fileType, lastFile);
    if (!path)
        return std::nullopt;
    switch (kind.read(*path)) {
    case LoadStatus::CannotOpen:
        // The caption still takes the path, as after a load.
        ShowMessage(parent, QStringLiteral("Cannot open file ") + *path);
        break;
    case LoadStatus::StoppedShort:
        ShowErrorReport(parent, QStringLiteral("Range check error"));
        return std::nullopt;
    case LoadStatus::Loaded:
        break;
    }
    return DocumentCaption(*path);
}

std::optional<QString> SaveAsPattern(QWidget *parent, const RecordKindEntry &kind, QString &lastFile)
{
    const auto path = ChooseRecordFile(parent, FileDialogMode::Save, QStringLiteral("Save As"), kind.fileType, lastFile);
    if (!path || !AcceptedRecordName(parent, *path, kind.fileType.nameLimit))
        return std::nullopt;
    if (const QString unwritten = kind.write(*path); !unwritten.isEmpty()) {
        ShowMessage(parent, QStringLiteral("Cannot write file ") + unwritten);
        return std::nullopt;
    }
    return DocumentCaption(*path);
}
