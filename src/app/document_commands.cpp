#include "app/document_commands.h"

#include "common/modal_dialogs.h"
#include "formats/record_formats.h"

QString DocumentCaption(const QString &path)
{
    return QStringLiteral("Vellgard Army/Hero Editor - ") + path;
}

std::optional<QString> ChooseFileToOpen(QWidget *parent, const RecordKindEntry &kind, QString &lastFile)
{
    return ChooseRecordFile(parent, FileDialogMode::Open, QStringLiteral("Open"), kind.fileType, lastFile);
}

std::optional<QString> OpenRecordPath(QWidget *parent, const RecordKindEntry &kind, QString &lastFile,
                                      const QString &path)
{
    lastFile = path;
    switch (kind.read(path)) {
    case LoadStatus::CannotOpen:
        // The caption still takes the path, as after a load.
        ShowMessage(parent, QStringLiteral("Cannot open file ") + path);
        break;
    case LoadStatus::StoppedShort: ShowErrorReport(parent, QStringLiteral("Range check error")); return std::nullopt;
    case LoadStatus::Loaded: break;
    }
    return DocumentCaption(path);
}

std::optional<QString> SaveAsPattern(QWidget *parent, const RecordKindEntry &kind, QString &lastFile)
{
    const auto path =
        ChooseRecordFile(parent, FileDialogMode::Save, QStringLiteral("Save As"), kind.fileType, lastFile);
    if (!path || !AcceptedRecordName(parent, *path, kind.fileType.nameLimit))
        return std::nullopt;
    if (const WriteResult result = kind.write(*path); !result.written()) {
        ShowMessage(parent, QStringLiteral("Cannot write file ") + result.failedPath, result.reason);
        return std::nullopt;
    }
    return DocumentCaption(*path);
}

QString NotARecordFileMessage(const QString &path)
{
    return QStringLiteral("%1 is not a record file: the editor opens files ending in %2.")
        .arg(path, RecordExtensions(u" or "));
}
