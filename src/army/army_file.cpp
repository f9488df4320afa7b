#include "army/army_file.h"

#include "records/layout_walks.h"

using namespace vellgard;

[[gnu::flatten]] ByteBuffer EncodeArmy(const ArmyRecord &army, std::string_view recordName)
{
    LayoutWriter out(kArmyFileSize, recordName);
    ArmyLayout(out, army);
    return std::move(out).bytes();
}

[[gnu::flatten]] RecordLoad<ArmyRecord> DecodeArmy(std::span<const std::uint8_t> bytes)
{
    RecordLoad<ArmyRecord> load;
    LayoutReader in(bytes);
    ArmyLayout(in, load.record);
    // A race named at 169, inside the race's field, wins over the one at
    // 160; the editor leaves 169 empty.
    SelectByText(RaceList, in.TextAt(169, 8), load.record.race);
    load.stoppedAt = in.stoppedAt();
    return load;
}

ArmyRecord ArmyAsPageShows(ArmyRecord army)
{
    PageView view;
    ArmyLayout(view, army);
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
