/*
 * Lists the record kinds' names and extensions for the user, and finds a file's kind from its
 * extension or path, by walking the kinds table in its order.
 */
#include "formats/record_formats.h"

#include <QStringList>

namespace {

// Joins with ", " and puts lastSeparator before the last item: {"a", "b", "c"} with " or " gives
// "a, b or c". There must be at least one item.
QString ListText(const QStringList &items, QStringView lastSeparator)
{
    QString text = items.first();
    for (qsizetype i = 1; i < items.size(); ++i) {
        text += i + 1 == items.size() ? lastSeparator : u", ";
        text += items[i];
    }
    return text;
}

} // namespace

QString RecordKindNames(QStringView lastSeparator)
{
    QStringList names;
    ForEachRecordFormat([&names](const auto &format) { names << QString::fromLatin1(format.name); });
    return ListText(names, lastSeparator);
}

QString RecordExtensions(QStringView lastSeparator)
{
    QStringList extensions;
    ForEachRecordFormat([&extensions](const auto &format) { extensions << u'.' + format.fileType->extension; });
    return ListText(extensions, lastSeparator);
}

std::optional<std::size_t> KindIndexOfExtension(QStringView extension)
{
    const std::size_t index = KindIndexWhere([extension](const auto &format) {
        return extension.compare(format.fileType->extension, Qt::CaseInsensitive) == 0;
    });
    // KindIndexWhere gives kRecordKindCount when no kind matched.
    if (index == kRecordKindCount)
        return std::nullopt;
    return index;
}

std::optional<std::size_t> KindIndexOfPath(QStringView path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the last slash lies in a folder's name, so "dir.x/file" has no kind.
    if (dot < 0 || dot < path.lastIndexOf(u'/'))
        return std::nullopt;
    return KindIndexOfExtension(path.mid(dot + 1));
}
