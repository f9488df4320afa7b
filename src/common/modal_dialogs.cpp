#include "common/modal_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextDocument>

namespace {

// The path the user chose; empty when the dialog was cancelled.
QString ChosenPath(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Qt's own dialog matches "*.ARM" whatever the case of a file's extension,
// where the platform dialogs would hide lower-case files.
QString RunFileDialog(QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QtNameFilter(request.filter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.startFile.isEmpty()) {
        dialog.setDirectory(QFileInfo(request.startFile).absolutePath());
        dialog.selectFile(request.startFile);
    }
    return ChosenPath(dialog);
}

QString RunFolderDialog(QWidget *parent, const QString &title, const QString &startFolder)
{
    QFileDialog dialog(parent, title, startFolder);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    return ChosenPath(dialog);
}

class PlatformDialogs final : public ModalDialogs {
public:
    QString openFileName(QWidget *parent, const FileDialogRequest &request) override
    {
        return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
    }
    QString saveFileName(QWidget *parent, const FileDialogRequest &request) override
    {
        return RunFileDialog(parent, request, QFileDialog::AcceptSave);
    }
    QString folderName(QWidget *parent, const QString &title, const QString &startFolder) override
    {
        return RunFolderDialog(parent, title, startFolder);
    }
    void showMessage(QWidget *parent, const QString &text, const QString &informativeText) override
    {
        MakeMessageBox(parent, text, informativeText)->exec();
    }
    void showErrorReport(QWidget *parent, const QString &text) override { MakeErrorReport(parent, text)->exec(); }
    int exec(QDialog &dialog) override { return dialog.exec(); }
};

PlatformDialogs platformDialogs;
ModalDialogs *installedDialogs = &platformDialogs;

// A window manager writes the title in its own font, bold and often larger
// than the editor's, beside the window menu and three buttons; the box
// allows 50 pixels for all of those, and the title showed as "Vell...itor".
// The row of buttons, which the box keeps through every change of its
// layout, holds the width open.
void MakeRoomForTitle(QMessageBox &box)
{
    constexpr int kTitleBarControls = 120;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) * 5 / 4;
    box.findChild<QDialogButtonBox *>()->setMinimumWidth(titleWidth + kTitleBarControls);
}

std::unique_ptr<QMessageBox> MakeBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    auto box = std::make_unique<QMessageBox>(icon, kApplicationTitle, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    MakeRoomForTitle(*box);
    return box;
}

} // namespace

ModalDialogs &Dialogs()
{
    return *installedDialogs;
}

void InstallDialogs(ModalDialogs *dialogs)
{
    installedDialogs = dialogs ? dialogs : &platformDialogs;
}

QString ErrorReportText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString QtNameFilter(const QString &filter)
{
    return filter.section(QLatin1Char('|'), 0, 0);
}

void ShowMessage(QWidget *parent, const QString &text, const QString &informativeText)
{
    Dialogs().showMessage(parent, text, informativeText);
}

void ShowErrorReport(QWidget *parent, const QString &message)
{
    Dialogs().showErrorReport(parent, ErrorReportText(message));
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *parent, const QString &text, const QString &informativeText)
{
    auto box = MakeBox(parent, QMessageBox::NoIcon, text);
    // The informative text takes no text format of its own; a path in it
    // may hold anything that looks like markup.
    if (!informativeText.isEmpty())
        box->setInformativeText(Qt::convertFromPlainText(informativeText, Qt::WhiteSpaceNormal));
    return box;
}

std::unique_ptr<QMessageBox> MakeErrorReport(QWidget *parent, const QString &text)
{
    return MakeBox(parent, QMessageBox::Critical, text);
}
