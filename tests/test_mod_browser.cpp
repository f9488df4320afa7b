#include "app/settings_file.h"
#include "app/startup.h"
#include "browser/folder_snapshot.h"
#include "browser/mod_browser.h"
#include "browser/record_filter.h"
#include "browser/record_table.h"
#include "support/army_samples.h"
#include "support/editor_fixture.h"
#include "support/hero_samples.h"
#include "support/hero_windows.h"
#include "support/pipe_watchdog.h"
#include "support/toolkit_runs.h"

#include <QComboBox>
#include <QDropEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QTableView>

#include <array>
#include <atomic>
#include <cstring>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Reading a folder and following its changes may take a while on a loaded
// machine; a hang still fails.
constexpr int kPatienceMs = 20000;

const QStringList kToolkitRecords = {"ALDERIC.HER", "BLACKKN.ARM", "FLAMES.ITM",
                                     "ORCCALL.SPL", "TOWER.SIT",   "TOWER.TXT"};

QByteArray WithByte(QByteArray bytes, int offset, char value)
{
    bytes[offset] = value;
    return bytes;
}

// A mod of sound and broken records: the toolkit's samples (a spell that
// summons ORCS, there, and DRAGONS, which is only in a folder below; a
// hero whose level casts a missing FIREBALL; a site with its name file), an
// army of strength 200, an army and a hero whose files hold another record
// name, and a hero's third level without experience.
QString MakeMod(const QTemporaryDir &root)
{
    QDir units(root.filePath(QStringLiteral("units")));
    units.mkpath(QStringLiteral("extra"));
    for (const QString &name : kToolkitRecords)
        WriteBytes(units.filePath(name), FileBytes(QStringLiteral(TOOLKIT_DATA "/") + name));
    WriteBytes(units.filePath(QStringLiteral("KNIGHT.ARM")), WithByte(NewKnightBytes(), 154, char(200)));
    WriteBytes(units.filePath(QStringLiteral("ORCS.ARM")), NewKnightBytes());
    QByteArray levels = NewKnightHeroBytes();
    levels[976 + 2 * 2] = 0;
    WriteBytes(units.filePath(QStringLiteral("LEVELS.HER")), levels);
    WriteBytes(units.filePath(QStringLiteral("extra/DRAGONS.ARM")), NewKnightBytes());
    return units.path();
}

// A folder of 3,000 armies, which takes a while to read.
QString MakeBigFolder(const QString &path)
{
    QDir big(path);
    big.mkpath(QStringLiteral("."));
    for (int i = 0; i < 3000; ++i)
        WriteBytes(big.filePath(QStringLiteral("A%1.ARM").arg(i)), NewKnightBytes());
    return big.path();
}

QTableView *RecordList(const ModBrowser *browser)
{
    return browser->findChild<QTableView *>(QStringLiteral("RecordList"));
}

const RecordTable &TableOf(const ModBrowser *browser)
{
    return *static_cast<const RecordTable *>(
        static_cast<const RecordFilter *>(RecordList(browser)->model())->sourceModel());
}

template <typename Widget = QWidget>
Widget *Part(const ModBrowser *browser, const char *name)
{
    auto *widget = browser->findChild<Widget *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no part %s", name);
    return widget;
}

// Once the whole folder is read.
bool FolderRead(const ModBrowser *browser)
{
    return Part<QProgressBar>(browser, "ScanProgress")->isHidden();
}

QStringList ShownFiles(const ModBrowser *browser)
{
    const QAbstractItemModel *rows = RecordList(browser)->model();
    QStringList files;
    for (int row = 0; row < rows->rowCount(); ++row)
        files.append(rows->index(row, RecordTable::FileColumn).data().toString());
    return files;
}

QStringList Texts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Opens the folder from the File menu and waits until it is read.
ModBrowser *OpenByMenu(EditorFixture &editor, const QString &folder)
{
    editor.dialogs.folderAnswers = {folder};
    editor.trigger("OpenFolder1");
    ModBrowser *browser = editor.window->modBrowser();
    if (browser && !QTest::qWaitFor([browser] { return FolderRead(browser); }, kPatienceMs))
        return nullptr;
    return browser;
}

// Makes the record current in the table, as a click on its row does.
void Choose(ModBrowser *browser, const QString &shownPath)
{
    QTableView *view = RecordList(browser);
    const int row = ShownFiles(browser).indexOf(shownPath);
    QVERIFY2(row >= 0, qPrintable(shownPath));
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, 0));
}

// Activates the entry of a list under the record in front with the
// keyboard, as a user does.
void Activate(ModBrowser *browser, const char *listName, const QString &text)
{
    auto *list = Part<QListWidget>(browser, listName);
    const int row = Texts(list).indexOf(text);
    QVERIFY2(row >= 0, qPrintable(text + QStringLiteral(" not among ") + Texts(list).join(u'|')));
    list->setFocus();
    list->setCurrentRow(row);
    QTest::keyClick(list, Qt::Key_Return);
}

