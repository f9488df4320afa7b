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

// One notch of the mouse wheel over the box, turned away from the user
// (up) or towards them.
void TurnWheel(QComboBox *box, bool up)
{
    const QPointF at = box->rect().center();
    QWheelEvent notch(at, box->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &notch);
}

void CheckNumberSpeaks(QWidget *control, const UpDown *arrows, const QString &name)
{
    QAccessibleInterface *number = QAccessible::queryAccessibleInterface(control);
    QCOMPARE(number->role(), QAccessible::SpinBox);
    QCOMPARE(number->text(QAccessible::Name), name);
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
    QCOMPARE(arrows->geometry(), QRect(editGeometry.right() + 1, editGeometry.top(), arrowsWidth, 21));
    QCOMPARE(arrows->minimum(), range.minimum);
    QCOMPARE(arrows->maximum(), range.maximum);
    QCOMPARE(arrows->singleStep(), range.step);
    QCOMPARE(arrows->wrapping(), range.wraps);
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
    QCOMPARE(box->itemText(items - 1), lastItem);
    QCOMPARE(box->currentText(), newValue);
}

void CheckArrowClick(UpDown *arrows, const QLineEdit *edit, int start, bool up, int expected)
{
    QVERIFY(arrows && edit);
    arrows->setPosition(start);
    QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(7, up ? 4 : 17));
    QCOMPARE(arrows->position(), expected);
    QCOMPARE(edit->text(), UpDownText(expected));
}

void Pick(QComboBox *box, int index)
{
    box->showPopup();
    QAbstractItemView *entries = box->view();
    entries->setCurrentIndex(entries->model()->index(index, box->modelColumn(), box->rootModelIndex()));
    QTest::keyClick(entries, Qt::Key_Return);
    QVERIFY(!entries->isVisible());
}

void AddMoveBonusSteppingRows()
{
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<int>("stepped");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("reached");
    QTest::addColumn<int>("messages");
    // 0 None, 1 Desert, 2 Dungeon, 3 Fly, 4 Forest, 5 Hills, 6 Ice, 7 Marsh
    QTest::newRow("Down passes a terrain held above") << QList<int>{1, 0, 0, 0} << 2 << "Down" << 2 << 0;
    QTest::newRow("the wheel passes it too") << QList<int>{1, 0, 0, 0} << 2 << "wheel down" << 2 << 0;
    QTest::newRow("Up passes it back to None") << QList<int>{1, 0, 2, 0} << 2 << "Up" << 0 << 0;
    QTest::newRow("the wheel up likewise") << QList<int>{1, 0, 2, 0} << 2 << "wheel up" << 0 << 0;
    QTest::newRow("Down passes several held below") << QList<int>{0, 2, 1, 3} << 0 << "Down" << 4 << 0;
    QTest::newRow("Page Down passes one") << QList<int>{0, 0, 3, 4} << 2 << "Page Down" << 5 << 0;
    QTest::newRow("End stops before a held last terrain") << QList<int>{7, 0, 0, 0} << 1 << "End" << 6 << 0;
    QTest::newRow("a free next terrain as before") << QList<int>{5, 0, 0, 0} << 1 << "Down" << 1 << 0;
    QTest::newRow("nothing free below stays put") << QList<int>{4, 5, 6, 7} << 0 << "Down" << 4 << 0;
    QTest::newRow("Home to None") << QList<int>{4, 5, 6, 7} << 3 << "Home" << 0 << 0;
    QTest::newRow("a repeat from a file still meets the rule") << QList<int>{5, 5, 0, 0} << 2 << "Down" << 0 << 1;
}

void CheckMoveBonusStep(const std::array<QComboBox *, 4> &boxes, const QStringList &shownMessages)
{
    QFETCH(QList<int>, held);
    QFETCH(int, stepped);
    QFETCH(QString, step);
    QFETCH(int, reached);
    QFETCH(int, messages);
    QComboBox *box = boxes[static_cast<std::size_t>(stepped)];
    QCOMPARE(box->currentIndex(), held[stepped]);
    const std::map<QString, Qt::Key> keys = {
        {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up},   {"Page Down", Qt::Key_PageDown},
        {"Home", Qt::Key_Home}, {"End", Qt::Key_End},
    };
    if (step.startsWith(QStringLiteral("wheel")))
        TurnWheel(box, step.endsWith(QStringLiteral("up")));
    else
        QTest::keyClick(box, keys.at(step));
    QCOMPARE(box->currentIndex(), reached);
    QCOMPARE(shownMessages.size(), messages);
    for (std::size_t other = 0; other < boxes.size(); ++other) {
        if (other != static_cast<std::size_t>(stepped))
            QCOMPARE(boxes[other]->currentIndex(), held[static_cast<qsizetype>(other)]);
    }
}

QLabel *LabelCaptioned(const QWidget *parent, const QString &caption)
{
    for (QLabel *label : parent->findChildren<QLabel *>())
        if (label->text() == caption)
            return label;
    return nullptr;
}

bool CaptionFits(const QLabel *label)
{
    return label->fontMetrics().horizontalAdvance(label->text()) <= label->width();
}

QString AccessibleNameOf(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    if (accessible->role() != QAccessible::ComboBox)
        return accessible->text(QAccessible::Name);
    QStringList heard;
    for (const auto &[label, relation] : accessible->relations(QAccessible::Label)) {
        QString caption = label->text(QAccessible::Name);
        if (caption.endsWith(u':'))
            caption.chop(1);
        heard.append(caption);
    }
    heard.append(accessible->text(QAccessible::Description));
    heard.removeAll(QString());
    return heard.join(QStringLiteral(", "));
}

void CheckAccessibleControl(QWidget *control, const QString &name)
{
    QVERIFY(control);
    QCOMPARE(AccessibleNameOf(control), name);
    if (auto *arrows = qobject_cast<UpDown *>(control)) {
        CheckNumberSpeaks(arrows, arrows, name);
    } else if (const UpDown *bound = ArrowsBoundTo(control)) {
        CheckNumberSpeaks(control, bound, name);
        CheckNumberSpeaks(const_cast<UpDown *>(bound), bound, name);
    }
}

QList<QWidget *> ControlsOf(const QWidget *holder)
{
    // A list's opened view and a table's headings belong to the list and the table.
    const auto partOfAControl = [holder](const QWidget *widget) {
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
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget) ||
            qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget) ||
            qobject_cast<UpDown *>(widget) || qobject_cast<QAbstractItemView *>(widget))
            controls.append(widget);
    }
    return controls;
}
