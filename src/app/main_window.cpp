#include "app/main_window.h"

#include "app/about_box.h"
#include "app/intro_form.h"
#include "app/settings_file.h"
#include "browser/mod_browser.h"
#include "common/modal_dialogs.h"
#include "common/pictures.h"
#include "common/safe_save.h"
#include "hero/hero_form.h"
#include "hero/hero_page.h"
#include "item/item_page.h"
#include "mod/record_kind.h"
#include "spell/spell_page.h"
#include "ui_main_window.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>

#include <exception>
#include <utility>

namespace {

constexpr int kClientWidth = 548;
constexpr int kClientHeight = 406;
constexpr int kBannerIntervalMs = 500;
constexpr int kLastBannerStep = 20;
const char *const kSettingsSection = "FILES";
const char *const kBrowserSection = "BROWSER";
const QList<const char *> kBrowserKeys = {"Folder", "Geometry"};

// The local files among what is dragged over the window.
QStringList LocalFilesOf(const QMimeData *data)
{
    QStringList paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

// Which picture of BannerList each counter value brings up; -1 keeps the one shown.
constexpr std::array<int, kLastBannerStep + 1> kBannerPictureAt = {
    0, 1, -1, -1, -1, -1, -1, 0, 2, -1, -1, -1, -1, -1, 0, 3, -1, -1, -1, -1, -1,
};

// The start of something the user does to the application: a key, a
// shortcut, a button, the wheel, a touch, a pen, a context menu, a drag or a
// typed composition. A pointer that merely enters or moves over a window, as
// it does when the window opens under it, does nothing to the pages.
bool IsUserInput(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::InputMethod: return true;
    default: return false;
    }
}

// Runs a function before each input of the user reaches any object of the
// application, until it is removed.
class BeforeUserInput : public QObject {
public:
    BeforeUserInput(std::function<void()> run, QObject *parent) : QObject(parent), run(std::move(run))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (IsUserInput(*event))
            run();
        return false;
    }

private:
    std::function<void()> run;
};

} // namespace

