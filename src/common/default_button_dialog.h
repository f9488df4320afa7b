#pragma once

#include <QDialog>

// A modal window without a cancel button: Escape leaves it open. Only its
// window frame, or a default button that closes it, closes it.
class DefaultButtonDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
