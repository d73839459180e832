#include "storage/file_replace.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "storage/regular_file.h"

namespace quorbital {

namespace {

constexpr int kMaxLinks = 40;
constexpr int kMaxAsideNumber = 999;
constexpr size_t kCopyChunk = 64 * 1024;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, as any new file

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, const uint8_t* bytes, size_t count) {
    while (count > 0) {
        const ssize_t n = write(fd, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        bytes += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

// Copies the old file's bytes from offset on (its tail beyond the table).
bool CopyTail(int from, int to, uint64_t offset) {
    if (lseek(from, static_cast<off_t>(offset), SEEK_SET) < 0) return false;
    std::vector<uint8_t> chunk(kCopyChunk);
    for (;;) {
        const long n = ReadFully(from, chunk.data(), chunk.size());
        if (n < 0) return false;
        if (n == 0) return true;
        if (!WriteAll(to, chunk.data(), static_cast<size_t>(n))) return false;
    }
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return kNewFileMode & ~mask;
}

SaveResult Replace(const std::string& path, const uint8_t* head, size_t size, bool keepTail);

// Renames without ever replacing an existing file.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a hard link never replaces either.
    if (link(from.c_str(), to.c_str()) != 0) return false;
    unlink(from.c_str());
    return true;
}

}  // namespace

std::string FollowLinks(const std::string& path) {
    std::string target = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat info;
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
        std::vector<char> link(static_cast<size_t>(info.st_size > 0 ? info.st_size : PATH_MAX) + 1);
        const ssize_t n = readlink(target.c_str(), link.data(), link.size() - 1);
        if (n <= 0) return target;
        const std::string next(link.data(), static_cast<size_t>(n));
        target = next[0] == '/' ? next : FolderOf(target) + "/" + next;
    }
    return target;
}

SaveResult ReplaceFileHead(const std::string& path, const uint8_t* head, size_t size) {
    return Replace(path, head, size, true);
}

SaveResult ReplaceFile(const std::string& path, const std::string& content) {
    return Replace(path, reinterpret_cast<const uint8_t*>(content.data()), content.size(), false);
}

namespace {

// The one way files are replaced: the new content (and, with keepTail, what
// the old file held beyond it) written beside the target, then renamed over it.
SaveResult Replace(const std::string& path, const uint8_t* head, size_t size, bool keepTail) {
    SaveResult result{false, ""};
    const std::string target = FollowLinks(path);

    // The old file, if there is one, gives its tail and its permissions.
    int old = -1;
    uint64_t oldSize = 0;
    struct stat oldInfo {};
    struct stat entry;
    if (lstat(target.c_str(), &entry) == 0) {
        old = OpenRegularFile(target, oldSize, result.reason);
        if (old < 0) return result;
        fstat(old, &oldInfo);
    } else if (errno != ENOENT) {
        result.reason = std::strerror(errno);
        return result;
    }

    // A name of its own beside the target: two writers never share one, and
    // a leftover from a killed game never blocks the next save.
    std::string temporary = target + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        result.reason = std::strerror(errno);
        if (old >= 0) close(old);
        return result;
    }
    bool ok = WriteAll(fd, head, size);
    if (ok && keepTail && old >= 0 && oldSize > size) ok = CopyTail(old, fd, size);
    if (ok) {
        if (old >= 0) {
            ok = fchmod(fd, oldInfo.st_mode & 07777) == 0;
            // Keeping the owner works only for root; for anyone else the
            // file is theirs already, so a refusal changes nothing.
            if (fchown(fd, oldInfo.st_uid, oldInfo.st_gid) != 0) errno = 0;
        } else {
            ok = fchmod(fd, NewFileMode()) == 0;
        }
    }
    ok = ok && fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (old >= 0) close(old);
    if (ok && rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(temporary.c_str());
        result.reason = std::strerror(error);
        return result;
    }
    // The rename itself lasts once the folder is on disk.
    if (const int folder = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    result.saved = true;
    return result;
}

}  // namespace

bool MoveAside(const std::string& path, std::string& movedTo) {
    const std::string target = FollowLinks(path);
    for (int number = 0; number <= kMaxAsideNumber; ++number) {
        movedTo = target + ".bad";
        if (number > 0) {
            movedTo += '.';
            movedTo += std::to_string(number);
        }
        if (RenameNoReplace(target, movedTo)) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

}  // namespace quorbital
