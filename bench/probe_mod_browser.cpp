// The mod browser on a folder, as the editor's File menu opens it, with
// what the user waits for measured; prints one line for each figure:
//   rows MS      from Open Folder to every row with its findings in the table
//   read MS      from Open Folder to the end of the reading (the progress
//                bar gone): the records indexed by what they look up, and
//                what changed while they were read read again
//   stall MS     the most a timer due every millisecond came late while the
//                folder was read: how long the window's thread was held up
//   save MS ...  for each Save As of a spell into the folder, from the
//                command to its row holding the finding the save brought
// Usage: probe_mod_browser FOLDER SAVES ROWS   (ROWS: how many rows the
//        folder gives, one for each record file)

#include "app/editor_look.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "browser/mod_browser.h"
#include "browser/record_filter.h"
#include "browser/record_table.h"
#include "common/modal_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Answers the folder dialog with the folder and every save dialog with the
// path of the next save.
class AnsweringDialogs final : public ModalDialogs {
public:
    QString folder;
    QString savePath;

    QString openFileName(QWidget *, const FileDialogRequest &) override { return {}; }
    QString saveFileName(QWidget *, const FileDialogRequest &) override { return savePath; }
    QString folderName(QWidget *, const QString &, const QString &) override { return folder; }
    void showMessage(QWidget *, const QString &text, const QString &) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    void showErrorReport(QWidget *, const QString &text) override
    {
        std::fprintf(stderr, "error report: %s\n", qPrintable(text));
    }
    int exec(QDialog &) override { return 0; }
};

template <typename Widget>
Widget *Find(const QObject &holder, const char *name)
{
    auto *widget = holder.findChild<Widget *>(QString::fromLatin1(name));
    if (!widget) {
        std::fprintf(stderr, "no %s\n", name);
        std::exit(2);
    }
    return widget;
}

// Waits for the condition, looking at it each time the event loop has run
// what came, and sleeping between, as the window's own loop does (a loop
// that spins takes one of the two cores the reading needs); the time it
// took, in milliseconds. What has not come within a minute is not coming:
// the probe fails rather than wait on.
template <typename Condition>
double WaitFor(Condition condition, const char *what)
{
    QTimer wake;
    wake.start(100);
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > 60000) {
            std::fprintf(stderr, "no %s within a minute\n", what);
            std::exit(1);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return static_cast<double>(waited.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: probe_mod_browser FOLDER SAVES ROWS\n");
        return 2;
    }
    QApplication application(argc, argv);
    SetUpEditorApplication();
    AnsweringDialogs dialogs;
    // The browser's rows are named from the folder's absolute path.
    dialogs.folder = QDir::cleanPath(QFileInfo(QFile::decodeName(argv[1])).absoluteFilePath());
    InstallDialogs(&dialogs);
    const QTemporaryDir settingsFolder;
    const QString settings = settingsFolder.filePath(QStringLiteral("vellgard-editor.INI"));
    const auto window = StartEditorWindow({settings, settings}, {});
    WaitFor([&window] { return window->isVisible(); }, "window");
    QCoreApplication::processEvents();

    // The timer's lateness: the window's thread runs it as soon as it can.
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(1);
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    sinceTick.start();
    ticks.start();

    QElapsedTimer opened;
    opened.start();
    Find<QAction>(*window, "OpenFolder1")->trigger();
    ModBrowser *browser = window->modBrowser();
    const auto &table = *static_cast<const RecordTable *>(
        static_cast<const RecordFilter *>(Find<QTableView>(*browser, "RecordList")->model())->sourceModel());
    const int rows = std::atoi(argv[3]);
    WaitFor([&table, rows] { return table.rowCount() >= rows; }, "every row");
    const double shown = static_cast<double>(opened.nsecsElapsed()) / 1e6;
    const auto *progress = Find<QProgressBar>(*browser, "ScanProgress");
    WaitFor([progress] { return progress->isHidden(); }, "end of the reading");
    const double read = static_cast<double>(opened.nsecsElapsed()) / 1e6;
    ticks.stop();
    std::printf("rows %.1f\nread %.1f\nstall %.1f\n", shown, read,
                static_cast<double>(longestGap) / 1e6 - ticks.interval());

    // A spell summoning an army that is not there, saved again and again
    // into the folder under one name, each time naming another army.
    Find<QTabWidget>(*window, "PageControl1")->setCurrentIndex(kKindIndexOf<SpellRecord>);
    auto *power = Find<QComboBox>(*window, "SpellPower1");
    power->setCurrentIndex(power->findText(QStringLiteral("Summon Army")));
    emit power->activated(power->currentIndex());
    dialogs.savePath = dialogs.folder + QStringLiteral("/PROBE.SPL");
    std::printf("save");
    for (int save = 0, saves = std::atoi(argv[2]); save < saves; ++save) {
        const QString army = QStringLiteral("GHOST%1").arg(save);
        Find<QLineEdit>(*window, "Summon1")->setText(army);
        QElapsedTimer saving;
        saving.start();
        Find<QAction>(*window, "SaveAs1")->trigger();
        WaitFor(
            [&] {
                const RecordRow *row = table.find(dialogs.savePath);
                return row && !row->record.findings.empty() &&
                       row->record.findings.front().message.contains(army + QStringLiteral(".ARM"));
            },
            "row of the saved spell with its finding");
        std::printf(" %.1f", static_cast<double>(saving.nsecsElapsed()) / 1e6);
    }
    std::printf("\n");
    std::fflush(stdout);
    // As the start-up probes do: tearing down is no part of what is measured.
    std::_Exit(0);
}
