/*
 * Converts file names between the system's bytes and QString without losing a byte. Valid UTF-8
 * decodes as usual, and each byte outside a valid sequence becomes a lone surrogate, which
 * NativePath turns back into the same byte. StrayByteAt is the one test that both directions rely
 * on, and HasStrayBytes lets NativePath take the plain UTF-8 route when there are none. RealPath
 * and LiesInside then compare resolved byte paths.
 */
#include "common/native_path.h"

#include <QUtf8StringView>

#include <cstdlib>

namespace {

constexpr char16_t kFirstStrayByte = 0xDC80;
constexpr char16_t kLastStrayByte = 0xDCFF;

// The length of the UTF-8 sequence at the start of the bytes; 0 when they
// do not start with one.
qsizetype SequenceLength(QByteArrayView bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    // The lead byte gives the UTF-8 sequence length. Leads 0x80..0xC1 and 0xF5 upward start no
    // valid sequence, so they give 0 and that byte is kept as a stray.
    const qsizetype length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
    if (length == 0 || length > bytes.size())
        return 0;
    // The length alone is not enough: the continuation bytes and overlong or surrogate forms are
    // checked here.
    return QUtf8StringView(bytes.first(length)).isValidUtf8() ? length : 0;
}

} // namespace

int StrayByteAt(QStringView text, qsizetype at)
{
    const char16_t character = text.at(at).unicode();
    // A low surrogate right after a high one is the second half of a real character, not a stray
    // byte.
    if (character < kFirstStrayByte || character > kLastStrayByte || (at > 0 && text.at(at - 1).isHighSurrogate()))
        return -1;
    return character - kFirstStrayByte + 0x80;
}

bool HasStrayBytes(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (StrayByteAt(text, at) >= 0)
            return true;
    }
    return false;
}

QString PathFromNative(QByteArrayView bytes)
{
    if (QUtf8StringView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    QString path;
    while (!bytes.isEmpty()) {
        const qsizetype length = SequenceLength(bytes);
        if (length > 0) {
            path += QString::fromUtf8(bytes.first(length));
            bytes = bytes.sliced(length);
        } else {
            // Example: a lone 0xE9 becomes U+DCE9 (0xDC80 - 0x80 + 0xE9), which StrayByteAt maps
            // back to 0xE9.
            path += QChar(char16_t(kFirstStrayByte - 0x80 + static_cast<unsigned char>(bytes.front())));
            bytes = bytes.sliced(1);
        }
    }
    return path;
}

QByteArray NativePath(const QString &path)
{
    if (!HasStrayBytes(path))
        return path.toUtf8();
    QByteArray bytes;
    qsizetype start = 0;
    // Running to at == path.size() flushes the text after the last stray byte. For example, "a"
    // U+DCE9 "b" gives "a", 0xE9, then "b".
    for (qsizetype at = 0; at <= path.size(); ++at) {
        const int stray = at < path.size() ? StrayByteAt(path, at) : -1;
        if (at < path.size() && stray < 0)
            continue;
        bytes += QStringView(path).sliced(start, at - start).toUtf8();
        if (stray >= 0)
            bytes += static_cast<char>(stray);
        start = at + 1;
    }
    return bytes;
}

QByteArray RealPath(const QByteArray &path)
{
    char *resolved = ::realpath(path.constData(), nullptr);
    const QByteArray real(resolved ? resolved : "");
    std::free(resolved);
    return real;
}

bool LiesInside(const QByteArray &realPath, const QByteArray &realFolder)
{
    // The appended slash keeps "/a/bc" from counting as inside "/a/b". The folder itself is not
    // inside, and an empty, unresolved folder contains nothing.
    return !realFolder.isEmpty() && realPath.startsWith(realFolder.endsWith('/') ? realFolder : realFolder + '/');
}
