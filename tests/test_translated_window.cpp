#include "app/about_box.h"
#include "app/editor_language.h"
#include "app/intro_form.h"
#include "browser/mod_browser.h"
#include "support/army_samples.h"
#include "support/byte_buffers.h"
#include "support/editor_fixture.h"
#include "support/hero_windows.h"
#include "support/page_checks.h"
#include "support/spell_samples.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>

#include <optional>

namespace {

QString Described(const QWidget *widget, const QString &text)
{
    return widget->window()->objectName() + QLatin1Char('/') + widget->objectName() + QStringLiteral(" \"") + text +
           QLatin1Char('"');
}

// The size a widget's text needs and the room it has, and where the widget
// draws it, in its parent's coordinates; nothing for a widget that shows no
// text.
struct ShownText {
    QString text;
    QSize needed;
    QSize room;
    QRect drawnAt;
};

// What a label shows of its text: the words of rich text without its markup.
QString ShownWords(const QLabel &label)
{
    if (label.textFormat() == Qt::PlainText || !Qt::mightBeRichText(label.text()))
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// The lines of a wrapped label's text, without the margin below a
// paragraph of rich text, which the label may leave out.
QSize WrappedSize(const QLabel &label)
{
    const QRect room(QPoint(), QSize(label.contentsRect().width(), QWIDGETSIZE_MAX));
    return label.fontMetrics().boundingRect(room, Qt::TextWordWrap, ShownWords(label)).size();
}

// A push button draws its caption, centred, inside its frame.
ShownText CaptionOf(const QPushButton &button)
{
    const QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const QRect room = button.rect().adjusted(frame, frame, -frame, -frame);
    const QRect drawn =
        QStyle::alignedRect(button.layoutDirection(), Qt::AlignCenter, needed.boundedTo(room.size()), room);
    return {button.text(), needed, room.size(), drawn.translated(button.pos())};
}

std::optional<ShownText> ShownTextOf(const QWidget &widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        if (label->text().isEmpty())
            return std::nullopt;
        const QRect room = label->contentsRect();
        QSize needed = label->sizeHint();
        if (label->wordWrap())
            needed = WrappedSize(*label);
        const QRect drawn =
            QStyle::alignedRect(label->layoutDirection(), label->alignment(), needed.boundedTo(room.size()), room);
        return ShownText{label->text(), needed, room.size(), drawn.translated(label->pos())};
    }
    if (const auto *button = qobject_cast<const QPushButton *>(&widget)) {
        if (button->text().isEmpty())
            return std::nullopt;
        return CaptionOf(*button);
    }
    // The box's mark may stand taller than the box; its caption may not.
    if (const auto *box = qobject_cast<const QCheckBox *>(&widget)) {
        const QSize needed(box->sizeHint().width(), box->fontMetrics().height());
        const QRect drawn = QStyle::alignedRect(box->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                                needed.boundedTo(box->size()), box->rect());
        return ShownText{box->text(), needed, box->size(), drawn.translated(box->pos())};
    }
    return std::nullopt;
}

// A word longer than a wrapped label's width runs out of it.
QStringList WordsTooLong(const QLabel &label)
{
    QStringList tooLong;
    for (const QString &word : ShownWords(label).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (label.fontMetrics().horizontalAdvance(word) > label.contentsRect().width())
            tooLong.append(word);
    }
    return tooLong;
}

// The widgets beside which a text is drawn; a frame drawn around texts is
// none of them.
QList<QWidget *> NeighboursOf(const QWidget &widget)
{
    QList<QWidget *> neighbours;
    for (QObject *child : widget.parentWidget()->children()) {
        auto *sibling = qobject_cast<QWidget *>(child);
        if (sibling && sibling != &widget && sibling->isVisible() && !sibling->isWindow() &&
            sibling->metaObject() != &QFrame::staticMetaObject)
            neighbours.append(sibling);
    }
    return neighbours;
}

void CheckTextWidget(const QWidget &widget, QStringList &faults)
{
    const auto shown = ShownTextOf(widget);
    if (!shown)
        return;
    const QSize room = shown->room;
    if (shown->needed.width() > room.width() || shown->needed.height() > room.height())
        faults.append(Described(&widget, shown->text) + QStringLiteral(" needs %1 x %2 pixels, has %3 x %4")
                                                            .arg(shown->needed.width())
                                                            .arg(shown->needed.height())
                                                            .arg(room.width())
                                                            .arg(room.height()));
    if (const auto *label = qobject_cast<const QLabel *>(&widget); label && label->wordWrap()) {
        for (const QString &word : WordsTooLong(*label))
            faults.append(Described(&widget, shown->text) + QStringLiteral(": the word \"%1\" is too long").arg(word));
    }
    // A text closer than that to the box beside it reads as part of the box.
    constexpr QMargins kSpaceBeside(2, 0, 2, 0);
    for (const QWidget *neighbour : NeighboursOf(widget)) {
        const auto neighbourText = ShownTextOf(*neighbour);
        const QRect occupied = neighbourText ? neighbourText->drawnAt : neighbour->geometry();
        if (shown->drawnAt.marginsAdded(kSpaceBeside).intersects(occupied))
            faults.append(Described(&widget, shown->text) + QStringLiteral(" runs into ") + neighbour->objectName());
    }
}

void CheckTabs(const QTabBar &tabs, QStringList &faults)
{
    const int margins = tabs.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &tabs);
    for (int tab = 0; tab < tabs.count(); ++tab) {
        const QRect drawn = tabs.tabRect(tab);
        const int needed = tabs.fontMetrics().size(Qt::TextShowMnemonic, tabs.tabText(tab)).width() + margins;
        if (drawn.width() < needed || drawn.right() >= tabs.width())
            faults.append(Described(&tabs, tabs.tabText(tab)) + QStringLiteral(" does not fit the tab bar"));
    }
}

