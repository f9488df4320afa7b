/*
 * Tests the editor window's banner. A 500 ms timer named Timer1 steps bannerCounter through 21
 * values, and the Banner label's picture follows the counter. A modal window opened from the menu,
 * the tool button or a click on the banner stops the timer while it runs and restarts it
 * afterward, keeping the step. A window that fails is reported and still restarts the timer. Only
 * a full left click on the banner opens the story intro. Dialog runs go through the fixture's
 * onExec hook, and the window captions are checked in shownWindows.
 */
#include "app/about_box.h"
#include "app/intro_form.h"
#include "support/editor_fixture.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

// Which banner picture shows after the counter reached a value; -1 is none yet.
int PictureShownAfter(int tick)
{
    // Before the first tick no picture is set.
    if (tick == 0)
        return -1;
    const int counter = tick % 21;
    // Tick 22 gives counter 1 and so picture 1. Ticks 1 to 6 show picture 1, 8 to 13 show 2 and 15
    // to 20 show 3, while counters 0, 7 and 14 show picture 0.
    if (counter == 0 || counter == 7 || counter == 14)
        return 0;
    return counter < 7 ? 1 : counter < 14 ? 2 : 3;
}

QImage BannerPicture(int number)
{
    // Both the resource image and the shown pixmap are converted to RGB32, so the comparison
    // depends only on pixels and not on storage format.
    return QImage(QStringLiteral(":/pictures/banner_%1.png").arg(number)).convertToFormat(QImage::Format_RGB32);
}

// The About box and the story intro are gone once closed; the level table
// lives as long as the window.
bool OnlyLastingDialogsRemain(const EditorFixture &editor)
{
    // The list must hold exactly HeroForm, so any About box or intro left behind makes this fail.
    return editor.window->findChildren<QDialog *>() == QList<QDialog *>{editor.find<QDialog>("HeroForm")};
}

QImage Shown(const EditorFixture &editor)
{
    return editor.find<QLabel>("Banner")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class BannerTest : public QObject {
    Q_OBJECT
private slots:
    void bannerStepsThroughItsTable();
    void timerTicksEveryHalfSecondFromStartUp();
    void modalWindowsStopTheBannerAndKeepItsStep_data();
    void modalWindowsStopTheBannerAndKeepItsStep();
    void failedModalWindowStillRestartsTheBanner();
    void everyStoryIntroStartsAfresh();
    void onlyALeftClickOnTheBannerOpensTheIntro_data();
    void onlyALeftClickOnTheBannerOpensTheIntro();
};

void BannerTest::bannerStepsThroughItsTable()
{
    EditorFixture editor;
    QCOMPARE(editor.window->bannerCounter(), 0);
    QVERIFY(editor.find<QLabel>("Banner")->pixmap().isNull());
    // 42 ticks run the 21-step table twice, so the counter wraps to 0 at ticks 21 and 42.
    for (int tick = 1; tick <= 42; ++tick) {
        editor.window->Timer1Timer();
        QCOMPARE(editor.window->bannerCounter(), tick % 21);
        QVERIFY2(Shown(editor) == BannerPicture(PictureShownAfter(tick)), qPrintable(QString::number(tick)));
    }
    // Each banner picture is 342 by 39 pixels.
    QCOMPARE(BannerPicture(0).size(), QSize(342, 39));
}

void BannerTest::timerTicksEveryHalfSecondFromStartUp()
{
    EditorFixture editor;
    const auto *timer = editor.window->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 500);
}

void BannerTest::modalWindowsStopTheBannerAndKeepItsStep_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("closedBySystemMenu");
    QTest::newRow("About menu item") << "About1"
                                     << "About" << false;
    QTest::newRow("About tool button") << "SpeedButton5"
                                       << "About" << false;
    QTest::newRow("About closed from its system menu") << "About1"
                                                       << "About" << true;
    QTest::newRow("banner click") << "Banner"
                                  << "Story Intro" << false;
}

void BannerTest::modalWindowsStopTheBannerAndKeepItsStep()
{
    QFETCH(QString, how);
    QFETCH(QString, caption);
    QFETCH(bool, closedBySystemMenu);
    EditorFixture editor;
    // Nine ticks leave the counter at 9, partway through the second picture's stretch.
    for (int tick = 0; tick < 9; ++tick)
        editor.window->Timer1Timer();
    const QImage before = Shown(editor);
    const auto *timer = editor.window->findChild<QTimer *>(QStringLiteral("Timer1"));
    bool timerRanMeanwhile = true;
    QWidget *owner = nullptr;
    // The hook runs in place of the dialog's modal loop and records whether Timer1 was running
    // meanwhile and which widget owns the dialog.
    editor.dialogs.onExec = [&](QDialog &window) {
        timerRanMeanwhile = timer->isActive();
        owner = window.parentWidget();
        if (!closedBySystemMenu)
            return int(QDialog::Accepted);
        // A real modal run, ended as the system menu's Close ends it; the
        // window must stay for the editor to destroy.
        QTimer::singleShot(0, &window, [&window] { window.close(); });
        return window.exec();
    };
    if (how == QLatin1String("About1"))
        editor.trigger("About1");
    else
        QTest::mouseClick(editor.find(qPrintable(how)), Qt::LeftButton);
    QCOMPARE(editor.dialogs.shownWindows, QStringList{caption});
    QVERIFY(!timerRanMeanwhile);
    QCOMPARE(owner, editor.window.get());
    QVERIFY(timer->isActive());
    // The counter and picture are as they were before the window opened, and the next tick goes on
    // to 10.
    QCOMPARE(editor.window->bannerCounter(), 9);
    QVERIFY(Shown(editor) == before);
    QVERIFY(OnlyLastingDialogsRemain(editor));
    editor.window->Timer1Timer();
    QCOMPARE(editor.window->bannerCounter(), 10);
}

