#pragma once

#include "app/document_commands.h"
#include "app/settings_file.h"
#include "formats/record_formats.h"

#include <QMainWindow>
#include <QPixmap>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <span>

class QMouseEvent;
class RecordKind;
class RecordPageBase;

namespace Ui {
class TForm1;
}

// The main window: menu, tool bar with the banner, and one page per record kind.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // When the level table and the pages behind the one in front are made:
    // at once, or once the window's first frame is out; either way before
    // any input of the user reaches the application.
    enum class OtherPages { MadeAtOnce, MadeAfterFirstFrame };

    // settings: the file that remembers the last path of each kind.
    explicit TForm1(SettingsLocation settings, OtherPages otherPages = OtherPages::MadeAtOnce,
                    QWidget *parent = nullptr);
    ~TForm1() override;

    const std::array<QString, kRecordKindCount> &lastFiles() const { return LastFiles; }
    int bannerCounter() const { return bannerStep; }

    void New1Click();
    void Open1Click();
    void SaveAs1Click();
    void Exit1Click();
    void About1Click();
    void BannerClick();
    void Timer1Timer();
    void StepBanner();
    // Opens each file as Open would on the page of its kind, in turn.
    void openRecordFiles(const QStringList &paths);

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void setUpToolBar();
    void setUpKinds();
    void setUpPages(std::span<RecordPageBase *const> pagesOf);
    void makeOtherPages();
    void connectCommands();
    QList<const char *> settingsKeys() const;
    const QPixmap &bannerPicture(std::size_t number);
    // An error that escapes a command ends it and goes to the error report.
    void runCommand(const std::function<void()> &command);
    std::size_t activeKindIndex() const;
    const RecordKind &activeKind() const;
    RecordPageBase &activePage();
    QString &activeLastFile();
    void openRecordFile(const QString &path);
    void openOnPage(std::size_t kind, const QString &path);
    bool takeFileDrag(QEvent *event);
    void takeFileDragsOverTextBoxes(QWidget &page);
    template <typename Window>
    void showModalWindow();
    bool endsBannerClick(const QMouseEvent &release);

    std::unique_ptr<Ui::TForm1> ui;
    SettingsLocation settings;
    std::array<QString, kRecordKindCount> LastFiles;
    // The page of each kind, in the order of the table of kinds.
    std::array<RecordPageBase *, kRecordKindCount> pages{};
    bool otherPagesMade = false;
    QObject *firstInputWatch = nullptr; // while the other pages are to be made
    std::array<QPixmap, 4> BannerList;
    QTimer Timer1;
    int bannerStep = 0;         // 0..20
    bool bannerPressed = false; // the left button went down on the banner
};