void CheckHeadings(const QHeaderView &headings, QStringList &faults)
{
    const int margins = 2 * headings.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &headings);
    for (int section = 0; section < headings.count(); ++section) {
        const QString text = headings.model()->headerData(section, headings.orientation()).toString();
        const int needed = headings.fontMetrics().horizontalAdvance(text) + margins;
        const int room = headings.orientation() == Qt::Horizontal ? headings.sectionSize(section) : headings.width();
        if (needed > room)
            faults.append(Described(&headings, text) +
                          QStringLiteral(" needs %1 pixels, its heading has %2").arg(needed).arg(room));
    }
}

// Every text the window shows now, cut or running into a neighbour.
QStringList FaultsOfShownTexts(QWidget &window)
{
    window.show();
    QCoreApplication::processEvents();
    QStringList faults;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
            CheckTabs(*tabs, faults);
        else if (const auto *headings = qobject_cast<const QHeaderView *>(widget))
            CheckHeadings(*headings, faults);
        else if (const auto *menus = qobject_cast<const QMenuBar *>(widget)) {
            if (menus->sizeHint().width() > menus->width())
                faults.append(Described(menus, QString()) + QStringLiteral(" is too narrow for its menus"));
        } else
            CheckTextWidget(*widget, faults);
    }
    return faults;
}

QList<QComboBox *> SpellPowerLists(const EditorFixture &editor)
{
    QList<QComboBox *> lists;
    for (const char *name : {"SpellPower1", "SpellPower2", "SpellPower3", "SpellPower4"})
        lists.append(editor.find<QComboBox>(name));
    return lists;
}

// Drives the editor into each message it shows and returns them with their
// informative texts.
struct Message {
    QString text;
    QString informativeText;
    bool errorReport;
};

QList<Message> MessagesOfTheEditor()
{
    EditorFixture editor;
    const QList<std::pair<std::size_t, QString>> saves = {
        {0, QStringLiteral("TOOLONGNM.ARM")},      // past the name limit
        {1, QStringLiteral("TOOLONGN.HER")},       // past the hero's
        {0, QStringLiteral("ВОИН.ARM")},           // outside the code page
        {0, QStringLiteral("missing/KNIGHT.ARM")}, // no folder
        {4, QStringLiteral("MILL.TXT")},           // a site's own name file
    };
    for (const auto &[kind, name] : saves) {
        editor.showPage(kind);
        editor.dialogs.fileAnswers = {editor.pathOf(name)};
        editor.trigger("SaveAs1");
    }
    editor.showPage(0);
    editor.dialogs.fileAnswers = {editor.pathOf(QStringLiteral("MISSING.ARM"))};
    editor.trigger("Open1");
    WriteBytes(editor.pathOf(QStringLiteral("SHORT.ARM")), QByteArray(10, '\0'));
    editor.dialogs.fileAnswers = {editor.pathOf(QStringLiteral("SHORT.ARM"))};
    editor.trigger("Open1");
    editor.window->openRecordFiles({editor.pathOf(QStringLiteral("notes.txt"))});
    Pick(editor.find<QComboBox>("MoveComboBox1"), 1);
    Pick(editor.find<QComboBox>("MoveComboBox2"), 1);
    editor.useSettingsPath(editor.pathOf(QStringLiteral("missing/vellgard-editor.INI")));
    editor.window->close();

    QList<Message> messages;
    for (qsizetype i = 0; i < editor.dialogs.messages.size(); ++i)
        messages.append({editor.dialogs.messages[i], editor.dialogs.informativeTexts[i], false});
    for (const QString &report : editor.dialogs.errorReports)
        messages.append({report, QString(), true});
    return messages;
}

