#pragma once

#include "hero/hero_file.h"

#include "support/byte_buffers.h"

#include <QByteArray>

// The 1380 bytes a new hero saved as KNIGHT.HER holds.
QByteArray NewKnightHeroBytes();

// A hero with every field away from its New value, texts with bytes beyond
// ASCII among them, and levels as the level table holds them after "Set".
HeroRecord SampleHero();