TForm1::TForm1(SettingsLocation settings, OtherPages otherPages, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), settings(std::move(settings)), Timer1(this)
{
    ui->setupUi(this);
    setWindowTitle(DesignCaption());
    // The form names the spell page ItemSheet and the item page SiteSheet.
    SpellPage *spellPage = ui->ItemSheet;
    ItemPage *itemPage = ui->SiteSheet;
    spellPage->useArmyLastFile(&LastFiles[kKindIndexOf<ArmyRecord>]);
    // The item page's power lists raise the spell page's handlers, which
    // look at the spell page's own lists only.
    connect(itemPage, &ItemPage::powerList1Picked, spellPage, &SpellPage::SpellPower1Change);
    connect(itemPage, &ItemPage::powerList2Picked, spellPage, &SpellPage::SpellPower2Change);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ui->ClientArea->setFixedSize(kClientWidth, kClientHeight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(197, 104);
    setAcceptDrops(true);
    setUpToolBar();
    setUpKinds();
    connectCommands();
    FormCreate();
    if (otherPages == OtherPages::MadeAtOnce)
        makeOtherPages();
    else
        firstInputWatch = new BeforeUserInput([this] { makeOtherPages(); }, this);
}

TForm1::~TForm1() = default;

void TForm1::setUpToolBar()
{
    const std::array<std::pair<QToolButton *, const char *>, 5> buttons = {{
        {ui->SpeedButton1, ":/pictures/toolbar_new.png"},
        {ui->SpeedButton2, ":/pictures/toolbar_open.png"},
        {ui->SpeedButton3, ":/pictures/toolbar_save.png"},
        {ui->SpeedButton6, ":/pictures/toolbar_exit.png"},
        {ui->SpeedButton5, ":/pictures/toolbar_about.png"},
    }};
    for (const auto &[button, picture] : buttons)
        button->setIcon(QIcon(MagentaKeyedPixmap(QString::fromLatin1(picture))));
    ui->Banner->installEventFilter(this);
}

// Each kind is served by the page of the tab at its index.
void TForm1::setUpKinds()
{
    std::size_t index = 0;
    ForEachRecordFormat([this, &index]<typename Format>(const Format &format) {
        QWidget *tab = ui->PageControl1->widget(static_cast<int>(index));
        auto *page = dynamic_cast<RecordPage<typename Format::Record> *>(tab);
        if (!page)
            qFatal("the tab at %zu is no page of the kind %s", index, format.name.data());
        pages[index++] = page;
    });
}

// Each page gets its controls and its New values.
void TForm1::setUpPages(std::span<RecordPageBase *const> pagesOf)
{
    for (RecordPageBase *page : pagesOf) {
        page->setUpControls();
        page->resetPage();
        takeFileDragsOverTextBoxes(*page);
    }
}

// The level table and the pages behind the Army Editor page. The hero page
// shows its levels in the table the window gives it.
void TForm1::makeOtherPages()
{
    if (std::exchange(otherPagesMade, true))
        return;
    if (firstInputWatch) {
        QCoreApplication::instance()->removeEventFilter(firstInputWatch);
        // The watch may be what called.
        std::exchange(firstInputWatch, nullptr)->deleteLater();
    }
    // The level table lives as long as the window, which deletes it.
    auto *levelTable = new THeroForm(&LastFiles[kKindIndexOf<SpellRecord>], this);
    ui->HeroSheet->setLevelTable(levelTable);
    setUpPages(std::span(pages).subspan(1));
}

void TForm1::connectCommands()
{
    const std::array<std::pair<QAction *, void (TForm1::*)()>, 6> commands = {{
        {ui->New1, &TForm1::New1Click},
        {ui->Open1, &TForm1::Open1Click},
        {ui->OpenFolder1, &TForm1::OpenFolder1Click},
        {ui->SaveAs1, &TForm1::SaveAs1Click},
        {ui->Exit1, &TForm1::Exit1Click},
        {ui->About1, &TForm1::About1Click},
    }};
    for (const auto &[action, handler] : commands)
        connect(action, &QAction::triggered, this,
                [this, handler = handler] { runCommand([this, handler] { (this->*handler)(); }); });
    const std::array<std::pair<QToolButton *, QAction *>, 5> buttons = {{
        {ui->SpeedButton1, ui->New1},
        {ui->SpeedButton2, ui->Open1},
        {ui->SpeedButton3, ui->SaveAs1},
        {ui->SpeedButton6, ui->Exit1},
        {ui->SpeedButton5, ui->About1},
    }};
    for (const auto &[button, action] : buttons)
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(kBannerIntervalMs);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

// The Army Editor page, in front at start, is made before the window shows.
void TForm1::FormCreate()
{
    LastFiles.fill(QString());
    setUpPages(std::span(pages).first(1));
    const QStringList remembered = ReadIniValues(settings.readPath, kSettingsSection, settingsKeys());
    std::copy(remembered.begin(), remembered.end(), LastFiles.begin());
    Timer1.start();
}

QList<const char *> TForm1::settingsKeys() const
{
    // From the table itself: start-up makes none of the kinds' run-time faces.
    QList<const char *> keys;
    ForEachRecordFormat([&keys](const auto &format) { keys.append(format.lastFileKey); });
    return keys;
}

// The browser's section is written once the browser has been opened; the
// section stays as it was otherwise.
void TForm1::FormClose()
{
    QList<IniSection> sections = {{kSettingsSection, settingsKeys(), QStringList(LastFiles.begin(), LastFiles.end())}};
    if (browserSettings)
        sections.append({kBrowserSection,
                         kBrowserKeys,
                         {browserSettings->folder, QString::fromLatin1(browserSettings->geometry.toBase64())}});
    if (!WriteIniSections(settings, sections))
        ShowErrorReport(this, tr("Unable to write to %1").arg(settings.writePath));
}

// The browser closes with the main window, which ends the application.
void TForm1::closeEvent(QCloseEvent *event)
{
    if (browser)
        browser->close();
    runCommand([this] { FormClose(); });
    event->accept();
}

// The window is painted first, its frame flushed after its children, so a
// call queued here comes once the whole first frame is out.
void TForm1::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (!otherPagesMade)
        QMetaObject::invokeMethod(this, &TForm1::makeOtherPages, Qt::QueuedConnection);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Banner && event->type() == QEvent::MouseButtonPress)
        bannerPressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (watched == ui->Banner && event->type() == QEvent::MouseButtonRelease) {
        if (endsBannerClick(*static_cast<QMouseEvent *>(event)))
            runCommand([this] { BannerClick(); });
        return true;
    }
    if (takeFileDrag(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    takeFileDrag(event);
}

void TForm1::dropEvent(QDropEvent *event)
{
    takeFileDrag(event);
}

// The files open once the drop is over, so that no message box holds up the
// program they were dragged from.
bool TForm1::takeFileDrag(QEvent *event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
        return false;
    auto *drag = static_cast<QDropEvent *>(event);
    const QStringList paths = LocalFilesOf(drag->mimeData());
    if (paths.isEmpty())
        return false;
    drag->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        QMetaObject::invokeMethod(
            this, [this, paths] { openPaths(paths); }, Qt::QueuedConnection);
    return true;
}

// A text box would take a dragged file as the text of its path; files
// dragged over one open like those dragged over the rest of the window.
void TForm1::takeFileDragsOverTextBoxes(QWidget &page)
{
    for (QWidget *child : page.findChildren<QWidget *>()) {
        if (child->acceptDrops())
            child->installEventFilter(this);
    }
}

void TForm1::openRecordFiles(const QStringList &paths)
{
    makeOtherPages();
    for (const QString &path : paths)
        runCommand([this, &path] { openRecordFile(path); });
}

void TForm1::openPaths(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (QFileInfo(path).isDir() && !KindIndexOfPath(path))
            runCommand([this, &path] { openFolder(path); });
        else
            openRecordFiles({path});
    }
}

void TForm1::openRecordFile(const QString &path)
{
    const auto kind = KindIndexOfPath(path);
    if (!kind) {
        ShowMessage(this, NotARecordFileMessage(path));
        return;
    }
    openOnPage(*kind, path);
}

void TForm1::openOnPage(std::size_t kind, const QString &path)
{
    ui->PageControl1->setCurrentIndex(static_cast<int>(kind));
    if (const auto caption = OpenRecordPath(this, *pages[kind], LastFiles[kind], path))
        showRecordOf(kind, path, *caption);
}

// The caption names the record the kind's page shows, which the browser
// puts in front when it lies in its folder.
void TForm1::showRecordOf(std::size_t kind, const QString &path, const QString &caption)
{
    setWindowTitle(caption);
    shownRecord = {kind, path};
    if (browser)
        browser->followRecord(path);
}

TForm1::BrowserSettings &TForm1::rememberedBrowser()
{
    if (!browserSettings) {
        const QStringList values = ReadIniValues(settings.readPath, kBrowserSection, kBrowserKeys);
        browserSettings = BrowserSettings{values[0], QByteArray::fromBase64(values[1].toLatin1())};
    }
    return *browserSettings;
}

// The browser starts where it was last left, with the record the window
// shows in front.
ModBrowser &TForm1::madeBrowser()
{
    if (browser)
        return *browser;
    browser = std::make_unique<ModBrowser>();
    if (!browser->restoreGeometry(rememberedBrowser().geometry))
        placeBesideWindow(*browser);
    connect(browser.get(), &ModBrowser::recordActivated, this, [this](const QString &path) {
        openRecordFiles({path});
        activateWindow();
    });
    connect(browser.get(), &ModBrowser::fieldActivated, this, &TForm1::goToField);
    connect(browser.get(), &ModBrowser::closed, this, &TForm1::forgetBrowser);
    return *browser;
}

// Right of the main window, or as far right and up as the screen lets it
// stand; its frame, not yet made, is taken as large as the main window's.
void TForm1::placeBesideWindow(QWidget &beside) const
{
    const QRect screen = this->screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const QSize size = beside.size() + (frame.size() - this->size());
    beside.move(std::max(screen.left(), std::min(frame.right() + 1, screen.right() + 1 - size.width())),
                std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - size.height())));
}

