#include "browser/kind_pictures.h"

#include "mod/record_kind.h"

#include <QCoreApplication>

#include <vector>

QString KindCaption(std::size_t kind)
{
    return QCoreApplication::translate("RecordKind", RecordKinds().at(kind)->caption());
}

QIcon KindIcon(std::size_t kind)
{
    // Read once: every row and link of a kind shows the same picture.
    static const std::vector<QIcon> icons = [] {
        std::vector<QIcon> read;
        for (const RecordKind *each : RecordKinds())
            read.emplace_back(QStringLiteral(":/pictures/kind_%1.png").arg(each->name()));
        return read;
    }();
    return icons.at(kind);
}
