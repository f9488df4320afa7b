// Makes the pictures of the user guide (docs/guide.md) from the editor's own
// window: each shot brings the window to a state a user reaches, with the
// records of a mod, and saves a picture of the window it shows. Run by
// scripts/guide-pictures.sh, once at each scale.
// Usage: guide_pictures FOLDER OUTPUT_FOLDER [SUFFIX]
// FOLDER holds the mod's records in Northmarch/ and a copy of them with a
// fault in Northmarch-next/; the shots add what else they need beside them. Writes OUTPUT_FOLDER/<shot>SUFFIX.png for
// every shot, in the order of the table below, and prints each file's name.

#include "app/editor_look.h"
#include "app/main_window.h"
#include "browser/mod_browser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <sys/fsuid.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

constexpr int kReadyTimeoutMs = 10000;

// What answers a modal window once it shows; it closes the window.
using ModalAnswer = std::function<void(QWidget &modal)>;

// Runs open, which shows modal windows one after another, and gives each,
// once it shows, to the next of the answers. A modal window shown from an
// answer gets the next answer too, while the first one waits.
void AnswerModals(const std::function<void()> &open, QList<ModalAnswer> answers)
{
    QPointer<QWidget> answered;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == answered || !modal->isVisible() || answers.isEmpty())
            return;
        answered = modal;
        // Not from this timer's own call: it does not fire again until that
        // returns, and an answer may wait for a modal window it opens.
        QTimer::singleShot(0, modal, [modal, answer = answers.takeFirst()] {
            // An inactive window draws no focus and greys its selection.
            if (!QTest::qWaitForWindowActive(modal))
                qFatal("a modal window the guide shows did not become active");
            answer(*modal);
        });
    });
    watch.start();
    open();
    if (!answers.isEmpty())
        qFatal("%lld modal windows the guide shows did not open", static_cast<long long>(answers.size()));
}

// A file dialog once it lists the files of its folder and its file name
// has the focus, its columns as wide as the user would drag them to show
// their texts whole.
QFileDialog &ListedFileDialog(QWidget &modal)
{
    auto *dialog = qobject_cast<QFileDialog *>(&modal);
    if (!dialog)
        qFatal("a file dialog was expected, %s showed", modal.metaObject()->className());
    auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!QTest::qWaitFor([files] { return files->model()->rowCount(files->rootIndex()) > 0; }, kReadyTimeoutMs))
        qFatal("the file dialog listed no files");
    // The dialog gives its file name the focus only after it shows: a Save
    // As picture taken before that was seen without the box's focus frame.
    auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!QTest::qWaitFor([fileName] { return fileName->hasFocus(); }, kReadyTimeoutMs))
        qFatal("the file dialog's file name did not take the focus");
    for (int column = 0; column < files->header()->count(); ++column)
        files->resizeColumnToContents(column);
    QCoreApplication::processEvents();
    return *dialog;
}

// A window with a popup of it (a menu) drawn where it shows.
QPixmap WithPopup(QWidget &window, QWidget &popup)
{
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    painter.drawPixmap(window.mapFromGlobal(popup.mapToGlobal(QPoint(0, 0))), popup.grab());
    return picture;
}

// Saves run with the file access of an ordinary user, so that a folder
// closed to the user refuses them even when the pictures are made as root,
// whom permissions do not stop.
class OrdinaryUserFileAccess {
public:
    OrdinaryUserFileAccess() : previous(setfsuid(geteuid() == 0 ? kNobody : geteuid())) {}
    ~OrdinaryUserFileAccess() { setfsuid(previous); }

private:
    static constexpr uid_t kNobody = 65534;
    int previous;
};

