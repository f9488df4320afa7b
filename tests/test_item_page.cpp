/*
 * Drives the editor's item page through EditorFixture, checking where its controls sit, their
 * fonts, ranges, tab order and accessible names, and how the page loads, shows and saves item
 * records. File dialogs are answered in order from editor.dialogs.fileAnswers, and messages and
 * error reports collect there for checking. Pictures are checked by comparing grabbed pixels of
 * the frame with the item picture resources. The records the page holds are compared with what
 * ItemCodec decodes and AsPageShows adjusts. Tests that need the page on screen call ShownItemPage
 * first.
 */
#include "common/up_down.h"
#include "item/item_page.h"
#include "support/byte_buffers.h"
#include "support/editor_fixture.h"
#include "support/item_samples.h"
#include "support/page_checks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include <functional>

// Registers ItemRecord with Qt's meta-type system so data functions can use it as a QTest column.
Q_DECLARE_METATYPE(ItemRecord)

namespace {

// The frame label is 75 pixels square, and the 32-pixel picture sits 21 pixels right of and 20
// below the frame's top-left corner.
const QRect kFrame(426, 144, 75, 75);
const QRect kPicture(447, 164, 32, 32);

// The object names of the item page's controls that do not say what they
// hold.
const char *const kPictureLabel = "Image1";
const char *const kFrameLabel = "Image2";
const char *const kValue1Edit = "Edit8";
const char *const kValue2Edit = "Edit9";
const char *const kCostEdit = "Edit10";
const char *const kRelativePowerEdit = "Edit11";

// Picture 7 loads as item_07.png. The image is converted to the same 32-bit RGB format as the
// grabs, so pixels compare directly.
QImage ItemPicture(int number)
{
    return QImage(QStringLiteral(":/pictures/items/item_%1.png").arg(number, 2, 10, QLatin1Char('0')))
        .convertToFormat(QImage::Format_RGB32);
}

// Whether the frame shows the item picture drawn over it: the picture's own
// pixels where it has them, the frame where its see-through colour is, and
// the page, never magenta, where the frame is see-through.
bool FrameShowsPicture(EditorFixture &editor, int number)
{
    // The page is grabbed twice, once as shown and once with the picture label hidden, to learn
    // what the frame alone draws under each see-through pixel. The label is shown again so that
    // later grabs include it.
    auto *page = editor.page<ItemPage>();
    const QImage drawn = page->grab(kFrame).toImage().convertToFormat(QImage::Format_RGB32);
    auto *shownPicture = editor.find<QLabel>(kPictureLabel);
    shownPicture->hide();
    const QImage frameAlone = page->grab(kFrame).toImage().convertToFormat(QImage::Format_RGB32);
    shownPicture->show();
    const QImage picture = ItemPicture(number);
    // The picture's bottom-left pixel is taken as its see-through colour.
    const QRgb seeThrough = picture.pixel(0, 31);
    const QPoint inFrame = kPicture.topLeft() - kFrame.topLeft();
    int ownPixels = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb expected =
                picture.pixel(x, y) == seeThrough ? frameAlone.pixel(inFrame + QPoint(x, y)) : picture.pixel(x, y);
            ownPixels += picture.pixel(x, y) != seeThrough;
            if (drawn.pixel(inFrame + QPoint(x, y)) != expected)
                return false;
        }
    }
    // The whole 75 x 75 grab is searched for magenta, not only the picture square.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) == qRgb(255, 0, 255))
                return false;
    // Both kinds of pixel were looked at.
    return ownPixels > 0 && ownPixels < 32 * 32;
}

ItemPage *ShownItemPage(EditorFixture &editor)
{
    // kKindIndexOf<ItemRecord> selects the item page among the editor's pages.
    editor.showPage(kKindIndexOf<ItemRecord>);
    return editor.page<ItemPage>();
}

} // namespace

