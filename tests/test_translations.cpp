/*
 * Checks the editor's Qt translation catalogs and how the editor picks and applies a language. The
 * catalog paths, the source folders and lupdate's options come from macros set by the build, each
 * split on "|", and AddCatalogRows turns each catalog into one data row. everyTextIsTranslated
 * runs lupdate on a scratch copy of a catalog, reads the result with MessagesOf and reports texts
 * that are unfinished, gone from the sources, empty, or missing something WhatATranslationLost
 * finds. The other tests choose a language with UseEditorLanguage, build an EditorFixture and
 * compare what the window shows; cleanup puts English back after each one.
 */
#include "app/editor_language.h"
#include "support/editor_fixture.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <array>
#include <optional>

namespace {

// The catalogs, the folders lupdate reads and its options, as the build
// names them, each list joined by "|".
const QStringList kCatalogs = QStringLiteral(TS_FILES).split(u'|');
// QString::split keeps empty parts by default, so an empty macro gives a list holding one empty
// string rather than an empty list.
const QStringList kTranslatedSources = QStringLiteral(TRANSLATED_SOURCES).split(u'|');
const QStringList kLupdateOptions = QStringLiteral(LUPDATE_OPTIONS).split(u'|');

// "de" for vellgard-editor_de.ts.
QString LanguageOfCatalog(const QString &path)
{
    // completeBaseName drops only the last suffix, and section(-1) takes what follows the last
    // underscore; a base name with no underscore, such as catalog.ts, comes back whole as
    // "catalog".
    return QFileInfo(path).completeBaseName().section(u'_', -1);
}

// One message element of a .ts catalog, tagged with the name of the context element that encloses
// it.
struct CatalogMessage {
    QString context;
    QString source;
    QString translationType;  // "unfinished", "vanished", "obsolete" or empty
    QStringList translations; // one, or one per plural form
};

// Reads the catalog as a stream of start elements: a name element sets the context for every
// message after it, each message element appends an entry, and source, translation and numerusform
// fill in the last entry. A file that cannot be opened or parsed stops the whole test run through
// qFatal, not just one row.
QList<CatalogMessage> MessagesOf(const QString &catalogPath)
{
    QFile file(catalogPath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(catalogPath));
    QXmlStreamReader catalog(&file);
    QList<CatalogMessage> messages;
    QString context;
    while (!catalog.atEnd()) {
        if (catalog.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto element = catalog.name();
        if (element == u"name") {
            context = catalog.readElementText();
        } else if (element == u"message") {
            // The source and translation elements read next all write to this entry through
            // messages.last().
            messages.append({context, {}, {}, {}});
        } else if (element == u"source") {
            messages.last().source = catalog.readElementText();
        } else if (element == u"translation") {
            // A plural translation carries numerus="yes" and keeps its texts in numerusform
            // children, so only a plain translation's own text is read here; the type attribute is
            // kept either way.
            messages.last().translationType = catalog.attributes().value(QLatin1String("type")).toString();
            if (catalog.attributes().value(QLatin1String("numerus")) != u"yes")
                messages.last().translations.append(catalog.readElementText());
        } else if (element == u"numerusform") {
            messages.last().translations.append(catalog.readElementText());
        }
    }
    if (catalog.hasError())
        qFatal("%s: %s", qPrintable(catalogPath), qPrintable(catalog.errorString()));
    return messages;
}

// What a translation must keep of its source: each place marker, one
// access key where the source has one, the colon that ends a label, and a
// file filter's pattern.
QStringList WhatATranslationLost(const QString &source, const QString &translation)
{
    QStringList lost;
    // Matches a percent sign and a single digit, so "%12" is taken as "%1"; each marker only has
    // to appear somewhere in the translation, in any order.
    static const QRegularExpression placeMarker(QStringLiteral("%\\d"));
    for (const auto &marker : placeMarker.globalMatch(source)) {
        if (!translation.contains(marker.captured()))
            lost.append(QStringLiteral("the place marker ") + marker.captured());
    }
    // Every "&&" is a literal ampersand and adds two to the first count, so it is taken back out:
    // "&Open && Save" gives 3 − 2×1 = 1 access key.
    const auto accessKeys = [](const QString &text) { return text.count(u'&') - 2 * text.count(QStringLiteral("&&")); };
    if (accessKeys(source) != accessKeys(translation))
        lost.append(QStringLiteral("its one access key"));
    if (source.endsWith(u':') && !translation.endsWith(u':'))
        lost.append(QStringLiteral("the colon at its end"));
    // The pattern is everything from " (*." to the end of the source, so for "Armies (*.ARM)" the
    // translation must end in " (*.ARM)", space included.
    if (const qsizetype pattern = source.indexOf(QStringLiteral(" (*.")); pattern >= 0) {
        if (!translation.endsWith(source.mid(pattern)))
            lost.append(QStringLiteral("the file pattern"));
    }
    return lost;
}

void AddCatalogRows()
{
    QTest::addColumn<QString>("catalog");
    for (const QString &catalog : kCatalogs)
        QTest::newRow(qPrintable(LanguageOfCatalog(catalog))) << catalog;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void languageOfTheDesktop_data();
    void languageOfTheDesktop();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void nameOutsideTheCodePageIsRefusedInTheLanguage();
    void fileMenuKeepsOneAccessKeyForEachItem_data();
    void fileMenuKeepsOneAccessKeyForEachItem();
};

// Runs after each test function and row, so a language chosen by one row never carries into the
// next.
void TranslationsTest::cleanup()
{
    UseEditorLanguage(std::nullopt);
}

void TranslationsTest::languageOfTheDesktop_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language"); // empty for English
    // As QLocale::system().uiLanguages() gives them for LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG.
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("nothing set") << QStringList{} << "";
    QTest::newRow("American English") << QStringList{"en-US", "en-Latn-US", "en"} << "";
    QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de-Latn-AT", "de"} << "de";
    QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr-Latn-CA", "fr"} << "fr";
    QTest::newRow("Mexican Spanish") << QStringList{"es-MX", "es-Latn-MX", "es"} << "es";
    QTest::newRow("Polish") << QStringList{"pl-PL", "pl-Latn-PL", "pl"} << "pl";
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << "ru";
    // With only LANGUAGE set, the bare code comes first; the choice must still land on the shipped
    // language.
    QTest::newRow("LANGUAGE alone") << QStringList{"ru", "ru-Cyrl-RU", "ru-RU"} << "ru";
    // Order decides: English listed first wins although German is shipped, and English is the
    // empty expected value.
    QTest::newRow("English before German") << QStringList{"en-GB", "en-Latn-GB", "de", "de-Latn-DE", "de-DE"} << "";
    QTest::newRow("an unshipped language, then Spanish")
        << QStringList{"pt-BR", "pt-Latn-BR", "pt", "es", "es-Latn-ES", "es-ES"} << "es";
    QTest::newRow("only unshipped languages") << QStringList{"sr-RS", "sr-Cyrl-RS", "sr"} << "";
}

void TranslationsTest::languageOfTheDesktop()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    // value_or maps an absent language to the empty string used by the English rows.
    QCOMPARE(EditorLanguageOf(preferred).value_or(QString()), language);
}