// The editor's window and the folders of a run.
class Studio {
public:
    explicit Studio(const QString &folder)
        : folder(folder), window(SettingsLocation{scratch.filePath(QStringLiteral("vellgard-editor.INI")),
                                                  scratch.filePath(QStringLiteral("vellgard-editor.INI"))},
                                 TForm1::OtherPages::MadeAtOnce)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the main window did not show");
        if (!QTest::qWaitFor([this] { return window.bannerCounter() == 1; }, kReadyTimeoutMs))
            qFatal("the banner did not start");
        holdBanner();
    }

    // The banner stays at its first picture in every shot; the About box
    // sets it going again when it closes.
    void holdBanner() { window.findChild<QTimer *>(QStringLiteral("Timer1"))->stop(); }

    QString record(const QString &fileName) const { return folder.filePath(QStringLiteral("Northmarch/") + fileName); }
    // Beside the mod's folder.
    QString besideMod(const QString &fileName) const { return folder.filePath(fileName); }

    // Opens a record file as the command line opens it, on its kind's page.
    void open(const QString &fileName)
    {
        window.openRecordFiles({record(fileName)});
        QCoreApplication::processEvents();
    }

    template <typename Widget = QWidget>
    Widget &find(const char *name, QWidget *within = nullptr) const
    {
        auto *widget = (within ? within : window.centralWidget())->findChild<Widget *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return *widget;
    }
    QWidget &page(const char *tabName) const { return find(tabName); }
    void showPage(const char *tabName) const { find<QTabWidget>("PageControl1").setCurrentWidget(&page(tabName)); }
    void trigger(const char *actionName) { window.findChild<QAction *>(QString::fromLatin1(actionName))->trigger(); }

    QPixmap grab() { return window.grab(); }

    TForm1 &mainWindow() { return window; }

private:
    QTemporaryDir scratch; // the settings file
    QDir folder;
    TForm1 window;
};

// Types a file name into a file dialog and presses Enter.
void ChooseFileName(QFileDialog &dialog, const QString &name)
{
    auto *fileName = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    fileName->clear();
    QTest::keyClicks(fileName, name);
    QTest::keyClick(fileName, Qt::Key_Return);
}

// Picks an entry of a list as the user does: the list opens, the entry is
// chosen and Enter takes it.
void PickEntry(QComboBox &list, const QString &text)
{
    list.showPopup();
    QAbstractItemView *entries = list.view();
    entries->setCurrentIndex(entries->model()->index(list.findText(text), 0));
    QTest::keyClick(entries, Qt::Key_Return);
}

ModalAnswer GrabAndClose(QPixmap &picture)
{
    return [&picture](QWidget &modal) {
        QCoreApplication::processEvents();
        picture = modal.grab();
        modal.close();
    };
}

ModalAnswer GrabFileDialogAndCancel(QPixmap &picture)
{
    return [&picture](QWidget &modal) {
        QFileDialog &dialog = ListedFileDialog(modal);
        picture = dialog.grab();
        dialog.reject();
    };
}

// The modal window that open shows, a message box or the like.
QPixmap ModalWindow(const std::function<void()> &open)
{
    QPixmap picture;
    AnswerModals(open, {GrabAndClose(picture)});
    return picture;
}

QPixmap FileDialog(const std::function<void()> &open)
{
    QPixmap picture;
    AnswerModals(open, {GrabFileDialogAndCancel(picture)});
    return picture;
}

// One picture of the guide: its name and how the window comes to show it.
struct Shot {
    const char *name;
    std::function<QPixmap(Studio &)> take;
};

QPixmap PageWithRecord(Studio &studio, const char *fileName)
{
    studio.open(QString::fromLatin1(fileName));
    return studio.grab();
}

QPixmap FileMenu(Studio &studio)
{
    auto &menuBar = *studio.mainWindow().findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
    auto &fileMenu = *studio.mainWindow().findChild<QMenu *>(QStringLiteral("File1"));
    menuBar.setActiveAction(fileMenu.menuAction());
    if (!QTest::qWaitFor([&fileMenu] { return fileMenu.isVisible(); }, kReadyTimeoutMs))
        qFatal("the File menu did not open");
    fileMenu.setActiveAction(fileMenu.actions().value(1));
    QCoreApplication::processEvents();
    const QPixmap picture = WithPopup(studio.mainWindow(), fileMenu);
    fileMenu.close();
    menuBar.setActiveAction(nullptr);
    return picture;
}