class ItemPageTest : public QObject {
    Q_OBJECT
private slots:
    void labels_data();
    void labels();
    void numberControls_data();
    void numberControls();
    void powerLists_data();
    void powerLists();
    void nameAndDescription();
    void pictureAndFrame();
    void tabOrder();
    void arrowsWrapAtBothEnds_data();
    void arrowsWrapAtBothEnds();
    void pictureArrowsShowTheirPictureInTheFrame_data();
    void pictureArrowsShowTheirPictureInTheFrame();
    void newShowsTheNewItem();
    void frameShowsThePictureThePageShows_data();
    void frameShowsThePictureThePageShows();
    void powerPicksRaiseTheirSignalsAndChangeNothingElse();
    void descriptionLinesAreSavedWithCrLf();
    void newItemSavedAsSword();
    void openedPictureShowsInTheFrame_data();
    void openedPictureShowsInTheFrame();
    void shortFileLoadsUpToWhereItStops_data();
    void shortFileLoadsUpToWhereItStops();
    void accessibleNames_data();
    void accessibleNames();
};

// The two Power Type captions differ only by position. Captions on the right use a 12-pixel font,
// and those on the left use 11.
void ItemPageTest::labels_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("name") << "Item Name:" << QPoint(8, 24) << 11;
    QTest::newRow("power 1") << "Power Type:" << QPoint(8, 88) << 11;
    QTest::newRow("power 2") << "Power Type:" << QPoint(8, 136) << 11;
    QTest::newRow("description") << "Description:" << QPoint(8, 248) << 11;
    QTest::newRow("cost") << "Item Cost:" << QPoint(264, 80) << 12;
    QTest::newRow("relative power") << "Item Relative Power:" << QPoint(264, 128) << 12;
    QTest::newRow("picture") << "Item Picture:" << QPoint(264, 174) << 12;
}

void ItemPageTest::labels()
{
    QFETCH(QString, caption);
    QFETCH(QPoint, at);
    QFETCH(int, pixelSize);
    EditorFixture editor;
    const QList<QLabel *> found = ShownItemPage(editor)->findChildren<QLabel *>();
    const auto label =
        std::find_if(found.begin(), found.end(), [&](QLabel *l) { return l->text() == caption && l->pos() == at; });
    QVERIFY(label != found.end());
    QCOMPARE((*label)->font().pixelSize(), pixelSize);
    // The caption must fit both the label's width and its height, so no text is clipped.
    QVERIFY((*label)->fontMetrics().horizontalAdvance(caption) <= (*label)->width());
    QVERIFY((*label)->fontMetrics().height() <= (*label)->height());
}

// Power values run from 0 to 255 in steps of 1, cost from 100 to 9900 in steps of 25, and relative
// power from 1 to 4. These are the same ranges AsPageShows pulls stored values into.
void ItemPageTest::numberControls_data()
{
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("upDownName");
    QTest::addColumn<QRect>("edit");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("newValue");
    QTest::newRow("power value 1") << kValue1Edit << "ItemPowerUD1" << QRect(141, 104, 25, 21) << 0 << 255 << 1 << 0;
    QTest::newRow("power value 2") << kValue2Edit << "ItemPowerUD2" << QRect(141, 152, 25, 21) << 0 << 255 << 1 << 0;
    QTest::newRow("cost") << kCostEdit << "ItemCostUD" << QRect(464, 72, 33, 21) << 100 << 9900 << 25 << 100;
    QTest::newRow("relative power") << kRelativePowerEdit << "ItemRelPowerUD" << QRect(464, 120, 33, 21) << 1 << 4 << 1
                                    << 1;
}

void ItemPageTest::numberControls()
{
    QFETCH(QString, editName);
    QFETCH(QString, upDownName);
    QFETCH(QRect, edit);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(int, newValue);
    EditorFixture editor;
    const auto *numberEdit = editor.find<QLineEdit>(qPrintable(editName));
    CheckNumberControl(numberEdit, editor.find<UpDown>(qPrintable(upDownName)), edit, {minimum, maximum, step},
                       newValue);
    // The edit's background is painted in the palette's button colour.
    QCOMPARE(numberEdit->palette().color(QPalette::Base), numberEdit->palette().color(QPalette::Button));
}

void ItemPageTest::powerLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("power 1") << "ItemPower1" << QRect(8, 104, 124, 21);
    QTest::newRow("power 2") << "ItemPower2" << QRect(8, 152, 124, 21);
}

void ItemPageTest::powerLists()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    EditorFixture editor;
    const auto *box = editor.find<QComboBox>(qPrintable(name));
    QCOMPARE(box->geometry(), geometry);
    QVERIFY(!box->isEditable());
    // There are 57 entries, from None at 0 to Warding at 56. The entry index is not the stored
    // code: entry 12 saves as code 48 in powerPicksRaiseTheirSignalsAndChangeNothingElse.
    QCOMPARE(box->count(), 57);
    QCOMPARE(box->itemText(56), QStringLiteral("Warding"));
    QCOMPARE(box->currentText(), QStringLiteral("None"));
}

