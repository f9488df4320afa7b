/*
 * Swallows the Cancel key sequence so that QDialog never rejects on Escape; other keys go on.
 */
#include "common/default_button_dialog.h"

#include <QKeyEvent>

void DefaultButtonDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
