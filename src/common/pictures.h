#pragma once

#include <QPixmap>

// Each picture is taken at the pixel ratio of the screens: where they have
// twice the pixels of the layout (a high-resolution screen, or a scale factor
// of 2), the picture drawn at twice the size, "name@2x.png" beside
// "name.png", when there is one. Its ratio, read from its name, makes it take
// the room of the smaller one.

// The picture as it is.
QPixmap ScreenPixmap(const QString &path);

// A picture whose pure magenta pixels are see-through.
QPixmap MagentaKeyedPixmap(const QString &path);

// A picture whose pixels of the colour of its bottom-left pixel are
// see-through.
QPixmap CornerKeyedPixmap(const QString &path);
