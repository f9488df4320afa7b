// Preloaded (LD_PRELOAD) into a test, makes every inotify_add_watch of the
// process fail with ENOSPC, as when the user's limit of watches is reached:
// a system that will watch no more folders, which no test may bring about
// by using up the machine's own limit.

#include <cerrno>
#include <cstdint>

extern "C" int inotify_add_watch(int, const char *, std::uint32_t)
{
    errno = ENOSPC;
    return -1;
}
