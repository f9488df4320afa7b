#pragma once

#include "common/record_file.h"
#include "records/choice_lists.h"
#include "records/field_io.h"
#include "records/field_layout.h"
#include "records/number_range.h"
#include "records/powers.h"
#include "records/record_codec.h"

#include <QString>

#include <array>
#include <optional>

// One level of a hero as the level table holds it, one member per cell. A
// level keeps what it was read with (a power named in lower case, an XP of
// 0, a description beside a power other than "Spell") until the user sets
// it again in the level table. A new level holds a new hero's values but
// for its names and XP, which follow its number (NewHeroLevels).
struct HeroLevel {
    vellgard::ByteText maleLevelName;
    vellgard::ByteText femaleLevelName;
    int xp = 0;
    int ap = 1;
    vellgard::PowerByName power;
    int powerValue = 0;
    vellgard::ByteText powerText = "None"; // or the spell record a "Spell" power casts
    int powerCost = 1;
    vellgard::ByteText defaultName = "Default Name";
    int gender = vellgard::kMale; // the gender list's index

    bool operator==(const HeroLevel &) const = default;
};

// A level's cells as the level table shows them, columns 1 to 10: texts as
// they are, numbers in decimal, the power by the name it is held by, the
// gender by its item.
using HeroLevelCells = std::array<vellgard::ByteText, 10>;
HeroLevelCells CellsOfLevel(const HeroLevel &level);
// The level that such cells show; a number cell that holds no decimal number
// holds 0.
HeroLevel LevelOfCells(const HeroLevelCells &cells);

constexpr int kHeroLevelCount = 10;
using HeroLevels = std::array<HeroLevel, kHeroLevelCount>;

// The ten levels of a new hero. Written out, so that a decoder, which starts
// from them, builds each name from a text of known length.
constexpr HeroLevels NewHeroLevels()
{
    const auto newLevel = [](const char *maleName, const char *femaleName, int xp) {
        HeroLevel level;
        level.maleLevelName = maleName;
        level.femaleLevelName = femaleName;
        level.xp = xp;
        return level;
    };
    return {{
        newLevel("Level1Male", "Level1Female", 10),
        newLevel("Level2Male", "Level2Female", 20),
        newLevel("Level3Male", "Level3Female", 30),
        newLevel("Level4Male", "Level4Female", 40),
        newLevel("Level5Male", "Level5Female", 50),
        newLevel("Level6Male", "Level6Female", 60),
        newLevel("Level7Male", "Level7Female", 70),
        newLevel("Level8Male", "Level8Female", 80),
        newLevel("Level9Male", "Level9Female", 90),
        newLevel("Level10Male", "Level10Female", 100),
    }};
}

// One hero. A new record holds the values a new hero starts with; list
// fields hold item indexes of their choice lists.
struct HeroRecord {
    vellgard::ByteText maleName;
    vellgard::ByteText femaleName;
    vellgard::ByteText description; // lines joined by CR LF
    int medalChance = 5;
    int strength = 1;
    int hits = 1;
    int view = 1;
    int move = 18;
    std::array<int, 4> moveBonuses{};
    int combatTerrain = 0;
    int combatBonus = 0;
    int sound = 0;
    int facing = vellgard::kSouthFacing;
    HeroLevels levels = NewHeroLevels();

    bool operator==(const HeroRecord &) const = default;
};

constexpr std::size_t kHeroFileSize = 1380;
inline const RecordFileType kHeroFileType{
    QStringLiteral(QT_TRANSLATE_NOOP("RecordFileType", "Vellgard Hero Files (*.HER)|*.HER")), QStringLiteral("HER"), 7};

// The number controls of the level table's edit panel. A power's value and
// cost are stored in one byte each, so their controls stop at 255.
namespace HeroLevelRange {
constexpr vellgard::NumberRange level{1, kHeroLevelCount};
constexpr vellgard::NumberRange xp{1, 9999};
constexpr vellgard::NumberRange ap{1, 99};
constexpr vellgard::NumberRange powerValue{0, 255};
constexpr vellgard::NumberRange powerCost{0, 255};
} // namespace HeroLevelRange

// The medal chance is stored plus 50, so that -50..50 fits a byte.
constexpr int kHeroMedalShift = 50;
// The power whose level description names a spell to cast.
constexpr vellgard::PowerCode kSpellPower = 20;