// Closed, the browser stops reading and is gone; the next one starts from
// what it remembered.
void TForm1::forgetBrowser()
{
    browserSettings = BrowserSettings{browser->folder(), browser->saveGeometry()};
    browser.release()->deleteLater();
}

void TForm1::openFolder(const QString &folder)
{
    ModBrowser &shown = madeBrowser();
    shown.openFolder(folder);
    if (shownRecord)
        shown.followRecord(shownRecord->second);
    shown.show();
    shown.raise();
    shown.activateWindow();
}

// The record is opened unless the window shows it already, so that a change
// not yet saved stays; the focus goes to the field once the page is in front.
void TForm1::goToField(const QString &path, const QString &field)
{
    const auto kind = KindIndexOfPath(path);
    if (!kind)
        return;
    const auto shownFile = shownRecord && shownRecord->first == *kind ? IdentityOf(shownRecord->second) : std::nullopt;
    const bool shown = shownFile && shownFile == IdentityOf(path);
    if (shown)
        ui->PageControl1->setCurrentIndex(static_cast<int>(*kind));
    else
        openRecordFiles({path});
    activateWindow();
    // The level table a hero's level field opens is modal: it waits until
    // the browser has done with the activation.
    QMetaObject::invokeMethod(
        this, [this, page = pages[*kind], field] { runCommand([page, field] { page->focusField(field); }); },
        Qt::QueuedConnection);
}