// A shell command run by another process in the folder, as a file manager or
// a script changes a mod; whether it ran to its end and succeeded.
bool ShellInFolder(const QString &folder, const QString &command)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    return shell.waitForFinished(kPatienceMs) && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

void RunInFolder(const QString &folder, const QString &command)
{
    QVERIFY2(ShellInFolder(folder, command), qPrintable(command));
}

// Runs a command in the folder on a thread of its own once the reading opens
// the first file of a folder made by MakeBigFolder, and notes whether the
// reading had not yet opened its last when the command was done: a change
// made while the folder is read.
class ChangeWhileRead {
public:
    ChangeWhileRead(const QString &folder, const QString &command, const QString &bigFolder)
        : reports(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (reports < 0 || inotify_add_watch(reports, QFile::encodeName(bigFolder).constData(), IN_OPEN) < 0)
            qFatal("cannot watch %s", qPrintable(bigFolder));
        runner = std::thread([this, folder, command] {
            if (OpenedFile(reports, "A0.ARM", kPatienceMs)) {
                succeeded = ShellInFolder(folder, command);
                beforeTheEnd = !OpenedFile(reports, "A999.ARM", 0);
            }
            done = true;
        });
    }
    ~ChangeWhileRead()
    {
        runner.join();
        ::close(reports);
    }

    std::atomic<bool> done{false};
    bool succeeded = false;
    bool beforeTheEnd = false;

private:
    // Reads the reports until one of the file's opening; false when none
    // comes within the time.
    static bool OpenedFile(int reports, const char *name, int milliseconds)
    {
        alignas(inotify_event) std::array<char, 4096> buffer;
        for (;;) {
            pollfd waiting{reports, POLLIN, 0};
            if (::poll(&waiting, 1, milliseconds) <= 0)
                return false;
            const ssize_t length = ::read(reports, buffer.data(), buffer.size());
            if (length <= 0)
                return false;
            for (ssize_t at = 0; at < length;) {
                const auto *report = reinterpret_cast<const inotify_event *>(buffer.data() + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + report->len);
                if (report->len > 0 && std::strcmp(report->name, name) == 0)
                    return true;
            }
        }
    }

    int reports;
    std::thread runner;
};

// A finding as the browser holds it, in check's JSON's terms.
QJsonObject AsJson(const QString &path, const Finding &finding)
{
    return {{"field", finding.field},
            {"file", path},
            {"message", finding.message},
            {"offset", static_cast<qint64>(finding.offset)},
            {"severity", SeverityText(finding.severity)}};
}

} // namespace

class ModBrowserTest : public QObject {
    Q_OBJECT

private slots:
    void nothingOfTheBrowserUntilItIsOpened();
    void opensFromOutside_data();
    void opensFromOutside();
    void remembersItsFolderAndPlace();
    void anotherFolderStopsTheReading();
    void closingStopsTheReading();
    void sortsByEveryColumn_data();
    void sortsByEveryColumn();
    void filtersByTextAndKind_data();
    void filtersByTextAndKind();
    void rowsHoldWhatTheToolkitFinds();
    void recordInFrontReadsAsCheckAndLinksPrintIt();
    void followsTheRecordTheWindowOpens();
    void enterOnARowOpensTheRecord();
    void findingPutsTheFocusOnItsField_data();
    void findingPutsTheFocusOnItsField();
    void findingOfTheRecordShownKeepsItsChanges();
    void linkOpensTheRecordItNames();
    void rowsFollowChangesOnTheDisk_data();
    void rowsFollowChangesOnTheDisk();
    void saveAsWithAFaultShowsItsFinding();
    void hostileEntriesAreRows_data();
    void hostileEntriesAreRows();
    void partsAreReachedByKeyboard();
    void pathsInsideAFolder_data();
    void pathsInsideAFolder();
};

// Start-up shows what it always has: no browser is made, no setting of its
// read, and its section of the settings file stays as it was.
void ModBrowserTest::nothingOfTheBrowserUntilItIsOpened()
{
    EditorFixture editor;
    const QByteArray settings("[BROWSER]\nFolder=/mods/units\nGeometry=\n");
    WriteBytes(editor.settingsPath(), settings);
    editor.restart();
    QVERIFY(!editor.window->modBrowser());
    QVERIFY(!editor.window->findChild<ModBrowser *>());
    for (const QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<const ModBrowser *>(window));
    editor.window->close();
    QVERIFY(FileBytes(editor.settingsPath()).startsWith(settings));
}

void ModBrowserTest::opensFromOutside_data()
{
    QTest::addColumn<QString>("way");
    for (const char *way : {"menu", "command line", "drop"})
        QTest::newRow(way) << way;
}

