#include "common/pictures.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

namespace {

// The file drawn for the screens' pixel ratio; Qt's own icons look for it
// the same way.
QImage ScreenPicture(const QString &path)
{
    return QImage(qt_findAtNxFile(path, qGuiApp->devicePixelRatio()));
}

QPixmap KeyedPixmap(const QImage &picture, QColor seeThrough)
{
    QPixmap keyed = QPixmap::fromImage(picture);
    if (!keyed.isNull())
        keyed.setMask(keyed.createMaskFromColor(seeThrough));
    return keyed;
}

} // namespace

QPixmap ScreenPixmap(const QString &path)
{
    return QPixmap::fromImage(ScreenPicture(path));
}

QPixmap MagentaKeyedPixmap(const QString &path)
{
    return KeyedPixmap(ScreenPicture(path), QColor(255, 0, 255));
}

QPixmap CornerKeyedPixmap(const QString &path)
{
    const QImage picture = ScreenPicture(path);
    if (picture.isNull())
        return {};
    return KeyedPixmap(picture, picture.pixelColor(0, picture.height() - 1));
}