// A click is the left button pressed on the banner and released on it; a
// release alone may end a press that began in another window.
bool TForm1::endsBannerClick(const QMouseEvent &release)
{
    if (release.button() != Qt::LeftButton)
        return false;
    const bool pressedOnBanner = std::exchange(bannerPressed, false);
    return pressedOnBanner && ui->Banner->rect().contains(release.position().toPoint());
}

void TForm1::runCommand(const std::function<void()> &command)
{
    try {
        command();
    } catch (const std::exception &error) {
        ShowErrorReport(this, QString::fromLocal8Bit(error.what()));
    }
}

std::size_t TForm1::activeKindIndex() const
{
    return static_cast<std::size_t>(ui->PageControl1->currentIndex());
}

const RecordKind &TForm1::activeKind() const
{
    return *RecordKinds()[activeKindIndex()];
}

RecordPageBase &TForm1::activePage()
{
    return *pages[activeKindIndex()];
}

QString &TForm1::activeLastFile()
{
    return LastFiles[activeKindIndex()];
}

void TForm1::New1Click()
{
    activePage().resetPage();
    setWindowTitle(DesignCaption());
    if (shownRecord && shownRecord->first == activeKindIndex())
        shownRecord.reset();
}

// A file whose extension names another kind opens on that kind's page, as a
// dropped one does, rather than being read as a record of the page in front;
// a file of no record kind loads on the page in front.
void TForm1::Open1Click()
{
    const auto path = ChooseFileToOpen(this, activeKind(), activeLastFile());
    if (!path)
        return;
    openOnPage(KindIndexOfPath(*path).value_or(activeKindIndex()), *path);
}

void TForm1::OpenFolder1Click()
{
    const QString start = browser ? browser->folder() : rememberedBrowser().folder;
    if (const auto folder = ChooseModFolder(this, start))
        openFolder(*folder);
}

// A record saved into the browser's folder shows there at once, with what
// it changes in the rows that depend on it.
void TForm1::SaveAs1Click()
{
    const auto caption = SaveAsPattern(this, activeKind(), activePage(), activeLastFile());
    if (!caption)
        return;
    if (browser)
        browser->recordWritten(activeLastFile());
    showRecordOf(activeKindIndex(), activeLastFile(), *caption);
}

void TForm1::Exit1Click()
{
    close();
}

// The banner stands still while the About box or the story intro is open.
template <typename Window>
void TForm1::showModalWindow()
{
    // Runs after the window is gone, even when showing it failed.
    const auto restartBanner = qScopeGuard([this] { Timer1.start(); });
    Window window(this);
    Timer1.stop();
    Dialogs().exec(window);
}

void TForm1::About1Click()
{
    showModalWindow<TForm2>();
}

void TForm1::BannerClick()
{
    showModalWindow<TIntroForm>();
}

void TForm1::Timer1Timer()
{
    StepBanner();
}

// Decoded when first shown, half a second after start, not while starting.
const QPixmap &TForm1::bannerPicture(std::size_t number)
{
    QPixmap &picture = BannerList[number];
    if (picture.isNull())
        picture = ScreenPixmap(QStringLiteral(":/pictures/banner_%1.png").arg(number));
    return picture;
}

void TForm1::StepBanner()
{
    bannerStep = bannerStep >= kLastBannerStep ? 0 : bannerStep + 1;
    const int picture = kBannerPictureAt[static_cast<std::size_t>(bannerStep)];
    if (picture >= 0)
        ui->Banner->setPixmap(bannerPicture(static_cast<std::size_t>(picture)));
}