// The command line and a drop may mix files and folders.
void ModBrowserTest::opensFromOutside()
{
    QFETCH(QString, way);
    EditorFixture editor;
    const QString units = MakeMod(editor.folder);
    const QString spell = units + QStringLiteral("/ORCCALL.SPL");
    if (way == QLatin1String("menu")) {
        QVERIFY(OpenByMenu(editor, units));
        QCOMPARE(editor.dialogs.folderDialogStarts, QStringList{QString()});
    } else if (way == QLatin1String("command line")) {
        editor.window.reset();
        editor.window = StartEditorWindow({editor.settingsPath(), editor.settingsPath()}, {units, spell});
    } else {
        const std::unique_ptr<QMimeData> data(FilesData({units, spell}));
        QVERIFY(DragOnto(editor, *data));
    }
    QTRY_VERIFY(editor.window->modBrowser());
    ModBrowser *browser = editor.window->modBrowser();
    QVERIFY(browser->isVisible());
    QCOMPARE(browser->folder(), units);
    QTRY_VERIFY_WITH_TIMEOUT(FolderRead(browser), kPatienceMs);
    QCOMPARE(ShownFiles(browser), (QStringList{"ALDERIC.HER", "BLACKKN.ARM", "extra/DRAGONS.ARM", "FLAMES.ITM",
                                               "KNIGHT.ARM", "LEVELS.HER", "ORCCALL.SPL", "ORCS.ARM", "TOWER.SIT"}));
    if (way != QLatin1String("menu")) {
        QCOMPARE(editor.window->windowTitle(), QStringLiteral("Vellgard Army/Hero Editor - ") + spell);
        QCOMPARE(Part<QLabel>(browser, "FrontRecord")->text(), QStringLiteral("Record in front: ORCCALL.SPL"));
    }
    QVERIFY(editor.dialogs.messages.isEmpty());
}

// The browser's last folder and place are kept in a section of their own;
// the last files stay as they were written.
void ModBrowserTest::remembersItsFolderAndPlace()
{
    EditorFixture editor;
    const QString units = MakeMod(editor.folder);
    ModBrowser *browser = OpenByMenu(editor, units);
    QVERIFY(browser);
    browser->resize(700, 500);
    QCoreApplication::processEvents();
    editor.window->close();
    QVERIFY(!editor.window->modBrowser());
    const QStringList remembered = ReadIniValues(editor.settingsPath(), "BROWSER", {"Folder", "Geometry"});
    QCOMPARE(remembered[0], units);
    QVERIFY(!remembered[1].isEmpty());
    QCOMPARE(ReadIniValues(editor.settingsPath(), "FILES", {"LastArmy"}), QStringList{QString()});

    editor.restart();
    editor.trigger("OpenFolder1"); // cancelled
    QCOMPARE(editor.dialogs.folderDialogStarts.last(), units);
    QVERIFY(!editor.window->modBrowser());
    browser = OpenByMenu(editor, units);
    QVERIFY(browser);
    QCOMPARE(browser->size(), QSize(700, 500));
}

// What the reading of the first folder had not given yet never comes.
void ModBrowserTest::anotherFolderStopsTheReading()
{
    EditorFixture editor;
    const QString units = MakeMod(editor.folder);
    editor.dialogs.folderAnswers = {MakeBigFolder(editor.pathOf(QStringLiteral("big")))};
    editor.trigger("OpenFolder1");
    ModBrowser *browser = editor.window->modBrowser();
    QVERIFY(!FolderRead(browser));
    browser->openFolder(units);
    // The reading of each folder sends its batches in order, so any batch of
    // the big folder came before the end of the small one.
    QTRY_VERIFY_WITH_TIMEOUT(FolderRead(browser), kPatienceMs);
    QCOMPARE(ShownFiles(browser).size(), 9);
    QVERIFY(!ShownFiles(browser).join(u'|').contains(QLatin1String("A1")));
}

void ModBrowserTest::closingStopsTheReading()
{
    EditorFixture editor;
    editor.dialogs.folderAnswers = {MakeBigFolder(editor.pathOf(QStringLiteral("big")))};
    editor.trigger("OpenFolder1");
    ModBrowser *browser = editor.window->modBrowser();
    QVERIFY(!FolderRead(browser));
    QElapsedTimer closing;
    closing.start();
    browser->close();
    QTRY_VERIFY(!editor.window->modBrowser());
    QTRY_VERIFY(!editor.window->findChild<ModBrowser *>());
    QVERIFY2(closing.elapsed() < 5000, "closing waited for the whole folder");
}

void ModBrowserTest::sortsByEveryColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("file, descending") << int(RecordTable::FileColumn) << Qt::DescendingOrder
                                      << QStringList{"TOWER.SIT",         "ORCS.ARM",    "ORCCALL.SPL",
                                                     "LEVELS.HER",        "KNIGHT.ARM",  "FLAMES.ITM",
                                                     "extra/DRAGONS.ARM", "BLACKKN.ARM", "ALDERIC.HER"};
    // Kinds in the order of the table of kinds, each kind's rows by file.
    QTest::newRow("kind") << int(RecordTable::KindColumn) << Qt::AscendingOrder
                          << QStringList{"BLACKKN.ARM", "extra/DRAGONS.ARM", "KNIGHT.ARM", "ORCS.ARM", "ALDERIC.HER",
                                         "LEVELS.HER",  "ORCCALL.SPL",       "FLAMES.ITM", "TOWER.SIT"};
}

