/*
 * Tests the dialog built for "about" (TForm2) and the Story Intro dialog as a user meets them:
 * captions, fixed sizes, window flags, closing by button and key, child geometry, centring over a
 * parent, fonts, text fitting and the intro picture's scrolling. Most tests are data-driven over a
 * kind column that MakeDialog turns into a dialog. initTestCase first applies the editor's
 * application look so that text measurements match the running editor. Each test builds its own
 * dialog, so no test depends on another's order.
 */
#include "app/about_box.h"
#include "app/editor_look.h"
#include "app/intro_form.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<QDialog> MakeDialog(const QString &kind, QWidget *parent)
{
    // Any kind other than "about" yields the intro dialog.
    if (kind == QLatin1String("about"))
        return std::make_unique<TForm2>(parent);
    return std::make_unique<TIntroForm>(parent);
}

// Rows named as the kinds MakeDialog understands, for tests needing only the kind.
void AddDialogRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("about") << QStringLiteral("about");
    QTest::newRow("intro") << QStringLiteral("intro");
}

template <typename T>
T *Child(QWidget &window, const char *name)
{
    // Null when no child of that name and type exists.
    return window.findChild<T *>(QLatin1String(name));
}

// Where a user grips the thumb of a scroll bar.
QPoint ThumbCentre(const QScrollBar &bar)
{
    // The option mirrors the bar's current state, so the style places the thumb where it is drawn
    // now.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar).center();
}

} // namespace

class AboutIntroTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void captionAndFixedClientSize_data();
    void captionAndFixedClientSize();
    void aboutBoxHasOnlyTheSystemMenu();
    void introHasNoBorderIconsAndStaysOnTop();
    void buttonsClose_data();
    void buttonsClose();
    void escapeLeavesTheWindowOpen_data();
    void escapeLeavesTheWindowOpen();
    void aboutBoxUsesTheEditorsFont();
    void geometries_data();
    void geometries();
    void centredOverParent_data();
    void centredOverParent();
    void aboutTextsFitTheirBoxes();
    void aboutLabelsSitInsideTheirFrames();
    void introShowsTheStoryFromTheTop();
    void introScrollsWhileItsThumbIsDragged();
    void introOpensWithAnUndecodablePicture_data();
    void introOpensWithAnUndecodablePicture();
};

void AboutIntroTest::initTestCase()
{
    // The look of the running editor, so that text measurements match it.
    SetUpEditorApplication();
}

void AboutIntroTest::captionAndFixedClientSize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("about") << QStringLiteral("about") << QStringLiteral("About") << QSize(283, 212);
    QTest::newRow("intro") << QStringLiteral("intro") << QStringLiteral("Story Intro") << QSize(427, 330);
}

void AboutIntroTest::captionAndFixedClientSize()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    // A null parent leaves the dialog as its own top-level window.
    const auto dialog = MakeDialog(kind, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->size(), clientSize);
    // Asking for double the size must change nothing, so the window is fixed; e.g. the about box
    // stays 283 by 212 after a request for 566 by 424.
    dialog->resize(clientSize * 2);
    QCOMPARE(dialog->size(), clientSize);
}

void AboutIntroTest::aboutBoxHasOnlyTheSystemMenu()
{
    const TForm2 about(nullptr);
    // Flags are read without showing the window; with CustomizeWindowHint only the hints listed
    // appear in the title bar.
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
}

void AboutIntroTest::introHasNoBorderIconsAndStaysOnTop()
{
    const TIntroForm intro(nullptr);
    const Qt::WindowFlags flags = intro.windowFlags();
    // A dialog with a title bar but no system menu or close button, so only its Close button ends
    // it.
    QCOMPARE(intro.windowType(), Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
}

void AboutIntroTest::buttonsClose_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("about, Enter") << QStringLiteral("about") << QStringLiteral("&Ok") << true;
    QTest::newRow("about, click") << QStringLiteral("about") << QStringLiteral("&Ok") << false;
    QTest::newRow("intro, Enter") << QStringLiteral("intro") << QStringLiteral("&Close") << true;
    QTest::newRow("intro, click") << QStringLiteral("intro") << QStringLiteral("&Close") << false;
}

