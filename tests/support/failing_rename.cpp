// Preloaded (LD_PRELOAD) into a run of vellgard-records, makes the Nth
// renameat of the process fail with EIO, N from VELLGARD_TEST_FAILING_RENAME:
// a save stopped while its files are put in place, which no file system
// does on request.

#include <cerrno>
#include <cstdlib>

#include <dlfcn.h>

extern "C" int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    using Rename = int (*)(int, const char *, int, const char *);
    static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "renameat"));
    static const char *const failing = std::getenv("VELLGARD_TEST_FAILING_RENAME");
    static int calls = 0;
    if (failing && ++calls == std::atoi(failing)) {
        errno = EIO;
        return -1;
    }
    return next(fromFolder, from, toFolder, to);
}
