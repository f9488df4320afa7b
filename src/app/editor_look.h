#pragma once

#include <QIcon>
#include <QPixmap>

// The application's title, pictures, icon, font and style; called once,
// before any window.
void SetUpEditorApplication();

// The application icon, with a picture of its own for each small size, so
// that a title bar does not shrink the large one into a blob.
QIcon ApplicationIcon();
