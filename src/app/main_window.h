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
#include <optional>
#include <span>
#include <utility>

class ModBrowser;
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
    void OpenFolder1Click();
    void SaveAs1Click();
    void Exit1Click();
    void About1Click();
    void BannerClick();
    void Timer1Timer();
    void StepBanner();
    // Opens each file as Open would on the page of its kind, in turn.
    void openRecordFiles(const QStringList &paths);
    // What reaches the window from outside (the command line, a drop): a
    // folder opens in the mod browser, any other path as openRecordFiles
    // opens it; a folder named like a record file too, as it always has.
    void openPaths(const QStringList &paths);
    // The mod browser while it is open; null before it is first opened and
    // once it is closed.
    ModBrowser *modBrowser() const { return browser.get(); }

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
    void showRecordOf(std::size_t kind, const QString &path, const QString &caption);
    void openFolder(const QString &folder);
    ModBrowser &madeBrowser();
    void placeBesideWindow(QWidget &beside) const;
    struct BrowserSettings {
        QString folder;
        QByteArray geometry; // as QWidget::saveGeometry() gives it
    };
    BrowserSettings &rememberedBrowser();
    void forgetBrowser();
    void goToField(const QString &path, const QString &field);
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
    // The record the caption names: the kind whose page shows it and its
    // path, until New on that page.
    std::optional<std::pair<std::size_t, QString>> shownRecord;
    // The mod browser costs nothing until first opened: its settings are read
    // then, and written at close only once read.
    std::unique_ptr<ModBrowser> browser;
    std::optional<BrowserSettings> browserSettings;
    bool otherPagesMade = false;
    QObject *firstInputWatch = nullptr; // while the other pages are to be made
    std::array<QPixmap, 4> BannerList;
    QTimer Timer1;
    int bannerStep = 0;         // 0..20
    bool bannerPressed = false; // the left button went down on the banner
};
