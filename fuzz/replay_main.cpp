// Runs a fuzz target over saved inputs, so that the corpus is replayed as an
// ordinary test by any compiler. Arguments: files, or folders of files. A
// path that cannot be read, or a folder without inputs, fails the run, so a
// lost corpus cannot pass as a replayed one.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

bool Replay(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return true;
}

// The inputs replayed from a file or a folder; -1 when it cannot be read
// or a folder holds none.
int ReplayPath(const std::filesystem::path &given)
{
    std::error_code error;
    if (std::filesystem::is_regular_file(given, error))
        return Replay(given) ? 1 : -1;
    if (!std::filesystem::is_directory(given, error)) {
        std::fprintf(stderr, "no corpus file or folder %s\n", given.c_str());
        return -1;
    }
    int replayed = 0;
    std::filesystem::directory_iterator entries(given, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (!entries->is_regular_file())
            continue;
        if (!Replay(entries->path()))
            return -1;
        ++replayed;
    }
    if (error) {
        std::fprintf(stderr, "cannot read %s: %s\n", given.c_str(), error.message().c_str());
        return -1;
    }
    if (replayed == 0) {
        std::fprintf(stderr, "no inputs in %s\n", given.c_str());
        return -1;
    }
    return replayed;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE-OR-FOLDER...\n", argv[0]);
        return 1;
    }
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const int count = ReplayPath(argv[i]);
        if (count < 0)
            return 1;
        replayed += count;
    }
    std::printf("%d inputs replayed\n", replayed);
    return 0;
}
