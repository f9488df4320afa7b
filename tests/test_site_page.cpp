/*
 * Drives the site page of the editor window through EditorFixture: its layout, its controls and
 * the New, Save As, Open and Exit actions. The fixture's scripted dialogs answer file prompts in
 * turn from fileAnswers and record messages, informative texts and error reports. Each test
 * therefore queues its answers before triggering an action, then checks the files written, the
 * window caption, the remembered last files and what was reported. Several tests compare the page
 * with SiteCodec bytes and records, so the page and the file format are checked against each
 * other.
 */
#include "common/up_down.h"
#include "site/site_page.h"
#include "support/byte_buffers.h"
#include "support/editor_fixture.h"
#include "support/page_checks.h"
#include "support/site_samples.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionButton>

namespace {

// Object names of the three check boxes, in the order of their flag bytes at offsets 42 to 44.
const char *const kBoxes[] = {"CanBeRazed", "OperationalAnim", "RazedAnim"};
// The object name of the edit that shows the site's value.
const char *const kValueEdit = "Edit2";

// Switches the window to the site page before handing the page back.
SitePage *ShownSitePage(EditorFixture &editor)
{
    editor.showPage(kKindIndexOf<SiteRecord>);
    return editor.page<SitePage>();
}

QString CaptionFor(const QString &path)
{
    return QStringLiteral("Vellgard Army/Hero Editor - ") + path;
}

} // namespace

class SitePageTest : public QObject {
    Q_OBJECT
private slots:
    void labels_data();
    void labels();
    void nameValueAndPower();
    void checkBoxes_data();
    void checkBoxes();
    void tabOrder();
    void valueWrapsAtBothEnds();
    void newShowsTheNewSite();
    void newSiteSavedAsRuins();
    void darkTowerWritesItsSiteNameFile();
    void clearedBoxesAreSavedAndReopenedCleared();
    void unwritableFilesAreReportedByName();
    void shortFileLoadsUpToWhereItStops();
    void accessibleNames_data();
    void accessibleNames();
};

void SitePageTest::labels_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("name") << "Site Name:" << QPoint(8, 72);
    QTest::newRow("power") << "Power Type:" << QPoint(8, 136);
}

void SitePageTest::labels()
{
    QFETCH(QString, caption);
    QFETCH(QPoint, at);
    EditorFixture editor;
    const QLabel *label = LabelCaptioned(ShownSitePage(editor), caption);
    QVERIFY(label);
    QCOMPARE(label->pos(), at);
    QVERIFY(CaptionFits(label));
}

void SitePageTest::nameValueAndPower()
{
    EditorFixture editor;
    ShownSitePage(editor);
    auto *name = editor.find<QLineEdit>("SiteName");
    QCOMPARE(name->geometry(), QRect(80, 64, 121, 21));
    QTest::keyClicks(name, "The Sunken Citadel");
    // The name edit stops at 15 characters, the room its 16-byte field leaves for the closing
    // zero.
    QCOMPARE(name->text(), QStringLiteral("The Sunken Cita"));
    const auto *edit = editor.find<QLineEdit>(kValueEdit);
    QCOMPARE(edit->geometry(), QRect(161, 152, 25, 21));
    // The value changes only through the up-down beside it; the edit is read-only, with its base
    // painted in the button colour.
    QVERIFY(edit->isReadOnly());
    QCOMPARE(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Button));
    const auto *upDown = editor.find<UpDown>("SitePowerUD");
    QCOMPARE(upDown->geometry(), QRect(186, 152, 15, 21));
    QCOMPARE(upDown->minimum(), 0);
    // The range 0 to 255, with wrapping, matches the single byte the value is stored in.
    QCOMPARE(upDown->maximum(), 255);
    QCOMPARE(upDown->singleStep(), 1);
    QVERIFY(upDown->wrapping());
    const auto *power = editor.find<QComboBox>("SitePower");
    QCOMPARE(power->geometry(), QRect(8, 152, 124, 21));
    QVERIFY(!power->isEditable());
    QCOMPARE(power->count(), 57);
    QCOMPARE(power->itemText(56), QStringLiteral("Warding"));
}

