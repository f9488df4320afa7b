/*
 * Checks the main window against what start-up, the menus, the tool bar and the message boxes show
 * and do. Most cases build an EditorFixture, which holds the window, a settings file path and
 * scripted dialogs, and they look controls up by object name. StartAsTheEditorDoes replaces the
 * window with one made by the real start-up. Closing cases compare the settings file byte for
 * byte. The dialog records (fileDialogs, shownWindows, errorReports) tell which command ran.
 */
#include "app/startup.h"
#include "common/modal_dialogs.h"
#include "hero/hero_form.h"
#include "support/editor_fixture.h"
#include "support/page_checks.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextDocument>
#include <QToolButton>

// Qt Test runs each private slot as a case; a slot ending in _data supplies the rows that the slot
// of the same name reads with QFETCH.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsAsTheEditorMeetsTheUser();
    void otherPagesAreMadeOnceTheFirstFrameIsOut_data();
    void otherPagesAreMadeOnceTheFirstFrameIsOut();
    void firstInputFindsEveryPageInPlace_data();
    void firstInputFindsEveryPageInPlace();
    void closingAtOnceKeepsTheRememberedPaths();
    void menuCaptionsAndShortcuts_data();
    void menuCaptionsAndShortcuts();
    void menuHoldsItsItemsInOrder();
    void pagesInTabOrder();
    void toolBarLayout_data();
    void toolBarLayout();
    void toolButtonsRunTheirMenuCommands_data();
    void toolButtonsRunTheirMenuCommands();
    void toolButtonsAreNamedWithoutHints_data();
    void toolButtonsAreNamedWithoutHints();
    void everyWayOfClosingWritesTheSettings_data();
    void everyWayOfClosingWritesTheSettings();
    void ctrlXInATextFieldCutsInsteadOfQuitting();
    void errorReportText_data();
    void errorReportText();
    void boxesCarryTheApplicationTitle();
    void boxesAreWideEnoughForTheirTitle_data();
    void boxesAreWideEnoughForTheirTitle();
    void errorEscapingACommandIsReported();
};

void MainWindowTest::startsAsTheEditorMeetsTheUser()
{
    EditorFixture editor;
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Vellgard Unit Editor"));
    QVERIFY(QApplication::applicationDisplayName() == QApplication::applicationName());
    TForm1 &window = *editor.window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Vellgard Army/Hero Editor v.1.0"));
    QCOMPARE(window.centralWidget()->size(), QSize(548, 406));
    // Equal minimum and maximum sizes fix the window's size, so the user cannot resize it.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.size().width(), 548);
    QCOMPARE(window.pos(), QPoint(197, 104));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowSystemMenuHint);
    QCOMPARE(editor.find<QTabWidget>("PageControl1")->currentIndex(), 0);
    // The tool bar is 50 pixels high, so the page control starts at y 50 and its 356 pixels fill
    // the rest of the 406-pixel central widget.
    QCOMPARE(editor.find<QTabWidget>("PageControl1")->geometry(), QRect(0, 50, 548, 356));
    QCOMPARE(editor.find<QLineEdit>("CostEdit")->text(), QStringLiteral("1"));
    QCOMPARE(editor.find<QLineEdit>("SetupEdit")->text(), QStringLiteral("10"));
    // A fresh fixture has no settings file yet, so every remembered path is empty.
    QVERIFY(std::all_of(window.lastFiles().begin(), window.lastFiles().end(),
                        [](const QString &path) { return path.isEmpty(); }));
}

namespace {

// The editor as its start-up shows it, its files' dialogs scripted.
void StartAsTheEditorDoes(EditorFixture &editor)
{
    // The fixture's window is destroyed first, so only one window uses the settings file; the new
    // one gets the same path twice and an empty list of paths to open.
    editor.window.reset();
    editor.window = StartEditorWindow({editor.settingsPath(), editor.settingsPath()}, {});
}

// Notes whether the level table and the hero page's controls exist when
// the window is first painted.
class FirstPaintWitness : public QObject {
public:
    // The witness filters the window's events from its construction on, so it must be made before
    // the event loop gets to paint.
    explicit FirstPaintWitness(QWidget &window) : window(window) { window.installEventFilter(this); }

