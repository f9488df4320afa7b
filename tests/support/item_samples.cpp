/*
 * Builds the 216 bytes a freshly saved sword item is expected to hold, and a sample item record
 * whose fields all differ from a new item's.
 */
#include "support/item_samples.h"

QByteArray NewSwordBytes()
{
    QByteArray bytes(216, '\0');
    bytes.replace(160, 5, "SWORD");
    bytes[178] = 1;
    bytes[180] = 100;
    return bytes;
}

ItemRecord SampleItem()
{
    ItemRecord item;
    item.name = "Sword of Flames \xA7";
    item.description = "Forged in the\r\n\xE9mbers of the mountain";
    item.picture = 31;
    item.relativePower = 4;
    item.cost = 9900;
    item.powerSlots[0] = {39, 200}; // Lightning
    item.powerSlots[1] = {57, 3};   // Questing
    return item;
}
