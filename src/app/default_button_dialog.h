#pragma once

#include <QDialog>

// A modal window without a cancel button: only its default button (Enter,
// or a click) or its window frame closes it, so Escape leaves it open.
class DefaultButtonDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
