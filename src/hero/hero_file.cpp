/*
 * Converts hero levels to and from the ten text cells of the level table, hooks the hero format's
 * page view and decode step, and reads and writes hero files through the shared record codec.
 * CellsOfLevel and LevelOfCells are the two directions between a HeroLevel and its cells. The page
 * view drops every level field, which the level table carries instead, and Decoded fills in empty
 * power texts after a file is read.
 */
#include "hero/hero_file.h"

#include "records/record_codec_walks.h"

#include <charconv>
#include <string>

using namespace vellgard;

namespace {

// Parses the whole cell as a decimal int: "12" gives 12, "-3" gives -3, but "12a", "", "+5" or a
// value beyond int's range give 0.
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
    // Each index matches the column CellsOfLevel writes that member to, so a level turned into
    // cells and back keeps its numbers.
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

class HeroFormat::PageView : public vellgard::PageView {
public:
    void Byte(FieldPath path, int &value, NumberRange range, ByteStorage storage = {})
    {
        // Byte and Word calls for any "levels" path are skipped, so the page's bindings neither
        // show nor read a level.
        if (!IsLevelField(path))
            vellgard::PageView::Byte(path, value, range, storage);
    }
    void Word(FieldPath path, int &value, NumberRange range)
    {
        if (!IsLevelField(path))
            vellgard::PageView::Word(path, value, range);
    }

private:
    static bool IsLevelField(const FieldPath &path) { return path.name == "levels"; }
};

inline void HeroFormat::Decoded(HeroRecord &hero, const LayoutReader &)
{
    // Every level whose stored description came out empty gets "None", the same text a new level
    // holds.
    for (HeroLevel &level : hero.levels) {
        if (level.powerText.empty())
            level.powerText = "None";
    }
}

std::optional<RecordLoad<HeroRecord>> ReadHeroFile(const QString &path)
{
    return ReadRecordFile(path, kHeroFileSize, HeroCodec::Decode);
}

WriteResult WriteHeroFile(const QString &path, const HeroRecord &hero)
{
    return WriteRecordBytes(path, HeroCodec::Encode(hero, RecordNameOfPath(path)));
}

// The codec compiles here, where its hooks are, so that it takes them in.
template struct vellgard::RecordCodec<HeroFormat>;
