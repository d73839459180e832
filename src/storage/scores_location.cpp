#include "storage/scores_location.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "storage/xdg_dirs.h"

namespace quorbital {

namespace {

// A top-20 file is 600 bytes; anything far larger is not one worth carrying.
constexpr off_t kLargestCarriedFile = 64 * 1024;

// The whole of a regular file no larger than kLargestCarriedFile.
bool ReadSmallFile(const std::string& path, std::vector<char>& bytes) {
    // O_NONBLOCK: a FIFO under the old file's name must not stop the start.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info;
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargestCarriedFile;
    if (ok) {
        bytes.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            if (ok) done += static_cast<size_t>(n);
        }
    }
    close(fd);
    return ok;
}

bool WriteAll(int fd, const std::vector<char>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Copies the data folder's top-20 file to target, byte for byte. The copy is
// written complete under a temporary name and then linked in, so a crash never
// leaves half a file, and a second copy of the game starting at the same
// moment never overwrites a file the first one already put there.
void CarryOver(const std::string& oldFile, const std::string& target) {
    std::vector<char> bytes;
    if (!ReadSmallFile(oldFile, bytes)) return;
    std::string temporary = target + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return;
    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok) ok = link(temporary.c_str(), target.c_str()) == 0 || errno == EEXIST;
    if (!ok)
        std::fprintf(stderr, "quorbital: could not copy the top 20 to %s: %s\n", target.c_str(), std::strerror(errno));
    unlink(temporary.c_str());
}

}  // namespace

std::string DefaultScoresFile(const std::string& dataDir) {
    const std::string oldFile = dataDir + "/dtt.dat";
    const std::string base = DataHome();
    if (base.empty()) return oldFile;
    const std::filesystem::path folder = std::filesystem::path(base) / "quorbital";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "quorbital: cannot make %s (%s); keeping the top 20 in %s\n", folder.c_str(),
                     error.message().c_str(), oldFile.c_str());
        return oldFile;
    }
    const std::string file = (folder / "dtt.dat").string();
    struct stat info;
    if (lstat(file.c_str(), &info) != 0 && errno == ENOENT) CarryOver(oldFile, file);
    return file;
}

}  // namespace quorbital
