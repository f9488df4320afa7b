/*
 * Reads at most a given number of bytes from a file's start in one read, keeping the whole file's
 * size and any error text. IsSpecialFile marks entries never to open.
 */
#include "tools/file_head.h"

#include <QFile>

bool IsSpecialFile(const QFileInfo &entry)
{
    return entry.exists() && !entry.isFile() && !entry.isDir();
}

bool FileHead::Read(const QString &path, std::size_t limit)
{
    // Reset first, so that a failed read leaves bytes() empty.
    length = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    buffer.resize(limit);
    size = file.size();
    const qint64 got = file.read(reinterpret_cast<char *>(buffer.data()), static_cast<qint64>(limit));
    if (got < 0) {
        reason = file.errorString();
        return false;
    }
    length = static_cast<std::size_t>(got);
    return true;
}