void ModBrowserTest::sortsByEveryColumn()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, files);
    EditorFixture editor;
    ModBrowser *browser = OpenByMenu(editor, MakeMod(editor.folder));
    QVERIFY(browser);
    RecordList(browser)->sortByColumn(RecordTable::FileColumn, Qt::AscendingOrder);
    RecordList(browser)->sortByColumn(column, order);
    QCOMPARE(ShownFiles(browser), files);
}

void ModBrowserTest::filtersByTextAndKind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind"); // -1 for all
    QTest::addColumn<QStringList>("files");
    QTest::newRow("by file, case ignored") << "orc" << -1 << QStringList{"ORCCALL.SPL", "ORCS.ARM"};
    QTest::newRow("by name") << "dark" << -1 << QStringList{"TOWER.SIT"};
    QTest::newRow("inside a folder") << "extra/" << -1 << QStringList{"extra/DRAGONS.ARM"};
    QTest::newRow("by kind") << "" << int(kKindIndexOf<HeroRecord>) << QStringList{"ALDERIC.HER", "LEVELS.HER"};
    QTest::newRow("both") << "ORC" << int(kKindIndexOf<ArmyRecord>) << QStringList{"ORCS.ARM"};
    QTest::newRow("nothing") << "no such record" << -1 << QStringList{};
}

void ModBrowserTest::filtersByTextAndKind()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QStringList, files);
    EditorFixture editor;
    ModBrowser *browser = OpenByMenu(editor, MakeMod(editor.folder));
    QVERIFY(browser);
    QTest::keyClicks(Part<QLineEdit>(browser, "FilterText"), text);
    auto *kinds = Part<QComboBox>(browser, "KindFilter");
    kinds->setCurrentIndex(kind + 1);
    QCOMPARE(ShownFiles(browser), files);
    QCOMPARE(Part<QLabel>(browser, "Status")->text().contains(QStringLiteral("(%1 shown)").arg(files.size())), true);
}

// check --json and links on the same folder: the browser's rows hold every
// finding and every link the toolkit prints, and no other.
void ModBrowserTest::rowsHoldWhatTheToolkitFinds()
{
    EditorFixture editor;
    const QString units = MakeMod(editor.folder);
    ModBrowser *browser = OpenByMenu(editor, units);
    QVERIFY(browser);
    const Run check = Records({QStringLiteral("check"), QStringLiteral("--json"), units}, editor.folder.path());
    QCOMPARE(check.status, 2);
    const QJsonObject checked = QJsonDocument::fromJson(check.out.toUtf8()).object();
    QJsonArray shown;
    for (const RecordRow &row : TableOf(browser).allRows()) {
        for (const Finding &finding : row.record.findings)
            shown.append(AsJson(row.record.path, finding));
    }
    QCOMPARE(checked.value(QStringLiteral("findings")).toArray().size(), shown.size());
    for (const QJsonValue &finding : checked.value(QStringLiteral("findings")).toArray())
        QVERIFY2(shown.contains(finding), QJsonDocument(finding.toObject()).toJson().constData());
    QCOMPARE(checked.value(QStringLiteral("files")).toInt(), static_cast<int>(TableOf(browser).allRows().size()));

    // links lists, under each record that makes a link, "  field -> target"
    // and, for one that is not there, " (missing)".
    const Run links = Records({QStringLiteral("links"), units}, editor.folder.path());
    QCOMPARE(links.status, 1);
    QStringList printed;
    QString record;
    for (const QString &line : links.out.split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(u' '))
            record = line;
        else if (line.contains(QLatin1String(" -> ")))
            printed.append(record + line);
    }
    QStringList held;
    for (const RecordRow &row : TableOf(browser).allRows()) {
        for (const RecordLink &link : row.record.links)
            held.append(QStringLiteral("%1  %2 -> %3%4")
                            .arg(row.record.path, link.field, link.target,
                                 link.missing ? QStringLiteral(" (missing)") : QString()));
    }
    QCOMPARE(held, printed);
    QVERIFY(held.size() >= 3);
}

// The record in front shows its findings in check's words (check's own
// lines without the path) and its links as links prints them, both ways.
void ModBrowserTest::recordInFrontReadsAsCheckAndLinksPrintIt()
{
    EditorFixture editor;
    const QString units = MakeMod(editor.folder);
    ModBrowser *browser = OpenByMenu(editor, units);
    QVERIFY(browser);
    Choose(browser, QStringLiteral("ORCCALL.SPL"));
    const QString spell = units + QStringLiteral("/ORCCALL.SPL");
    const Run check = Records({QStringLiteral("check"), spell}, editor.folder.path());
    QStringList lines = check.out.split(u'\n', Qt::SkipEmptyParts);
    lines.removeLast(); // the summary
    for (QString &line : lines)
        line.remove(0, spell.size() + 1);
    QCOMPARE(Texts(Part<QListWidget>(browser, "FindingList")), lines);
    QCOMPARE(
        Texts(Part<QListWidget>(browser, "UsesList")),
        (QStringList{"powerSlots[0].summonArmy -> ORCS.ARM", "powerSlots[3].summonArmy -> DRAGONS.ARM (missing)"}));
    QCOMPARE(Texts(Part<QListWidget>(browser, "UsedByList")), QStringList{});
    Choose(browser, QStringLiteral("ORCS.ARM"));
    QCOMPARE(Texts(Part<QListWidget>(browser, "UsedByList")), QStringList{"<- ORCCALL.SPL powerSlots[0].summonArmy"});
    QCOMPARE(Part<QLabel>(browser, "FrontRecord")->text(), QStringLiteral("Record in front: ORCS.ARM"));
}

