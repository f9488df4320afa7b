/*
 * Converts a codec's byte span into a QByteArray and back into a records ByteBuffer, so that tests
 * can compare encoded records with file contents.
 */
#pragma once

#include "records/field_io.h"

#include <QByteArray>

#include <span>

inline QByteArray AsBytes(std::span<const std::uint8_t> bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

inline vellgard::ByteBuffer AsBuffer(const QByteArray &bytes)
{
    return vellgard::ByteBuffer(bytes.begin(), bytes.end());
}
