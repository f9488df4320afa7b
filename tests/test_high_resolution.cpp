/*
 * Qt Test suite that checks the editor window shows the @2x picture resources when the device
 * pixel ratio is 2: toolbar button icons, the banner, and an item page's picture and frame.
 * CheckShowsTwiceTheSize compares every pixel of the shown pixmap with the @2x file; where keyed
 * is set, magenta in the file must come out fully transparent.
 */
#include "item/item_page.h"
#include "support/editor_fixture.h"

#include <QLabel>
#include <QToolButton>

// Runs with QT_SCALE_FACTOR=2, as on a 4K laptop at 200 %: every picture of
// the window is the one drawn at twice the size, in the room of the smaller.

namespace {

// The shown picture holds the pixels of the picture drawn at twice the size,
// not those of the small one scaled up; its magenta pixels are see-through.
void CheckShowsTwiceTheSize(const QPixmap &shown, const QString &picture, QSize logicalSize, bool keyed)
{
    // The pixmap must carry a ratio of 2 and the given logical size, and the @2x file must be
    // exactly twice that size.
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.deviceIndependentSize().toSize(), logicalSize);
    const QImage drawn = QImage(picture).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(drawn.size(), logicalSize * 2);
    const QImage pixels = shown.toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(pixels.size(), drawn.size());
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // Magenta counts as the key only when keyed is set; the banner compares it like any
            // other colour.
            const bool seeThrough = keyed && drawn.pixel(x, y) == qRgb(255, 0, 255);
            // The first differing pixel ends the test with the picture's name and the pixel's
            // coordinates.
            if (seeThrough ? qAlpha(pixels.pixel(x, y)) != 0 : pixels.pixel(x, y) != drawn.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("%1 differs at %2, %3").arg(picture).arg(x).arg(y)));
        }
    }
}

} // namespace

class HighResolutionTest : public QObject {
    Q_OBJECT
private slots:
    void screensHaveTwiceThePixels();
    void toolBarMedallions_data();
    void toolBarMedallions();
    void banner();
    void itemPictureAndFrame();
};

void HighResolutionTest::screensHaveTwiceThePixels()
{
    // Fails first when the scale factor was not applied, which would make the other tests
    // meaningless.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void HighResolutionTest::toolBarMedallions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");
    for (const ToolBarButton &button : kToolBarButtons)
        QTest::newRow(button.command) << QString::fromLatin1(button.objectName) << QString::fromLatin1(button.picture);
}

void HighResolutionTest::toolBarMedallions()
{
    QFETCH(QString, button);
    QFETCH(QString, picture);
    EditorFixture editor;
    const QIcon icon = editor.find<QToolButton>(qPrintable(button))->icon();
    // Asks the icon for a 39 by 39 logical pixmap at ratio 2, backed by 78 by 78 pixels.
    CheckShowsTwiceTheSize(icon.pixmap(QSize(39, 39), 2.0), QStringLiteral(":/pictures/toolbar_%1@2x.png").arg(picture),
                           QSize(39, 39), true);
}

void HighResolutionTest::banner()
{
    EditorFixture editor;
    editor.window->StepBanner();
    const auto *banner = editor.find<QLabel>("Banner");
    // The label is 340 by 37 while its picture is logically 342 by 39.
    QCOMPARE(banner->size(), QSize(340, 37));
    CheckShowsTwiceTheSize(banner->pixmap(), QStringLiteral(":/pictures/banner_1@2x.png"), QSize(342, 39), false);
}

void HighResolutionTest::itemPictureAndFrame()
{
    EditorFixture editor;
    editor.showPage(kKindIndexOf<ItemRecord>);
    auto *page = editor.page<ItemPage>();
    ItemRecord item;
    item.picture = 12;
    page->showRecord(item);
    const auto *shownPicture = page->findChild<QLabel *>(QStringLiteral("Image1"));
    const auto *frame = page->findChild<QLabel *>(QStringLiteral("Image2"));
    CheckShowsTwiceTheSize(shownPicture->pixmap(), QStringLiteral(":/pictures/items/item_12@2x.png"), QSize(32, 32),
                           true);
    CheckShowsTwiceTheSize(frame->pixmap(), QStringLiteral(":/pictures/item_frame@2x.png"), QSize(75, 75), true);
}

QTEST_MAIN(HighResolutionTest)
#include "test_high_resolution.moc"
