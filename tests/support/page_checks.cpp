#include "support/page_checks.h"

#include "common/up_down.h"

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