void ItemPageTest::nameAndDescription()
{
    EditorFixture editor;
    ShownItemPage(editor);
    auto *name = editor.find<QLineEdit>("ItemName");
    QCOMPARE(name->geometry(), QRect(80, 16, 121, 21));
    // Typing stops after 31 characters, the name field's 32 bytes less the closing zero.
    QTest::keyClicks(name, "The Unbreakable Sword of the North Wind");
    QCOMPARE(name->text(), QStringLiteral("The Unbreakable Sword of the No"));
    auto *memo = editor.find<QPlainTextEdit>("ItemDescription");
    QCOMPARE(memo->geometry(), QRect(8, 265, 297, 57));
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Of 130 typed characters, 127 reach the record: the description's 128 bytes less its zero.
    QTest::keyClicks(memo, QString(130, 'a'));
    QCOMPARE(editor.page<ItemPage>()->record().description, std::string(127, 'a'));
}

void ItemPageTest::pictureAndFrame()
{
    EditorFixture editor;
    auto *page = ShownItemPage(editor);
    auto *upDown = editor.find<UpDown>("ItemPictureUD");
    QCOMPARE(upDown->geometry(), QRect(497, 170, 16, 21));
    QCOMPARE(upDown->minimum(), 0);
    QCOMPARE(upDown->maximum(), 31);
    QCOMPARE(upDown->singleStep(), 1);
    QVERIFY(upDown->wrapping());
    QCOMPARE(editor.find<QLabel>(kFrameLabel)->geometry(), kFrame);
    QCOMPARE(editor.find<QLabel>(kPictureLabel)->geometry(), kPicture);
    // Where the arrows overlap the frame, they take the clicks.
    QCOMPARE(page->childAt(499, 175), upDown);
    QTest::mouseClick(page->childAt(499, 175), Qt::LeftButton, {}, QPoint(2, 5));
    QCOMPARE(upDown->position(), 1);
}

void ItemPageTest::tabOrder()
{
    EditorFixture editor;
    QWidget *first = editor.find("ItemName");
    // Follows the whole focus chain once, starting from ItemName. Only widgets on the item page
    // that take Tab focus are kept, so labels and controls of other pages are skipped.
    QStringList order;
    QWidget *widget = first;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && editor.page<ItemPage>()->isAncestorOf(widget))
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first);
    const QStringList expected = {
        "ItemName", "ItemPower1",     "Edit8",           "ItemPowerUD1", "ItemPower2",
        "Edit9",    "ItemPowerUD2",   "ItemDescription", "Edit10",       "ItemCostUD",
        "Edit11",   "ItemRelPowerUD", "ItemPictureUD",
    };
    QCOMPARE(order, expected);
}

// Past either end a control wraps to the other end, so cost 9900 up gives 100. Inside the range a
// click moves one step, so 100 up gives 125 with the cost's step of 25.
void ItemPageTest::arrowsWrapAtBothEnds_data()
{
    QTest::addColumn<QString>("upDownName");
    QTest::addColumn<QString>("editName");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");
    QTest::newRow("cost 9900 up") << "ItemCostUD" << kCostEdit << 9900 << true << 100;
    QTest::newRow("cost 100 down") << "ItemCostUD" << kCostEdit << 100 << false << 9900;
    QTest::newRow("cost 100 up") << "ItemCostUD" << kCostEdit << 100 << true << 125;
    QTest::newRow("cost 9875 up") << "ItemCostUD" << kCostEdit << 9875 << true << 9900;
    QTest::newRow("relative power 4 up") << "ItemRelPowerUD" << kRelativePowerEdit << 4 << true << 1;
    QTest::newRow("relative power 1 down") << "ItemRelPowerUD" << kRelativePowerEdit << 1 << false << 4;
    QTest::newRow("value 1 255 up") << "ItemPowerUD1" << kValue1Edit << 255 << true << 0;
    QTest::newRow("value 2 0 down") << "ItemPowerUD2" << kValue2Edit << 0 << false << 255;
}