void ModBrowserTest::followsTheRecordTheWindowOpens()
{
    EditorFixture editor;
    const QString units = MakeMod(editor.folder);
    ModBrowser *browser = OpenByMenu(editor, units);
    QVERIFY(browser);
    editor.showPage(kKindIndexOf<HeroRecord>);
    editor.dialogs.fileAnswers = {units + QStringLiteral("/ALDERIC.HER")};
    editor.trigger("Open1");
    QCOMPARE(Part<QLabel>(browser, "FrontRecord")->text(), QStringLiteral("Record in front: ALDERIC.HER"));
    const QModelIndex current = RecordList(browser)->currentIndex();
    QCOMPARE(current.siblingAtColumn(RecordTable::FileColumn).data().toString(), QStringLiteral("ALDERIC.HER"));
    QCOMPARE(Texts(Part<QListWidget>(browser, "UsesList")),
             QStringList{"levels[0].powerText -> FIREBALL.SPL (missing)"});
    // A record outside the folder leaves the one in front.
    WriteBytes(editor.pathOf(QStringLiteral("OUTSIDE.ARM")), NewKnightBytes());
    editor.dialogs.fileAnswers = {editor.pathOf(QStringLiteral("OUTSIDE.ARM"))};
    editor.trigger("Open1");
    QCOMPARE(Part<QLabel>(browser, "FrontRecord")->text(), QStringLiteral("Record in front: ALDERIC.HER"));
}

// Enter opens the record as Open does: its page in front, the caption and
// the kind's last path.
void ModBrowserTest::enterOnARowOpensTheRecord()
{
    EditorFixture editor;
    const QString units = MakeMod(editor.folder);
    ModBrowser *browser = OpenByMenu(editor, units);
    QVERIFY(browser);
    Choose(browser, QStringLiteral("BLACKKN.ARM"));
    QTest::keyClick(RecordList(browser), Qt::Key_Return);
    const QString path = units + QStringLiteral("/BLACKKN.ARM");
    QCOMPARE(editor.window->windowTitle(), QStringLiteral("Vellgard Army/Hero Editor - ") + path);
    QCOMPARE(editor.find<QTabWidget>("PageControl1")->currentWidget()->objectName(), QStringLiteral("ArmySheet"));
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<ArmyRecord>], path);
    QCOMPARE(editor.find<QLineEdit>("NameEdit")->text(), QStringLiteral("Black Knîghts"));
}

void ModBrowserTest::findingPutsTheFocusOnItsField_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("finding"); // the start of its line
    QTest::addColumn<QString>("control"); // where the focus goes
    QTest::newRow("a number") << "KNIGHT.ARM"
                              << "154: warning: strength: "
                              << "StrengthEdit";
    QTest::newRow("a summon row") << "ORCCALL.SPL"
                                  << "200: error: powerSlots[3].summonArmy: "
                                  << "Summon4";
    QTest::newRow("the record name, which no control shows") << "ORCS.ARM"
                                                             << "144: warning: recordName: "
                                                             << "ArmySheet";
    QTest::newRow("a hero's level") << "LEVELS.HER"
                                    << "980: warning: levels[2].xp: "
                                    << "LevelXPEdit";
}

// Activating a finding opens its record and puts the focus on the control
// that shows the field; a hero's level opens the level table at that level.
void ModBrowserTest::findingPutsTheFocusOnItsField()
{
    QFETCH(QString, file);
    QFETCH(QString, finding);
    QFETCH(QString, control);
    EditorFixture editor;
    const QString units = MakeMod(editor.folder);
    ModBrowser *browser = OpenByMenu(editor, units);
    QVERIFY(browser);
    QString levelTableFocus;
    QString levelShown;
    editor.dialogs.onExec = [&](QDialog &table) {
        levelTableFocus = table.focusWidget() ? table.focusWidget()->objectName() : QString();
        levelShown = table.findChild<QLineEdit *>(QStringLiteral("LevelEdit"))->text();
        return int(QDialog::Accepted);
    };
    Choose(browser, file);
    const QStringList lines = Texts(Part<QListWidget>(browser, "FindingList"));
    const auto line =
        std::find_if(lines.begin(), lines.end(), [&](const QString &text) { return text.startsWith(finding); });
    QVERIFY2(line != lines.end(), qPrintable(lines.join(u'\n')));
    Activate(browser, "FindingList", *line);
    QCOMPARE(editor.window->windowTitle(), QStringLiteral("Vellgard Army/Hero Editor - ") + units + u'/' + file);
    if (control == QLatin1String("LevelXPEdit")) {
        QTRY_COMPARE(levelTableFocus, control);
        QCOMPARE(levelShown, QStringLiteral("3"));
        QCOMPARE(editor.dialogs.shownWindows.size(), 1);
    } else {
        QTRY_VERIFY(editor.window->focusWidget());
        QTRY_COMPARE(editor.window->focusWidget()->objectName(), control);
    }
}

