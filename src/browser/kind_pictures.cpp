#include "browser/kind_pictures.h"

#include "mod/record_kind.h"

#include <QCoreApplication>

QString KindCaption(std::size_t kind)
{
    return QCoreApplication::translate("RecordKind", RecordKinds().at(kind)->caption());
}

QIcon KindIcon(std::size_t kind)
{
    return QIcon(QStringLiteral(":/pictures/kind_%1.png").arg(RecordKinds().at(kind)->name()));
}
