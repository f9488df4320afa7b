#include "army/army_file.h"

#include "records/record_codec_walks.h"

using namespace vellgard;

inline void ArmyFormat::Decoded(ArmyRecord &army, const LayoutReader &in)
{
    SelectByText(RaceList, in.TextAt(169, 8), army.race);
}

std::optional<RecordLoad<ArmyRecord>> ReadArmyFile(const QString &path)
{
    return ReadRecordFile(path, kArmyFileSize, ArmyCodec::Decode);
}

WriteResult WriteArmyFile(const QString &path, const ArmyRecord &army)
{
    return WriteRecordBytes(path, ArmyCodec::Encode(army, RecordNameOfPath(path)));
}

// The codec compiles here, where its hooks are, so that it takes them in.
template struct vellgard::RecordCodec<ArmyFormat>;