void AboutIntroTest::buttonsClose()
{
    QFETCH(QString, kind);
    QFETCH(QString, buttonText);
    QFETCH(bool, byEnter);
    const auto dialog = MakeDialog(kind, nullptr);
    auto *button = Child<QPushButton>(*dialog, "Button1");
    QVERIFY(button);
    QCOMPARE(button->text(), buttonText);
    QVERIFY(button->isDefault());
    // Rejected is set first so that Accepted afterwards can only come from the button.
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Enter reaches the button because it is the default one; a click is the other way to the same
    // outcome.
    if (byEnter)
        QTest::keyClick(dialog.get(), Qt::Key_Return);
    else
        QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void AboutIntroTest::escapeLeavesTheWindowOpen_data()
{
    AddDialogRows();
}

void AboutIntroTest::escapeLeavesTheWindowOpen()
{
    QFETCH(QString, kind);
    const auto dialog = MakeDialog(kind, nullptr);
    // -1 is neither Accepted nor Rejected, so a reject caused by Escape would show as a changed
    // result.
    dialog->setResult(-1);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // QDialog closes on Escape by default; here the window must stay shown with its result
    // untouched.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->result(), -1);
    // Enter still closes it, so the Escape key did reach the dialog.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void AboutIntroTest::aboutBoxUsesTheEditorsFont()
{
    const TForm2 about(nullptr);
    // Pixel sizes are compared; a font set in points reports -1 on both sides.
    const QFont editorFont = QApplication::font();
    for (const QWidget *widget : about.findChildren<QWidget *>()) {
        QVERIFY2(widget->font().pixelSize() == editorFont.pixelSize(), qPrintable(widget->objectName()));
        QVERIFY2(widget->font().family() == editorFont.family(), qPrintable(widget->objectName()));
    }
}

void AboutIntroTest::geometries_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Positions are relative to each widget's parent; Image1 sits in the scroll box's viewport.
    QTest::newRow("about Button1") << QStringLiteral("about") << QStringLiteral("Button1") << QRect(208, 80, 65, 25);
    QTest::newRow("intro ScrollBox1") << QStringLiteral("intro") << QStringLiteral("ScrollBox1")
                                      << QRect(1, 2, 425, 297);
    QTest::newRow("intro Image1") << QStringLiteral("intro") << QStringLiteral("Image1") << QRect(0, 0, 400, 500);
    QTest::newRow("intro Button1") << QStringLiteral("intro") << QStringLiteral("Button1") << QRect(168, 302, 75, 25);
}

void AboutIntroTest::geometries()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    const auto dialog = MakeDialog(kind, nullptr);
    dialog->show();
    // Shown first so the dialog and its scroll area have placed their children.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const auto *widget = dialog->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
}

void AboutIntroTest::centredOverParent_data()
{
    AddDialogRows();
}

void AboutIntroTest::centredOverParent()
{
    QFETCH(QString, kind);
    QWidget mainWindow;
    // A parent at a known place; the dialog's frame centre must come within 2 pixels of the
    // parent's, e.g. an offset of (1, 1) passes and (2, 1) fails.
    mainWindow.setGeometry(90, 60, 548, 450);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    const auto dialog = MakeDialog(kind, &mainWindow);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QPoint offset = dialog->frameGeometry().center() - mainWindow.frameGeometry().center();
    QCOMPARE_LE(offset.manhattanLength(), 2);
}

void AboutIntroTest::aboutTextsFitTheirBoxes()
{
    TForm2 about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QList<QLabel *> labels = about.findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    for (const QLabel *label : labels) {
        // Wrapped labels are measured wrapped at their own width, others as one line; the
        // 1000-pixel height gives room so the full needed height is measured.
        const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
        const QRect needed =
            label->fontMetrics().boundingRect(QRect(QPoint(0, 0), QSize(label->width(), 1000)), flags, label->text());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(label->objectName()));
        // No two labels may overlap, and a failure names both.
        for (const QLabel *other : labels)
            QVERIFY2(other == label || !other->geometry().intersects(label->geometry()),
                     qPrintable(label->objectName() + " overlaps " + other->objectName()));
    }
}

