#include "item/item_file.h"

#include "records/record_codec_walks.h"

using namespace vellgard;

std::optional<RecordLoad<ItemRecord>> ReadItemFile(const QString &path)
{
    return ReadRecordFile(path, kItemFileSize, ItemCodec::Decode);
}

WriteResult WriteItemFile(const QString &path, const ItemRecord &item)
{
    return WriteRecordBytes(path, ItemCodec::Encode(item, RecordNameOfPath(path)));
}

// The codec compiles here, where its hooks are, so that it takes them in.
template struct vellgard::RecordCodec<ItemFormat>;
