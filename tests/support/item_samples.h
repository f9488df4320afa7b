#pragma once

#include "item/item_file.h"

#include <QByteArray>

// The 216 bytes a new item saved as SWORD.ITM holds.
QByteArray NewSwordBytes();

// An item with every field away from its New value, texts with bytes beyond
// ASCII among them.
ItemRecord SampleItem();
