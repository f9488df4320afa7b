/*
 * Gives assistive tools an AccessibleNumber for each UpDown and for each QLineEdit that
 * ArrowsBoundTo finds bound to one: NumberFactory makes it, and SpeakNumbersAsSpinBoxes installs
 * that factory once. Each reads its value, range and step from the arrows and sets the value by
 * stepping them. The text interface, answered from the edit itself, is offered only when the
 * control is a QLineEdit.
 */
#include "common/accessible_number.h"

#include "common/up_down.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// A number as a tool sees it: the arrows themselves or their edit. The edit
// also offers its text, read-only, as a line edit does.
class AccessibleNumber final : public QAccessibleWidget,
                               public QAccessibleValueInterface,
                               public QAccessibleTextInterface {
public:
    // edit is null unless the control itself is a QLineEdit; interface_cast checks it before any
    // text method can run.
    AccessibleNumber(QWidget *control, UpDown *arrows)
        : QAccessibleWidget(control, QAccessible::SpinBox), arrows(arrows), edit(qobject_cast<QLineEdit *>(control))
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (type == QAccessible::TextInterface && edit)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Tools are told the control is read-only; the number changes only by stepping the arrows.
        state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return UpDownText(arrows->position());
        // The arrows take the name of the edit they are bound to.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty() && arrows->buddyEdit())
            return arrows->buddyEdit()->accessibleName();
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return arrows->position(); }
    void setCurrentValue(const QVariant &value) override
    {
        // The difference becomes whole steps, cut toward zero: from 10 to 17 with a step of 5
        // gives one step, to 15, and a difference under one step does nothing.
        if (const int steps = (value.toInt() - arrows->position()) / arrows->singleStep())
            arrows->stepBy(steps);
    }
    QVariant minimumValue() const override { return arrows->minimum(); }
    QVariant maximumValue() const override { return arrows->maximum(); }
    QVariant minimumStepSize() const override { return arrows->singleStep(); }

    // The edit's text, which the arrows set; the user selects in it at most.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // The edit has at most one selection; any other index, or none selected, gives 0 to 0.
        if (selectionIndex == 0 && edit->hasSelectedText()) {
            *startOffset = edit->selectionStart();
            *endOffset = edit->selectionEnd();
        }
    }
    int selectionCount() const override { return edit->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { edit->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // The tool gives an end offset, the edit takes a length.
        edit->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit->cursorPosition(); }
    void setCursorPosition(int position) override { edit->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return edit->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The text starts where the cursor stands, less the characters before it.
        const QFontMetrics metrics = edit->fontMetrics();
        const QString shown = edit->text();
        const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // With the cursor centred at x 40 after two characters 14 pixels wide, the text starts at
        // 26.
        const int textLeft = cursor.center().x() - metrics.horizontalAdvance(shown.left(edit->cursorPosition()));
        const QRect local(textLeft + metrics.horizontalAdvance(shown.left(offset)), cursor.top(),
                          metrics.horizontalAdvance(shown.mid(offset, 1)), cursor.height());
        // Tools expect the rectangle in screen coordinates.
        return {edit->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint &point) const override { return edit->cursorPositionAt(edit->mapFromGlobal(point)); }
    // A number is a few characters in an edit wide enough for them.
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    UpDown *arrows;
    QLineEdit *edit;
};

QAccessibleInterface *NumberFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("UpDown"))
        return new AccessibleNumber(static_cast<UpDown *>(object), static_cast<UpDown *>(object));
    if (className == QLatin1String("QLineEdit")) {
        auto *edit = static_cast<QLineEdit *>(object);
        if (UpDown *arrows = ArrowsBoundTo(edit))
            return new AccessibleNumber(edit, arrows);
    }
    // Nothing from this factory, so the object keeps the interface Qt would give it otherwise.
    return nullptr;
}

} // namespace

void SpeakNumbersAsSpinBoxes()
{
    // A function-local static is initialised once, so later calls install nothing more.
    static const bool installed = (QAccessible::installFactory(NumberFactory), true);
    Q_UNUSED(installed);
}
