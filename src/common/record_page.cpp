#include "common/record_page.h"

void RecordPageBase::setUpControls()
{
    if (controlsMade)
        return;
    makeControls();
    controlsMade = true;
    // A widget made inside one already shown stays hidden until shown
    // itself; those the page hid on purpose stay hidden.
    if (isVisible()) {
        for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide))
                control->show();
        }
    }
}

void RecordPageBase::focusControl(QWidget *control)
{
    if (control && control->isVisibleTo(this) && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}
