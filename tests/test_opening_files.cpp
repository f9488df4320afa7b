/*
 * Tests how record files reach the editor from outside, by a drop onto the window or as start-up
 * arguments, and through Open with a path of another kind or of no record kind. OpenFromOutside
 * rebuilds the window the chosen way on a page other than the file's, checks that nothing has
 * opened yet, and then runs queued events so the open takes place. The tests read back the page in
 * front, the record shown, the caption, the last file of each kind, and the messages and error
 * reports the fixture collected. KindIndexOfPath and NotARecordFileMessage are also checked
 * directly, for how an extension picks a kind and how a refusal lists the extensions.
 */
#include "app/startup.h"
#include "formats/record_formats.h"
#include "support/army_samples.h"
#include "support/away_from_new.h"
#include "support/byte_buffers.h"
#include "support/editor_fixture.h"
#include "support/kind_rows.h"

#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>

#include <array>

namespace {

// This is the caption while no file is open; opening a file sets CaptionFor its path.
const QString kNewCaption = QStringLiteral("Vellgard Army/Hero Editor v.1.0");

QString CaptionFor(const QString &path)
{
    return QStringLiteral("Vellgard Army/Hero Editor - ") + path;
}

// How a file reaches the editor from outside.
const char *const kWays[] = {"drop", "command line"};

// The files reach a new window of the editor the given way while the page of
// startPage is in front; returns once they are open.
void OpenFromOutside(EditorFixture &editor, const QString &way, const QStringList &paths,
                     std::size_t startPage = kKindIndexOf<SiteRecord>)
{
    if (way == QLatin1String("drop")) {
        // A fresh window is used, so nothing from earlier steps affects how the drop is handled.
        editor.restart();
        editor.showPage(startPage);
        const std::unique_ptr<QMimeData> data(FilesData(paths));
        // DragOnto reports whether the window took the drop.
        QVERIFY(DragOnto(editor, *data));
    } else {
        // The old window is destroyed before StartEditorWindow builds the one that receives the
        // paths.
        editor.window.reset();
        editor.window = StartEditorWindow({editor.settingsPath(), editor.settingsPath()}, paths);
        QVERIFY(editor.window->isVisible());
        // The start page is shown after start-up, so the file's page is not already in front.
        editor.showPage(startPage);
    }
    // Nothing opens while the drop or the start-up is still under way.
    QCOMPARE(editor.window->windowTitle(), kNewCaption);
    // The deferred open runs here, so on return the files are open.
    QCoreApplication::processEvents();
}

std::size_t PageInFront(const EditorFixture &editor)
{
    return static_cast<std::size_t>(editor.find<QTabWidget>("PageControl1")->currentIndex());
}

// Writes a record of the kind with every field away from its New value, as
// OUTSIDE with the kind's extension in upper, lower or mixed case by the
// kind's place; returns its path.
QString WriteOutsider(const EditorFixture &editor, std::size_t kind)
{
    QString path;
    WithKind(kind, [&](const auto &format) {
        const QString &extension = format.fileType->extension;
        // The case depends on kind % 3: 0 keeps the extension as it is, 1 lowers it, and 2 keeps
        // only the first letter upper. For an extension "ABC", kind 4 gives "abc" and kind 5 gives
        // "Abc".
        const QString cased = kind % 3 == 0   ? extension
                              : kind % 3 == 1 ? extension.toLower()
                                              : extension.first(1) + extension.sliced(1).toLower();
        path = editor.pathOf(QStringLiteral("OUTSIDE.") + cased);
        WriteBytes(path, AsBytes(format.encode(RecordAwayFromNew(format), "OUTSIDE")));
    });
    return path;
}

// Whether the page of the kind shows what WriteOutsider wrote.
bool ShowsOutsider(const EditorFixture &editor, std::size_t kind)
{
    bool shows = false;
    WithKind(kind, [&]<typename Format>(const Format &format) {
        // The check uses the record as it decodes from its own bytes, which is what opening the
        // file shows, rather than the record before encoding.
        const auto loaded = format.decode(format.encode(RecordAwayFromNew(format), "OUTSIDE")).record;
        shows = editor.page<RecordPage<typename Format::Record>>()->record() == loaded;
    });
    return shows;
}

// Whether the page of the kind shows a new record.
bool ShowsNew(const EditorFixture &editor, std::size_t kind)
{
    bool shows = false;
    WithKind(kind, [&]<typename Format>(const Format &) {
        using Record = typename Format::Record;
        // A default-built record is what New shows.
        shows = editor.page<RecordPage<Record>>()->record() == Record{};
    });
    return shows;
}

} // namespace

