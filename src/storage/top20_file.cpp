// The top-20 file: read at start-up, at the end of every game and whenever
// the top-20 page is shown; written when a new entry has been named.
//
// A player's scores must survive crashes, full disks and damaged files, so the
// file is never written in place (storage/file_replace.h), and a file that
// cannot be read as a table is kept aside as dtt.dat.bad (numbered when there
// are earlier ones) before the default table replaces it.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "main_form.h"
#include "storage/file_replace.h"
#include "storage/regular_file.h"
#include "storage/top20_format.h"

namespace quorbital {

namespace {

enum class TableRead { Read, Missing, Unreadable };

// The table's bytes (at most its 600; whatever follows is not read), and how
// many the file holds.
TableRead ReadTableBytes(const std::string& path, uint8_t* bytes, int32_t& count) {
    uint64_t size = 0;
    std::string ignored;
    const int fd = OpenRegularFile(path, size, ignored);
    if (fd < 0) return errno == ENOENT ? TableRead::Missing : TableRead::Unreadable;
    const long n = ReadFully(fd, bytes, kTopFileSize);
    close(fd);
    if (n < 0) return TableRead::Unreadable;
    count = static_cast<int32_t>(n);
    return TableRead::Read;
}

void ToMemory(const TopEntry* entries, GameText* names, int32_t* galaxies, int32_t* scores) {
    for (int32_t rank = 1; rank <= kTopRecordCount; ++rank) {
        names[rank] = entries[rank - 1].name;
        galaxies[rank] = entries[rank - 1].galaxy;
        scores[rank] = entries[rank - 1].score;
    }
}

SaveResult SaveTable(const std::string& path, const TopEntry* entries) {
    uint8_t bytes[kTopFileSize];
    FormatTop20(entries, bytes);
    ScrambleTop20(bytes, kTopFileSize);
    return ReplaceFileHead(path, bytes, kTopFileSize);
}

}  // namespace

void MainForm::ReadTop20() {
    const std::string path = FollowLinks(paths.scoresFile);
    TopEntry entries[kTopRecordCount];
    uint8_t bytes[kTopFileSize];
    int32_t count = 0;
    TableRead read = ReadTableBytes(path, bytes, count);
    if (read == TableRead::Missing) {
        RewriteTop20();
        read = ReadTableBytes(path, bytes, count);
    }
    if (read != TableRead::Read) {
        // There but unreadable (no permission, not a file, or it could not be
        // created): leave it alone and play with the default table.
        DefaultTop20(entries);
        ToMemory(entries, topName, topGalaxy, topScore);
        return;
    }
    ScrambleTop20(bytes, count);
    if (ParseTop20(bytes, count, entries) == kTopRecordCount) {
        ToMemory(entries, topName, topGalaxy, topScore);
        return;
    }
    // Not a table: keep it for whoever wants to look at it, and start afresh.
    // When it cannot be kept aside it is not replaced either.
    std::string keptAs;
    if (MoveAside(path, keptAs)) {
        std::fprintf(stderr, "quorbital: %s is not a top-20 table; it is kept as %s\n", path.c_str(), keptAs.c_str());
        RewriteTop20();
    } else {
        std::fprintf(stderr, "quorbital: %s is not a top-20 table and cannot be kept aside; it is left as it is\n",
                     path.c_str());
    }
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
    // The old file stays; the caller tells the player.
    return SaveTable(paths.scoresFile, entries);
}

void MainForm::RewriteTop20() {
    TopEntry entries[kTopRecordCount];
    DefaultTop20(entries);
    const SaveResult saved = SaveTable(paths.scoresFile, entries);
    if (!saved.saved)
        std::fprintf(stderr, "quorbital: could not write the top 20 to %s: %s\n", paths.scoresFile.c_str(),
                     saved.reason.c_str());
}

}  // namespace quorbital
