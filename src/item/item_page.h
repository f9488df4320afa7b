#pragma once

#include "common/record_page.h"
#include "item/item_file.h"

#include <QPixmap>

#include <array>
#include <memory>

namespace Ui {
class ItemPage;
}

// The Item Editor page: its controls are the only copy of the item being
// edited, and the frame shows the picture the item names.
class ItemPage : public RecordPage<ItemRecord> {
    Q_OBJECT

public:
    explicit ItemPage(QWidget *parent = nullptr);
    ~ItemPage() override;

    void ResetItemPage() { resetPage(); }
    void showRecord(const ItemRecord &item) override;

    // Shows the picture ItemPictureUD names in the frame.
    void ItemPictureUDClick();

signals:
    // The user picked an entry of the first or the second power list.
    void powerList1Picked();
    void powerList2Picked();

private:
    void makeControls() override;
    const QPixmap &itemPicture(std::size_t number);

    std::unique_ptr<Ui::ItemPage> ui;
    // The 32 item pictures, each see-through where it has the colour of its
    // bottom-left pixel; null until first shown.
    std::array<QPixmap, kItemPictureCount> itemPictures;
};
