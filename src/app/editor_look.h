#pragma once

#include <QIcon>
#include <QPixmap>

// The application's title, desktop entry, pictures, icon, font and style,
// and the numbers as screen readers hear them; called once, before any
// window.
void SetUpEditorApplication();

// The application icon, with a picture of its own for each small size, so
// that a title bar does not shrink the large one into a blob. The pictures
// are decoded when first drawn; the window system is offered those up to
// 128 pixels.
QIcon ApplicationIcon();