    bool painted = false;
    bool heroPageMadeBeforePaint = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the window's own first Paint counts; later paints leave both flags as they were.
        if (watched == &window && event->type() == QEvent::Paint && !painted) {
            painted = true;
            // Either the male name edit or the hero form existing counts as the hero page having
            // been made.
            heroPageMadeBeforePaint = window.findChild<QLineEdit *>(QStringLiteral("MaleName")) ||
                                      window.findChild<THeroForm *>(QStringLiteral("HeroForm"));
        }
        // Returning false lets every event, the paint included, go on to the window.
        return false;
    }

private:
    // Held by reference: the witness must not outlive the window, and in the test it is declared
    // after the fixture, so it goes first.
    QWidget &window;
};

// Every page and the level table with their New values.
void CheckEveryPageIsNew(const EditorFixture &editor)
{
    // A template lambda is called once per record format; each page's record must equal a
    // value-initialised record, and the format's name becomes the failure message.
    ForEachRecordFormat([&editor]<typename Format>(const Format &format) {
        using Record = typename Format::Record;
        QVERIFY2(editor.page<RecordPage<Record>>()->record() == Record{}, format.name.data());
    });
    QCOMPARE(editor.find<QLineEdit>("SetupEdit")->text(), QStringLiteral("10"));
    // The level table cell at row 1, column 1 and the hidden second summon field must also hold
    // their New values.
    QCOMPARE(editor.find<THeroForm>("HeroForm")->cellText(1, 1), QStringLiteral("Level1Male"));
    QCOMPARE(editor.find<QLineEdit>("Summon2")->text(), QStringLiteral("None"));
    QVERIFY(editor.find<QLineEdit>("Summon2")->isHidden());
}

} // namespace

void MainWindowTest::otherPagesAreMadeOnceTheFirstFrameIsOut_data()
{
    QTest::addColumn<bool>("pointerOverWindow");
    QTest::newRow("alone") << false;
    // A window opening under the pointer is entered and moved over.
    QTest::newRow("under the pointer") << true;
}

// Start-up paints the Army Editor page before it makes the pages behind it
// and the level table, which follow at once.
void MainWindowTest::otherPagesAreMadeOnceTheFirstFrameIsOut()
{
    QFETCH(bool, pointerOverWindow);
    EditorFixture editor;
    StartAsTheEditorDoes(editor);
    const FirstPaintWitness witness(*editor.window);
    if (pointerOverWindow) {
        // As the window system tells of it, before the first frame.
        QWidget *page = editor.find("ArmySheet");
        const QPointF at(20, 20);
        // sendEvent delivers at once, so the enter and move arrive before the event loop has
        // painted anything.
        QEnterEvent enter(at, at, page->mapToGlobal(at));
        QApplication::sendEvent(page, &enter);
        QMouseEvent move(QEvent::MouseMove, at, page->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(page, &move);
    }
    // Up to ten seconds for the hero form to appear; the wait runs the event loop, which lets the
    // first frame out and the later pages get made.
    QTRY_VERIFY_WITH_TIMEOUT(editor.window->findChild<THeroForm *>(QStringLiteral("HeroForm")), 10000);
    QVERIFY(witness.painted);
    QVERIFY(!witness.heroPageMadeBeforePaint);
    CheckEveryPageIsNew(editor);
}

void MainWindowTest::firstInputFindsEveryPageInPlace_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("a key") << "key";
    QTest::newRow("a click on the Hero Editor tab") << "click";
}

// Input that comes before the first frame, the user's or a script's, finds
// every page made.
void MainWindowTest::firstInputFindsEveryPageInPlace()
{
    QFETCH(QString, input);
    EditorFixture editor;
    StartAsTheEditorDoes(editor);
    auto *tabs = editor.find<QTabWidget>("PageControl1");
    if (input == QLatin1String("key")) {
        // Sent straight after start-up with no wait, so the key arrives before the first frame.
        QTest::keyClick(editor.window.get(), Qt::Key_Tab);
    } else {
        QTabBar *tabBar = tabs->tabBar();
        // Clicks the centre of the second tab's rectangle, the Hero Editor page.
        QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(editor.find("MaleName")->isVisible());
    }
    CheckEveryPageIsNew(editor);
}

// The remembered paths are read before the window shows, so closing it at
// once writes them back as they were.
void MainWindowTest::closingAtOnceKeepsTheRememberedPaths()
{
    EditorFixture editor;
    // Builds a [FILES] section with one line per record format, its lastFileKey set to "/" + name
    // + "/RECORD." + the file type's extension.
    QByteArray remembered("[FILES]\n");
    ForEachRecordFormat([&remembered](const auto &format) {
        remembered += format.lastFileKey + QByteArray("=/") + format.name.data() + "/RECORD." +
                      format.fileType->extension.toLatin1() + '\n';
    });
    WriteBytes(editor.settingsPath(), remembered);
    StartAsTheEditorDoes(editor);
    editor.window->close();
    // Closing at once must write back the same bytes, which shows that the paths were read before
    // the window showed.
    QCOMPARE(FileBytes(editor.settingsPath()), remembered);
}

