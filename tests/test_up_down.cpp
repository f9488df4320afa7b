/*
 * Tests UpDown, a stepping arrow control bound to a read-only QLineEdit buddy: holding an arrow,
 * acceleration, multi-steps at the ends of the range, wheel input, keyboard focus and the buddy
 * being deleted. UpDownWindow builds the control in a shown window with range 0 to 1000, wrapping
 * and position 500, and gives it a hold clock that reads the fixture's now field, so a test sets
 * how long an arrow has been held without waiting that long. Repeats still come from real timers,
 * so tests wait on the clicked signal with wide limits, and StepsWithinAFewRepeats uses a timer of
 * the repeat interval to decide whether stepping has stopped.
 */
#include "app/editor_look.h"
#include "common/up_down.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Long enough to see a held arrow repeat even on a busy machine.
constexpr int kRepeatSurelySeenMs = 10000;
// How often a held arrow steps once it repeats.
constexpr int kRepeatIntervalMs = 80;
// One notch of a plain mouse wheel, in eighths of a degree as QWheelEvent's angle delta counts it.
constexpr int kWheelNotch = 120;

// An up-down bound to its edit, in a window that has the keyboard, with a
// clock the test sets.
struct UpDownWindow {
    UpDownWindow()
    {
        // The layout makes the edit and the up-down children of window, which then deletes them.
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(upDown);
        edit->setReadOnly(true);
        // clickFocusesTheEditForTheArrowKeys expects Qt::StrongFocus once the window is built, so
        // this tab-only policy must be raised after this line.
        edit->setFocusPolicy(Qt::TabFocus);
        // The last field turns wrapping on; multiStepStopsAtTheEndAndTheNextWraps sets it per row
        // instead.
        upDown->setRange({0, 1000, 1, true});
        upDown->setBuddy(edit);
        upDown->setPosition(500);
        // Reads now as it stands at each call, so setting now between press and repeat changes how
        // long the hold looks.
        upDown->setHoldClock([this] { return now; });
        window.show();
        window.activateWindow();
    }

    // Two pixels below the top edge and three above the bottom edge land on the upper and lower
    // arrow.
    QPoint upArrow() const { return {upDown->width() / 2, 2}; }
    QPoint downArrow() const { return {upDown->width() / 2, upDown->height() - 3}; }

    std::chrono::milliseconds now{0};
    QWidget window;
    // Made with no parent; the layout in the constructor puts them under window.
    QLineEdit *edit = new QLineEdit;
    UpDown *upDown = new UpDown;
};

// The ways a held arrow can lose the mouse without a release reaching it.
void Interrupt(UpDownWindow &held, const QString &how, QWidget &otherWindow)
{
    if (how == QLatin1String("hidden")) {
        held.upDown->hide();
    } else if (how == QLatin1String("disabled")) {
        held.upDown->setEnabled(false);
    } else if (how == QLatin1String("other window active")) {
        otherWindow.show();
        otherWindow.activateWindow();
        // Activation happens asynchronously, so the row waits until the other window really has
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
    } else if (how == QLatin1String("modal dialog")) {
        // Reparents the other window as a window-modal dialog of the held window, which blocks
        // input to it.
        otherWindow.setParent(&held.window, Qt::Dialog);
        otherWindow.setWindowModality(Qt::WindowModal);
        otherWindow.show();
        QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
    } else if (how != QLatin1String("still held")) {
        // "mouse left" sends a Leave event, and the remaining name, "grab lost", an UngrabMouse
        // event, straight to the up-down.
        const auto type = how == QLatin1String("mouse left") ? QEvent::Leave : QEvent::UngrabMouse;
        QEvent event(type);
        QCoreApplication::sendEvent(held.upDown, &event);
    }
}

