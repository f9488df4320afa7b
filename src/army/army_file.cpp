#include "army/army_file.h"

#include "common/record_file.h"
#include "records/powers.h"

using namespace vellgard;

namespace {

constexpr int kTerrainWidth = 9;
constexpr std::size_t kFirstMoveBonusAt = 178;

} // namespace

ByteBuffer EncodeArmy(const ArmyRecord &army, std::string_view recordName)
{
    LayoutWriter out(kArmyFileSize, recordName);
    ArmyLayout(out, army);
    return out.bytes();
}

RecordLoad<ArmyRecord> DecodeArmy(std::span<const std::uint8_t> bytes)
{
    FieldLoader in(bytes);
    ArmyRecord army;
    in.Text(0, 15, army.name);
    in.Text(16, 127, army.description);
    std::size_t offset = 153;
    for (int *figure : {&army.medalChance, &army.strength, &army.move, &army.hits, &army.turns, &army.upkeep, &army.view})
        in.Byte(offset++, *figure);

    // A race named at 169 wins over the one at 160; the editor leaves 169 empty.
    ByteText race, laterRace;
    in.Text(160, 8, race);
    in.Text(169, 8, laterRace);
    SelectByText(RaceList, race, army.race);
    SelectByText(RaceList, laterRace, army.race);

    ByteText terrain;
    for (std::size_t i = 0; i < army.moveBonuses.size(); ++i) {
        terrain.clear();
        in.Text(kFirstMoveBonusAt + i * kTerrainWidth, 8, terrain);
        SelectByText(MoveBonusTerrainList, terrain, army.moveBonuses[i]);
    }
    terrain.clear();
    in.Text(214, 8, terrain);
    SelectByText(CombatTerrainList, terrain, army.combatTerrain);

    in.Byte(223, army.combatBonus);
    in.Word(226, army.cost);
    in.Word(228, army.setup);
    in.Byte(230, army.power);
    in.Byte(232, army.powerValue);
    in.Byte(246, army.sound);
    in.Byte(247, army.facing);
    army.sound = ItemIndexOf(SoundList, army.sound);
    army.facing = ItemIndexOf(FacingList, army.facing);
    return {army, in.stoppedAt()};
}

ArmyRecord ArmyAsPageShows(ArmyRecord army)
{
    namespace range = ArmyRange;
    for (auto [field, fieldRange] :
         {std::pair{&army.medalChance, range::medalChance}, {&army.strength, range::strength},
          {&army.move, range::move}, {&army.hits, range::hits}, {&army.turns, range::turns},
          {&army.upkeep, range::upkeep}, {&army.view, range::view}, {&army.combatBonus, range::combatBonus},
          {&army.cost, range::cost}, {&army.setup, range::setup}, {&army.powerValue, range::powerValue}})
        *field = fieldRange.clamp(*field);
    army.power = ShownPowerCode(army.power);
    army.description = WithCrLfLineBreaks(army.description);
    return army;
}

std::optional<RecordLoad<ArmyRecord>> ReadArmyFile(const QString &path)
{
    return ReadRecordFile(path, kArmyFileSize, DecodeArmy);
}

WriteResult WriteArmyFile(const QString &path, const ArmyRecord &army)
{
    return WriteRecordBytes(path, EncodeArmy(army, RecordNameOfPath(path)));
}