// A finding of the record the window shows goes to its field without
// reading the file again: what the user changed since stays.
void ModBrowserTest::findingOfTheRecordShownKeepsItsChanges()
{
    EditorFixture editor;
    const QString units = MakeMod(editor.folder);
    ModBrowser *browser = OpenByMenu(editor, units);
    QVERIFY(browser);
    editor.dialogs.fileAnswers = {units + QStringLiteral("/KNIGHT.ARM")};
    editor.trigger("Open1");
    editor.find<QLineEdit>("NameEdit")->setText(QStringLiteral("Changed"));
    Activate(browser, "FindingList", QStringLiteral("154: warning: strength: 200 is outside 1..9; the editor saves 9"));
    QTRY_COMPARE(editor.window->focusWidget()->objectName(), QStringLiteral("StrengthEdit"));
    QCOMPARE(editor.find<QLineEdit>("NameEdit")->text(), QStringLiteral("Changed"));
}

void ModBrowserTest::linkOpensTheRecordItNames()
{
    EditorFixture editor;
    const QString units = MakeMod(editor.folder);
    ModBrowser *browser = OpenByMenu(editor, units);
    QVERIFY(browser);
    const QString caption = QStringLiteral("Vellgard Army/Hero Editor - ");
    Choose(browser, QStringLiteral("ORCCALL.SPL"));
    Activate(browser, "UsesList", QStringLiteral("powerSlots[0].summonArmy -> ORCS.ARM"));
    QCOMPARE(editor.window->windowTitle(), caption + units + QStringLiteral("/ORCS.ARM"));
    QCOMPARE(editor.find<QTabWidget>("PageControl1")->currentWidget()->objectName(), QStringLiteral("ArmySheet"));
    // The browser follows the record opened: ORCS.ARM is in front.
    Activate(browser, "UsedByList", QStringLiteral("<- ORCCALL.SPL powerSlots[0].summonArmy"));
    QCOMPARE(editor.window->windowTitle(), caption + units + QStringLiteral("/ORCCALL.SPL"));
    // A missing record has nothing to open.
    Activate(browser, "UsesList", QStringLiteral("powerSlots[3].summonArmy -> DRAGONS.ARM (missing)"));
    QCOMPARE(editor.window->windowTitle(), caption + units + QStringLiteral("/ORCCALL.SPL"));
    QVERIFY(editor.dialogs.messages.isEmpty());
}

void ModBrowserTest::rowsFollowChangesOnTheDisk_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");    // the row to look at
    QTest::addColumn<QString>("finding"); // the start of a finding it then has; empty for none
    QTest::addColumn<QString>("gone");    // a row gone, if any
    QTest::addColumn<bool>("whileRead");  // made after the reading passed the files, before it is over
    struct Change {
        const char *name;
        QString command;
        QString file;
        QString finding;
        QString gone;
    };
    const Change changes[] = {
        {"added", "cp BLACKKN.ARM NEWKN.ARM", "NEWKN.ARM", "144: warning: recordName: ", ""},
        {"renamed", "mv FLAMES.ITM FIRE.ITM", "FIRE.ITM", "", "FLAMES.ITM"},
        {"removed", "rm KNIGHT.ARM", "", "", "KNIGHT.ARM"},
        {"written in place", "cp KNIGHT.ARM BLACKKN.ARM", "BLACKKN.ARM", "154: warning: strength: ", ""},
        {"a linked record comes", "cp ORCS.ARM DRAGONS.ARM", "ORCCALL.SPL", "", ""},
        {"a site's name file goes", "rm TOWER.TXT", "TOWER.SIT", "0: error: name: no site name file", ""},
        {"a folder comes", "mkdir more && cp ORCS.ARM more/", "more/ORCS.ARM", "144: warning: recordName: ", ""},
        {"a folder goes", "rm -r extra", "", "", "extra/DRAGONS.ARM"},
    };
    for (const bool whileRead : {false, true}) {
        for (const Change &change : changes) {
            QTest::addRow("%s%s", change.name, whileRead ? " while the folder is read" : "")
                << change.command << change.file << change.finding << change.gone << whileRead;
        }
    }
}

