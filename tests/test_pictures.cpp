/*
 * Checks the editor's bundled pictures as resources: that each loads at its expected size, that
 * its see-through colour sits where the keying helpers look for it, and that the window icon set
 * gives each size its own picture. initTestCase runs the editor's application set-up once, and the
 * icon tests then read whatever window icon QApplication holds. MagentaKeyedPixmap and
 * CornerKeyedPixmap are checked through the masks, sizes and device pixel ratios of the pixmaps
 * they return.
 */
#include "app/editor_look.h"
#include "common/pictures.h"

#include <QBitmap>
#include <QtTest>

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so every test sees the editor's application set-up.
    void initTestCase() { SetUpEditorApplication(); }
    void itemPicturesLoad();
    void toolBarMedallionsAreSeeThroughOutsideTheCircle_data();
    void toolBarMedallionsAreSeeThroughOutsideTheCircle();
    void itemFrame();
    void windowIconHasAPictureForEverySize_data();
    void windowIconHasAPictureForEverySize();
    void windowSystemIsOfferedTheSmallPicturesOnly();
    void picturesAtTwiceTheSizeKeepTheirSeeThroughColour_data();
    void picturesAtTwiceTheSizeKeepTheirSeeThroughColour();
    void oneScreenPixelPerLayoutPixelTakesTheSmallPictures();
};

void PicturesTest::itemPicturesLoad()
{
    // Each picture's raw pixel bytes go into a set; 32 entries at the end means no two item files
    // hold the same picture.
    QSet<QByteArray> distinct;
    for (int number = 0; number < 32; ++number) {
        // The number is padded to two digits, so number 7 gives item_07.png.
        const QString path = QStringLiteral(":/pictures/items/item_%1.png").arg(number, 2, 10, QLatin1Char('0'));
        const QImage picture(path);
        QVERIFY2(!picture.isNull(), qPrintable(path));
        QCOMPARE(picture.size(), QSize(32, 32));
        // The bottom-left pixel holds the see-through colour, which the item
        // itself leaves alone around its edges.
        const QRgb seeThrough = picture.pixel(0, 31);
        // The top-right corner must hold the same colour, which confirms the key at a second spot
        // the item does not cover.
        QCOMPARE(picture.pixel(31, 0), seeThrough);
        distinct.insert(QByteArray(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()));
    }
    QCOMPARE(distinct.size(), 32);
}

void PicturesTest::toolBarMedallionsAreSeeThroughOutsideTheCircle_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"new", "open", "save", "exit", "about"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void PicturesTest::toolBarMedallionsAreSeeThroughOutsideTheCircle()
{
    QFETCH(QString, name);
    const QPixmap picture = MagentaKeyedPixmap(QStringLiteral(":/pictures/toolbar_%1.png").arg(name));
    QCOMPARE(picture.size(), QSize(39, 39));
    // The mask marks see-through pixels with index 0 and drawn ones with 1: both corners of the
    // 39-pixel square must be clear and the centre at 19,19 drawn.
    const QImage mask = picture.mask().toImage();
    QCOMPARE(mask.pixelIndex(0, 0), 0);
    QCOMPARE(mask.pixelIndex(38, 38), 0);
    QCOMPARE(mask.pixelIndex(19, 19), 1);
}

void PicturesTest::itemFrame()
{
    const QImage frame(QStringLiteral(":/pictures/item_frame.png"));
    QCOMPARE(frame.size(), QSize(75, 75));
    // The frame's bottom-left pixel is pure magenta, 255, 0, 255, the colour the keyed pictures
    // use for see-through.
    QCOMPARE(QColor(frame.pixel(0, 74)), QColor(255, 0, 255));
}

void PicturesTest::windowIconHasAPictureForEverySize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("picture");
    // Each small size has a file named after it; 256 comes from the file with no size in its name.
    for (const int size : {16, 32, 48, 64, 128})
        QTest::addRow("%d", size) << size << QStringLiteral(":/pictures/app_icon_%1.png").arg(size);
    QTest::newRow("256") << 256 << ":/pictures/app_icon.png";
}

// A title bar takes the picture made for its size, not a shrunk large one.
void PicturesTest::windowIconHasAPictureForEverySize()
{
    QFETCH(int, size);
    QFETCH(QString, picture);
    // Both sides are converted to the same premultiplied format, so a difference in stored format
    // alone doesn't fail the comparison.
    const QImage drawn = QImage(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn.size(), QSize(size, size));
    const QImage shown =
        QApplication::windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown, drawn);
}

// A window system copies every size it is offered into the window; the
// large picture is drawn only for those that ask for a size above 128.
void PicturesTest::windowSystemIsOfferedTheSmallPicturesOnly()
{
    const QIcon icon = QApplication::windowIcon();
    // 256 is not among the listed sizes, yet the icon can still draw above 128, as the next check
    // shows.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    // Drawn from the large picture; the largest small one would stay at 128.
    QCOMPARE(icon.pixmap(200).size(), QSize(200, 200));
}

void PicturesTest::picturesAtTwiceTheSizeKeepTheirSeeThroughColour_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("keyed");
    for (const char *name : {"new", "open", "save", "exit", "about"})
        QTest::addRow("toolbar_%s", name) << QStringLiteral(":/pictures/toolbar_%1").arg(name) << true;
    for (int number = 0; number < 4; ++number)
        QTest::addRow("banner_%d", number) << QStringLiteral(":/pictures/banner_%1").arg(number) << false;
    for (int number = 0; number < 32; ++number)
        QTest::addRow("item_%02d", number)
            << QStringLiteral(":/pictures/items/item_%1").arg(number, 2, 10, QLatin1Char('0')) << true;
    QTest::newRow("item_frame") << ":/pictures/item_frame" << true;
}

// Each picture has a twin drawn at twice its size for screens with twice the
// pixels; the see-through colour stands in the bottom-left pixel of both.
void PicturesTest::picturesAtTwiceTheSizeKeepTheirSeeThroughColour()
{
    QFETCH(QString, picture);
    QFETCH(bool, keyed);
    const QImage small(picture + QStringLiteral(".png"));
    const QImage large(picture + QStringLiteral("@2x.png"));
    // The twin must be exactly twice as wide and high, and its device pixel ratio of 2 lets
    // layouts measure it at the small picture's size.
    QCOMPARE(large.size(), small.size() * 2);
    QCOMPARE(large.devicePixelRatio(), 2.0);
    if (keyed) {
        QCOMPARE(QColor(small.pixel(0, small.height() - 1)), QColor(255, 0, 255));
        QCOMPARE(QColor(large.pixel(0, large.height() - 1)), QColor(255, 0, 255));
    }
}

void PicturesTest::oneScreenPixelPerLayoutPixelTakesTheSmallPictures()
{
    const QPixmap medallion = MagentaKeyedPixmap(QStringLiteral(":/pictures/toolbar_new.png"));
    // With one screen pixel per layout pixel the helper must load the plain .png: ratio 1, 39
    // pixels, and the same centre pixel as the small file.
    QCOMPARE(medallion.devicePixelRatio(), 1.0);
    QCOMPARE(medallion.size(), QSize(39, 39));
    QCOMPARE(medallion.toImage().pixel(19, 19), QImage(QStringLiteral(":/pictures/toolbar_new.png")).pixel(19, 19));
    // The corner-keyed helper for items follows the same rule and gives the 32-pixel picture.
    const QPixmap item = CornerKeyedPixmap(QStringLiteral(":/pictures/items/item_07.png"));
    QCOMPARE(item.devicePixelRatio(), 1.0);
    QCOMPARE(item.size(), QSize(32, 32));
}

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
