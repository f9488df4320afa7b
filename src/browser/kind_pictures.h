#pragma once

#include <QIcon>
#include <QString>

#include <cstddef>

// How the browser shows a kind of the table of kinds: by its name in the
// window's language and its small picture, drawn at twice the size for
// screens with twice the pixels.
QString KindCaption(std::size_t kind);
QIcon KindIcon(std::size_t kind);
