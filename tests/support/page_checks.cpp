/*
 * Checks, through QtTest macros, that page controls have their expected place, range, entries and
 * accessible names, and drives arrows and lists as a user would. A failing QVERIFY or QCOMPARE
 * returns only from the helper, so a caller that must stop afterwards has to check
 * QTest::currentTestFailed. CheckAccessibleControl combines AccessibleNameOf with
 * CheckNumberSpeaks, and ControlsOf gathers the widgets those checks run over.
 */
#include "support/page_checks.h"

#include "common/up_down.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// Control is either the arrows themselves or the edit bound to them; both must report the arrows'
// value, range and step as a spin box.
void CheckNumberSpeaks(QWidget *control, const UpDown *arrows, const QString &name)
{
    QAccessibleInterface *number = QAccessible::queryAccessibleInterface(control);
    QCOMPARE(number->role(), QAccessible::SpinBox);
    QCOMPARE(number->text(QAccessible::Name), name);
    // The spoken value is the arrows' position as UpDownText renders it, the same text
    // CheckArrowClick expects the edit to show.
    QCOMPARE(number->text(QAccessible::Value), UpDownText(arrows->position()));
    QAccessibleValueInterface *value = number->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), arrows->position());
    QCOMPARE(value->minimumValue().toInt(), arrows->minimum());
    QCOMPARE(value->maximumValue().toInt(), arrows->maximum());
    QCOMPARE(value->minimumStepSize().toInt(), arrows->singleStep());
}

} // namespace

void CheckNumberControl(const QLineEdit *edit, const UpDown *arrows, const QRect &editGeometry,
                        const vellgard::NumberRange &range, std::optional<int> newValue, int arrowsWidth)
{
    QVERIFY(edit && arrows);
    QCOMPARE(edit->geometry(), editGeometry);
    QVERIFY(edit->isReadOnly());
    // The arrows start one pixel past the edit's right edge, share its top and are 21 pixels high;
    // e.g. an edit at (10, 20, 50, 21) puts arrows of default width 15 at (60, 20, 15, 21).
    QCOMPARE(arrows->geometry(), QRect(editGeometry.right() + 1, editGeometry.top(), arrowsWidth, 21));
    QCOMPARE(arrows->minimum(), range.minimum);
    QCOMPARE(arrows->maximum(), range.maximum);
    QCOMPARE(arrows->singleStep(), range.step);
    QCOMPARE(arrows->wrapping(), range.wraps);
    // Without newValue only the place and range are checked, not what the control shows.
    if (newValue) {
        QCOMPARE(arrows->position(), *newValue);
        QCOMPARE(edit->text(), QString::number(*newValue));
    }
}

void CheckListControl(const QComboBox *box, const QRect &geometry, int items, const QString &lastItem,
                      const QString &newValue)
{
    QVERIFY(box);
    QCOMPARE(box->geometry(), geometry);
    QVERIFY(!box->isEditable());
    QCOMPARE(box->count(), items);
    // The last entry is read at index items - 1, so this relies on the count compared just before.
    QCOMPARE(box->itemText(items - 1), lastItem);
    QCOMPARE(box->currentText(), newValue);
}

void CheckArrowClick(UpDown *arrows, const QLineEdit *edit, int start, bool up, int expected)
{
    QVERIFY(arrows && edit);
    // The start is set directly, so the single click alone makes the step that is compared.
    arrows->setPosition(start);
    // x 7 and y 4 or 17 fall in the upper or lower arrow of arrows 21 pixels high, as
    // CheckNumberControl expects them.
    QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(7, up ? 4 : 17));
    QCOMPARE(arrows->position(), expected);
    QCOMPARE(edit->text(), UpDownText(expected));
}

void Pick(QComboBox *box, int index)
{
    box->showPopup();
    QAbstractItemView *entries = box->view();
    // Moving the view's current index only highlights the entry; the Return key press that follows
    // is what makes the list take it.
    entries->setCurrentIndex(entries->model()->index(index, box->modelColumn(), box->rootModelIndex()));
    QTest::keyClick(entries, Qt::Key_Return);
    // Return must also close the popup; a view still shown means the pick was not taken.
    QVERIFY(!entries->isVisible());
}

QLabel *LabelCaptioned(const QWidget *parent, const QString &caption)
{
    // The caption is matched exactly, including any trailing colon or ampersand the label holds.
    for (QLabel *label : parent->findChildren<QLabel *>())
        if (label->text() == caption)
            return label;
    return nullptr;
}

bool CaptionFits(const QLabel *label)
{
    // Measures the text as a single line in the label's own font against its current width.
    return label->fontMetrics().horizontalAdvance(label->text()) <= label->width();
}

QString AccessibleNameOf(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    // Any control other than a combo box is named by its plain accessible Name.
    if (accessible->role() != QAccessible::ComboBox)
        return accessible->text(QAccessible::Name);
    QStringList heard;
    for (const auto &[label, relation] : accessible->relations(QAccessible::Label)) {
        QString caption = label->text(QAccessible::Name);
        // One trailing colon is dropped from each label; e.g. a label "Cost:" and the description
        // "gold" give "Cost, gold".
        if (caption.endsWith(u':'))
            caption.chop(1);
        heard.append(caption);
    }
    heard.append(accessible->text(QAccessible::Description));
    // Empty parts, such as a missing description, are removed so no stray commas appear.
    heard.removeAll(QString());
    return heard.join(QStringLiteral(", "));
}

void CheckAccessibleControl(QWidget *control, const QString &name)
{
    QVERIFY(control);
    QCOMPARE(AccessibleNameOf(control), name);
    // Arrows are checked against themselves; an edit bound to arrows is checked along with those
    // arrows; any other control only by name.
    if (auto *arrows = qobject_cast<UpDown *>(control)) {
        CheckNumberSpeaks(arrows, arrows, name);
    } else if (const UpDown *bound = ArrowsBoundTo(control)) {
        CheckNumberSpeaks(control, bound, name);
        // The arrows must speak the same as their edit; const_cast only because CheckNumberSpeaks
        // takes a non-const widget.
        CheckNumberSpeaks(const_cast<UpDown *>(bound), bound, name);
    }
}

QList<QWidget *> ControlsOf(const QWidget *holder)
{
    // A list's opened view and a table's headings belong to the list and the table.
    const auto partOfAControl = [holder](const QWidget *widget) {
        // Walks from the widget's parent up to the holder; a combo box or item view on the way
        // marks the widget as an internal part.
        for (const QWidget *up = widget->parentWidget(); up && up != holder; up = up->parentWidget()) {
            if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractItemView *>(up))
                return true;
        }
        return false;
    };
    QList<QWidget *> controls;
    for (QWidget *widget : holder->findChildren<QWidget *>()) {
        if (partOfAControl(widget))
            continue;
        // Labels, frames and plain containers are left out; only widgets a user acts on are kept.
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget) ||
            qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget) ||
            qobject_cast<UpDown *>(widget) || qobject_cast<QAbstractItemView *>(widget))
            controls.append(widget);
    }
    return controls;
}
