/*
 * Unblocks a reader stuck on a named pipe by briefly opening it for writing. PipeWatchdog's thread
 * does this once its limit passes. dismiss sets done under the mutex, wakes the thread, joins it
 * and reports released.
 */
#include "support/pipe_watchdog.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void ReleasePipeReader(const QString &path)
{
    const QByteArray local = QFile::encodeName(path);
    struct stat status {};
    if (::stat(local.constData(), &status) != 0 || !S_ISFIFO(status.st_mode))
        return;
    // O_NONBLOCK makes the open fail instead of waiting when no reader has the pipe open; a
    // successful open and close lets a blocked reader's open return, or its read see end of file.
    const int writer = ::open(local.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0)
        ::close(writer);
}

PipeWatchdog::PipeWatchdog(const QString &path, std::chrono::milliseconds limit)
    : watcher([this, path, limit] {
          std::unique_lock lock(mutex);
          if (!dismissed.wait_for(lock, limit, [this] { return done; })) {
              released = true;
              ReleasePipeReader(path);
          }
      })
{
}

PipeWatchdog::~PipeWatchdog()
{
    dismiss();
}

bool PipeWatchdog::dismiss()
{
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    dismissed.notify_one();
    if (watcher.joinable())
        watcher.join();
    return released;
}
