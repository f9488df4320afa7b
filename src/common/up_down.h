#pragma once

#include "records/number_range.h"

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

class QLineEdit;

// A pair of arrow buttons holding a number, shown in a bound read-only edit.
// The number changes only through the arrows (mouse, the mouse wheel, or the
// Up and Down keys on the arrows or on the edit); stepping past either end
// wraps when wrapping is on. An arrow held down repeats its step, faster
// the longer it is held. A position set by the program shows as the
// nearest end of the range.
class UpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(bool wrapping READ wrapping WRITE setWrapping)
    Q_PROPERTY(int position READ position WRITE setPosition)

public:
    explicit UpDown(QWidget *parent = nullptr);

    int minimum() const { return minimumValue; }
    int maximum() const { return maximumValue; }
    int singleStep() const { return step; }
    bool wrapping() const { return wraps; }
    int position() const { return value; }

    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setSingleStep(int singleStep) { step = singleStep; }
    void setWrapping(bool wrapping) { wraps = wrapping; }
    void setPosition(int position);
    // Range, step and wrapping at once, as a record kind defines them.
    void setRange(const vellgard::NumberRange &range);

    // The edit takes the focus on a click too, so that the arrow keys can
    // step the number from there.
    void setBuddy(QLineEdit *edit);
    QLineEdit *buddyEdit() const { return buddy; }
    // Steps up (positive) or down, as a click on an arrow steps once. Several
    // steps at once that would pass an end stop at it; the next ones wrap.
    void stepBy(int steps);

    // The clock that times how long an arrow is held; tests set their own.
    using HoldClock = std::function<std::chrono::milliseconds()>;
    void setHoldClock(HoldClock clock) { holdClock = std::move(clock); }

    QSize sizeHint() const override { return {15, 21}; }

signals:
    // The user stepped the number; the position has already changed.
    void clicked();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Arrow { None, Up, Down };

    int steppedPosition(int steps) const;
    bool stepForKey(int key);
    void stepForWheel(QWheelEvent &event);
    void repeatStep();
    void stopRepeating();
    void forgetBuddy();
    void showPosition();
    QRect arrowRect(Arrow arrow) const;

    int minimumValue = 0;
    int maximumValue = 100;
    int step = 1;
    bool wraps = false;
    int value = 0;
    Arrow pressedArrow = Arrow::None;
    QTimer repeatTimer;
    HoldClock holdClock;
    std::chrono::milliseconds pressTime{0};
    int wheelAngle = 0; // turned since the last whole notch
    QLineEdit *buddy = nullptr;
    // The same edit as a plain object, to tell its events apart while it is
    // being destroyed and is a line edit no longer; a guarded pointer would
    // cast it to one.
    const QObject *buddyObject = nullptr;
};

// The arrows an edit is bound to, among its siblings; null for an edit bound
// to none.
UpDown *ArrowsBoundTo(const QWidget *edit);

// How a number shows in a bound edit: with the locale's thousands separator.
QString UpDownText(int value);
