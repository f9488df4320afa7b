#pragma once

#include "spell/spell_file.h"

#include "support/byte_buffers.h"

#include <QByteArray>

// The 210 bytes of a new spell with an empty description.
QByteArray NewSpellBytes();

// A spell summoning ORCS in slot 1 and DRAGONS in slot 4, with every other
// field away from its New value and bytes beyond ASCII in its texts.
SpellRecord SampleSpell();