void SitePageTest::checkBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("razable") << kBoxes[0] << QRect(240, 152, 267, 17) << "This Site Can be Razed";
    QTest::newRow("operational") << kBoxes[1] << QRect(240, 176, 267, 17) << "Regular Animation when Operational";
    QTest::newRow("razed") << kBoxes[2] << QRect(240, 200, 267, 17) << "Regular Animation when Razed";
}

void SitePageTest::checkBoxes()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    EditorFixture editor;
    ShownSitePage(editor);
    const auto *box = editor.find<QCheckBox>(qPrintable(name));
    QCOMPARE(box->geometry(), geometry);
    QCOMPARE(box->text(), caption);
    // Every box starts checked, as a new site has all three flags set.
    QVERIFY(box->isChecked());
    // The caption stands left of the box and fits beside it.
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    // The caption area lies wholly left of the indicator, the indicator ends at the box's right
    // edge, and the caption's width fits in its area.
    QVERIFY(contents.right() < indicator.left());
    QCOMPARE(indicator.right(), box->width() - 1);
    QVERIFY(box->fontMetrics().horizontalAdvance(caption) <= contents.width());
}

void SitePageTest::tabOrder()
{
    EditorFixture editor;
    QWidget *first = editor.find("SiteName");
    QStringList order;
    QWidget *widget = first;
    do {
        // Walks the focus chain once round from SiteName, keeping only widgets that take Tab focus
        // and belong to the site page.
        if ((widget->focusPolicy() & Qt::TabFocus) && editor.page<SitePage>()->isAncestorOf(widget))
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(order, (QStringList{"SiteName", "SitePowerUD", "Edit2", "SitePower", "CanBeRazed", "OperationalAnim",
                                 "RazedAnim"}));
}

void SitePageTest::valueWrapsAtBothEnds()
{
    EditorFixture editor;
    ShownSitePage(editor);
    auto *upDown = editor.find<UpDown>("SitePowerUD");
    auto *edit = editor.find<QLineEdit>(kValueEdit);
    // A click in the lower half of the up-down steps down, and from 0 it wraps to 255.
    QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(7, 17));
    QCOMPARE(upDown->position(), 255);
    QCOMPARE(edit->text(), QStringLiteral("255"));
    // The up arrow in the read-only edit still steps the up-down, and from 255 it wraps to 0.
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(upDown->position(), 0);
    QCOMPARE(edit->text(), QStringLiteral("0"));
}

void SitePageTest::newShowsTheNewSite()
{
    EditorFixture editor;
    auto *page = ShownSitePage(editor);
    QVERIFY(page->record() == SiteRecord{});
    QCOMPARE(editor.find<QComboBox>("SitePower")->currentText(), QStringLiteral("None"));
    QCOMPARE(editor.find<QLineEdit>(kValueEdit)->text(), QStringLiteral("0"));
    page->showRecord(SampleSite());
    QCOMPARE(editor.find<QComboBox>("SitePower")->currentText(), QStringLiteral("Production"));
    // New1 must reset a page that shows another record: name cleared and every box checked again.
    editor.trigger("New1");
    QVERIFY(page->record() == SiteRecord{});
    QCOMPARE(editor.find<QLineEdit>("SiteName")->text(), QString());
    for (const char *box : kBoxes)
        QVERIFY(editor.find<QCheckBox>(box)->isChecked());
}

