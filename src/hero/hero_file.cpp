#include "hero/hero_file.h"

#include "records/powers.h"

#include <string>

using namespace vellgard;

namespace {

constexpr int kTerrainWidth = 9;
constexpr std::size_t kFirstMoveBonusAt = 224;
constexpr std::size_t kCombatTerrainAt = 260;
constexpr std::size_t kSoundAt = 1370;

// A block of one entry per level, level 1 first.
struct LevelColumn {
    std::size_t offset;
    std::size_t width;

    std::size_t entryAt(std::size_t levelIndex) const { return offset + levelIndex * width; }
};

constexpr LevelColumn kMaleNames{271, 32};
constexpr LevelColumn kFemaleNames{623, 32};
constexpr LevelColumn kXps{976, 2};
constexpr LevelColumn kAps{998, 2};
constexpr LevelColumn kPowerBlocks{1020, 16};
constexpr LevelColumn kCosts{1180, 2};
constexpr LevelColumn kDefaultNames{1200, 16};
constexpr LevelColumn kGenders{1360, 1};

using TextCell = ByteText HeroLevel::*;
using NumberRead = void (FieldLoader::*)(std::size_t, int &);

// A number cell takes the stored number as decimal text once it is read.
void ReadNumberCell(FieldLoader &in, NumberRead read, std::size_t offset, ByteText &cell)
{
    int value = 0;
    (in.*read)(offset, value);
    if (!in.stopped())
        cell = std::to_string(value);
}

void ReadTextColumn(FieldLoader &in, LevelColumn column, int count, HeroLevels &levels, TextCell cell)
{
    for (std::size_t i = 0; i < levels.size(); ++i)
        in.Text(column.entryAt(i), count, levels[i].*cell);
}

void ReadNumberColumn(FieldLoader &in, NumberRead read, LevelColumn column, HeroLevels &levels, TextCell cell)
{
    for (std::size_t i = 0; i < levels.size(); ++i)
        ReadNumberCell(in, read, column.entryAt(i), levels[i].*cell);
}

void ReadPowerBlock(FieldLoader &in, std::size_t offset, HeroLevel &level)
{
    int code = 0;
    in.Byte(offset, code);
    if (!in.stopped())
        level.power = PowerNameOf(code);
    ReadNumberCell(in, &FieldLoader::Byte, offset + 2, level.powerValue);
    in.Text(offset + 6, 9, level.powerText);
    if (level.powerText.empty())
        level.powerText = "None";
}

void ReadGenders(FieldLoader &in, HeroLevels &levels)
{
    for (std::size_t i = 0; i < levels.size(); ++i) {
        int stored = 0;
        in.Byte(kGenders.entryAt(i), stored);
        if (!in.stopped())
            levels[i].gender = GenderTextOf(stored);
    }
}

void ReadLevels(FieldLoader &in, HeroLevels &levels)
{
    ReadTextColumn(in, kMaleNames, 31, levels, &HeroLevel::maleLevelName);
    ReadTextColumn(in, kFemaleNames, 31, levels, &HeroLevel::femaleLevelName);
    ReadNumberColumn(in, &FieldLoader::Word, kXps, levels, &HeroLevel::xp);
    ReadNumberColumn(in, &FieldLoader::Word, kAps, levels, &HeroLevel::ap);
    for (std::size_t i = 0; i < levels.size(); ++i)
        ReadPowerBlock(in, kPowerBlocks.entryAt(i), levels[i]);
    ReadNumberColumn(in, &FieldLoader::Byte, kCosts, levels, &HeroLevel::powerCost);
    ReadTextColumn(in, kDefaultNames, 16, levels, &HeroLevel::defaultName);
    ReadGenders(in, levels);
}

void ReadTerrains(FieldLoader &in, HeroRecord &hero)
{
    ByteText terrain;
    for (std::size_t i = 0; i < hero.moveBonuses.size(); ++i) {
        terrain.clear();
        in.Text(kFirstMoveBonusAt + i * kTerrainWidth, 8, terrain);
        SelectByText(MoveBonusTerrainList, terrain, hero.moveBonuses[i]);
    }
    terrain.clear();
    in.Text(kCombatTerrainAt, 8, terrain);
    SelectByText(CombatTerrainList, terrain, hero.combatTerrain);
}

void ReadPageFields(FieldLoader &in, HeroRecord &hero)
{
    in.Text(0, 31, hero.maleName);
    in.Text(32, 31, hero.femaleName);
    in.Text(64, 127, hero.description);
    int storedMedalChance = hero.medalChance + kHeroMedalShift;
    in.Byte(219, storedMedalChance);
    hero.medalChance = storedMedalChance - kHeroMedalShift;
    in.Byte(220, hero.strength);
    in.Byte(221, hero.move);
    in.Byte(222, hero.hits);
    in.Byte(223, hero.view);
    ReadTerrains(in, hero);
    in.Byte(269, hero.combatBonus);
}

HeroLevel NewHeroLevel(int level)
{
    const std::string number = std::to_string(level);
    return {"Level" + number + "Male", "Level" + number + "Female", std::to_string(10 * level), "1", "None", "0",
            "None", "1", "Default Name", "Male"};
}

} // namespace

HeroLevels NewHeroLevels()
{
    HeroLevels levels;
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = NewHeroLevel(static_cast<int>(i) + 1);
    return levels;
}

int HeroCellNumber(std::string_view cell)
{
    return CellNumber(cell);
}

HeroRecord HeroAsPageShows(HeroRecord hero)
{
    namespace range = HeroRange;
    for (auto [field, fieldRange] :
         {std::pair{&hero.medalChance, range::medalChance}, {&hero.strength, range::strength},
          {&hero.hits, range::hits}, {&hero.view, range::view}, {&hero.move, range::move},
          {&hero.combatBonus, range::combatBonus}})
        *field = fieldRange.clamp(*field);
    hero.description = WithCrLfLineBreaks(hero.description);
    return hero;
}

ByteBuffer EncodeHero(const HeroRecord &hero, std::string_view recordName)
{
    LayoutWriter out(kHeroFileSize, recordName);
    HeroLayout(out, hero);
    return out.bytes();
}

RecordLoad<HeroRecord> DecodeHero(std::span<const std::uint8_t> bytes)
{
    FieldLoader in(bytes);
    HeroRecord hero;
    ReadPageFields(in, hero);
    ReadLevels(in, hero.levels);
    in.Byte(kSoundAt, hero.sound);
    in.Byte(kSoundAt + 1, hero.facing);
    hero.sound = ItemIndexOf(SoundList, hero.sound);
    hero.facing = ItemIndexOf(FacingList, hero.facing);
    return {hero, in.stoppedAt()};
}

std::optional<RecordLoad<HeroRecord>> ReadHeroFile(const QString &path)
{
    return ReadRecordFile(path, kHeroFileSize, DecodeHero);
}

WriteResult WriteHeroFile(const QString &path, const HeroRecord &hero)
{
    return WriteRecordBytes(path, EncodeHero(hero, RecordNameOfPath(path)));
}
