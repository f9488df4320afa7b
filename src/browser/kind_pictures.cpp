#include "browser/kind_pictures.h"

#include "mod/record_kind.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {

// Each kind's caption, by the name the table of kinds gives it.
constexpr std::array<std::pair<const char *, const char *>, 5> kCaptions = {{
    {"army", QT_TRANSLATE_NOOP("ModBrowser", "Army")},
    {"hero", QT_TRANSLATE_NOOP("ModBrowser", "Hero")},
    {"spell", QT_TRANSLATE_NOOP("ModBrowser", "Spell")},
    {"item", QT_TRANSLATE_NOOP("ModBrowser", "Item")},
    {"site", QT_TRANSLATE_NOOP("ModBrowser", "Site")},
}};

} // namespace

QString KindCaption(std::size_t kind)
{
    const QString &name = RecordKinds().at(kind)->name();
    for (const auto &[captioned, caption] : kCaptions) {
        if (name == QLatin1StringView(captioned))
            return QCoreApplication::translate("ModBrowser", caption);
    }
    qFatal("the browser has no caption for the kind %s", qPrintable(name));
}

QIcon KindIcon(std::size_t kind)
{
    return QIcon(QStringLiteral(":/pictures/kind_%1.png").arg(RecordKinds().at(kind)->name()));
}
