// The top-20 file: read at start-up, at the end of every game and whenever
// the top-20 page is shown; written when a new entry has been named.
//
// A player's scores must survive crashes, full disks and damaged files, so the
// file is never written in place: a complete new file is written beside it and
// renamed over the old one, and a file that cannot be read as a table is kept
// beside as dtt.dat.bad before the default table replaces it.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "main_form.h"
#include "storage/top20_format.h"

namespace quorbital {

namespace {

bool FileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// The whole file, or false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    bytes.clear();
    uint8_t buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

// The failure the last system call reported.
SaveResult Failure() {
    return {false, errno != 0 ? std::strerror(errno) : "the file could not be written completely"};
}

// Writes the table's 600 bytes, followed by whatever the old file held beyond
// them, to a new file that then replaces the old one. On any failure the old
// file stays as it was.
SaveResult ReplaceTableFile(const std::string& path, const uint8_t* table) {
    std::vector<uint8_t> old;
    if (FileExists(path) && !ReadWholeFile(path, old)) return Failure();
    errno = 0;  // the test for the old file may have left one behind
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return Failure();
    bool ok = std::fwrite(table, 1, kTopFileSize, file) == static_cast<size_t>(kTopFileSize);
    if (ok && old.size() > static_cast<size_t>(kTopFileSize))
        ok = std::fwrite(old.data() + kTopFileSize, 1, old.size() - kTopFileSize, file) ==
             old.size() - kTopFileSize;
    ok = ok && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    ok = (std::fclose(file) == 0) && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (ok) return {};
    const SaveResult failed = Failure();  // before the clean-up can change errno
    std::remove(temporary.c_str());
    return failed;
}

void ToMemory(const TopEntry* entries, GameText* names, int32_t* galaxies, int32_t* scores) {
    for (int32_t rank = 1; rank <= kTopRecordCount; ++rank) {
        names[rank] = entries[rank - 1].name;
        galaxies[rank] = entries[rank - 1].galaxy;
        scores[rank] = entries[rank - 1].score;
    }
}

}  // namespace

void MainForm::ReadTop20() {
    const std::string& path = paths.scoresFile;
    if (!FileExists(path)) RewriteTop20();

    std::vector<uint8_t> bytes;
    TopEntry entries[kTopRecordCount];
    if (!ReadWholeFile(path, bytes)) {
        // There but unreadable (no permission, or it could not be created):
        // leave it alone and play with the default table.
        DefaultTop20(entries);
        ToMemory(entries, topName, topGalaxy, topScore);
        return;
    }
    ScrambleTop20(bytes.data(), static_cast<int32_t>(std::min<size_t>(bytes.size(), kTopFileSize)));
    if (ParseTop20(bytes.data(), static_cast<int32_t>(bytes.size()), entries) == kTopRecordCount) {
        ToMemory(entries, topName, topGalaxy, topScore);
        return;
    }
    // Not a table: keep it for whoever wants to look at it, and start afresh.
    std::rename(path.c_str(), (path + ".bad").c_str());
    RewriteTop20();
    DefaultTop20(entries);
    ToMemory(entries, topName, topGalaxy, topScore);
}

SaveResult MainForm::WriteTop20() {
    TopEntry entries[kTopRecordCount];
    for (int32_t rank = 1; rank <= kTopRecordCount; ++rank) {
        entries[rank - 1].name = topName[rank];
        entries[rank - 1].galaxy = topGalaxy[rank];
        entries[rank - 1].score = topScore[rank];
    }
    uint8_t bytes[kTopFileSize];
    FormatTop20(entries, bytes);
    ScrambleTop20(bytes, kTopFileSize);
    // The old file stays; the caller tells the player.
    return ReplaceTableFile(paths.scoresFile, bytes);
}

void MainForm::RewriteTop20() {
    TopEntry entries[kTopRecordCount];
    DefaultTop20(entries);
    uint8_t bytes[kTopFileSize];
    FormatTop20(entries, bytes);
    ScrambleTop20(bytes, kTopFileSize);
    if (!ReplaceTableFile(paths.scoresFile, bytes).saved)
        std::fprintf(stderr, "quorbital: could not write the top 20 to %s\n", paths.scoresFile.c_str());
}

}  // namespace quorbital