QPixmap FileDialogOf(Studio &studio, const char *tabName, const char *actionName)
{
    studio.showPage(tabName);
    return FileDialog([&] { studio.trigger(actionName); });
}

// The level table at the level that casts a spell.
void ShowSpellLevel(QWidget &levelTable)
{
    auto &level = *levelTable.findChild<QLineEdit *>(QStringLiteral("LevelEdit"));
    while (level.text() != QLatin1String("3"))
        QTest::keyClick(&level, Qt::Key_Up);
}

// What the level table shows of the hero's levels.
enum class LevelTableView { FirstColumns, LastColumns, SpellPicker };

QPixmap LevelTable(Studio &studio, LevelTableView view)
{
    // The spell picker starts at the spell opened last.
    if (view == LevelTableView::SpellPicker)
        studio.open(QStringLiteral("WOLFCALL.SPL"));
    studio.open(QStringLiteral("WARDEN.HER"));
    QPixmap table;
    QPixmap picker;
    QList<ModalAnswer> answers{[&](QWidget &levelTable) {
        ShowSpellLevel(levelTable);
        if (view == LevelTableView::LastColumns) {
            QScrollBar *columns = studio.find<QAbstractItemView>("HeroGrid", &levelTable).horizontalScrollBar();
            columns->setValue(columns->maximum());
        }
        QCoreApplication::processEvents();
        table = levelTable.grab();
        if (view == LevelTableView::SpellPicker)
            studio.find<QPushButton>("Button1", &levelTable).click();
        levelTable.close();
    }};
    if (view == LevelTableView::SpellPicker)
        answers.append(GrabFileDialogAndCancel(picker));
    AnswerModals([&] { studio.find<QPushButton>("Button1", &studio.page("HeroSheet")).click(); }, answers);
    return view == LevelTableView::SpellPicker ? picker : table;
}

QPixmap ArmyPicker(Studio &studio)
{
    studio.open(QStringLiteral("WOLFCALL.SPL"));
    return FileDialog([&] { studio.find<QPushButton>("SummonBtn1").click(); });
}

// Save As of the army in front under a name; the message it meets.
QPixmap SaveAsMessage(Studio &studio, const QString &path)
{
    studio.open(QStringLiteral("WOLVES.ARM"));
    QPixmap message;
    AnswerModals(
        [&] {
            const OrdinaryUserFileAccess ordinaryUser;
            studio.trigger("SaveAs1");
        },
        {[&path](QWidget &modal) { ChooseFileName(ListedFileDialog(modal), path); }, GrabAndClose(message)});
    return message;
}

QPixmap NameTooLong(Studio &studio)
{
    return SaveAsMessage(studio, QStringLiteral("WOLFPACKS.ARM"));
}

// A folder the user may not write in, as the game's own folder often is.
QPixmap CannotWrite(Studio &studio)
{
    const QString closed = studio.besideMod(QStringLiteral("Vellgard"));
    QDir().mkpath(closed);
    const QFile::Permissions open = QFile::permissions(closed);
    QFile::setPermissions(closed,
                          open & ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther | QFile::WriteUser));
    const QPixmap message = SaveAsMessage(studio, closed + QStringLiteral("/WOLVES.ARM"));
    QFile::setPermissions(closed, open);
    return message;
}

// The army's first move bonus is Forest.
QPixmap MoveBonusTwice(Studio &studio)
{
    studio.open(QStringLiteral("WOLVES.ARM"));
    return ModalWindow([&] { PickEntry(studio.find<QComboBox>("MoveComboBox3"), QStringLiteral("Forest")); });
}

// A file cut short, as a failed copy leaves one.
QPixmap RangeCheckError(Studio &studio)
{
    const QString cut = studio.besideMod(QStringLiteral("CUT.ARM"));
    QFile::copy(studio.record(QStringLiteral("WOLVES.ARM")), cut);
    QFile::resize(cut, 100);
    return ModalWindow([&] { studio.mainWindow().openRecordFiles({cut}); });
}

