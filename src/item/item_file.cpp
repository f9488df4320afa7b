#include "item/item_file.h"

#include "records/powers.h"

using namespace vellgard;

namespace {

constexpr std::array<std::size_t, 2> kSlotAt = {184, 200};

} // namespace

ByteBuffer EncodeItem(const ItemRecord &item, std::string_view recordName)
{
    LayoutWriter out(kItemFileSize, recordName);
    ItemLayout(out, item);
    return out.bytes();
}

RecordLoad<ItemRecord> DecodeItem(std::span<const std::uint8_t> bytes)
{
    FieldLoader in(bytes);
    ItemRecord item;
    in.Text(0, 31, item.name);
    in.Text(32, 127, item.description);
    int storedPicture = item.picture * kItemPictureScale;
    in.Byte(176, storedPicture);
    item.picture = storedPicture / kItemPictureScale;
    in.Byte(178, item.relativePower);
    in.Word(180, item.cost);
    for (std::size_t i = 0; i < item.powerSlots.size(); ++i) {
        in.Byte(kSlotAt[i], item.powerSlots[i].power);
        in.Byte(kSlotAt[i] + 2, item.powerSlots[i].value);
    }
    return {item, in.stoppedAt()};
}

ItemRecord ItemAsPageShows(ItemRecord item)
{
    item.picture = ItemRange::picture.clamp(item.picture);
    item.relativePower = ItemRange::relativePower.clamp(item.relativePower);
    item.cost = ItemRange::cost.clamp(item.cost);
    for (ItemPowerSlot &slot : item.powerSlots) {
        slot.power = ShownPowerCode(slot.power);
        slot.value = ItemRange::powerValue.clamp(slot.value);
    }
    item.description = WithCrLfLineBreaks(item.description);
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
