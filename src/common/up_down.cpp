#include "common/up_down.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kFirstRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 80;
constexpr std::chrono::milliseconds kFasterAfter{2000};
constexpr std::chrono::milliseconds kFastestAfter{5000};
constexpr int kFasterSteps = 5;
constexpr int kFastestSteps = 20;
// The angle one notch of a mouse wheel turns, in eighths of a degree.
constexpr int kWheelNotch = 120;

std::chrono::milliseconds SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

// After these a held arrow may never see its release: the mouse went to
// another window or widget, or this one can no longer take it.
bool EndsHolding(QEvent::Type type)
{
    switch (type) {
    case QEvent::Hide:
    case QEvent::Leave:
    case QEvent::FocusOut:
    case QEvent::UngrabMouse:
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
    case QEvent::EnabledChange: return true;
    default: return false;
    }
}

// A control asked about while it was still being built was told to be a
// plain widget or line edit; it is asked again, as a number.
void SpeakAsNumber(QWidget *control)
{
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control)));
}

// Tells assistive tools that the number of the control changed.
void AnnounceNumber(QWidget *control, int value)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

int StepsPerTick(std::chrono::milliseconds held)
{
    if (held >= kFastestAfter)
        return kFastestSteps;
    return held >= kFasterAfter ? kFasterSteps : 1;
}

} // namespace

UpDown *ArrowsBoundTo(const QWidget *edit)
{
    if (!edit->parentWidget())
        return nullptr;
    for (UpDown *arrows : edit->parentWidget()->findChildren<UpDown *>(Qt::FindDirectChildrenOnly)) {
        if (arrows->buddyEdit() == edit)
            return arrows;
    }
    return nullptr;
}

QString UpDownText(int value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

UpDown::UpDown(QWidget *parent) : QWidget(parent), holdClock(SteadyNow)
{
    setFocusPolicy(Qt::NoFocus);
    connect(&repeatTimer, &QTimer::timeout, this, &UpDown::repeatStep);
    SpeakAsNumber(this);
}

void UpDown::setMinimum(int minimum)
{
    minimumValue = minimum;
    maximumValue = std::max(maximumValue, minimum);
    setPosition(value);
}

void UpDown::setMaximum(int maximum)
{
    maximumValue = maximum;
    minimumValue = std::min(minimumValue, maximum);
    setPosition(value);
}

void UpDown::setPosition(int position)
{
    value = std::clamp(position, minimumValue, maximumValue);
    showPosition();
}

void UpDown::setRange(const vellgard::NumberRange &range)
{
    minimumValue = range.minimum;
    maximumValue = range.maximum;
    step = range.step;
    wraps = range.wraps;
    setPosition(value);
}

void UpDown::setBuddy(QLineEdit *edit)
{
    if (buddy) {
        buddy->removeEventFilter(this);
        disconnect(buddy, nullptr, this, nullptr);
    }
    buddy = edit;
    buddyObject = edit;
    if (buddy) {
        buddy->installEventFilter(this);
        buddy->setFocusPolicy(Qt::StrongFocus);
        connect(buddy, &QObject::destroyed, this, &UpDown::forgetBuddy);
        SpeakAsNumber(buddy);
    }
    showPosition();
}

void UpDown::forgetBuddy()
{
    buddy = nullptr;
    buddyObject = nullptr;
}

void UpDown::stepBy(int steps)
{
    value = steppedPosition(steps);
    showPosition();
    emit clicked();
}

int UpDown::steppedPosition(int steps) const
{
    const long long next = value + static_cast<long long>(steps) * step;
    const int end = steps > 0 ? maximumValue : minimumValue;
    if (steps > 0 ? next <= end : next >= end)
        return static_cast<int>(next);
    const bool wrapsNow = wraps && (std::abs(steps) == 1 || value == end);
    if (!wrapsNow)
        return end;
    return steps > 0 ? minimumValue : maximumValue;
}

void UpDown::showPosition()
{
    // Setting a text lays it out again even when it is the one shown, and
    // start-up shows each position several times.
    if (buddy) {
        const QString text = UpDownText(value);
        if (buddy->text() != text)
            buddy->setText(text);
        AnnounceNumber(buddy, value);
    }
    AnnounceNumber(this, value);
    update();
}

bool UpDown::stepForKey(int key)
{
    if (key == Qt::Key_Up)
        stepBy(1);
    else if (key == Qt::Key_Down)
        stepBy(-1);
    else
        return false;
    return true;
}

// One step for each notch the wheel turned; the finer turns of some wheels
// add up to notches.
void UpDown::stepForWheel(QWheelEvent &event)
{
    wheelAngle += event.angleDelta().y();
    const int notches = wheelAngle / kWheelNotch;
    wheelAngle -= notches * kWheelNotch;
    for (int notch = 0; notch < std::abs(notches); ++notch)
        stepBy(notches > 0 ? 1 : -1);
    event.accept();
}

bool UpDown::event(QEvent *event)
{
    if (EndsHolding(event->type()))
        stopRepeating();
    return QWidget::event(event);
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != buddyObject || !isEnabled())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress)
        return stepForKey(static_cast<QKeyEvent *>(event)->key());
    if (event->type() == QEvent::Wheel) {
        stepForWheel(*static_cast<QWheelEvent *>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    if (!stepForKey(event->key()))
        QWidget::keyPressEvent(event);
}

QRect UpDown::arrowRect(Arrow arrow) const
{
    const int half = height() / 2;
    return arrow == Arrow::Up ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
}

void UpDown::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pressedArrow = arrowRect(Arrow::Up).contains(event->position().toPoint()) ? Arrow::Up : Arrow::Down;
    pressTime = holdClock();
    repeatStep();
    repeatTimer.start(kFirstRepeatDelayMs);
}

void UpDown::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    stopRepeating();
}

void UpDown::wheelEvent(QWheelEvent *event)
{
    stepForWheel(*event);
}

void UpDown::repeatStep()
{
    if (pressedArrow == Arrow::None)
        return;
    repeatTimer.setInterval(kRepeatIntervalMs);
    const int steps = StepsPerTick(holdClock() - pressTime);
    stepBy(pressedArrow == Arrow::Up ? steps : -steps);
}

void UpDown::stopRepeating()
{
    pressedArrow = Arrow::None;
    repeatTimer.stop();
    update();
}

void UpDown::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = arrowRect(arrow);
        button.state |= pressedArrow == arrow ? QStyle::State_Sunken : QStyle::State_Raised;
        painter.drawPrimitive(QStyle::PE_PanelButtonBevel, button);
        QStyleOption indicator = button;
        indicator.rect = button.rect.adjusted(3, 2, -3, -2);
        painter.drawPrimitive(arrow == Arrow::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                              indicator);
    }
    // The arrows take the keyboard's focus on some pages, where the Up and
    // Down keys step them; the frame tells the user where those keys go.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
