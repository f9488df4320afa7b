/*
 * Builds hero fixtures: the raw bytes of a new hero saved as KNIGHT, and a HeroRecord whose fields
 * differ from their New values. Put replaces exactly as many bytes as the field holds, so the
 * array keeps its 1380 bytes.
 */
#include "support/hero_samples.h"

using namespace vellgard;

namespace {

void Put(QByteArray &bytes, int offset, const QByteArray &field)
{
    bytes.replace(offset, field.size(), field);
}

} // namespace

QByteArray NewKnightHeroBytes()
{
    // Every byte that no Put or assignment below sets stays zero.
    QByteArray bytes(1380, '\0');
    Put(bytes, 192, "KNIGHT");
    Put(bytes, 201, "KNIGHTm");
    Put(bytes, 210, "KNIGHTf");
    Put(bytes, 219, QByteArray("\x37\x01\x12\x01\x01", 5)); // medal chance 5 + 50, strength, move, hits, view
    // For level 3 (i = 2), the male name goes at 335, the female name at 687, and byte 980 gets
    // 30.
    for (int level = 1; level <= 10; ++level) {
        const int i = level - 1;
        Put(bytes, 271 + 32 * i, "Level" + QByteArray::number(level) + "Male");
        Put(bytes, 623 + 32 * i, "Level" + QByteArray::number(level) + "Female");
        bytes[976 + 2 * i] = char(10 * level);
        bytes[998 + 2 * i] = 1;
        bytes[1180 + 2 * i] = 1;
        Put(bytes, 1200 + 16 * i, "Default Name");
    }
    bytes[1371] = 4;
    return bytes;
}

HeroRecord SampleHero()
{
    HeroRecord hero;
    // The texts carry bytes beyond ASCII and, in the description, a CRLF line break.
    hero.maleName = "Sir Ald\xE9ric";
    hero.femaleName = "Lady \xC6lfwyn";
    hero.description = "Keeper of the\r\n\xA0western gate";
    hero.medalChance = -50;
    hero.strength = 9;
    hero.hits = 4;
    hero.view = 7;
    hero.move = 99;
    hero.moveBonuses = {1, 2, 0, 7};
    hero.combatTerrain = 6;
    hero.combatBonus = 255;
    hero.sound = 10;
    hero.facing = 7;
    hero.levels[0] = {"Squire", "Maiden",   9999, 99,      PowerByName::Named("Spell"),
                      200,      "FIREBALL", 255,  "Rowan", kFemale};
    hero.levels[1] = {"Kn\xEEght", "Dame", 0, 1, PowerByName::Named("Fear"), 3, "None", 0, "Default Name", kMale};
    hero.levels[9] = {std::string(31, 'M'),
                      std::string(31, 'F'),
                      1,
                      5,
                      PowerByName::Named("Gold per City"),
                      1,
                      "None",
                      9,
                      std::string(15, 'D'),
                      kFemale};
    return hero;
}
