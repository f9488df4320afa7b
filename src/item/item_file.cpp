#include "item/item_file.h"

#include "records/layout_walks.h"

using namespace vellgard;

[[gnu::flatten]] ByteBuffer EncodeItem(const ItemRecord &item, std::string_view recordName)
{
    LayoutWriter out(kItemFileSize, recordName);
    ItemLayout(out, item);
    return std::move(out).bytes();
}

[[gnu::flatten]] RecordLoad<ItemRecord> DecodeItem(std::span<const std::uint8_t> bytes)
{
    RecordLoad<ItemRecord> load;
    LayoutReader in(bytes);
    ItemLayout(in, load.record);
    load.stoppedAt = in.stoppedAt();
    return load;
}

ItemRecord ItemAsPageShows(ItemRecord item)
{
    PageView view;
    ItemLayout(view, item);
    return item;
}

std::optional<RecordLoad<ItemRecord>> ReadItemFile(const QString &path)
{
    return ReadRecordFile(path, kItemFileSize, DecodeItem);
}

WriteResult WriteItemFile(const QString &path, const ItemRecord &item)
{
    return WriteRecordBytes(path, EncodeItem(item, RecordNameOfPath(path)));
}