// lupdate brings a copy of each catalog up to date with the sources: a
// text new in the sources comes in unfinished, one they dropped stays as
// vanished, so each shows as a message not finished.
void TranslationsTest::everyTextIsTranslated_data()
{
    AddCatalogRows();
}

void TranslationsTest::everyTextIsTranslated()
{
    QFETCH(QString, catalog);
    QTemporaryDir scratch;
    // lupdate rewrites the catalog it is given, so it works on a copy in a temporary folder and
    // the catalog in the tree stays as it is.
    const QString updated = scratch.filePath(QFileInfo(catalog).fileName());
    QVERIFY(QFile::copy(catalog, updated));
    QProcess lupdate;
    // The options come first, then the folders to scan, then -ts naming the copy to update.
    lupdate.start(QStringLiteral(LUPDATE), kLupdateOptions + kTranslatedSources + QStringList{"-ts", updated});
    // Waits up to a minute; a timeout fails the row.
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    QStringList faults;
    const QList<CatalogMessage> messages = MessagesOf(updated);
    for (const CatalogMessage &message : messages) {
        const QString where = message.context + QStringLiteral(": \"") + message.source + QStringLiteral("\": ");
        // Either mark means the text is no longer found in the sources.
        if (message.translationType == u"vanished" || message.translationType == u"obsolete")
            faults.append(where + QStringLiteral("no longer in the sources"));
        else if (message.translationType == u"unfinished")
            faults.append(where + QStringLiteral("not translated or not finished"));
        // A plural message is checked form by form; each form must keep what its source has.
        for (const QString &translation : message.translations) {
            if (translation.isEmpty())
                faults.append(where + QStringLiteral("an empty translation"));
            for (const QString &lost : WhatATranslationLost(message.source, translation))
                faults.append(where + QStringLiteral("\"") + translation + QStringLiteral("\" lost ") + lost);
        }
    }
    // A run that found no messages would otherwise pass with no faults.
    QVERIFY2(!messages.isEmpty(), "lupdate found no text");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TranslationsTest::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("armyName");
    QTest::addColumn<QString>("cancelButton"); // Qt's own catalog
    // The cancel column comes from Qt's own catalog, not the editor's, so each row checks that
    // both catalogs are loaded.
    const std::array<std::array<const char *, 4>, 5> languages = {{
        {"de", "&Datei", "Armeename:", "Abbrechen"},
        {"es", "&Archivo", "Nombre:", "Cancelar"},
        {"fr", "&Fichier", "Nom\u00A0:", "Annuler"},
        {"pl", "&Plik", "Nazwa:", "Anuluj"},
        {"ru", "&Файл", "Название:", "Отмена"},
    }};
    for (const auto &[language, fileMenu, armyName, cancelButton] : languages)
        QTest::newRow(language) << language << fileMenu << armyName << cancelButton;
}