// The mod browser on the copy of the mod at work, read whole, with the
// spell in front and its finding chosen, as Alt+2 and Down leave it.
QPixmap ModBrowserWindow(Studio &studio)
{
    studio.mainWindow().openPaths({studio.besideMod(QStringLiteral("Northmarch-next"))});
    ModBrowser &browser = *studio.mainWindow().modBrowser();
    auto &reading = *browser.findChild<QProgressBar *>(QStringLiteral("ScanProgress"));
    if (!QTest::qWaitForWindowActive(&browser) ||
        !QTest::qWaitFor([&reading] { return reading.isHidden(); }, kReadyTimeoutMs))
        qFatal("the mod browser did not read the folder");
    auto &records = *browser.findChild<QTableView *>(QStringLiteral("RecordList"));
    const QModelIndexList spell =
        records.model()->match(records.model()->index(0, 0), Qt::DisplayRole, QStringLiteral("WOLFCALL.SPL"));
    if (spell.isEmpty())
        qFatal("the mod browser does not list WOLFCALL.SPL");
    records.selectionModel()->setCurrentIndex(spell.first(),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    auto &findings = *browser.findChild<QListWidget *>(QStringLiteral("FindingList"));
    QTest::keyClick(&browser, Qt::Key_2, Qt::AltModifier);
    findings.setCurrentRow(0);
    QCoreApplication::processEvents();
    const QPixmap picture = browser.grab();
    browser.close();
    return picture;
}

// The pictures in the order the guide shows them.
const Shot kShots[] = {
    {"army-page", [](Studio &studio) { return PageWithRecord(studio, "WOLVES.ARM"); }},
    {"file-menu", FileMenu},
    {"open-dialog", [](Studio &studio) { return FileDialogOf(studio, "ArmySheet", "Open1"); }},
    {"hero-page", [](Studio &studio) { return PageWithRecord(studio, "WARDEN.HER"); }},
    {"level-table", [](Studio &studio) { return LevelTable(studio, LevelTableView::FirstColumns); }},
    {"level-table-columns", [](Studio &studio) { return LevelTable(studio, LevelTableView::LastColumns); }},
    {"spell-picker", [](Studio &studio) { return LevelTable(studio, LevelTableView::SpellPicker); }},
    {"spell-page", [](Studio &studio) { return PageWithRecord(studio, "WOLFCALL.SPL"); }},
    {"army-picker", ArmyPicker},
    {"item-page", [](Studio &studio) { return PageWithRecord(studio, "EMBERRNG.ITM"); }},
    {"site-page", [](Studio &studio) { return PageWithRecord(studio, "OLDMILL.SIT"); }},
    {"save-dialog", [](Studio &studio) { return FileDialogOf(studio, "TabSheet1", "SaveAs1"); }},
    {"message-name-too-long", NameTooLong},
    {"message-cannot-write", CannotWrite},
    {"message-move-bonus", MoveBonusTwice},
    {"message-range-check", RangeCheckError},
    {"about-box", [](Studio &studio) { return ModalWindow([&studio] { studio.trigger("About1"); }); }},
    {"mod-browser", ModBrowserWindow},
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3 || arguments.size() > 4) {
        std::fputs("usage: guide_pictures FOLDER OUTPUT_FOLDER [SUFFIX]\n", stderr);
        return 2;
    }
    const QDir output(arguments[2]);
    const QString suffix = arguments.value(3);
    SetUpEditorApplication();
    Studio studio(arguments[1]);
    for (const Shot &shot : kShots) {
        const QString path = output.filePath(QString::fromLatin1(shot.name) + suffix + QStringLiteral(".png"));
        if (!shot.take(studio).save(path))
            qFatal("cannot write %s", qPrintable(path));
        studio.holdBanner();
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
