#pragma once

#include "records/number_range.h"

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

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

// The first label among the widget's children showing the caption, or null.
QLabel *LabelCaptioned(const QWidget *parent, const QString &caption);

// Whether the caption's text fits the label's width.
bool CaptionFits(const QLabel *label);