class OpeningFilesTest : public QObject {
    Q_OBJECT
private slots:
    void fileOpensOnThePageOfItsKind_data();
    void fileOpensOnThePageOfItsKind();
    void fileOfNoRecordKindChangesNothing_data();
    void fileOfNoRecordKindChangesNothing();
    void unreadableFilesFareAsUnderOpen_data();
    void unreadableFilesFareAsUnderOpen();
    void severalFilesOpenInTurn();
    void fileDraggedOverATextBoxOpens_data();
    void fileDraggedOverATextBoxOpens();
    void onlyDragsOfLocalFilesAreTaken();
    void kindOfAPathByItsExtension_data();
    void kindOfAPathByItsExtension();
    void messageNamesTheExtensions();
    void fileOfAnotherKindTypedIntoOpenOpensOnItsPage_data();
    void fileOfAnotherKindTypedIntoOpenOpensOnItsPage();
    void fileOfNoRecordKindTypedIntoOpenLoadsOnThePageInFront_data();
    void fileOfNoRecordKindTypedIntoOpenLoadsOnThePageInFront();
};

void OpeningFilesTest::fileOpensOnThePageOfItsKind_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<std::size_t>("kind");
    for (const char *way : kWays) {
        // Kinds are counted in ForEachRecordFormat's order, which must match the page indexes.
        std::size_t kind = 0;
        ForEachRecordFormat(
            [&](const auto &format) { QTest::addRow("%s by %s", format.name.data(), way) << way << kind++; });
    }
}

void OpeningFilesTest::fileOpensOnThePageOfItsKind()
{
    QFETCH(QString, way);
    QFETCH(std::size_t, kind);
    EditorFixture editor;
    const QString path = WriteOutsider(editor, kind);

    // Starting one page past the file's kind, and wrapping to 0 after the last kind, means the
    // page in front has to switch.
    OpenFromOutside(editor, way, {path}, (kind + 1) % kRecordKindCount);
    QCOMPARE(PageInFront(editor), kind);
    QVERIFY(ShowsOutsider(editor, kind));
    QCOMPARE(editor.window->windowTitle(), CaptionFor(path));
    std::array<QString, kRecordKindCount> lastFiles;
    // Only the opened kind's last file is set; every other entry stays empty.
    lastFiles[kind] = path;
    QCOMPARE(editor.window->lastFiles(), lastFiles);
    QVERIFY(editor.dialogs.messages.isEmpty());
    QVERIFY(editor.dialogs.errorReports.isEmpty());
    // The file opens without a file dialog being asked.
    QVERIFY(editor.dialogs.fileDialogs.isEmpty());
}

void OpeningFilesTest::fileOfNoRecordKindChangesNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("fileName");
    for (const char *way : kWays) {
        for (const char *name : {"NOTES.TXT", "KNIGHT", "KNIGHT.ARM.bak", "KNIGHT.ARMY", "ARM"})
            QTest::addRow("%s by %s", name, way) << way << name;
    }
}

void OpeningFilesTest::fileOfNoRecordKindChangesNothing()
{
    QFETCH(QString, way);
    QFETCH(QString, fileName);
    EditorFixture editor;
    const QString path = editor.pathOf(fileName);
    // The bytes are a valid army, so only the name decides the refusal.
    WriteBytes(path, NewKnightBytes());
    OpenFromOutside(editor, way, {path});
    QCOMPARE(editor.dialogs.messages.size(), 1);
    const QString message = editor.dialogs.messages[0];
    QVERIFY2(message.startsWith(path + " is not a record file: the editor opens files ending in ") &&
                 message.contains(QLatin1String(".ARM")),
             qPrintable(message));
    // The site page that OpenFromOutside starts on stays in front, and nothing is loaded.
    QCOMPARE(PageInFront(editor), kKindIndexOf<SiteRecord>);
    QCOMPARE(editor.find<QLineEdit>("NameEdit")->text(), QString());
    QCOMPARE(editor.window->windowTitle(), kNewCaption);
    QCOMPARE(editor.window->lastFiles(), (std::array<QString, kRecordKindCount>{}));
}

void OpeningFilesTest::unreadableFilesFareAsUnderOpen_data()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("way");
    for (const char *way : kWays) {
        for (const char *problem : {"missing", "folder", "short"})
            QTest::addRow("%s by %s", problem, way) << problem << way;
    }
}

