/*
 * Sets up the item editor page: binds each control to its item field, re-emits the two power
 * lists' picks as the page's own signals, and keeps the picture frame in step with the picture
 * spinner. Item pictures are loaded from resources only when first shown and kept in itemPictures.
 */
#include "item/item_page.h"

#include "common/pictures.h"
#include "ui_item_page.h"

ItemPage::ItemPage(QWidget *parent) : RecordPage(parent), ui(std::make_unique<Ui::ItemPage>()) {}

ItemPage::~ItemPage() = default;

void ItemPage::makeControls()
{
    ui->setupUi(this);
    QList<FieldBinding> rows = {
        {"name", ui->ItemName},
        {{"powerSlots", 0, "power"}, ui->ItemPower1},
        {{"powerSlots", 0, "value"}, ui->ItemPowerUD1, ui->Edit8},
        {{"powerSlots", 1, "power"}, ui->ItemPower2},
        {{"powerSlots", 1, "value"}, ui->ItemPowerUD2, ui->Edit9},
        {"description", ui->ItemDescription},
        {"cost", ui->ItemCostUD, ui->Edit10},
        {"relativePower", ui->ItemRelPowerUD, ui->Edit11},
        {"picture", ui->ItemPictureUD},
    };
    bindings.setUp(ItemFormat::Layout<FieldBinder, ItemRecord>, std::move(rows));
    // The picks are only passed on as signals; the page does nothing else with them.
    connect(ui->ItemPower1, &QComboBox::activated, this, &ItemPage::powerList1Picked);
    connect(ui->ItemPower2, &QComboBox::activated, this, &ItemPage::powerList2Picked);
    connect(ui->ItemPictureUD, &UpDown::clicked, this, &ItemPage::ItemPictureUDClick);
    QLabel *frame = ui->Image2;
    // The frame image is loaded once, when the controls are made.
    frame->setPixmap(MagentaKeyedPixmap(QStringLiteral(":/pictures/item_frame.png")));
}

// The frame shows the picture the page holds, also after a load that
// stopped short.
void ItemPage::showRecord(const ItemRecord &item)
{
    bindings.show(item);
    // Redraws the picture for the spinner position bindings.show has just set.
    ItemPictureUDClick();
}

void ItemPage::ItemPictureUDClick()
{
    QLabel *shownPicture = ui->Image1;
    // The spinner position indexes the picture cache directly, so it relies on the spinner staying
    // within 0 to 31.
    shownPicture->setPixmap(itemPicture(static_cast<std::size_t>(ui->ItemPictureUD->position())));
}

// Decoded when first shown, so that start-up decodes only the one New shows.
const QPixmap &ItemPage::itemPicture(std::size_t number)
{
    QPixmap &picture = itemPictures[number];
    // A null pixmap marks a picture not yet loaded; once loaded it is reused.
    if (picture.isNull())
        picture =
            CornerKeyedPixmap(QStringLiteral(":/pictures/items/item_%1.png").arg(number, 2, 10, QLatin1Char('0')));
    return picture;
}