void BannerTest::failedModalWindowStillRestartsTheBanner()
{
    EditorFixture editor;
    // The hook throws in place of running the dialog.
    editor.dialogs.onExec = [](QDialog &) -> int { throw std::runtime_error("Out of ink"); };
    QTest::mouseClick(editor.find("Banner"), Qt::LeftButton);
    // The exception text is reported with a full stop added.
    QCOMPARE(editor.dialogs.errorReports, QStringList{"Out of ink."});
    QVERIFY(editor.window->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(OnlyLastingDialogsRemain(editor));
}

void BannerTest::everyStoryIntroStartsAfresh()
{
    EditorFixture editor;
    QList<int> scrollAtOpening;
    QPointer<QDialog> earlier;
    bool earlierWindowGone = true;
    bool scrolledAway = true;
    editor.dialogs.onExec = [&](QDialog &window) {
        // earlier is a QPointer, so it is null once the previous intro window has been destroyed.
        earlierWindowGone = earlierWindowGone && !earlier;
        QScrollBar *bar = window.findChild<QScrollArea *>(QStringLiteral("ScrollBox1"))->verticalScrollBar();
        window.show();
        scrollAtOpening.append(bar->value());
        // Scrolling to the bottom proves the box can scroll. A value of 0 at the next opening then
        // shows the box was reset, not merely never moved.
        bar->setValue(bar->maximum());
        scrolledAway = scrolledAway && bar->value() > 0;
        earlier = &window;
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(editor.find("Banner"), Qt::LeftButton);
    QTest::mouseClick(editor.find("Banner"), Qt::LeftButton);
    // Each opening starts scrolled to the top.
    QCOMPARE(scrollAtOpening, (QList<int>{0, 0}));
    QVERIFY(earlierWindowGone);
    QVERIFY(scrolledAway);
    QCOMPARE(editor.dialogs.shownWindows, (QStringList{"Story Intro", "Story Intro"}));
}

void BannerTest::onlyALeftClickOnTheBannerOpensTheIntro_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("shown");
    const QStringList intro{"Story Intro"};
    QTest::newRow("left click") << "left click" << intro;
    QTest::newRow("right click") << "right click" << QStringList();
    QTest::newRow("middle click") << "middle click" << QStringList();
    QTest::newRow("press elsewhere, release on the banner") << "release only" << QStringList();
    QTest::newRow("press on the banner, release off it") << "release off" << QStringList();
    QTest::newRow("left press, right release") << "mixed buttons" << QStringList();
}

void BannerTest::onlyALeftClickOnTheBannerOpensTheIntro()
{
    QFETCH(QString, how);
    QFETCH(QStringList, shown);
    EditorFixture editor;
    QWidget *banner = editor.find("Banner");
    const QPoint inside = banner->rect().center();
    if (how == QLatin1String("left click")) {
        QTest::mouseClick(banner, Qt::LeftButton, {}, inside);
    } else if (how == QLatin1String("right click")) {
        QTest::mouseClick(banner, Qt::RightButton, {}, inside);
    } else if (how == QLatin1String("middle click")) {
        QTest::mouseClick(banner, Qt::MiddleButton, {}, inside);
    } else if (how == QLatin1String("release only")) {
        // The press went to another window, or to none of the editor's.
        QTest::mouseRelease(banner, Qt::LeftButton, {}, inside);
    } else if (how == QLatin1String("release off")) {
        QTest::mousePress(banner, Qt::LeftButton, {}, inside);
        // The release lands 20 pixels below the banner.
        QTest::mouseRelease(banner, Qt::LeftButton, {}, QPoint(inside.x(), banner->height() + 20));
    } else {
        QTest::mousePress(banner, Qt::LeftButton, {}, inside);
        // A right release follows the left press, and the later left release lands 20 pixels left
        // of the banner.
        QTest::mouseRelease(banner, Qt::RightButton, {}, inside);
        QTest::mouseRelease(banner, Qt::LeftButton, {}, QPoint(-20, inside.y()));
    }
    QCOMPARE(editor.dialogs.shownWindows, shown);
}

QTEST_MAIN(BannerTest)
#include "test_banner.moc"
