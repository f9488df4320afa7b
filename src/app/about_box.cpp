/*
 * Builds the About dialog from its generated form, which a unique pointer owns, and accepts the
 * dialog when Button1 is clicked.
 */
#include "app/about_box.h"

#include "ui_about_box.h"

#include <QPushButton>

TForm2::TForm2(QWidget *parent)
    : DefaultButtonDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
}

TForm2::~TForm2() = default;