// The catalogs come with the editor's resources, Qt's own with the system.
void TranslationsTest::windowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, fileMenu);
    QFETCH(QString, armyName);
    QFETCH(QString, cancelButton);
    UseEditorLanguage(language);
    EditorFixture editor;
    QCOMPARE(editor.find<QMenu>("File1")->title(), fileMenu);
    QCOMPARE(editor.find("ArmySheet")->findChild<QLabel *>(QStringLiteral("NameLabel"))->text(), armyName);
    // QPlatformTheme is the context Qt's own catalog uses for its standard button texts.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancelButton);
    // Going back to English must unload Qt's catalog too, which the last comparison checks.
    UseEditorLanguage(std::nullopt);
    EditorFixture english;
    QCOMPARE(english.find<QMenu>("File1")->title(), QStringLiteral("&File"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// Record names stay in the code page whatever the window's language.
void TranslationsTest::nameOutsideTheCodePageIsRefusedInTheLanguage()
{
    UseEditorLanguage(QStringLiteral("ru"));
    EditorFixture editor;
    const QString cyrillic = editor.pathOf(QStringLiteral("ВОИН.ARM"));
    editor.dialogs.fileAnswers = {cyrillic};
    editor.trigger("SaveAs1");
    // The refusal message is shown in Russian, yet the Cyrillic name is still refused.
    QCOMPARE(editor.dialogs.messages,
             QStringList{"Имя файла может содержать только символы западноевропейской кодовой страницы "
                         "(Windows-1252)!"});
    // Nothing is written under the refused name.
    QVERIFY(!QFileInfo::exists(cyrillic));
    QCOMPARE(editor.window->windowTitle(), QStringLiteral("Редактор армий и героев Vellgard v.1.0"));
}

void TranslationsTest::fileMenuKeepsOneAccessKeyForEachItem_data()
{
    QTest::addColumn<QString>("language"); // empty for English
    QTest::newRow("en") << QString();
    for (const QString &catalog : kCatalogs)
        QTest::newRow(qPrintable(LanguageOfCatalog(catalog))) << LanguageOfCatalog(catalog);
}

// A key pressed with the File menu open goes to one item only: Open
// Folder..., added to the menu, takes a key none of the others has.
void TranslationsTest::fileMenuKeepsOneAccessKeyForEachItem()
{
    QFETCH(QString, language);
    UseEditorLanguage(language.isEmpty() ? std::nullopt : std::optional(language));
    EditorFixture editor;
    QStringList keys;
    for (const QAction *item : editor.find<QMenu>("File1")->actions()) {
        if (item->isSeparator())
            continue;
        // The first ampersand marks the key; an item without one fails the row.
        const qsizetype marker = item->text().indexOf(u'&');
        QVERIFY2(marker >= 0, qPrintable(item->text()));
        // The key is the character after the marker, case-folded so that "O" and "o" count as one
        // key.
        const QString key = item->text().mid(marker + 1, 1).toCaseFolded();
        QVERIFY2(!keys.contains(key), qPrintable(item->text() + QStringLiteral(" takes the key of another item")));
        keys.append(key);
    }
    // Five items besides separators, each with a key of its own.
    QCOMPARE(keys.size(), 5);
}

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
