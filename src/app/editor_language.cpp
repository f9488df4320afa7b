#include "app/editor_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// The translations are compiled into the editor's resources.
QString EditorCatalogPath(const QString &language)
{
    return QStringLiteral(":/translations/vellgard-editor_%1.qm").arg(language);
}

// One catalog installed in the application, which owns it.
class InstalledCatalog {
public:
    void install(const QString &fileName, const QString &folder = QString())
    {
        remove();
        auto *catalog = new QTranslator(QCoreApplication::instance());
        if (catalog->load(fileName, folder) && QCoreApplication::installTranslator(catalog))
            installed = catalog;
        else
            delete catalog;
    }
    // A catalog takes itself out of the application when deleted.
    void remove() { delete installed.data(); }

private:
    QPointer<QTranslator> installed;
};

InstalledCatalog editorCatalog;
InstalledCatalog qtCatalog;

} // namespace

std::optional<QString> EditorLanguageOf(const QStringList &preferredLanguages)
{
    for (const QString &preferred : preferredLanguages) {
        const QLocale locale(preferred);
        if (locale.language() == QLocale::C || locale.language() == QLocale::English)
            return std::nullopt;
        const QString language = QLocale::languageToCode(locale.language());
        if (QFile::exists(EditorCatalogPath(language)))
            return language;
    }
    return std::nullopt;
}

void UseEditorLanguage(const std::optional<QString> &language)
{
    if (!language) {
        editorCatalog.remove();
        qtCatalog.remove();
        return;
    }
    editorCatalog.install(EditorCatalogPath(*language));
    // Qt's own texts: the file dialog, the buttons of message boxes, the
    // menus of text boxes. Without the system's package of them they stay
    // in English.
    qtCatalog.install(QStringLiteral("qtbase_") + *language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void UseDesktopLanguage(const QLocale &desktop)
{
    UseEditorLanguage(EditorLanguageOf(desktop.uiLanguages()));
}
