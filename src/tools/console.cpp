#include "tools/console.h"

#include "tools/native_path.h"

#include <cstdio>

namespace {

void Write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

} // namespace

void PrintLine(const QString &line)
{
    Write(stdout, line + QLatin1Char('\n'));
}

void PrintError(const QString &line)
{
    PrintErrorLine(QStringLiteral("vellgard-records: ") + line);
}

void PrintPathError(const QString &path, const QString &message)
{
    PrintError(PrintablePath(path) + QStringLiteral(": ") + message);
}

void PrintErrorLine(const QString &line)
{
    std::fflush(stdout);
    Write(stderr, line + QLatin1Char('\n'));
}