void MainWindowTest::menuCaptionsAndShortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("New") << "New1"
                         << "&New" << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("Open") << "Open1"
                          << "&Open..." << QKeySequence(Qt::CTRL | Qt::Key_O);
    // An empty QKeySequence means the item has no shortcut.
    QTest::newRow("Open Folder") << "OpenFolder1"
                                 << "Open &Folder..." << QKeySequence();
    QTest::newRow("Save As") << "SaveAs1"
                             << "&Save As..." << QKeySequence(Qt::CTRL | Qt::Key_S);
    // Ctrl+X quits, which is why a text field has to keep it for cutting (see
    // ctrlXInATextFieldCutsInsteadOfQuitting).
    QTest::newRow("Exit") << "Exit1"
                          << "E&xit" << QKeySequence(Qt::CTRL | Qt::Key_X);
    QTest::newRow("About") << "About1"
                           << "&About" << QKeySequence();
}

void MainWindowTest::menuCaptionsAndShortcuts()
{
    QFETCH(QString, action);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    EditorFixture editor;
    const QAction *item = editor.find<QAction>(qPrintable(action));
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
}

void MainWindowTest::menuHoldsItsItemsInOrder()
{
    EditorFixture editor;
    const QList<QAction *> bar = editor.find<QMenuBar>("MainMenu1")->actions();
    // The bar holds the File menu and About, which is a plain action with no menu of its own.
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->text(), QStringLiteral("&File"));
    QCOMPARE(bar[1]->objectName(), QStringLiteral("About1"));
    QVERIFY(!bar[1]->menu());
    QStringList items;
    for (const QAction *item : editor.find<QMenu>("File1")->actions())
        items.append(item->isSeparator() ? QStringLiteral("-") : item->objectName());
    QCOMPARE(items, (QStringList{"New1", "Open1", "OpenFolder1", "SaveAs1", "-", "Exit1"}));
}

// The form's tabs keep the object names of their pages' history: the spell
// page is ItemSheet, the item page SiteSheet and the site page TabSheet1.
void MainWindowTest::pagesInTabOrder()
{
    EditorFixture editor;
    const auto *pages = editor.find<QTabWidget>("PageControl1");
    QStringList sheets;
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i) {
        sheets << pages->widget(i)->objectName();
        captions << pages->tabText(i);
    }
    QCOMPARE(sheets, (QStringList{"ArmySheet", "HeroSheet", "ItemSheet", "SiteSheet", "TabSheet1"}));
    QCOMPARE(captions, (QStringList{"Army Editor", "Hero Editor", "Spell Editor", "Item Editor", "Site Editor"}));
}

void MainWindowTest::toolBarLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Buttons are 39 wide from x 0: 0, 39, 78, a 4-pixel bevel at 117, exit at 121, a bevel at
    // 160, about at 164; the panel starts at 203 and its 342 pixels end at 545 of the bar's 548.
    QTest::newRow("tool bar") << "ToolBar1" << QRect(0, 0, 548, 50);
    QTest::newRow("new") << "SpeedButton1" << QRect(0, 2, 39, 39);
    QTest::newRow("open") << "SpeedButton2" << QRect(39, 2, 39, 39);
    QTest::newRow("save as") << "SpeedButton3" << QRect(78, 2, 39, 39);
    QTest::newRow("bevel 2") << "Bevel2" << QRect(117, 2, 4, 39);
    QTest::newRow("exit") << "SpeedButton6" << QRect(121, 2, 39, 39);
    QTest::newRow("bevel 1") << "Bevel1" << QRect(160, 2, 4, 39);
    QTest::newRow("about") << "SpeedButton5" << QRect(164, 2, 39, 39);
    QTest::newRow("panel") << "Panel1" << QRect(203, 2, 342, 39);
    QTest::newRow("banner") << "Banner" << QRect(1, 1, 340, 37);
}

void MainWindowTest::toolBarLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    EditorFixture editor;
    const QWidget *widget = editor.find(qPrintable(name));
    QCOMPARE(widget->geometry(), geometry);
    // Each tool button shows only a picture: no text, no tip, and it is raised only when hovered.
    if (const auto *button = qobject_cast<const QToolButton *>(widget)) {
        QVERIFY(button->text().isEmpty());
        QVERIFY(button->toolTip().isEmpty());
        QVERIFY(button->autoRaise());
        QVERIFY(!button->icon().isNull());
    }
    if (name == QLatin1String("Banner"))
        QVERIFY(editor.find<QLabel>("Banner")->pixmap().isNull());
}

