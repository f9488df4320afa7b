#include "common/pictures.h"

#include <QBitmap>
#include <QImage>

namespace {

QPixmap KeyedPixmap(const QImage &picture, QColor seeThrough)
{
    QPixmap keyed = QPixmap::fromImage(picture);
    if (!keyed.isNull())
        keyed.setMask(keyed.createMaskFromColor(seeThrough));
    return keyed;
}

} // namespace

QPixmap MagentaKeyedPixmap(const QString &path)
{
    return KeyedPixmap(QImage(path), QColor(255, 0, 255));
}

QPixmap CornerKeyedPixmap(const QString &path)
{
    const QImage picture(path);
    if (picture.isNull())
        return {};
    return KeyedPixmap(picture, picture.pixelColor(0, picture.height() - 1));
}
