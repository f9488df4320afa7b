#include "hero/hero_file.h"

#include "records/layout_walks.h"

#include <charconv>
#include <string>

using namespace vellgard;

namespace {

HeroLevel NewHeroLevel(int level)
{
    const std::string number = std::to_string(level);
    HeroLevel made;
    made.maleLevelName = "Level" + number + "Male";
    made.femaleLevelName = "Level" + number + "Female";
    made.xp = 10 * level;
    return made;
}

int CellNumber(std::string_view cell)
{
    int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return error == std::errc() && end == cell.data() + cell.size() ? value : 0;
}

} // namespace

HeroLevelCells CellsOfLevel(const HeroLevel &level)
{
    return {level.maleLevelName,
            level.femaleLevelName,
            std::to_string(level.xp),
            std::to_string(level.ap),
            ByteText(level.power.name()),
            std::to_string(level.powerValue),
            level.powerText,
            std::to_string(level.powerCost),
            level.defaultName,
            ByteText(GenderTextOf(level.gender))};
}

HeroLevel LevelOfCells(const HeroLevelCells &cells)
{
    return {cells[0],
            cells[1],
            CellNumber(cells[2]),
            CellNumber(cells[3]),
            PowerByName::Named(cells[4]),
            CellNumber(cells[5]),
            cells[6],
            CellNumber(cells[7]),
            cells[8],
            GenderByteOf(cells[9])};
}

HeroLevels NewHeroLevels()
{
    static const HeroLevels levels = [] {
        HeroLevels made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = NewHeroLevel(static_cast<int>(i) + 1);
        return made;
    }();
    return levels;
}

HeroRecord HeroAsPageShows(HeroRecord hero)
{
    // The level table keeps its cells as read: a level's numbers meet the
    // panel's spinners only when the level is set again.
    HeroLevels levels = std::move(hero.levels);
    PageView view;
    HeroLayout(view, hero);
    hero.levels = std::move(levels);
    return hero;
}

[[gnu::flatten]] ByteBuffer EncodeHero(const HeroRecord &hero, std::string_view recordName)
{
    LayoutWriter out(kHeroFileSize, recordName);
    HeroLayout(out, hero);
    return std::move(out).bytes();
}

[[gnu::flatten]] RecordLoad<HeroRecord> DecodeHero(std::span<const std::uint8_t> bytes)
{
    RecordLoad<HeroRecord> load;
    LayoutReader in(bytes);
    HeroLayout(in, load.record);
    // A level without a power description shows "None".
    for (HeroLevel &level : load.record.levels) {
        if (level.powerText.empty())
            level.powerText = "None";
    }
    load.stoppedAt = in.stoppedAt();
    return load;
}

std::optional<RecordLoad<HeroRecord>> ReadHeroFile(const QString &path)
{
    return ReadRecordFile(path, kHeroFileSize, DecodeHero);
}

WriteResult WriteHeroFile(const QString &path, const HeroRecord &hero)
{
    return WriteRecordBytes(path, EncodeHero(hero, RecordNameOfPath(path)));
}
