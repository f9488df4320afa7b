#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Lets a reader stuck opening or reading the named pipe at the path go on,
// as a writer that comes and goes does. Anything else at the path is left
// alone.
void ReleasePipeReader(const QString &path);

// Watches from a thread of its own: once the limit passes before it is
// dismissed, it releases whatever reader is stuck on the named pipe at the
// path, so that a hang fails one test instead of stalling the whole run.
class PipeWatchdog {
public:
    PipeWatchdog(const QString &path, std::chrono::milliseconds limit);
    ~PipeWatchdog();
    PipeWatchdog(const PipeWatchdog &) = delete;
    PipeWatchdog &operator=(const PipeWatchdog &) = delete;

    // Stops watching; whether the limit had passed and the reader was released.
    bool dismiss();

private:
    std::mutex mutex;
    std::condition_variable dismissed;
    bool done = false;
    bool released = false;
    std::thread watcher;
};