void ItemPageTest::arrowsWrapAtBothEnds()
{
    QFETCH(QString, upDownName);
    QFETCH(QString, editName);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, expected);
    EditorFixture editor;
    ShownItemPage(editor);
    CheckArrowClick(editor.find<UpDown>(qPrintable(upDownName)), editor.find<QLineEdit>(qPrintable(editName)), start,
                    up, expected);
}

void ItemPageTest::pictureArrowsShowTheirPictureInTheFrame_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");
    QTest::newRow("31 up wraps to 0") << 31 << true << 0;
    QTest::newRow("0 down wraps to 31") << 0 << false << 31;
    QTest::newRow("11 up") << 11 << true << 12;
}

void ItemPageTest::pictureArrowsShowTheirPictureInTheFrame()
{
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, expected);
    EditorFixture editor;
    auto *page = ShownItemPage(editor);
    ItemRecord item;
    item.picture = start;
    page->showRecord(item);
    QVERIFY(FrameShowsPicture(editor, start));
    auto *upDown = editor.find<UpDown>("ItemPictureUD");
    // On the 21-pixel-high control, y 4 hits the upper arrow and y 17 the lower one.
    QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(7, up ? 4 : 17));
    QCOMPARE(upDown->position(), expected);
    QVERIFY(FrameShowsPicture(editor, expected));
    // The arrow keys step it too.
    QTest::keyClick(upDown, up ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(upDown->position(), start);
    QVERIFY(FrameShowsPicture(editor, start));
    QCOMPARE(page->record().picture, start);
}

void ItemPageTest::newShowsTheNewItem()
{
    EditorFixture editor;
    auto *page = ShownItemPage(editor);
    // A fresh page already holds the new item, with picture 0.
    QVERIFY(page->record() == ItemRecord{});
    QVERIFY(FrameShowsPicture(editor, 0));
    page->showRecord(SampleItem());
    QVERIFY(FrameShowsPicture(editor, 31));
    // New1 must clear everything the sample left, including the description text and the cost
    // edit, which returns to 100.
    editor.trigger("New1");
    QVERIFY(page->record() == ItemRecord{});
    QVERIFY(editor.find<QPlainTextEdit>("ItemDescription")->toPlainText().isEmpty());
    QCOMPARE(editor.find<QLineEdit>(kCostEdit)->text(), QStringLiteral("100"));
    QVERIFY(FrameShowsPicture(editor, 0));
}

void ItemPageTest::frameShowsThePictureThePageShows_data()
{
    QTest::addColumn<ItemRecord>("stored");
    QTest::addColumn<int>("shown");
    // Picture 63 is the largest a stored byte can decode to (255 / 4), and the frame must show 31,
    // the number the page caps it to.
    ItemRecord beyond = SampleItem();
    beyond.picture = 63;
    QTest::newRow("sample") << SampleItem() << 31;
    QTest::newRow("new") << ItemRecord{} << 0;
    QTest::newRow("picture 63") << beyond << 31;
}

void ItemPageTest::frameShowsThePictureThePageShows()
{
    QFETCH(ItemRecord, stored);
    QFETCH(int, shown);
    EditorFixture editor;
    ShownItemPage(editor)->showRecord(stored);
    QVERIFY(FrameShowsPicture(editor, shown));
}

void ItemPageTest::powerPicksRaiseTheirSignalsAndChangeNothingElse()
{
    EditorFixture editor;
    auto *page = ShownItemPage(editor);
    QSignalSpy picked1(page, &ItemPage::powerList1Picked);
    QSignalSpy picked2(page, &ItemPage::powerList2Picked);
    page->showRecord(SampleItem());
    // Showing a record, resetting the page and opening a file all set the power lists without
    // raising either signal.
    page->ResetItemPage();
    editor.dialogs.fileAnswers = {editor.pathOf(QStringLiteral("FLAME.ITM"))};
    QVERIFY(WriteItemFile(editor.pathOf(QStringLiteral("FLAME.ITM")), SampleItem()).written());
    editor.trigger("Open1");
    QCOMPARE(picked1.count() + picked2.count(), 0);

    Pick(editor.find<QComboBox>("ItemPower1"), 12);
    QCOMPARE(picked1.count(), 1);
    QCOMPARE(picked2.count(), 0);
    // Entry 0 is None, stored as code 0.
    Pick(editor.find<QComboBox>("ItemPower2"), 0);
    QCOMPARE(picked2.count(), 1);
    // The picks may change only the two power codes and must show no message.
    ItemRecord expected = SampleItem();
    expected.powerSlots[0].power = 48; // Elfslayer, entry 12 of the list
    expected.powerSlots[1].power = 0;
    QVERIFY(page->record() == expected);
    QVERIFY(editor.dialogs.messages.isEmpty());
}

