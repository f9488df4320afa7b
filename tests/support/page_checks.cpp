#include "support/page_checks.h"

#include "common/up_down.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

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
    box->setCurrentIndex(index == 0 ? 1 : index - 1);
    QTest::keyClick(box, index == 0 ? Qt::Key_Up : Qt::Key_Down);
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
