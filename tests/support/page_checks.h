#pragma once

#include "records/number_range.h"

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class UpDown;

// What every page's number control is: a read-only edit at its place and,
// right beside it, arrows of the given range, step and wrap, and, when
// given, the value a new record shows. Fails the running test otherwise.
void CheckNumberControl(const QLineEdit *edit, const UpDown *arrows, const QRect &editGeometry,
                        const vellgard::NumberRange &range, std::optional<int> newValue = std::nullopt,
                        int arrowsWidth = 15);

// A pick-only list at its place, with its number of entries, its last entry
// and the entry a new record shows.
void CheckListControl(const QComboBox *box, const QRect &geometry, int items, const QString &lastItem,
                      const QString &newValue);

// One click on an arrow from the start position, as the user makes it; the
// edit then shows the position reached.
void CheckArrowClick(UpDown *arrows, const QLineEdit *edit, int start, bool up, int expected);

// A pick as the user makes it: the highlight of the opened list moves onto
// the entry and Enter takes it, so the list's change handlers run as for a
// user.
void Pick(QComboBox *box, int index);

// The first label among the widget's children showing the caption, or null.
QLabel *LabelCaptioned(const QWidget *parent, const QString &caption);

// Whether the caption's text fits the label's width.
bool CaptionFits(const QLabel *label);

// The name a screen reader gives the control. On this desktop Qt names a
// pick-only list by its chosen entry, so a screen reader tells lists apart by
// the labels whose buddy they are and by their descriptions: the list's
// name is those, joined by commas.
QString AccessibleNameOf(QWidget *control);

// What a screen reader is told of a control: its name and, for a number (an
// edit bound to arrows, or the arrows), the name, value, range and step of
// both the edit and its arrows, as the arrows hold them.
void CheckAccessibleControl(QWidget *control, const QString &name);

// The controls of a page or window that a user works with, each of which
// needs a name: edits, lists, buttons, arrows and tables.
QList<QWidget *> ControlsOf(const QWidget *holder);
