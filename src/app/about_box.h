#pragma once

#include "common/default_button_dialog.h"

#include <memory>

namespace Ui {
class TForm2;
}

// The About box: who made the editor and whom it thanks.
class TForm2 : public DefaultButtonDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent);
    ~TForm2() override;

private:
    std::unique_ptr<Ui::TForm2> ui;
};
