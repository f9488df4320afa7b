#pragma once

#include <QPixmap>

// A picture whose pure magenta pixels are see-through.
QPixmap MagentaKeyedPixmap(const QString &path);

// A picture whose pixels of the colour of its bottom-left pixel are
// see-through.
QPixmap CornerKeyedPixmap(const QString &path);
