// A save through the editor's safe save beside what cp does for the same
// file, so that the cost of never leaving a half-written record is seen.
// Both write into a fresh folder under the working directory, on the disk
// the records would live on.

#include "army/army_file.h"
#include "common/record_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

QTemporaryDir *folder = nullptr;

QString PathIn(const QString &name)
{
    return folder->filePath(name);
}

// What cp does with a regular file: reads the source, truncates or creates
// the target and writes it, without waiting for the disk.
bool CopyAsCpDoes(const QByteArray &source, const QByteArray &target)
{
    char buffer[64 * 1024];
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool copied = in >= 0 && out >= 0;
    for (ssize_t got = 0; copied && (got = ::read(in, buffer, sizeof buffer)) > 0;)
        copied = ::write(out, buffer, static_cast<std::size_t>(got)) == got;
    if (in >= 0)
        ::close(in);
    if (out >= 0)
        copied = ::close(out) == 0 && copied;
    return copied;
}

void SafeSave(benchmark::State &state)
{
    const ArmyCodec::Bytes record = ArmyCodec::Encode(ArmyRecord{}, "KNIGHT");
    const QString target = PathIn(QStringLiteral("SAVED.ARM"));
    for (auto _ : state) {
        if (!WriteRecordBytes(target, record).written())
            state.SkipWithError("the safe save failed");
    }
}

void Cp(benchmark::State &state)
{
    const ArmyCodec::Bytes record = ArmyCodec::Encode(ArmyRecord{}, "KNIGHT");
    const QString source = PathIn(QStringLiteral("KNIGHT.ARM"));
    WriteRecordBytes(source, record);
    const QByteArray sourceName = QFile::encodeName(source);
    const QByteArray targetName = QFile::encodeName(PathIn(QStringLiteral("COPIED.ARM")));
    for (auto _ : state) {
        if (!CopyAsCpDoes(sourceName, targetName))
            state.SkipWithError("the copy failed");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir saves(QDir::current().filePath(QStringLiteral("bench-save-XXXXXX")));
    if (!saves.isValid())
        return 1;
    folder = &saves;
    benchmark::RegisterBenchmark("save/cp", Cp)->UseRealTime();
    benchmark::RegisterBenchmark("save/safe", SafeSave)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