void ItemPageTest::descriptionLinesAreSavedWithCrLf()
{
    EditorFixture editor;
    ShownItemPage(editor);
    auto *memo = editor.find<QPlainTextEdit>("ItemDescription");
    QTest::keyClicks(memo, "Cold iron");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "hums softly");
    const QString path = editor.pathOf(QStringLiteral("BLADE.ITM"));
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
    // The Return key's line break is saved as CR LF. With 9 + 2 + 11 characters and the closing
    // zero, 23 bytes are written from the description's offset 32.
    QCOMPARE(FileBytes(path).mid(32, 23), QByteArray("Cold iron\r\nhums softly\0", 23));
}

void ItemPageTest::newItemSavedAsSword()
{
    EditorFixture editor;
    ShownItemPage(editor);
    editor.find<QLineEdit>("ItemName")->setText(QStringLiteral("Discarded"));
    // New1 drops the name typed before it, so the save writes the new item.
    editor.trigger("New1");
    const QString refused = editor.pathOf(QStringLiteral("LONGSWORD.ITM"));
    const QString path = editor.pathOf(QStringLiteral("SWORD"));
    // The first answer has a nine-character base name and is refused with a message, writing no
    // file. The second answer, SWORD with no extension, is accepted.
    editor.dialogs.fileAnswers = {refused, path};
    editor.trigger("SaveAs1");
    QCOMPARE(editor.dialogs.messages, QStringList{"The filename length must be up to 8 characters!"});
    QVERIFY(!QFile::exists(refused));
    editor.trigger("SaveAs1");
    // The .ITM extension is added to the answered path. The record name at 160 is the base name
    // SWORD, which is why the bytes equal NewSwordBytes.
    const QString written = path + QStringLiteral(".ITM");
    QCOMPARE(FileBytes(written), NewSwordBytes());
    QCOMPARE(editor.window->windowTitle(), "Vellgard Army/Hero Editor - " + written);
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<ItemRecord>], written);
    // The second dialog offers only item files and starts from the refused path.
    const auto &request = editor.dialogs.fileDialogs.last().request;
    QCOMPARE(request.filter, QStringLiteral("Vellgard Item Files (*.ITM)|*.ITM"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("ITM"));
    QCOMPARE(request.startFile, refused);
}

// On opening, the picture byte is divided by four and capped at 31, relative power 0 shows 1 and
// cost 50 shows 100. Saving writes the shown values back, with the picture times four.
void ItemPageTest::openedPictureShowsInTheFrame_data()
{
    QTest::addColumn<int>("storedByte");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("savedByte");
    QTest::newRow("48 shows picture 12") << 48 << 12 << 48;
    QTest::newRow("7 shows picture 1, saved as 4") << 7 << 1 << 4;
    QTest::newRow("200 shows picture 31") << 200 << 31 << 124;
}

void ItemPageTest::openedPictureShowsInTheFrame()
{
    QFETCH(int, storedByte);
    QFETCH(int, picture);
    QFETCH(int, savedByte);
    EditorFixture editor;
    ShownItemPage(editor);
    QByteArray bytes = NewSwordBytes();
    bytes[176] = char(storedByte);
    bytes[178] = 0;  // relative power 0 shows 1
    bytes[180] = 50; // cost 50 shows 100
    const QString path = editor.pathOf(QStringLiteral("SWORD.ITM"));
    WriteBytes(path, bytes);
    // Open1 takes the first answer and SaveAs1 the second, so the save overwrites the opened file.
    editor.dialogs.fileAnswers = {path, path};
    editor.trigger("Open1");
    QCOMPARE(editor.find<UpDown>("ItemPictureUD")->position(), picture);
    QVERIFY(FrameShowsPicture(editor, picture));
    QCOMPARE(editor.find<QLineEdit>(kRelativePowerEdit)->text(), QStringLiteral("1"));
    QCOMPARE(editor.find<QLineEdit>(kCostEdit)->text(), QStringLiteral("100"));
    editor.trigger("SaveAs1");
    bytes[176] = char(savedByte);
    bytes[178] = 1;
    bytes[180] = 100;
    QCOMPARE(FileBytes(path), bytes);
}