// The mod browser at its first size, with every part showing text: a spell
// in front with its findings and a link both ways, and a filter.
QStringList FaultsOfTheBrowser(const EditorFixture &editor)
{
    QDir mod(editor.pathOf(QStringLiteral("mod")));
    mod.mkpath(QStringLiteral("."));
    WriteBytes(mod.filePath(QStringLiteral("ORCS.ARM")), NewKnightBytes());
    WriteBytes(mod.filePath(QStringLiteral("CALL.SPL")), AsBytes(SpellCodec::Encode(SampleSpell())));
    ModBrowser browser;
    browser.openFolder(mod.path());
    browser.show();
    auto *records = browser.findChild<QTableView *>(QStringLiteral("RecordList"));
    if (!QTest::qWaitFor([records] { return records->model()->rowCount() == 2; }))
        return {QStringLiteral("the browser did not read its folder")};
    browser.findChild<QLineEdit *>(QStringLiteral("FilterText"))->setText(QStringLiteral("CALL"));
    records->setCurrentIndex(records->model()->index(0, 0));
    QStringList faults = FaultsOfShownTexts(browser);
    for (const char *list : {"FindingList", "UsesList"}) {
        if (browser.findChild<QListWidget *>(QString::fromLatin1(list))->count() == 0)
            faults.append(QStringLiteral("the browser shows nothing in ") + QString::fromLatin1(list));
    }
    return faults;
}

} // namespace

// Every text the window, the level table, About, the story intro, the mod
// browser and the message boxes show, in English and in each language the editor ships,
// fits where it stands: the windows keep their sizes whatever the language.
class TranslatedWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();
};

void TranslatedWindowTest::cleanup()
{
    UseEditorLanguage(std::nullopt);
}

void TranslatedWindowTest::everyTextFits_data()
{
    QTest::addColumn<QString>("language"); // empty for English
    QTest::newRow("en") << QString();
    for (const QString &catalog : QDir(QStringLiteral(":/translations")).entryList()) {
        const QString language = QFileInfo(catalog).completeBaseName().section(u'_', -1);
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TranslatedWindowTest::everyTextFits()
{
    QFETCH(QString, language);
    UseEditorLanguage(language.isEmpty() ? std::nullopt : std::optional(language));
    QStringList faults;
    EditorFixture editor;
    for (std::size_t kind = 0; kind < kRecordKindCount; ++kind) {
        editor.showPage(kind);
        faults += FaultsOfShownTexts(*editor.window);
    }
    // A spell's summon rows show for a "Summon Army" power only.
    editor.showPage(kKindIndexOf<SpellRecord>);
    for (QComboBox *power : SpellPowerLists(editor))
        Pick(power, power->findText(QStringLiteral("Summon Army")));
    QVERIFY(editor.find("SLabel4")->isVisible());
    faults += FaultsOfShownTexts(*editor.window);
    faults += FaultsOfShownTexts(*LevelTable(editor));
    faults += FaultsOfTheBrowser(editor);
    TForm2 about(editor.window.get());
    faults += FaultsOfShownTexts(about);
    TIntroForm intro(editor.window.get());
    faults += FaultsOfShownTexts(intro);
    const QList<Message> messages = MessagesOfTheEditor();
    QCOMPARE(messages.size(), 10);
    for (const Message &message : messages) {
        const auto box = message.errorReport
                             ? MakeErrorReport(editor.window.get(), message.text)
                             : MakeMessageBox(editor.window.get(), message.text, message.informativeText);
        faults += FaultsOfShownTexts(*box);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TranslatedWindowTest)
#include "test_translated_window.moc"
