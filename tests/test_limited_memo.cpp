/*
 * Drives LimitedMemo through Qt Test to check two things. Tab and Shift+Tab must move the focus
 * and type nothing. Pasting must insert only what a source offers as text, cut to the memo's room.
 * OpenMemo lifts the protected paste steps so a case can call them without a clipboard. MemoWindow
 * gives the keyboard cases an active window with an edit on each side of the memo. initTestCase
 * sets up the editor's application look once, before any case runs.
 */
#include "app/editor_look.h"
#include "common/limited_memo.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A memo whose pasting steps a test can call directly.
class OpenMemo : public LimitedMemo {
public:
    using LimitedMemo::canInsertFromMimeData;
    using LimitedMemo::insertFromMimeData;
};

// A memo between two edits, in a window that has the keyboard.
struct MemoWindow {
    // The memo sits between the two edits, so each of Tab and Shift+Tab has a neighbour to take
    // the focus; showing and activating the window lets key clicks reach it.
    MemoWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *widget : std::initializer_list<QWidget *>{before, memo, after})
            layout->addWidget(widget);
        window.show();
        window.activateWindow();
    }

    // Declared before the widget pointers, so it exists when they are made; once the layout gives
    // it the three widgets, its destruction deletes them.
    QWidget window;
    QLineEdit *before = new QLineEdit;
    OpenMemo *memo = new OpenMemo;
    QLineEdit *after = new QLineEdit;
};

} // namespace

class LimitedMemoTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tabMovesTheFocusAndTypesNothing_data();
    void tabMovesTheFocusAndTypesNothing();
    void sourceWithoutFormatsInsertsNothing();
    void sourceWithTextIsInserted();
    void ctrlVPastesWhatTheClipboardHolds_data();
    void ctrlVPastesWhatTheClipboardHolds();
};

void LimitedMemoTest::initTestCase()
{
    SetUpEditorApplication();
}

void LimitedMemoTest::tabMovesTheFocusAndTypesNothing_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("forward");
    QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers() << true;
    // Qt reports Shift+Tab as Key_Backtab with Shift held, so this row sends the key as a real
    // keyboard does.
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
}

void LimitedMemoTest::tabMovesTheFocusAndTypesNothing()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, forward);
    MemoWindow memoWindow;
    QVERIFY(QTest::qWaitForWindowActive(&memoWindow.window));
    memoWindow.memo->setFocus();
    // Text typed first shows that the Tab key adds nothing to text already there.
    QTest::keyClicks(memoWindow.memo, QStringLiteral("ab"));
    QTest::keyClick(memoWindow.memo, key, modifiers);
    QCOMPARE(QApplication::focusWidget(), forward ? memoWindow.after : memoWindow.before);
    QCOMPARE(memoWindow.memo->memoText(), QStringLiteral("ab"));
}

void LimitedMemoTest::sourceWithoutFormatsInsertsNothing()
{
    OpenMemo memo;
    memo.setMemoText(QStringLiteral("kept"));
    const QMimeData empty;
    // The insert still runs after the refusal, to show that calling it anyway keeps the old text.
    QVERIFY(!memo.canInsertFromMimeData(&empty));
    memo.insertFromMimeData(&empty);
    QCOMPARE(memo.memoText(), QStringLiteral("kept"));
}

void LimitedMemoTest::sourceWithTextIsInserted()
{
    OpenMemo memo;
    QMimeData text;
    text.setText(QStringLiteral("pasted"));
    QVERIFY(memo.canInsertFromMimeData(&text));
    memo.insertFromMimeData(&text);
    QCOMPARE(memo.memoText(), QStringLiteral("pasted"));
}

void LimitedMemoTest::ctrlVPastesWhatTheClipboardHolds_data()
{
    QTest::addColumn<QString>("clipboardText");
    QTest::addColumn<QString>("stored");
    // A null string leaves the offered data without any format, and the memo stays empty.
    QTest::newRow("no format") << QString() << QString();
    // With a maximum of 9, "one" (3), a break (2) and "two" (3) take 8; the next break would make
    // 10, so "three" is dropped and the stored breaks are CR LF.
    QTest::newRow("lines cut where the room ends") << QStringLiteral("one\ntwo\nthree") << QStringLiteral("one\r\ntwo");
}

void LimitedMemoTest::ctrlVPastesWhatTheClipboardHolds()
{
    QFETCH(QString, clipboardText);
    QFETCH(QString, stored);
    // A clipboard nobody owns offers data without a single format.
    auto *offered = new QMimeData;
    if (!clipboardText.isNull())
        offered->setText(clipboardText);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(offered);
    MemoWindow memoWindow;
    QVERIFY(QTest::qWaitForWindowActive(&memoWindow.window));
    memoWindow.memo->setMaxLength(9); // a line break takes two of them
    memoWindow.memo->setFocus();
    QTest::keyClick(memoWindow.memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memoWindow.memo->memoText(), stored);
}

QTEST_MAIN(LimitedMemoTest)
#include "test_limited_memo.moc"