void SitePageTest::newSiteSavedAsRuins()
{
    EditorFixture editor;
    ShownSitePage(editor);
    const QString path = editor.pathOf(QStringLiteral("RUINS.SIT"));
    editor.dialogs.fileAnswers = {path};
    // Save As takes the queued path; the new site saves as the RUINS sample bytes, its record name
    // taken from the file name, with an empty name file beside it.
    editor.trigger("SaveAs1");
    QCOMPARE(FileBytes(path), NewRuinsBytes());
    QVERIFY(QFile::exists(editor.pathOf(QStringLiteral("RUINS.TXT"))));
    QCOMPARE(FileBytes(editor.pathOf(QStringLiteral("RUINS.TXT"))), QByteArray());
    // A successful save adopts the path for both the caption and the last site file.
    QCOMPARE(editor.window->windowTitle(), CaptionFor(path));
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<SiteRecord>], path);
    const auto &request = editor.dialogs.fileDialogs.last().request;
    // The filter is passed as a description and a pattern joined by a bar.
    QCOMPARE(request.filter, QStringLiteral("Vellgard Site Files (*.SIT)|*.SIT"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("SIT"));
    QVERIFY(editor.dialogs.messages.isEmpty());
}

void SitePageTest::darkTowerWritesItsSiteNameFile()
{
    EditorFixture editor;
    ShownSitePage(editor);
    editor.find<QLineEdit>("SiteName")->setText(QStringLiteral("Dark Tower"));
    auto *power = editor.find<QComboBox>("SitePower");
    power->setCurrentIndex(power->findText(QStringLiteral("Production")));
    editor.find<UpDown>("SitePowerUD")->setPosition(200);
    // An older name file of the same name is replaced.
    WriteBytes(editor.pathOf(QStringLiteral("TOWER.TXT")), "The Old Watchtower of the Hills");
    const QString path = editor.pathOf(QStringLiteral("TOWER.SIT"));
    // Two answers: the first for Save As here, the second for the Open below.
    editor.dialogs.fileAnswers = {path, path};
    editor.trigger("SaveAs1");
    QCOMPARE(FileBytes(editor.pathOf(QStringLiteral("TOWER.TXT"))), QByteArray("Dark Tower"));
    // Power 21 and value 200 land at offsets 26 and 28, with a zero between them.
    QCOMPARE(FileBytes(path).mid(26, 3), QByteArray("\x15\0\xC8", 3));

    // New clears the page first, so what shows after Open comes from the files just saved.
    editor.trigger("New1");
    editor.trigger("Open1");
    QCOMPARE(editor.find<QLineEdit>("SiteName")->text(), QStringLiteral("Dark Tower"));
    QCOMPARE(power->currentText(), QStringLiteral("Production"));
    QCOMPARE(editor.find<QLineEdit>(kValueEdit)->text(), QStringLiteral("200"));
}

void SitePageTest::clearedBoxesAreSavedAndReopenedCleared()
{
    EditorFixture editor;
    ShownSitePage(editor);
    for (const char *box : kBoxes)
        QTest::mouseClick(editor.find<QCheckBox>(box), Qt::LeftButton);
    const QString path = editor.pathOf(QStringLiteral("CAVE.SIT"));
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
    // The three flags and the reserved byte after them are all saved as zeros.
    QCOMPARE(FileBytes(path).mid(42, 4), QByteArray(4, '\0'));
    editor.trigger("Exit1");

    // After Exit and a restart the fresh page has every box checked, so the cleared boxes seen
    // after Open can only come from the file.
    editor.restart();
    editor.showPage(kKindIndexOf<SiteRecord>);
    for (const char *box : kBoxes)
        QVERIFY(editor.find<QCheckBox>(box)->isChecked());
    editor.dialogs.fileAnswers = {path};
    editor.trigger("Open1");
    for (const char *box : kBoxes)
        QVERIFY(!editor.find<QCheckBox>(box)->isChecked());
}

