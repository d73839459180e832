#include "storage/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quorbital {

int OpenRegularFile(const std::string& path, uint64_t& sizeOut, std::string& error) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) {
        error = std::strerror(errno);
        close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
        close(fd);
        return -1;
    }
    // Regular files never block; reads go on in the ordinary way.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    sizeOut = static_cast<uint64_t>(info.st_size);
    return fd;
}

long ReadFully(int fd, uint8_t* out, size_t count) {
    size_t done = 0;
    while (done < count) {
        const ssize_t n = read(fd, out + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<long>(done);
}

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string& error) {
    uint64_t size = 0;
    const int fd = OpenRegularFile(path, size, error);
    if (fd < 0) return false;
    if (size > maxBytes) {
        error = "it is larger than " + std::to_string(maxBytes) + " bytes";
        close(fd);
        return false;
    }
    // A file that shrinks meanwhile gives what it still holds; one that grows
    // gives its announced size.
    bytes.resize(static_cast<size_t>(size));
    const long n = ReadFully(fd, bytes.data(), bytes.size());
    const int readError = errno;
    close(fd);
    if (n < 0) {
        error = std::strerror(readError);
        bytes.clear();
        return false;
    }
    bytes.resize(static_cast<size_t>(n));
    return true;
}

}  // namespace quorbital
