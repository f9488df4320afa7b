#include "app/editor_look.h"
#include "common/limited_memo.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A memo between two edits, in a window that has the keyboard.
struct MemoWindow {
    MemoWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *widget : {static_cast<QWidget *>(before), static_cast<QWidget *>(memo), static_cast<QWidget *>(after)})
            layout->addWidget(widget);
        window.show();
        window.activateWindow();
    }

    QWidget window;
    QLineEdit *before = new QLineEdit;
    LimitedMemo *memo = new LimitedMemo;
    QLineEdit *after = new QLineEdit;
};

} // namespace

class LimitedMemoTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tabMovesTheFocusAndTypesNothing_data();
    void tabMovesTheFocusAndTypesNothing();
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
    QTest::keyClicks(memoWindow.memo, QStringLiteral("ab"));
    QTest::keyClick(memoWindow.memo, key, modifiers);
    QCOMPARE(QApplication::focusWidget(), forward ? memoWindow.after : memoWindow.before);
    QCOMPARE(memoWindow.memo->memoText(), QStringLiteral("ab"));
}

QTEST_MAIN(LimitedMemoTest)
#include "test_limited_memo.moc"
