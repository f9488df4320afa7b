#pragma once

#include "common/record_file.h"
#include "records/field_io.h"
#include "records/field_layout.h"
#include "records/number_range.h"
#include "records/record_codec.h"

#include <QString>

#include <array>
#include <optional>

// One power of an item.
struct ItemPowerSlot {
    int power = 0; // a power code
    int value = 0;

    bool operator==(const ItemPowerSlot &) const = default;
};

// One magic item. A new record holds the values a new item starts with.
struct ItemRecord {
    vellgard::ByteText name;
    vellgard::ByteText description; // lines joined by CR LF
    int picture = 0;                // the number of one of the 32 item pictures
    int relativePower = 1;
    int cost = 100;
    // The item's slots, slot 1 first; "slots" itself is a word Qt keeps.
    std::array<ItemPowerSlot, 2> powerSlots{};

    bool operator==(const ItemRecord &) const = default;
};

constexpr std::size_t kItemFileSize = 216;
inline const RecordFileType kItemFileType{
    QStringLiteral(QT_TRANSLATE_NOOP("RecordFileType", "Vellgard Item Files (*.ITM)|*.ITM")), QStringLiteral("ITM"), 8};

// The item picture numbers.
namespace ItemRange {
constexpr vellgard::NumberRange picture{0, 31};
} // namespace ItemRange

constexpr int kItemPictureCount = ItemRange::picture.maximum + 1;
// The picture is stored as its number times four.
constexpr int kItemPictureScale = 4;

// The item's file: the one statement of its 216 bytes, field by field in
// file order, walked by the codec (ItemCodec), the page's bindings and the
// record toolkit.
struct ItemFormat : vellgard::FormatOf<ItemRecord, kItemFileSize> {
    template <typename Fields, vellgard::RecordOrConst<ItemRecord> Item>
    static constexpr void Layout(Fields &fields, Item &item)
    {
        fields.Text("name", item.name, 32);
        fields.Lines("description", item.description, 128);
        fields.RecordName(16);
        fields.Byte("picture", item.picture, ItemRange::picture, {.scale = kItemPictureScale});
        fields.Reserved(1);
        fields.Byte("relativePower", item.relativePower, {1, 4});
        fields.Reserved(1);
        fields.Word("cost", item.cost, {100, 9900, 25});
        fields.Reserved(2);
        for (int i = 0; i < static_cast<int>(item.powerSlots.size()); ++i) {
            auto &slot = item.powerSlots[static_cast<std::size_t>(i)];
            fields.Power({"powerSlots", i, "power"}, slot.power);
            fields.Reserved(1);
            fields.Byte({"powerSlots", i, "value"}, slot.value, {0, 255});
            fields.Reserved(13);
        }
    }
};

// Encode stores the record name it is given.
using ItemCodec = vellgard::RecordCodec<ItemFormat>;

// Empty when the file cannot be opened.
std::optional<vellgard::RecordLoad<ItemRecord>> ReadItemFile(const QString &path);
// Stores the record name of the path with the record.
WriteResult WriteItemFile(const QString &path, const ItemRecord &item);
