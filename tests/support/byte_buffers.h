#pragma once

#include "records/field_io.h"

#include <QByteArray>

inline QByteArray AsBytes(const vellgard::ByteBuffer &buffer)
{
    return QByteArray(reinterpret_cast<const char *>(buffer.data()), static_cast<qsizetype>(buffer.size()));
}

inline vellgard::ByteBuffer AsBuffer(const QByteArray &bytes)
{
    return vellgard::ByteBuffer(bytes.begin(), bytes.end());
}
