#include "item/item_page.h"

#include "common/ansi_text.h"
#include "common/choice_boxes.h"
#include "common/pictures.h"
#include "common/stored_text.h"
#include "records/powers.h"
#include "ui_item_page.h"

using namespace vellgard;

ItemPage::ItemPage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ItemPage>())
{
    ui->setupUi(this);
    FillChoiceBox(ui->ItemPower1, PowerChoiceList);
    FillChoiceBox(ui->ItemPower2, PowerChoiceList);
    connect(ui->ItemPower1, &QComboBox::activated, this, &ItemPage::powerList1Picked);
    connect(ui->ItemPower2, &QComboBox::activated, this, &ItemPage::powerList2Picked);
    BindNumberEdits({
        {ui->ItemPowerUD1, ui->Edit8},
        {ui->ItemPowerUD2, ui->Edit9},
        {ui->ItemCostUD, ui->Edit10},
        {ui->ItemRelPowerUD, ui->Edit11},
    });
    setRanges();
    connect(ui->ItemPictureUD, &UpDown::clicked, this, &ItemPage::ItemPictureUDClick);
}

ItemPage::~ItemPage() = default;

// The frame is decoded when the page is first shown, not at start-up.
void ItemPage::showEvent(QShowEvent *event)
{
    if (ui->Image2->pixmap().isNull())
        ui->Image2->setPixmap(MagentaKeyedPixmap(QStringLiteral(":/pictures/item_frame.png")));
    QWidget::showEvent(event);
}

void ItemPage::setRanges()
{
    ui->ItemPowerUD1->setRange(ItemRange::powerValue);
    ui->ItemPowerUD2->setRange(ItemRange::powerValue);
    ui->ItemCostUD->setRange(ItemRange::cost);
    ui->ItemRelPowerUD->setRange(ItemRange::relativePower);
    ui->ItemPictureUD->setRange(ItemRange::picture);
}

void ItemPage::ResetItemPage()
{
    showRecord(ItemRecord{});
}

void ItemPage::showLoad(const RecordLoad<ItemRecord> &load)
{
    // The frame shows the picture the page holds, also after a load that
    // stopped short.
    showRecord(load.record);
}

void ItemPage::showRecord(const ItemRecord &item)
{
    ShowStoredText(ui->ItemName, FromAnsi(item.name));
    ui->ItemDescription->setMemoText(FromAnsi(item.description));
    ui->ItemPictureUD->setPosition(item.picture);
    ui->ItemRelPowerUD->setPosition(item.relativePower);
    ui->ItemCostUD->setPosition(item.cost);
    ui->ItemPower1->setCurrentIndex(PowerChoiceIndexOf(item.powerSlots[0].power));
    ui->ItemPowerUD1->setPosition(item.powerSlots[0].value);
    ui->ItemPower2->setCurrentIndex(PowerChoiceIndexOf(item.powerSlots[1].power));
    ui->ItemPowerUD2->setPosition(item.powerSlots[1].value);
    ItemPictureUDClick();
}

ItemRecord ItemPage::record() const
{
    ItemRecord item;
    item.name = ToAnsi(ui->ItemName->text());
    item.description = ToAnsi(ui->ItemDescription->memoText());
    item.picture = ui->ItemPictureUD->position();
    item.relativePower = ui->ItemRelPowerUD->position();
    item.cost = ui->ItemCostUD->position();
    item.powerSlots[0] = {PowerCodeOfChoice(ui->ItemPower1), ui->ItemPowerUD1->position()};
    item.powerSlots[1] = {PowerCodeOfChoice(ui->ItemPower2), ui->ItemPowerUD2->position()};
    return item;
}

void ItemPage::ItemPictureUDClick()
{
    ui->Image1->setPixmap(itemPicture(static_cast<std::size_t>(ui->ItemPictureUD->position())));
}

// Decoded when first shown, so that start-up decodes only the one New shows.
const QPixmap &ItemPage::itemPicture(std::size_t number)
{
    QPixmap &picture = ImageList1[number];
    if (picture.isNull())
        picture = CornerKeyedPixmap(QStringLiteral(":/pictures/items/item_%1.png").arg(number, 2, 10, QLatin1Char('0')));
    return picture;
}