// Files added, renamed, removed or written by another program: the rows,
// and the findings and links of the records that look them up, follow,
// also when the reading of the folder had passed them before the change.
void ModBrowserTest::rowsFollowChangesOnTheDisk()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QString, finding);
    QFETCH(QString, gone);
    QFETCH(bool, whileRead);
    EditorFixture editor;
    const QString units = MakeMod(editor.folder);
    ModBrowser *browser = nullptr;
    if (whileRead) {
        // Read last, as the reading goes by the bytes of the names.
        const QString big = MakeBigFolder(units + QStringLiteral("/zz"));
        ChangeWhileRead change(units, command, big);
        editor.dialogs.folderAnswers = {units};
        editor.trigger("OpenFolder1");
        browser = editor.window->modBrowser();
        QVERIFY(browser);
        QTRY_VERIFY_WITH_TIMEOUT(change.done, kPatienceMs);
        QVERIFY2(change.succeeded, qPrintable(command));
        QVERIFY2(change.beforeTheEnd, "the folder was read before the change");
        QTRY_VERIFY_WITH_TIMEOUT(FolderRead(browser), kPatienceMs);
    } else {
        browser = OpenByMenu(editor, units);
        QVERIFY(browser);
        if (!file.isEmpty() && ShownFiles(browser).contains(file))
            Choose(browser, file);
        RunInFolder(units, command);
    }
    // Run with no watch to be had (test_mod_browser_unwatched), the browser
    // says so and looks at the folders every second instead.
    if (qEnvironmentVariableIsSet("VELLGARD_TEST_NO_WATCHES"))
        QTRY_VERIFY2_WITH_TIMEOUT(Part<QLabel>(browser, "Status")->text().contains(u"looked at every second"),
                                  qPrintable(Part<QLabel>(browser, "Status")->text()), kPatienceMs);
    if (!gone.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(!ShownFiles(browser).contains(gone), kPatienceMs);
    if (file.isEmpty())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(ShownFiles(browser).contains(file), kPatienceMs);
    Choose(browser, file);
    const auto *findings = Part<QListWidget>(browser, "FindingList");
    if (!finding.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(Texts(findings).join(u'\n').contains(finding), kPatienceMs);
    } else if (file == QLatin1String("ORCCALL.SPL")) {
        QTRY_COMPARE_WITH_TIMEOUT(
            Texts(Part<QListWidget>(browser, "UsesList")),
            (QStringList{"powerSlots[0].summonArmy -> ORCS.ARM", "powerSlots[3].summonArmy -> DRAGONS.ARM"}),
            kPatienceMs);
        QCOMPARE(Texts(findings), QStringList{});
    }
}

// A record saved into the folder with a fault shows it at once: a spell
// summoning an army that is not there.
void ModBrowserTest::saveAsWithAFaultShowsItsFinding()
{
    EditorFixture editor;
    const QString units = MakeMod(editor.folder);
    ModBrowser *browser = OpenByMenu(editor, units);
    QVERIFY(browser);
    editor.showPage(kKindIndexOf<SpellRecord>);
    editor.dialogs.fileAnswers = {units + QStringLiteral("/ORCCALL.SPL")};
    editor.trigger("Open1");
    editor.find<QLineEdit>("Summon1")->setText(QStringLiteral("GHOSTS"));
    editor.dialogs.fileAnswers = {units + QStringLiteral("/NEWCALL.SPL")};
    editor.trigger("SaveAs1");
    QTRY_VERIFY_WITH_TIMEOUT(ShownFiles(browser).contains(QStringLiteral("NEWCALL.SPL")), kPatienceMs);
    QCOMPARE(Part<QLabel>(browser, "FrontRecord")->text(), QStringLiteral("Record in front: NEWCALL.SPL"));
    QTRY_VERIFY_WITH_TIMEOUT(Texts(Part<QListWidget>(browser, "FindingList"))
                                 .contains(QStringLiteral("152: error: powerSlots[0].summonArmy: no army file "
                                                          "\"GHOSTS.ARM\" in this folder")),
                             kPatienceMs);
    QCOMPARE(Texts(Part<QListWidget>(browser, "UsesList")).first(),
             QStringLiteral("powerSlots[0].summonArmy -> GHOSTS.ARM (missing)"));
}

void ModBrowserTest::hostileEntriesAreRows_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("finding");
    QTest::addColumn<bool>("asNobody"); // whose permission bits bind
    QTest::newRow("named pipe") << "PIPE.ARM"
                                << "0: error: not a regular file" << false;
    QTest::newRow("device") << "DEVICE.ARM"
                            << "0: error: not a regular file" << false;
    QTest::newRow("link loop") << "LOOP.ARM"
                               << "0: error: cannot read the file: Too many levels of symbolic links" << false;
    QTest::newRow("folder linking to itself") << "up/KNIGHT.ARM"
                                              << "" << false;
    QTest::newRow("file without permission") << "LOCKED.ARM"
                                             << "0: error: cannot read the file: Permission denied" << true;
    QTest::newRow("folder without permission") << "locked"
                                               << "0: error: cannot read the folder" << true;
}