// Each length adds the fields whose bytes it completes. 20 bytes hold the 17-byte name and its
// zero, 176 end the description, 177 add the picture and 180 relative power. 181 add the cost's
// low byte, 190 the whole cost and slot 1, 202 slot 2's power and 203 its value. Length 215 adds
// nothing, because the rest of slot 2 is zeros the decoder does not need.
void ItemPageTest::shortFileLoadsUpToWhereItStops_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<ItemRecord>("shown");
    // Each row shows what the one before it showed and what its bytes add.
    ItemRecord shown;
    const auto row = [&shown](int length, const std::function<void(ItemRecord &)> &read) {
        read(shown);
        QTest::addRow("%d bytes", length) << length << shown;
    };
    row(0, [](ItemRecord &) {});
    row(20, [](ItemRecord &i) { i.name = "Sword of Flames \xA7"; });
    row(176, [](ItemRecord &i) { i.description = "Forged in the\r\n\xE9mbers of the mountain"; });
    row(177, [](ItemRecord &i) { i.picture = 31; });
    row(180, [](ItemRecord &i) { i.relativePower = 4; }); // a cost of no bytes is 0, shown as 100
    // 0xAC is 172, inside 100 to 9900, so the page shows it unchanged.
    row(181, [](ItemRecord &i) { i.cost = 0xAC; });       // the cost's low byte alone
    row(190, [](ItemRecord &i) {
        i.cost = 9900;
        i.powerSlots[0] = {39, 200};
    });
    row(202, [](ItemRecord &i) { i.powerSlots[1].power = 57; });
    row(203, [](ItemRecord &i) { i.powerSlots[1].value = 3; });
    row(215, [](ItemRecord &) {});
}

void ItemPageTest::shortFileLoadsUpToWhereItStops()
{
    QFETCH(int, length);
    QFETCH(ItemRecord, shown);
    EditorFixture editor;
    auto *page = ShownItemPage(editor);
    // The page shows the sample first, so any field a short file failed to reset would keep the
    // sample's value and fail the comparison with shown.
    page->showRecord(SampleItem());
    const QByteArray full = AsBytes(ItemCodec::Encode(SampleItem(), "SHORT"));
    const QString path = editor.pathOf(QStringLiteral("SHORT.ITM"));
    WriteBytes(path, full.left(length));
    editor.dialogs.fileAnswers = {path};
    editor.trigger("Open1");
    // The decoder reports no stop from 203 bytes on. Any shorter file gives one Range check error
    // report, yet still shows what was read.
    const bool complete = length >= 203;
    QCOMPARE(editor.dialogs.errorReports, complete ? QStringList() : QStringList{"Range check error."});
    const auto load = ItemCodec::Decode(AsBuffer(full.left(length)));
    // The page holds exactly the decoded record as AsPageShows adjusts it.
    QVERIFY(page->record() == ItemCodec::AsPageShows(load.record));
    QVERIFY(page->record() == shown);
    QCOMPARE(page->record().picture, length > 176 ? 31 : 0);
    QCOMPARE(page->record().powerSlots[0].value, length > 186 ? 200 : 0);
    // The frame shows the picture the page holds.
    QVERIFY(FrameShowsPicture(editor, page->record().picture));
}

void ItemPageTest::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Each power list is named by the shared caption plus its own number, and the cost edit and
    // its arrows share the name Item Cost.
    const std::pair<const char *, const char *> names[] = {
        {"ItemName", "Item Name"},
        {"ItemPower1", "Power Type, Power Type 1"},
        {"ItemPower2", "Power Type, Power Type 2"},
        {"Edit8", "Power Value 1"},
        {"Edit9", "Power Value 2"},
        {"ItemDescription", "Description"},
        {"Edit10", "Item Cost"},
        {"Edit11", "Item Relative Power"},
        {"ItemPictureUD", "Item Picture"},
        {"ItemCostUD", "Item Cost"},
    };
    for (const auto &[control, name] : names)
        QTest::newRow(control) << control << name;
}

// What a screen reader says of each control.
void ItemPageTest::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    EditorFixture editor;
    CheckAccessibleControl(editor.page<ItemPage>()->findChild<QWidget *>(control), name);
}

QTEST_MAIN(ItemPageTest)
#include "test_item_page.moc"
