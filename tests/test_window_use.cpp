/*
 * Checks that drop-down lists open at most eight entries high, with a scroll bar only when longer.
 * It also checks that every control Tab reaches looks different when focused, and that every
 * control has an accessible name. These checks run on the pages of PageControl1, the level table
 * and the tool bar. Each slot builds an EditorFixture, shows the part under test and hands its
 * widget to a helper. A failed QVERIFY inside a helper returns only from that helper, and the slot
 * then ends, since each call is its last step.
 */
#include "support/editor_fixture.h"
#include "support/hero_windows.h"
#include "support/kind_rows.h"
#include "support/page_checks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>

namespace {

// The most entries an opened list may show at once; a longer list must scroll.
constexpr int kListRows = 8;

// The rows of an opened list that the user sees without scrolling.
int RowsShown(const QAbstractItemView *view)
{
    const QRect area = view->viewport()->rect();
    const int first = view->indexAt(area.topLeft()).row();
    const QModelIndex last = view->indexAt(QPoint(area.left(), area.bottom()));
    // When the list is shorter than the viewport, the bottom-left point hits no row, so the last
    // row is the model's final one: five entries in a viewport for eight give 4 - 0 + 1 = 5.
    return (last.isValid() ? last.row() : view->model()->rowCount() - 1) - first + 1;
}

// Each list of the window opens with eight entries at most, and a scroll
// bar when it holds more.
void CheckListsOpenShort(const QWidget *holder)
{
    const QList<QComboBox *> boxes = holder->findChildren<QComboBox *>();
    QVERIFY(!boxes.isEmpty());
    for (QComboBox *box : boxes) {
        if (!box->isVisible())
            continue;
        box->showPopup();
        const QAbstractItemView *view = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QString name = box->objectName();
        // A list of 12 entries must show 8 rows and a scroll bar; a list of 3 must show 3 rows and
        // no scroll bar. The box's object name labels a failure.
        QVERIFY2(RowsShown(view) == std::min(kListRows, box->count()), qPrintable(name));
        QVERIFY2(view->verticalScrollBar()->isVisible() == (box->count() > kListRows), qPrintable(name));
        box->hidePopup();
    }
}

// Every control that the Tab key reaches shows that it has the focus: it
// looks different from how it looks without. The Tab key moves the focus, as
// a keyboard user moves it.
void CheckFocusShows(QWidget *holder)
{
    QWidget *window = holder->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Focus is cleared before grabbing, so each stored image shows the control's unfocused look.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    QHash<QWidget *, QImage> unfocused;
    for (QWidget *control : holder->findChildren<QWidget *>()) {
        // Only visible, enabled controls that take focus from Tab are expected in the chain;
        // Qt::StrongFocus includes Qt::TabFocus.
        if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled())
            unfocused.insert(control, control->grab().toImage());
    }
    QVERIFY(!unfocused.isEmpty());
    // The start is any recorded control, since QHash order is unspecified; that control is checked
    // only when Tab cycles back to it.
    unfocused.begin().key()->setFocus();
    // Focus landing outside the holder is ignored, and each control is compared once, the first
    // time Tab reaches it; the cap of 100 presses ends the loop when some control is never
    // reached.
    for (int press = 0; press < 100 && !unfocused.isEmpty(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        if (const auto reached = unfocused.constFind(focused); reached != unfocused.cend()) {
            QVERIFY2(focused->grab().toImage() != *reached, qPrintable(focused->objectName()));
            unfocused.erase(reached);
        }
    }
    QVERIFY(unfocused.isEmpty());
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows the slot of
// the same name runs once for.
class WindowUseTest : public QObject {
    Q_OBJECT
private slots:
    void listsOpenEightEntriesHigh_data();
    void listsOpenEightEntriesHigh();
    void levelTableListsOpenEightEntriesHigh();
    void focusShows_data();
    void focusShows();
    void focusShowsInTheLevelTable();
    void everyControlHasAName_data();
    void everyControlHasAName();
};

void WindowUseTest::listsOpenEightEntriesHigh_data()
{
    AddKindRows();
}

void WindowUseTest::listsOpenEightEntriesHigh()
{
    QFETCH(std::size_t, kind);
    EditorFixture editor;
    editor.showPage(kind);
    CheckListsOpenShort(editor.find<QTabWidget>("PageControl1")->currentWidget());
}

void WindowUseTest::levelTableListsOpenEightEntriesHigh()
{
    EditorFixture editor;
    WithLevelTableShown(editor, [](THeroForm &table) { CheckListsOpenShort(&table); });
}

void WindowUseTest::focusShows_data()
{
    AddKindRows();
}

void WindowUseTest::focusShows()
{
    QFETCH(std::size_t, kind);
    EditorFixture editor;
    editor.showPage(kind);
    CheckFocusShows(editor.find<QTabWidget>("PageControl1")->currentWidget());
}

void WindowUseTest::focusShowsInTheLevelTable()
{
    EditorFixture editor;
    WithLevelTableShown(editor, [](THeroForm &table) { CheckFocusShows(&table); });
}

void WindowUseTest::everyControlHasAName_data()
{
    QTest::addColumn<int>("kind"); // -1 for the holder named
    QTest::addColumn<QString>("holder");
    // kind counts the formats in the order ForEachRecordFormat visits them and is used as a page
    // index in PageControl1, so the n-th format's row checks the n-th page.
    int kind = 0;
    ForEachRecordFormat([&kind](const auto &format) { QTest::newRow(format.name.data()) << kind++ << QString(); });
    QTest::newRow("level table") << -1 << "HeroForm";
    QTest::newRow("tool bar") << -1 << "ToolBar1";
}

// The page tests give each control's name; here nothing is left out.
void WindowUseTest::everyControlHasAName()
{
    QFETCH(int, kind);
    QFETCH(QString, holder);
    EditorFixture editor;
    const QWidget *holding =
        kind < 0 ? editor.find(qPrintable(holder)) : editor.find<QTabWidget>("PageControl1")->widget(kind);
    const QList<QWidget *> controls = ControlsOf(holding);
    QVERIFY(!controls.isEmpty());
    for (QWidget *control : controls)
        QVERIFY2(!AccessibleNameOf(control).isEmpty(), qPrintable(control->objectName()));
}

// QTEST_MAIN creates the application object the widgets need and runs every slot; the included moc
// file holds the meta-object code for the Q_OBJECT class defined here.
QTEST_MAIN(WindowUseTest)
#include "test_window_use.moc"
