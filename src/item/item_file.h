#pragma once

#include "common/record_file.h"
#include "records/field_io.h"
#include "records/number_range.h"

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
inline const RecordFileType kItemFileType{QStringLiteral("Vellgard Item Files (*.ITM)|*.ITM"), QStringLiteral("ITM"), 8};

// The Item Editor page's number controls.
namespace ItemRange {
constexpr vellgard::NumberRange picture{0, 31};
constexpr vellgard::NumberRange relativePower{1, 4};
constexpr vellgard::NumberRange cost{100, 9900, 25};
constexpr vellgard::NumberRange powerValue{0, 255};
} // namespace ItemRange

constexpr int kItemPictureCount = ItemRange::picture.maximum + 1;

// The item as the Item Editor page shows it once loaded, and so as the next
// save writes it: every number within its control's range.
ItemRecord ItemAsPageShows(ItemRecord item);

vellgard::ByteBuffer EncodeItem(const ItemRecord &item, std::string_view recordName);
vellgard::RecordLoad<ItemRecord> DecodeItem(std::span<const std::uint8_t> bytes);

// Empty when the file cannot be opened.
std::optional<vellgard::RecordLoad<ItemRecord>> ReadItemFile(const QString &path);
// Stores the record name of the path with the record.
bool WriteItemFile(const QString &path, const ItemRecord &item);
