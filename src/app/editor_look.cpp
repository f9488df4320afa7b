#include "app/editor_look.h"

#include "common/modal_dialogs.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>

void SetUpEditorApplication()
{
    // The name, not the display name: Qt would append a display name to
    // every window caption.
    QApplication::setApplicationName(kApplicationTitle);
    // The pictures are compiled into a static library, which registers
    // nothing by itself.
    Q_INIT_RESOURCE(resources);
    QApplication::setWindowIcon(ApplicationIcon());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The layouts are measured in pixels, so the font is too.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
}

QIcon ApplicationIcon()
{
    QIcon icon(QStringLiteral(":/pictures/app_icon.png"));
    for (const int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/pictures/app_icon_%1.png").arg(size), QSize(size, size));
    return icon;
}