void MainWindowTest::toolButtonsRunTheirMenuCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("new") << "SpeedButton1"
                         << "caption reset";
    QTest::newRow("open") << "SpeedButton2"
                          << "open dialog";
    QTest::newRow("save as") << "SpeedButton3"
                             << "save dialog";
    QTest::newRow("exit") << "SpeedButton6"
                          << "closed";
    QTest::newRow("about") << "SpeedButton5"
                           << "About";
}

void MainWindowTest::toolButtonsRunTheirMenuCommands()
{
    QFETCH(QString, button);
    QFETCH(QString, outcome);
    EditorFixture editor;
    // The title is changed first, so "caption reset" is seen only if the button's command sets it
    // back.
    editor.window->setWindowTitle(QStringLiteral("changed"));
    QTest::mouseClick(editor.find<QToolButton>(qPrintable(button)), Qt::LeftButton);
    // Every effect seen is gathered, and the comparison with a one-entry list proves that the
    // button did exactly its own command and nothing else.
    QStringList seen;
    if (editor.window->windowTitle() == QLatin1String("Vellgard Army/Hero Editor v.1.0"))
        seen.append(QStringLiteral("caption reset"));
    for (const auto &call : editor.dialogs.fileDialogs)
        seen.append(call.save ? QStringLiteral("save dialog") : QStringLiteral("open dialog"));
    if (!editor.window->isVisible())
        seen.append(QStringLiteral("closed"));
    seen.append(editor.dialogs.shownWindows);
    QCOMPARE(seen, QStringList{outcome});
}

void MainWindowTest::toolButtonsAreNamedWithoutHints_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    // One row per entry of kToolBarButtons, tagged with its command, which is also the name a
    // screen reader must give.
    for (const ToolBarButton &button : kToolBarButtons)
        QTest::newRow(button.command) << QString::fromLatin1(button.objectName) << QString::fromLatin1(button.command);
}

// A screen reader names each picture button after its command; a mouse
// user still sees no hint over it.
void MainWindowTest::toolButtonsAreNamedWithoutHints()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    EditorFixture editor;
    auto *speedButton = editor.find<QToolButton>(qPrintable(button));
    CheckAccessibleControl(speedButton, name);
    QVERIFY(speedButton->text().isEmpty());
    QVERIFY(speedButton->toolTip().isEmpty());
    QVERIFY(speedButton->statusTip().isEmpty());
    QVERIFY(speedButton->whatsThis().isEmpty());
    // The accessible description must also be empty, so nothing is read out beyond the name.
    QVERIFY(QAccessible::queryAccessibleInterface(speedButton)->text(QAccessible::Description).isEmpty());
}

void MainWindowTest::everyWayOfClosingWritesTheSettings_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Exit menu item") << "menu";
    QTest::newRow("Exit tool button") << "button";
    QTest::newRow("Ctrl+X") << "keys";
    QTest::newRow("close box or Alt+F4") << "close";
}

void MainWindowTest::everyWayOfClosingWritesTheSettings()
{
    QFETCH(QString, way);
    EditorFixture editor;
    // No settings file before closing, so every byte compared below was written by the close.
    QVERIFY(!QFile::exists(editor.settingsPath()));
    if (way == QLatin1String("menu"))
        editor.trigger("Exit1");
    else if (way == QLatin1String("button"))
        QTest::mouseClick(editor.find<QToolButton>("SpeedButton6"), Qt::LeftButton);
    else if (way == QLatin1String("keys")) {
        // Ctrl+X reaches the Exit shortcut only in an active window whose focus is not a text
        // field, so the page control takes the focus.
        editor.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
        editor.find("PageControl1")->setFocus();
        QTest::keyClick(editor.window.get(), Qt::Key_X, Qt::ControlModifier);
    } else
        editor.window->close();
    QVERIFY(!editor.window->isVisible());
    // Each kind's last path is written, empty, one line per kind, in page order.
    QCOMPARE(FileBytes(editor.settingsPath()),
             QByteArray("[FILES]\nLastArmy=\nLastHero=\nLastSpell=\nLastItem=\nLastSite=\n"));
}

