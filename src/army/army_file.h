#pragma once

#include "common/record_file.h"
#include "records/choice_lists.h"
#include "records/field_io.h"
#include "records/field_layout.h"
#include "records/number_range.h"
#include "records/record_codec.h"

#include <QString>

#include <array>
#include <optional>

// One army unit type. A new record holds the values a new army starts with;
// list fields hold item indexes of their choice lists.
struct ArmyRecord {
    vellgard::ByteText name;
    vellgard::ByteText description; // lines joined by CR LF
    int medalChance = 5;
    int strength = 1;
    int move = 6;
    int hits = 1;
    int turns = 1;
    int upkeep = 1;
    int view = 1;
    int race = 0;
    std::array<int, 4> moveBonuses{};
    int combatTerrain = 0;
    int combatBonus = 0;
    int cost = 1;
    int setup = 10;
    int power = 0; // a power code
    int powerValue = 0;
    int sound = 0;
    int facing = vellgard::kSouthFacing;

    bool operator==(const ArmyRecord &) const = default;
};

constexpr std::size_t kArmyFileSize = 252;
inline const RecordFileType kArmyFileType{
    QStringLiteral(QT_TRANSLATE_NOOP("RecordFileType", "Vellgard Army Files (*.ARM)|*.ARM")), QStringLiteral("ARM"), 8};

// The army's file: the one statement of its 252 bytes, field by field in
// file order, with each number's range as the page's up-down has it. The
// codec walks the layout (ArmyCodec), the page's bindings walk it with a
// FieldBinder, and the record toolkit walks it to list, check and build
// armies.
struct ArmyFormat : vellgard::FormatOf<ArmyRecord, kArmyFileSize> {
    template <typename Fields, vellgard::RecordOrConst<ArmyRecord> Army>
    static constexpr void Layout(Fields &fields, Army &army)
    {
        using namespace vellgard;
        fields.Text("name", army.name, 16);
        fields.Lines("description", army.description, 128);
        fields.RecordName(9);
        fields.Byte("medalChance", army.medalChance, {0, 100});
        fields.Byte("strength", army.strength, {1, 9});
        fields.Byte("move", army.move, {6, 99});
        fields.Byte("hits", army.hits, {1, 4});
        fields.Byte("turns", army.turns, {1, 5});
        fields.Byte("upkeep", army.upkeep, {1, 255});
        fields.Byte("view", army.view, {1, 7});
        fields.ListText("race", army.race, RaceList, 18, NoneStoredAs::Text);
        for (int i = 0; i < static_cast<int>(army.moveBonuses.size()); ++i)
            fields.ListText({"moveBonuses", i}, army.moveBonuses[static_cast<std::size_t>(i)], MoveBonusTerrainList, 9,
                            NoneStoredAs::Zeros);
        fields.ListText("combatTerrain", army.combatTerrain, CombatTerrainList, 9, NoneStoredAs::Zeros);
        fields.Byte("combatBonus", army.combatBonus, {0, 255});
        fields.Reserved(2);
        fields.Word("cost", army.cost, {1, 9999});
        fields.Word("setup", army.setup, {10, 9990, 10});
        fields.Power("power", army.power);
        fields.Reserved(1);
        fields.Byte("powerValue", army.powerValue, {0, 255});
        fields.Reserved(13);
        fields.ListIndex("sound", army.sound, SoundList);
        fields.ListIndex("facing", army.facing, FacingList);
        fields.Reserved(4);
    }

    // The second race: a race named at 169, inside the race's field, wins
    // over the one at 160; the editor leaves 169 empty.
    inline static void Decoded(ArmyRecord &army, const vellgard::LayoutReader &in);
};

// Encode stores the record name it is given.
using ArmyCodec = vellgard::RecordCodec<ArmyFormat>;

// Empty when the file cannot be opened.
std::optional<vellgard::RecordLoad<ArmyRecord>> ReadArmyFile(const QString &path);
// Stores the record name of the path with the record.
WriteResult WriteArmyFile(const QString &path, const ArmyRecord &army);
