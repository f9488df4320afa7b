/*
 * Shows the story intro as a dialog that stays on top, with a JPEG from picturePath in a scroll
 * box, and accepts it when Button1 is clicked.
 */
#include "app/intro_form.h"

#include "app/jpeg_picture.h"
#include "ui_intro_form.h"

#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

TIntroForm::TIntroForm(QWidget *parent, const QString &picturePath)
    : DefaultButtonDialog(parent,
                          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::TIntroForm>())
{
    ui->setupUi(this);
    ui->ScrollBox1->verticalScrollBar()->setTracking(true);
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
    showPicture(picturePath);
}

TIntroForm::~TIntroForm() = default;

void TIntroForm::showPicture(const QString &picturePath)
{
    QFile file(picturePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // DecodeJpeg returns an empty image for data it cannot decode, so Image1 stays blank.
    ui->Image1->setPixmap(QPixmap::fromImage(DecodeJpeg(file.readAll()).image));
}