// Quitting asks nothing and would lose the edits, so a text field keeps
// Ctrl+X for cutting.
void MainWindowTest::ctrlXInATextFieldCutsInsteadOfQuitting()
{
    EditorFixture editor;
    editor.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
    auto *name = editor.find<QLineEdit>("NameEdit");
    name->setFocus();
    QTest::keyClicks(name, "Ogres");
    name->selectAll();
    // With all the text selected, Ctrl+X in the field cuts it: the window stays open and no
    // settings file is written.
    QTest::keyClick(name, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(editor.window->isVisible());
    QCOMPARE(name->text(), QString());
    QVERIFY(!QFile::exists(editor.settingsPath()));
}

void MainWindowTest::errorReportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // A full stop is added unless the message ends in "!", "." or ","; a question mark still gets
    // one, and an empty message stays empty.
    QTest::newRow("letter") << "Range check error"
                            << "Range check error.";
    QTest::newRow("exclamation mark") << "Done!"
                                      << "Done!";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("comma") << "Done,"
                           << "Done,";
    QTest::newRow("question mark") << "Why?"
                                   << "Why?.";
    QTest::newRow("digit") << "Error 9"
                           << "Error 9.";
    // "/" is not one of those marks, so this message also gets a full stop.
    QTest::newRow("slash comes before the full stop") << "Unable to write to /"
                                                      << "Unable to write to /.";
    QTest::newRow("empty") << ""
                           << "";
}

void MainWindowTest::errorReportText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorReportText(message), shown);
}

void MainWindowTest::boxesCarryTheApplicationTitle()
{
    // With no parent the box is still titled with the application name and shows a critical icon
    // with OK alone.
    const auto report = MakeErrorReport(nullptr, QStringLiteral("Range check error."));
    QCOMPARE(report->windowTitle(), QStringLiteral("Vellgard Unit Editor"));
    QCOMPARE(report->icon(), QMessageBox::Critical);
    QCOMPARE(report->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(report->text(), QStringLiteral("Range check error."));
    const auto message = MakeMessageBox(nullptr, QStringLiteral("You cannot select the same move bonus twice!"));
    QCOMPARE(message->icon(), QMessageBox::NoIcon);
    QCOMPARE(message->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(message->text(), QStringLiteral("You cannot select the same move bonus twice!"));
    QVERIFY(message->informativeText().isEmpty());

    // A reason below the message, shown as it reads, whatever it holds.
    const QString reason = QStringLiteral("Links to /m/<b>KNIGHT</b> & co.ARM, a device, not a file");
    const auto withReason = MakeMessageBox(nullptr, QStringLiteral("Cannot write file /m/K.ARM"), reason);
    QCOMPARE(withReason->text(), QStringLiteral("Cannot write file /m/K.ARM"));
    QTextDocument shown;
    // The informative text is read back as HTML; its plain text must equal the reason exactly, so
    // "<b>" and "&" are shown as written, not taken as markup.
    shown.setHtml(withReason->informativeText());
    QCOMPARE(shown.toPlainText(), reason);
}

void MainWindowTest::boxesAreWideEnoughForTheirTitle_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<QString>("text");
    QTest::newRow("error report") << true << "Range check error.";
    QTest::newRow("message") << false << "Cannot open file A";
}

// A window manager writes the title in a bold font, often larger than the
// editor's, beside the window menu and three buttons: here 14 pixels high,
// with four controls of 24 pixels.
void MainWindowTest::boxesAreWideEnoughForTheirTitle()
{
    QFETCH(bool, report);
    QFETCH(QString, text);
    EditorFixture editor;
    const auto box = report ? MakeErrorReport(editor.window.get(), text) : MakeMessageBox(editor.window.get(), text);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QFont titleFont = box->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(14);
    // Needed width: the title's advance in the bold 14-pixel font, plus 96 pixels for four
    // 24-pixel controls.
    QCOMPARE_GE(box->width(), QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + 4 * 24);
}

void MainWindowTest::errorEscapingACommandIsReported()
{
    EditorFixture editor;
    // Every dialog's exec now throws, so the About command ends with an exception.
    editor.dialogs.onExec = [](QDialog &) -> int { throw std::runtime_error("Out of parchment"); };
    editor.trigger("About1");
    // The exception's message is reported with a full stop added, as ErrorReportText does.
    QCOMPARE(editor.dialogs.errorReports, QStringList{"Out of parchment."});
    QVERIFY(editor.window->isVisible());
    // With the throwing hook cleared, the second About runs as usual; both runs are recorded in
    // shownWindows.
    editor.dialogs.onExec = {};
    editor.trigger("About1");
    QCOMPARE(editor.dialogs.shownWindows, (QStringList{"About", "About"}));
}

// QTEST_MAIN makes the application object and runs every private slot of MainWindowTest.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