// A named pipe, a device, a link loop, a folder linking back up and what the
// user may not read are rows with findings, or no rows, never a hang.
void ModBrowserTest::hostileEntriesAreRows()
{
    QFETCH(QString, entry);
    QFETCH(QString, finding);
    QFETCH(bool, asNobody);
    if (asNobody && ::geteuid() == 0) {
        // Root reads everything: the case runs again as the user who owns nothing.
        if (!CanDropPrivileges())
            QSKIP("running as root without the right to become nobody, so every entry is readable");
        QProcess child;
        child.setChildProcessModifier(DropPrivileges);
        child.setWorkingDirectory(QDir::tempPath());
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("hostileEntriesAreRows:") + QString::fromLatin1(QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
        return;
    }
    EditorFixture editor;
    QDir game(editor.pathOf(QStringLiteral("game")));
    QVERIFY(game.mkpath(QStringLiteral(".")));
    WriteBytes(game.filePath(QStringLiteral("KNIGHT.ARM")), NewKnightBytes());
    const QByteArray path = QFile::encodeName(game.filePath(entry));
    if (entry == QLatin1String("PIPE.ARM"))
        QCOMPARE(::mkfifo(path.constData(), 0644), 0);
    else if (entry == QLatin1String("DEVICE.ARM") && ::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        QSKIP("this user cannot make a device");
    else if (entry == QLatin1String("LOOP.ARM"))
        QVERIFY(QFile::link(QStringLiteral("LOOP.ARM"), game.filePath(entry)));
    else if (entry == QLatin1String("up/KNIGHT.ARM"))
        QVERIFY(QFile::link(QStringLiteral("."), game.filePath(QStringLiteral("up"))));
    else if (entry == QLatin1String("LOCKED.ARM"))
        WriteBytes(game.filePath(entry), NewKnightBytes());
    else if (entry == QLatin1String("locked"))
        QVERIFY(game.mkdir(entry));
    if (asNobody)
        QCOMPARE(::chmod(path.constData(), 0), 0);
    PipeWatchdog watchdog(game.filePath(QStringLiteral("PIPE.ARM")), 15s);
    ModBrowser *browser = OpenByMenu(editor, game.path());
    const bool hung = watchdog.dismiss();
    ::chmod(path.constData(), 0755);
    QVERIFY2(!hung, "reading the folder waited on the named pipe");
    QVERIFY(browser);
    if (finding.isEmpty()) {
        // The link back up is not followed: no row for what lies through it.
        QCOMPARE(ShownFiles(browser), QStringList{"KNIGHT.ARM"});
        return;
    }
    QStringList rows{"KNIGHT.ARM", entry};
    rows.sort(Qt::CaseInsensitive);
    QCOMPARE(ShownFiles(browser), rows);
    Choose(browser, entry);
    QCOMPARE(Texts(Part<QListWidget>(browser, "FindingList")), QStringList{finding});
}

// Tab goes through every part; Alt+1 to Alt+4, as the labels say, and F6
// go to the table, the findings and the two lists of links.
void ModBrowserTest::partsAreReachedByKeyboard()
{
    EditorFixture editor;
    ModBrowser *browser = OpenByMenu(editor, MakeMod(editor.folder));
    QVERIFY(browser);
    browser->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(browser));
    Part(browser, "ChooseFolder")->setFocus();
    QStringList tabbed;
    for (int step = 0; step < 8; ++step) {
        tabbed.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(tabbed, (QStringList{"ChooseFolder", "FilterText", "KindFilter", "RecordList", "FindingList", "UsesList",
                                  "UsedByList", "FolderPath"}));
    const std::array<std::pair<Qt::Key, const char *>, 4> keys = {{
        {Qt::Key_1, "RecordList"},
        {Qt::Key_2, "FindingList"},
        {Qt::Key_3, "UsesList"},
        {Qt::Key_4, "UsedByList"},
    }};
    // Each key goes where the keyboard sends it: to the part with the focus.
    for (const auto &[key, part] : keys) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(part));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("FilterText"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("RecordList"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("FilterText"));
    for (const char *part : {"RecordList", "FindingList", "UsesList", "UsedByList"})
        QVERIFY(!Part(browser, part)->accessibleName().isEmpty());
}

QTEST_MAIN(ModBrowserTest)
void ModBrowserTest::pathsInsideAFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::addColumn<std::optional<QString>>("inside");
    QTest::newRow("a file of the folder") << "/mods/units"
                                          << "/mods/units/ORCS.ARM" << std::optional<QString>("ORCS.ARM");
    QTest::newRow("below it") << "/mods/units/"
                              << "/mods/units/a/ORCS.ARM" << std::optional<QString>("a/ORCS.ARM");
    // A folder opened through a link that leads to the root.
    QTest::newRow("the root") << "/"
                              << "/home/ORCS.ARM" << std::optional<QString>("home/ORCS.ARM");
    QTest::newRow("a folder of a longer name") << "/mods/units"
                                               << "/mods/units2/ORCS.ARM" << std::optional<QString>();
    QTest::newRow("the folder itself") << "/mods/units"
                                       << "/mods/units" << std::optional<QString>();
}

void ModBrowserTest::pathsInsideAFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QFETCH(std::optional<QString>, inside);
    QCOMPARE(PathInside(folder, path), inside);
}

#include "test_mod_browser.moc"