void AboutIntroTest::aboutLabelsSitInsideTheirFrames()
{
    TForm2 about(nullptr);
    QList<QRect> insides;
    for (const QFrame *frame : about.findChildren<QFrame *>()) {
        // QLabel derives from QFrame, so labels are skipped to leave only the framing panels.
        if (qobject_cast<const QLabel *>(frame))
            continue;
        QCOMPARE(frame->frameShadow(), QFrame::Sunken);
        // The inside is the frame shrunk by its frame width on every side; e.g. a frame at (8, 8,
        // 267, 60) with width 2 leaves (10, 10, 263, 56).
        insides << frame->geometry().marginsRemoved(QMargins(1, 1, 1, 1) * frame->frameWidth());
    }
    QCOMPARE(insides.size(), 3);
    for (const QLabel *label : about.findChildren<QLabel *>()) {
        const bool inside = std::any_of(insides.cbegin(), insides.cend(),
                                        [label](const QRect &rect) { return rect.contains(label->geometry()); });
        QVERIFY2(inside, qPrintable(label->objectName()));
    }
}

void AboutIntroTest::introShowsTheStoryFromTheTop()
{
    TIntroForm intro(nullptr);
    intro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&intro));
    const auto *image = Child<QLabel>(intro, "Image1");
    const auto *scrollBox = Child<QScrollArea>(intro, "ScrollBox1");
    QVERIFY(image && scrollBox);
    // The 400 by 500 picture is taller than the 297-pixel scroll box, so the vertical bar must
    // show and the horizontal one must not.
    QCOMPARE(image->pixmap().size(), QSize(400, 500));
    QCOMPARE(scrollBox->widget(), image);
    const QScrollBar *bar = scrollBox->verticalScrollBar();
    QVERIFY(bar->isVisible());
    // The story opens at the top: the bar at its minimum and the image at the viewport's origin.
    QCOMPARE(bar->value(), bar->minimum());
    QCOMPARE(image->pos(), QPoint(0, 0));
    QVERIFY(!scrollBox->horizontalScrollBar()->isVisible());
    // The image fits the width left beside the vertical bar.
    QCOMPARE_LE(image->width(), scrollBox->viewport()->width());
}

void AboutIntroTest::introScrollsWhileItsThumbIsDragged()
{
    TIntroForm intro(nullptr);
    intro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&intro));
    auto *scrollBox = Child<QScrollArea>(intro, "ScrollBox1");
    const QWidget *viewport = scrollBox->viewport();
    const auto *image = Child<QLabel>(intro, "Image1");
    QScrollBar *bar = scrollBox->verticalScrollBar();
    // The user drags the thumb past the bottom of the bar; the story follows
    // before the button is let go, down to its last line.
    const QPoint grip = ThumbCentre(*bar);
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    // Moving 40 pixels below the bar pulls the thumb to its end.
    QTest::mouseMove(bar, QPoint(grip.x(), bar->height() + 40));
    // The image's bottom edge, y 500, must map to the viewport's height while the button is still
    // down, so the view tracks the drag.
    QCOMPARE(image->mapTo(viewport, QPoint(0, 500)).y(), viewport->height());
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(grip.x(), bar->height() + 40));
    // Releasing the button leaves the view at its last line.
    QCOMPARE(image->mapTo(viewport, QPoint(0, 500)).y(), viewport->height());
}

void AboutIntroTest::introOpensWithAnUndecodablePicture_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("not a JPEG") << QByteArray("GIF89a, or so it claims") << true;
    QTest::newRow("JPEG start only") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10) << true;
}

void AboutIntroTest::introOpensWithAnUndecodablePicture()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, exists);
    QTemporaryFile file;
    QVERIFY(file.open());
    // Closing flushes the bytes; the file stays on disk until the QTemporaryFile is destroyed at
    // the end of the test.
    file.write(contents);
    file.close();
    const QString path = exists ? file.fileName() : file.fileName() + QStringLiteral(".none");
    // The picture path is passed in; each row gives one that cannot be decoded or does not exist.
    TIntroForm intro(nullptr, path);
    intro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&intro));
    // An undecodable picture leaves an empty pixmap instead of failing, and the dialog still
    // closes with Enter as Accepted.
    QVERIFY(Child<QLabel>(intro, "Image1")->pixmap().isNull());
    QTest::keyClick(&intro, Qt::Key_Return);
    QCOMPARE(intro.result(), int(QDialog::Accepted));
}

QTEST_MAIN(AboutIntroTest)
#include "test_about_intro.moc"