void OpeningFilesTest::unreadableFilesFareAsUnderOpen()
{
    QFETCH(QString, problem);
    QFETCH(QString, way);
    EditorFixture editor;
    const QString path = editor.pathOf(QStringLiteral("CAMP.ARM"));
    // "missing" writes nothing, "folder" puts a directory where the file would be, and "short"
    // writes only the first 100 bytes of an army.
    if (problem == QLatin1String("folder"))
        QVERIFY(QDir(editor.folder.path()).mkdir(QStringLiteral("CAMP.ARM")));
    else if (problem == QLatin1String("short"))
        WriteBytes(path, NewKnightBytes().left(100));
    OpenFromOutside(editor, way, {path});

    // The extension alone brings the army page to the front and records the path, even though
    // reading then fails.
    QCOMPARE(PageInFront(editor), kKindIndexOf<ArmyRecord>);
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<ArmyRecord>], path);
    if (problem == QLatin1String("short")) {
        // A short file gives the error report and leaves the no-file caption. A missing file or a
        // folder gives a message but still takes the path as the caption.
        QCOMPARE(editor.dialogs.errorReports, QStringList{"Range check error."});
        QVERIFY(editor.dialogs.messages.isEmpty());
        QCOMPARE(editor.window->windowTitle(), kNewCaption);
    } else {
        QCOMPARE(editor.dialogs.messages, QStringList{"Cannot open file " + path});
        QVERIFY(editor.dialogs.errorReports.isEmpty());
        QCOMPARE(editor.window->windowTitle(), CaptionFor(path));
    }
}

void OpeningFilesTest::severalFilesOpenInTurn()
{
    EditorFixture editor;
    const QString first = editor.pathOf(QStringLiteral("FIRST.ARM"));
    const QString notes = editor.pathOf(QStringLiteral("NOTES.TXT"));
    const QString second = editor.pathOf(QStringLiteral("SECOND.ARM"));
    WriteBytes(notes, "notes");
    // Two armies are saved by Save As under their own names, so each one's contents can be told
    // apart.
    for (const QString &path : {first, second}) {
        editor.find<QLineEdit>("NameEdit")->setText(QFileInfo(path).baseName());
        editor.dialogs.fileAnswers = {path};
        editor.trigger("SaveAs1");
    }
    OpenFromOutside(editor, QStringLiteral("drop"), {first, notes, second});
    // Only the text file is refused; the armies open in drop order, and the last one stays shown.
    QCOMPARE(editor.dialogs.messages.size(), 1);
    QVERIFY(editor.dialogs.messages[0].startsWith(notes));
    QCOMPARE(editor.find<QLineEdit>("NameEdit")->text(), QStringLiteral("SECOND"));
    QCOMPARE(editor.window->windowTitle(), CaptionFor(second));
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<ArmyRecord>], second);
}

void OpeningFilesTest::fileDraggedOverATextBoxOpens_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("name") << "NameEdit";
    QTest::newRow("description") << "DescriptionMemo";
}

void OpeningFilesTest::fileDraggedOverATextBoxOpens()
{
    QFETCH(QString, box);
    EditorFixture editor;
    const QString path = editor.pathOf(QStringLiteral("GUARD.ARM"));
    editor.find<QLineEdit>("NameEdit")->setText(QStringLiteral("Guards"));
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
    // A fresh window shows New, so the name "Guards" can only come back by opening the file.
    editor.restart();
    QWidget *target = editor.find(qPrintable(box));
    // A plain-text box takes drag events on its viewport, so the drop goes there.
    if (auto *memo = qobject_cast<QPlainTextEdit *>(target))
        target = memo->viewport();
    const std::unique_ptr<QMimeData> data(FilesData({path}));
    QVERIFY(DragOnto(editor, *data, target));
    QCoreApplication::processEvents();
    QCOMPARE(editor.window->windowTitle(), CaptionFor(path));
    // The name comes from the file and the description stays empty, so the drop opened the file
    // rather than inserting its path as text.
    QCOMPARE(editor.find<QLineEdit>("NameEdit")->text(), QStringLiteral("Guards"));
    QCOMPARE(editor.find<QPlainTextEdit>("DescriptionMemo")->toPlainText(), QString());
}

void OpeningFilesTest::onlyDragsOfLocalFilesAreTaken()
{
    EditorFixture editor;
    QMimeData text;
    text.setText(QStringLiteral("KNIGHT.ARM"));
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/KNIGHT.ARM"))});
    // Plain text and a web URL are refused.
    QVERIFY(!DragOnto(editor, text));
    QVERIFY(!DragOnto(editor, remote));
    // A local path is accepted even though no file was written there.
    const std::unique_ptr<QMimeData> local(FilesData({editor.pathOf(QStringLiteral("KNIGHT.ARM"))}));
    QVERIFY(DragOnto(editor, *local));
}

