/*
 * Gives the main window its file commands: window captions, the Open and Save As dialogs, and the
 * messages shown when reading or writing fails. Each command returns the caption the window should
 * show, or nothing when the window keeps its current caption.
 */
#include "app/document_commands.h"

#include "common/modal_dialogs.h"
#include "common/record_page.h"
#include "formats/record_formats.h"
#include "mod/record_kind.h"

#include <QCoreApplication>

// The translation context of the commands' texts.
class DocumentCommands {
    // Q_DECLARE_TR_FUNCTIONS gives the class a static tr in the DocumentCommands context without
    // making it a QObject.
    Q_DECLARE_TR_FUNCTIONS(DocumentCommands)
};

QString DesignCaption()
{
    return DocumentCommands::tr("Vellgard Army/Hero Editor v.1.0");
}

QString DocumentCaption(const QString &path)
{
    return DocumentCommands::tr("Vellgard Army/Hero Editor - %1").arg(path);
}

std::optional<QString> ChooseFileToOpen(QWidget *parent, const RecordKind &kind, QString &lastFile)
{
    return ChooseRecordFile(parent, FileDialogMode::Open, DocumentCommands::tr("Open"), kind.fileType(), lastFile);
}

std::optional<QString> OpenRecordPath(QWidget *parent, RecordPageBase &page, QString &lastFile, const QString &path)
{
    // The path is stored before reading, so lastFile keeps it even when the load fails.
    lastFile = path;
    switch (page.openFile(path)) {
    case LoadStatus::CannotOpen:
        // The caption still takes the path, as after a load.
        ShowMessage(parent, DocumentCommands::tr("Cannot open file %1").arg(path));
        break;
    case LoadStatus::StoppedShort:
        // A load that stopped short returns nothing and keeps the old caption, unlike a file that
        // could not be opened.
        ShowErrorReport(parent, DocumentCommands::tr("Range check error"));
        return std::nullopt;
    case LoadStatus::Loaded: break;
    }
    return DocumentCaption(path);
}

std::optional<QString> SaveAsPattern(QWidget *parent, const RecordKind &kind, const RecordPageBase &page,
                                     QString &lastFile)
{
    const auto path =
        ChooseRecordFile(parent, FileDialogMode::Save, DocumentCommands::tr("Save As"), kind.fileType(), lastFile);
    // A cancelled dialog, or a name that AcceptedRecordName rejects against the kind's nameLimit,
    // stops here before anything is written.
    if (!path || !AcceptedRecordName(parent, *path, kind.fileType().nameLimit))
        return std::nullopt;
    if (const WriteResult result = page.saveFile(*path); !result.written()) {
        // The message names result.failedPath and gives its reason, rather than naming the chosen
        // path.
        ShowMessage(parent, DocumentCommands::tr("Cannot write file %1").arg(result.failedPath), result.reason);
        return std::nullopt;
    }
    return DocumentCaption(*path);
}

QString NotARecordFileMessage(const QString &path)
{
    //: Between the last two extensions of a list, as in ".ITM or .SIT".
    const QString lastSeparator = DocumentCommands::tr(" or ");
    return DocumentCommands::tr("%1 is not a record file: the editor opens files ending in %2.")
        .arg(path, RecordExtensions(lastSeparator));
}