// Both files or neither: the message names the file that failed and says why.
void SitePageTest::unwritableFilesAreReportedByName()
{
    EditorFixture editor;
    ShownSitePage(editor);
    // A folder named KEEP.SIT blocks that site file itself, a folder named TOWER.TXT blocks the
    // name file of TOWER.SIT, and RUINS.TXT as a site file would share its path with its own name
    // file.
    QVERIFY(QDir(editor.folder.path()).mkdir(QStringLiteral("KEEP.SIT")));
    QVERIFY(QDir(editor.folder.path()).mkdir(QStringLiteral("TOWER.TXT")));
    const QString siteTaken = editor.pathOf(QStringLiteral("KEEP.SIT"));
    const QString tower = editor.pathOf(QStringLiteral("TOWER.SIT"));
    const QString ownNameFile = editor.pathOf(QStringLiteral("RUINS.TXT"));
    WriteBytes(tower, "old tower");
    WriteBytes(ownNameFile, "Old Ruins");
    // Each of the three Save As actions takes the next answer in turn and fails.
    editor.dialogs.fileAnswers = {siteTaken, tower, ownNameFile};
    editor.trigger("SaveAs1");
    editor.trigger("SaveAs1");
    editor.trigger("SaveAs1");
    // Each message names the file that failed; for TOWER.SIT that is its name file.
    QCOMPARE(editor.dialogs.messages, (QStringList{"Cannot write file " + siteTaken,
                                                   "Cannot write file " + editor.pathOf(QStringLiteral("TOWER.TXT")),
                                                   "Cannot write file " + ownNameFile}));
    QCOMPARE(editor.dialogs.informativeTexts,
             (QStringList{"Is a folder, not a file", "Is a folder, not a file",
                          "A site file ending in .TXT would be replaced by its own site name file"}));
    QVERIFY(!QFile::exists(editor.pathOf(QStringLiteral("KEEP.TXT"))));
    QCOMPARE(FileBytes(tower), QByteArray("old tower"));
    QCOMPARE(FileBytes(ownNameFile), QByteArray("Old Ruins"));
    // Only files are listed, so the two blocking folders do not appear; nothing else was created
    // beside the planted files.
    QCOMPARE(QDir(editor.folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"RUINS.TXT", "TOWER.SIT"}));
    // None of the three failed paths reaches the caption.
    QCOMPARE(editor.window->windowTitle(), QStringLiteral("Vellgard Army/Hero Editor v.1.0"));
    // The last site file follows the last path answered to Save As, whether or not its save went
    // through.
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<SiteRecord>], ownNameFile);
}

void SitePageTest::shortFileLoadsUpToWhereItStops()
{
    EditorFixture editor;
    auto *page = ShownSitePage(editor);
    // The sample is encoded with its operational flag at 43 cleared and cut to 44 bytes, so the
    // razed flag at 44 is missing.
    QByteArray bytes = AsBytes(SiteCodec::Encode(SampleSite(), "SHORT"));
    bytes[43] = 0;
    const QString path = editor.pathOf(QStringLiteral("SHORT.SIT"));
    WriteBytes(path, bytes.left(44));
    page->showRecord(SampleSite()); // its razed animation is off, unlike New
    editor.dialogs.fileAnswers = {path};
    // Open reports the short file as a range check error but still shows the fields it read, and
    // gives the rest a new site's values rather than keeping what the page showed before.
    editor.trigger("Open1");
    QCOMPARE(editor.dialogs.errorReports, QStringList{"Range check error."});
    SiteRecord expected = SampleSite();
    expected.operationalAnimation = false;
    expected.razedAnimation = true; // never read: its New value
    QVERIFY(page->record() == expected);
}

void SitePageTest::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // The value edit and its up-down share one name, as both present the same value.
    const std::pair<const char *, const char *> names[] = {
        {"SiteName", "Site Name"},
        {"Edit2", "Power Value"},
        {"SitePower", "Power Type"},
        {"CanBeRazed", "This Site Can be Razed"},
        {"OperationalAnim", "Regular Animation when Operational"},
        {"RazedAnim", "Regular Animation when Razed"},
        {"SitePowerUD", "Power Value"},
    };
    for (const auto &[control, name] : names)
        QTest::newRow(control) << control << name;
}

// What a screen reader says of each control.
void SitePageTest::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    EditorFixture editor;
    // Checks the control that carries this object name on the site page.
    CheckAccessibleControl(editor.page<SitePage>()->findChild<QWidget *>(control), name);
}

QTEST_MAIN(SitePageTest)
#include "test_site_page.moc"