// Whether the up-down steps before a timer of its repeat interval, on the
// same thread, has ticked a few times: a repeat still running cannot fall
// behind that timer, however busy the machine.
bool StepsWithinAFewRepeats(UpDown &upDown)
{
    QSignalSpy steps(&upDown, &UpDown::clicked);
    QTimer reference;
    QSignalSpy ticks(&reference, &QTimer::timeout);
    reference.start(kRepeatIntervalMs);
    const QDeadlineTimer limit(kRepeatSurelySeenMs);
    // Stops at the first step, after four ticks of the reference timer, about 4 × 80 = 320 ms of
    // repeats, or at the ten-second limit.
    while (steps.isEmpty() && ticks.size() < 4 && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return !steps.isEmpty();
}

void SendWheel(QWidget *target, int angle)
{
    const QPointF inside(target->width() / 2.0, target->height() / 2.0);
    // A vertical angle delta at the widget's centre with no pixel delta, as a plain wheel sends
    // it.
    QWheelEvent wheel(inside, target->mapToGlobal(inside), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
}

} // namespace

class UpDownTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void holdingStopsWhenTheArrowLosesTheMouse_data();
    void holdingStopsWhenTheArrowLosesTheMouse();
    void holdingAccelerates_data();
    void holdingAccelerates();
    void multiStepStopsAtTheEndAndTheNextWraps_data();
    void multiStepStopsAtTheEndAndTheNextWraps();
    void wheelStepsOncePerNotch_data();
    void wheelStepsOncePerNotch();
    void clickFocusesTheEditForTheArrowKeys();
    void destroyedEditIsLetGo();
};

void UpDownTest::initTestCase()
{
    SetUpEditorApplication();
}

void UpDownTest::holdingStopsWhenTheArrowLosesTheMouse_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("keepsStepping");
    QTest::newRow("still held") << "still held" << true;
    // Each of these rows expects the repeat to stop; only "still held" keeps stepping.
    for (const char *how : {"hidden", "disabled", "other window active", "modal dialog", "mouse left", "grab lost"})
        QTest::newRow(how) << QString::fromLatin1(how) << false;
}

void UpDownTest::holdingStopsWhenTheArrowLosesTheMouse()
{
    QFETCH(QString, how);
    QFETCH(bool, keepsStepping);
    UpDownWindow held;
    QVERIFY(QTest::qWaitForWindowActive(&held.window));
    QWidget otherWindow;
    QSignalSpy steps(held.upDown, &UpDown::clicked);
    // The press itself steps once, from 500 to 501, before any repeat.
    QTest::mousePress(held.upDown, Qt::LeftButton, {}, held.upArrow());
    QCOMPARE(held.upDown->position(), 501);
    // It repeats before it is interrupted.
    QVERIFY(steps.wait(kRepeatSurelySeenMs));
    QCOMPARE_GT(held.upDown->position(), 501);
    Interrupt(held, how, otherWindow);
    const int interruptedAt = held.upDown->position();
    QCOMPARE(StepsWithinAFewRepeats(*held.upDown), keepsStepping);
    // Compared with the position right after the interruption, so steps before it do not count.
    QCOMPARE(held.upDown->position() > interruptedAt, keepsStepping);
    // Restores the widget and releases the button so that no press outlives the row.
    otherWindow.hide();
    held.upDown->setEnabled(true);
    held.upDown->show();
    QTest::mouseRelease(held.upDown, Qt::LeftButton, {}, held.upArrow());
}

void UpDownTest::holdingAccelerates_data()
{
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("singleStep");
    QTest::addColumn<int>("stepsPerTick");
    // Steps per repeat tick, times the single step: 1 below 2 s held, 5 from 2 s, 20 from 5 s.
    QTest::newRow("half a second") << 500 << true << 1 << 1;
    QTest::newRow("just under 2 s") << 1999 << true << 1 << 1;
    QTest::newRow("2 s") << 2000 << true << 1 << 5;
    QTest::newRow("just under 5 s") << 4999 << true << 1 << 5;
    QTest::newRow("5 s") << 5000 << true << 1 << 20;
    QTest::newRow("a minute") << 60000 << true << 1 << 20;
    QTest::newRow("2 s down") << 2000 << false << 1 << 5;
    QTest::newRow("5 s down by tens") << 5000 << false << 10 << 20;
}

void UpDownTest::holdingAccelerates()
{
    QFETCH(int, heldMs);
    QFETCH(bool, up);
    QFETCH(int, singleStep);
    QFETCH(int, stepsPerTick);
    UpDownWindow held;
    held.upDown->setSingleStep(singleStep);
    const int direction = up ? 1 : -1;
    QTest::mousePress(held.upDown, Qt::LeftButton, {}, up ? held.upArrow() : held.downArrow());
    const int afterPress = 500 + direction * singleStep;
    QCOMPARE(held.upDown->position(), afterPress);
    // Set after the press, so the next repeat sees the row's held time.
    held.now = std::chrono::milliseconds(heldMs);
    QSignalSpy ticks(held.upDown, &UpDown::clicked);
    QVERIFY(ticks.wait(kRepeatSurelySeenMs));
    QCOMPARE(ticks.size(), 1);
    // For "5 s down by tens": the press gives 500 − 10 = 490, then one tick gives 490 − 20 × 10 =
    // 290.
    QCOMPARE(held.upDown->position(), afterPress + direction * stepsPerTick * singleStep);
    QTest::mouseRelease(held.upDown, Qt::LeftButton, {}, up ? held.upArrow() : held.downArrow());
}

