/*
 * Keeps one inotify instance: watch adds a watch for each folder and keeps the folder and its
 * watch in two maps, one each way, and readReports, run whenever the socket notifier finds the
 * descriptor readable, turns each report into changed for its folder, or overflowed when the
 * system dropped reports. Where the instance could not be made, every watch call returns false.
 */
#include "browser/folder_watch.h"

#include "common/native_path.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Entries made, removed, renamed or written, their modes and owners, and
// the folder itself going away.
constexpr std::uint32_t kReported = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE |
                                    IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;

} // namespace

FolderWatch::FolderWatch(QObject *parent) : QObject(parent)
{
    descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor < 0)
        return; // the user's limit of watching instances: nothing is watched
    reports = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(reports, &QSocketNotifier::activated, this, &FolderWatch::readReports);
}

FolderWatch::~FolderWatch()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

bool FolderWatch::watch(const QString &folder)
{
    if (descriptor < 0)
        return false;
    const int watched = inotify_add_watch(descriptor, NativePath(folder).constData(), kReported);
    if (watched < 0)
        return false;
    folderOfWatch.insert(watched, folder);
    watchOfFolder.insert(folder, watched);
    return true;
}

void FolderWatch::unwatch(const QString &folder)
{
    const auto watched = watchOfFolder.constFind(folder);
    if (watched == watchOfFolder.constEnd())
        return;
    // The system then queues IN_IGNORED for this watch; with its map entry gone by the time it is
    // read, readReports skips it.
    inotify_rm_watch(descriptor, *watched);
    folderOfWatch.remove(*watched);
    watchOfFolder.erase(watched);
}

void FolderWatch::unwatchAll()
{
    for (auto watched = watchOfFolder.begin(); watched != watchOfFolder.end(); ++watched)
        inotify_rm_watch(descriptor, *watched);
    folderOfWatch.clear();
    watchOfFolder.clear();
}

void FolderWatch::readReports()
{
    if (descriptor < 0)
        return;
    // alignas lets the bytes be read as inotify_event; the buffer holds many reports at once.
    alignas(inotify_event) std::array<char, 16384> buffer;
    for (;;) {
        // The descriptor does not block, so the loop drains every queued report and ends when read
        // finds none.
        const ssize_t length = ::read(descriptor, buffer.data(), buffer.size());
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            return;
        for (ssize_t at = 0; at < length;) {
            const auto *report = reinterpret_cast<const inotify_event *>(buffer.data() + at);
            // Each report is its header followed by len bytes of name.
            at += static_cast<ssize_t>(sizeof(inotify_event) + report->len);
            // An overflow belongs to no watch, so it has no folder to look up.
            if (report->mask & IN_Q_OVERFLOW) {
                emit overflowed();
                continue;
            }
            const QString folder = folderOfWatch.value(report->wd);
            if (folder.isEmpty())
                continue;
            // The system has ended the watch: the folder is gone.
            if (report->mask & IN_IGNORED) {
                folderOfWatch.remove(report->wd);
                // The folder's entry goes only if it still points at this watch; a newer watch
                // made for the same path stays.
                if (watchOfFolder.value(folder) == report->wd)
                    watchOfFolder.remove(folder);
            }
            // changed is sent for IN_IGNORED too, so the folder's going away is seen as a change
            // to it.
            emit changed(folder);
        }
    }
}