// The hero's file: the one statement of its 1380 bytes, field by field in
// file order, walked by the codec (HeroCodec), the page's bindings and the
// record toolkit. The levels are stored column by column, except that a
// level's power, value and description form one block.
struct HeroFormat : vellgard::FormatOf<HeroRecord, kHeroFileSize> {
    template <typename Fields, vellgard::RecordOrConst<HeroRecord> Hero>
    static constexpr void Layout(Fields &fields, Hero &hero)
    {
        using namespace vellgard;
        const auto eachLevel = [&hero](auto field) {
            for (int i = 0; i < kHeroLevelCount; ++i)
                field(i, hero.levels[static_cast<std::size_t>(i)]);
        };
        fields.Text("maleName", hero.maleName, 32);
        fields.Text("femaleName", hero.femaleName, 32);
        fields.Lines("description", hero.description, 128);
        fields.RecordName(9);
        fields.RecordName(9, "m");
        fields.RecordName(9, "f");
        fields.Byte("medalChance", hero.medalChance, {-50, 50}, {.bias = kHeroMedalShift});
        fields.Byte("strength", hero.strength, {1, 9});
        fields.Byte("move", hero.move, {6, 99});
        fields.Byte("hits", hero.hits, {1, 4});
        fields.Byte("view", hero.view, {1, 7});
        for (int i = 0; i < static_cast<int>(hero.moveBonuses.size()); ++i)
            fields.ListText({"moveBonuses", i}, hero.moveBonuses[static_cast<std::size_t>(i)], MoveBonusTerrainList, 9,
                            NoneStoredAs::Zeros);
        fields.ListText("combatTerrain", hero.combatTerrain, CombatTerrainList, 9, NoneStoredAs::Zeros);
        fields.Byte("combatBonus", hero.combatBonus, {0, 255});
        fields.Reserved(1);
        eachLevel([&](int i, auto &level) { fields.Text({"levels", i, "maleLevelName"}, level.maleLevelName, 32); });
        fields.Reserved(32);
        eachLevel([&](int i, auto &level) {
            fields.Text({"levels", i, "femaleLevelName"}, level.femaleLevelName, 32);
        });
        fields.Reserved(33);
        eachLevel([&](int i, auto &level) { fields.Word({"levels", i, "xp"}, level.xp, HeroLevelRange::xp); });
        fields.Reserved(2);
        eachLevel([&](int i, auto &level) { fields.Word({"levels", i, "ap"}, level.ap, HeroLevelRange::ap); });
        fields.Reserved(2);
        eachLevel([&](int i, auto &level) {
            fields.Power({"levels", i, "power"}, level.power);
            fields.Reserved(1);
            fields.Byte({"levels", i, "powerValue"}, level.powerValue, HeroLevelRange::powerValue);
            fields.Reserved(3);
            fields.Link({"levels", i, "powerText"}, level.powerText, 10,
                        {"SPL", "Spell", level.power.code == kSpellPower});
        });
        eachLevel([&](int i, auto &level) {
            fields.Byte({"levels", i, "powerCost"}, level.powerCost, HeroLevelRange::powerCost);
            fields.Reserved(1);
        });
        // Read back with the field's whole width, so a name filling all 16 bytes
        // of a file is written back whole.
        eachLevel([&](int i, auto &level) { fields.WholeText({"levels", i, "defaultName"}, level.defaultName, 16); });
        eachLevel([&](int i, auto &level) { fields.Gender({"levels", i, "gender"}, level.gender); });
        fields.ListIndex("sound", hero.sound, SoundList);
        fields.ListIndex("facing", hero.facing, FacingList);
        fields.Reserved(8);
    }

    // The "None" power text: a level without a power description shows
    // "None".
    inline static void Decoded(HeroRecord &hero, const vellgard::LayoutReader &in);
    // The page shows every number of the hero within its control's range,
    // and the levels as read: the level table keeps its cells as read, and a
    // level's numbers meet the panel's spinners only when the level is set
    // again.
    class PageView;
};

// The record name is stored three times: as it is, and with "m" and "f".
using HeroCodec = vellgard::RecordCodec<HeroFormat>;

// Empty when the file cannot be opened.
std::optional<vellgard::RecordLoad<HeroRecord>> ReadHeroFile(const QString &path);
// Stores the record name of the path with the record.
WriteResult WriteHeroFile(const QString &path, const HeroRecord &hero);