void UpDownTest::multiStepStopsAtTheEndAndTheNextWraps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // A multi-step stops at the end it would pass and only a step from the end wraps: 997 + 5
    // stops at 1000, and the next + 5 goes to 0.
    QTest::newRow("up, wrapping") << 997 << 5 << true << 1000 << 0;
    // 3 − 20 stops at 0, and the next − 20, taken from 0, wraps to 1000.
    QTest::newRow("down, wrapping") << 3 << -20 << true << 0 << 1000;
    QTest::newRow("up, not wrapping") << 997 << 5 << false << 1000 << 1000;
    QTest::newRow("down, not wrapping") << 3 << -5 << false << 0 << 0;
    QTest::newRow("up to the end exactly") << 995 << 5 << true << 1000 << 0;
    // From 1000 a single step wraps at once to 0, and the next step goes to 1.
    QTest::newRow("single step wraps at once") << 1000 << 1 << true << 0 << 1;
}

void UpDownTest::multiStepStopsAtTheEndAndTheNextWraps()
{
    QFETCH(int, start);
    QFETCH(int, steps);
    QFETCH(bool, wraps);
    QFETCH(int, first);
    QFETCH(int, second);
    UpDown upDown;
    upDown.setRange({0, 1000, 1, wraps});
    upDown.setPosition(start);
    upDown.stepBy(steps);
    QCOMPARE(upDown.position(), first);
    upDown.stepBy(steps);
    QCOMPARE(upDown.position(), second);
}

void UpDownTest::wheelStepsOncePerNotch_data()
{
    QTest::addColumn<bool>("onEdit");
    QTest::addColumn<QList<int>>("angles");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("clicks");
    for (const bool onEdit : {false, true}) {
        const char *where = onEdit ? "edit" : "arrows";
        QTest::addRow("%s, a notch away", where) << onEdit << QList<int>{kWheelNotch} << 501 << 1;
        QTest::addRow("%s, a notch back", where) << onEdit << QList<int>{-kWheelNotch} << 499 << 1;
        QTest::addRow("%s, two notches at once", where) << onEdit << QList<int>{2 * kWheelNotch} << 502 << 2;
        // Three half notches make one and a half notches: one step, with the half left over not
        // stepping.
        QTest::addRow("%s, half notches", where) << onEdit << QList<int>{60, 60, 60} << 501 << 1;
    }
}

void UpDownTest::wheelStepsOncePerNotch()
{
    QFETCH(bool, onEdit);
    QFETCH(QList<int>, angles);
    QFETCH(int, position);
    QFETCH(int, clicks);
    UpDownWindow wheeled;
    QSignalSpy clicked(wheeled.upDown, &UpDown::clicked);
    for (const int angle : angles)
        SendWheel(onEdit ? static_cast<QWidget *>(wheeled.edit) : wheeled.upDown, angle);
    QCOMPARE(wheeled.upDown->position(), position);
    QCOMPARE(clicked.size(), clicks);
    QCOMPARE(wheeled.edit->text(), UpDownText(position));
}

void UpDownTest::clickFocusesTheEditForTheArrowKeys()
{
    UpDownWindow clicked;
    QVERIFY(QTest::qWaitForWindowActive(&clicked.window));
    QCOMPARE(clicked.edit->focusPolicy(), Qt::StrongFocus);
    QTest::mouseClick(clicked.edit, Qt::LeftButton);
    QVERIFY(clicked.edit->hasFocus());
    // The key goes to whatever has focus, which must be the edit, and Up steps once from 500.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(clicked.upDown->position(), 501);
}

// The edit sends events to the up-down while it is being destroyed; a
// build with -fsanitize=undefined reports any cast of it to a line edit then.
void UpDownTest::destroyedEditIsLetGo()
{
    UpDownWindow bound;
    QVERIFY(QTest::qWaitForWindowActive(&bound.window));
    bound.edit->setFocus();
    // The up-down is still bound to the edit when it goes; setPosition afterwards must work with
    // no buddy left.
    delete bound.edit;
    bound.upDown->setPosition(7);
    QCOMPARE(bound.upDown->position(), 7);
}

QTEST_MAIN(UpDownTest)
#include "test_up_down.moc"