void OpeningFilesTest::kindOfAPathByItsExtension_data()
{
    QTest::addColumn<QString>("path");
    // Kinds count in ForEachRecordFormat's order, so 0 is the army kind.
    QTest::addColumn<int>("kind"); // -1 for none
    QTest::newRow("upper case") << "/units/KNIGHT.ARM" << 0;
    QTest::newRow("lower case") << "/units/knight.arm" << 0;
    QTest::newRow("mixed case") << "/units/Knight.Arm" << 0;
    int kind = 0;
    ForEachRecordFormat([&kind](const auto &format) {
        const QString &extension = format.fileType->extension;
        QTest::addRow("%s in mixed case", format.name.data())
            << "C:/Maps/RECORD." + extension.first(1) + extension.sliced(1).toLower() << kind++;
    });
    QTest::newRow("dots in the folder") << "/my.units/KNIGHT.ARM" << 0;
    QTest::newRow("dots in the name") << "/units/old.knight.arm" << 0;
    QTest::newRow("a later extension") << "KNIGHT.ARM.bak" << -1;
    QTest::newRow("longer extension") << "KNIGHT.ARMY" << -1;
    QTest::newRow("no extension") << "KNIGHT" << -1;
    QTest::newRow("only the extension's letters") << "ARM" << -1;
    // Only the last path part's extension counts, so a folder ending in .ARM gives no kind.
    QTest::newRow("folder named like a record") << "/units.ARM/KNIGHT" << -1;
    QTest::newRow("site name file") << "TOWER.TXT" << -1;
}

void OpeningFilesTest::kindOfAPathByItsExtension()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    const auto found = KindIndexOfPath(path);
    QCOMPARE(found ? static_cast<int>(*found) : -1, kind);
}

void OpeningFilesTest::messageNamesTheExtensions()
{
    QStringList extensions;
    ForEachRecordFormat([&extensions](const auto &format) { extensions << u'.' + format.fileType->extension; });
    // The last extension is taken off so the others can be joined with commas and it can follow "
    // or "; three extensions read ".A, .B or .C.".
    const QString last = extensions.takeLast();
    QCOMPARE(NotARecordFileMessage(QStringLiteral("/notes/TOWER.TXT")),
             QStringLiteral("/notes/TOWER.TXT is not a record file: the editor opens files ending in ") +
                 extensions.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last + u'.');
}

void OpeningFilesTest::fileOfAnotherKindTypedIntoOpenOpensOnItsPage_data()
{
    AddKindRows();
}

// A hero typed into the Army page's Open dialog is shown as a hero, not read
// as an army; the page in front remembers the path, as after any Open.
void OpeningFilesTest::fileOfAnotherKindTypedIntoOpenOpensOnItsPage()
{
    QFETCH(std::size_t, kind);
    EditorFixture editor;
    const QString path = WriteOutsider(editor, kind);

    // The page after the file's kind, wrapping to 0, is the one whose Open dialog receives the
    // path.
    const std::size_t startIndex = (kind + 1) % kRecordKindCount;
    editor.showPage(startIndex);
    editor.dialogs.fileAnswers = {path};
    editor.trigger("Open1");
    QCOMPARE(PageInFront(editor), kind);
    QVERIFY(ShowsOutsider(editor, kind));
    // The page where Open was used keeps a new record, since the file was loaded onto its own page
    // instead.
    QVERIFY(ShowsNew(editor, startIndex));
    QCOMPARE(editor.window->windowTitle(), CaptionFor(path));
    std::array<QString, kRecordKindCount> lastFiles;
    // Both the page where Open ran and the file's own page remember the path.
    lastFiles[startIndex] = path;
    lastFiles[kind] = path;
    QCOMPARE(editor.window->lastFiles(), lastFiles);
    QVERIFY(editor.dialogs.messages.isEmpty());
    QVERIFY(editor.dialogs.errorReports.isEmpty());
}

void OpeningFilesTest::fileOfNoRecordKindTypedIntoOpenLoadsOnThePageInFront_data()
{
    QTest::addColumn<QString>("fileName");
    // "KNIGHT." ends in a dot with an empty extension.
    for (const char *name : {"KNIGHT.DAT", "KNIGHT.ARM.bak", "KNIGHT."})
        QTest::newRow(name) << name;
}

// The page in front reads a file of no record kind, as it always has.
void OpeningFilesTest::fileOfNoRecordKindTypedIntoOpenLoadsOnThePageInFront()
{
    QFETCH(QString, fileName);
    EditorFixture editor;
    const QString path = editor.pathOf(fileName);
    QByteArray army = NewKnightBytes();
    army[154] = 7; // strength
    WriteBytes(path, army);
    editor.dialogs.fileAnswers = {path};
    editor.trigger("Open1");
    // A fresh fixture has the army page in front, so that page reads the bytes as an army and
    // shows the changed strength.
    QCOMPARE(PageInFront(editor), kKindIndexOf<ArmyRecord>);
    QCOMPARE(editor.find<QLineEdit>("StrengthEdit")->text(), QStringLiteral("7"));
    QCOMPARE(editor.window->windowTitle(), CaptionFor(path));
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<ArmyRecord>], path);
    QVERIFY(editor.dialogs.messages.isEmpty());
}

QTEST_MAIN(OpeningFilesTest)
#include "test_opening_files.moc"
