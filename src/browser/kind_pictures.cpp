#include "browser/kind_pictures.h"

#include "formats/record_formats.h"

#include <QCoreApplication>

#include <array>
#include <string_view>
#include <utility>

namespace {

// Each kind's caption, by the name the table of kinds gives it.
constexpr std::array<std::pair<std::string_view, const char *>, 5> kCaptions = {{
    {"army", QT_TRANSLATE_NOOP("ModBrowser", "Army")},
    {"hero", QT_TRANSLATE_NOOP("ModBrowser", "Hero")},
    {"spell", QT_TRANSLATE_NOOP("ModBrowser", "Spell")},
    {"item", QT_TRANSLATE_NOOP("ModBrowser", "Item")},
    {"site", QT_TRANSLATE_NOOP("ModBrowser", "Site")},
}};

std::string_view NameOfKind(std::size_t kind)
{
    std::string_view name;
    std::size_t index = 0;
    ForEachRecordFormat([&](const auto &format) {
        if (index++ == kind)
            name = format.name;
    });
    return name;
}

} // namespace

QString KindCaption(std::size_t kind)
{
    const std::string_view name = NameOfKind(kind);
    for (const auto &[captioned, caption] : kCaptions) {
        if (captioned == name)
            return QCoreApplication::translate("ModBrowser", caption);
    }
    qFatal("the browser has no caption for the kind %.*s", static_cast<int>(name.size()), name.data());
}

QIcon KindIcon(std::size_t kind)
{
    const std::string_view name = NameOfKind(kind);
    return QIcon(QStringLiteral(":/pictures/kind_%1.png").arg(QLatin1StringView(name.data(), name.size())));
}
