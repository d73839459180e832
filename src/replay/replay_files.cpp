/*
 * Names, lists, prunes and finds replay files in a folder, where each file name carries the local
 * end time, score, galaxy, a serial and the ranked mark. ReplayFileName builds a name and
 * ParseReplayFileName reads one back; ListReplays keeps only names that parse and sorts them
 * oldest first, and PruneReplays, NextSerial and BestReplay all work from that list. PruneReplays
 * and BestReplay walk it from the newest end, so newer replays claim a table row before older
 * ones.
 */
#include "replay/replay_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>

#include "storage/top20_format.h"
#include "storage/xdg_dirs.h"

namespace quorbital {

namespace {

constexpr const char* kExtension = ".replay";
constexpr const char* kRankedMark = "_top20";
constexpr int32_t kLastGalaxy = 10;
// The date-time prefix is zero-padded, so comparing these 19 characters as text orders names by
// time.
constexpr size_t kTimeLength = 19;  // "2026-12-12_21-03-55"

}  // namespace

std::string ReplaysFolder() {
    const std::string base = DataHome();
    if (base.empty()) return "";
    return (std::filesystem::path(base) / "quorbital" / "replays").string();
}

std::string ReplayFileName(long long unixTime, int32_t score, int32_t galaxy, bool ranked, int serial) {
    const time_t t = static_cast<time_t>(unixTime);
    tm local{};
    localtime_r(&t, &local);
    char name[160];
    std::string serialText;
    // Serial 1 adds nothing, so the first game of a second keeps the plain name; serial 3 adds
    // "-3".
    if (serial > 1) serialText.append("-").append(std::to_string(serial));
    // Clamping keeps the fields within the widths the parser reads: a score of 12345 prints as
    // "012345", one of 1234567 takes seven digits, and galaxy is held to two.
    std::snprintf(name, sizeof name, "%04d-%02d-%02d_%02d-%02d-%02d_score-%06d_galaxy-%02d%s%s%s",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  std::clamp(score, 0, 9999999), std::clamp(galaxy, 0, 99), serialText.c_str(),
                  ranked ? kRankedMark : "", kExtension);
    return name;
}

bool ParseReplayFileName(const std::string& file, ReplayName& name) {
    int year, month, day, hour, minute, second, score, galaxy, used = 0;
    // %n stores how many characters were read but is not counted, so a full match returns exactly
    // 8.
    if (std::sscanf(file.c_str(), "%4d-%2d-%2d_%2d-%2d-%2d_score-%7d_galaxy-%2d%n", &year, &month, &day, &hour,
                    &minute, &second, &score, &galaxy, &used) != 8)
        return false;
    const std::string rest = file.substr(static_cast<size_t>(used));
    // A second game in the same second gets "-2", "-3"... before the marks.
    std::string tail = rest;
    name.serial = 1;
    if (!tail.empty() && tail[0] == '-') {
        const size_t end = tail.find_first_not_of("0123456789", 1);
        // The serial must have 1 to 5 digits and be followed by a mark or the extension:
        // "-2_top20.replay" gives end 2, serial 2 and tail "_top20.replay".
        if (end == 1 || end == std::string::npos || end > 6) return false;
        name.serial = std::atoi(tail.substr(1, end - 1).c_str());
        tail = tail.substr(end);
    }
    name.file = file;
    name.score = score;
    name.galaxy = galaxy;
    name.ranked = tail == std::string(kRankedMark) + kExtension;
    // Only the two exact tails are accepted; anything after the extension or a different mark
    // rejects the file.
    return name.ranked || tail == kExtension;
}

std::vector<ReplayName> ListReplays(const std::string& folder) {
    std::vector<ReplayName> replays;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        ReplayName name;
        if (entry.is_regular_file(error) && ParseReplayFileName(entry.path().filename().string(), name))
            replays.push_back(name);
    }
    // By the time in the name, then by the serial of games ended in the same second.
    std::sort(replays.begin(), replays.end(), [](const ReplayName& a, const ReplayName& b) {
        // Names from the same second tie here and fall back to the serial, since "-10" would sort
        // before "-2" as text.
        const int byTime = a.file.compare(0, kTimeLength, b.file, 0, kTimeLength);
        return byTime != 0 ? byTime < 0 : a.serial < b.serial;
    });
    return replays;
}

void PruneReplays(const std::string& folder, const int32_t* topScore, const int32_t* topGalaxy) {
    std::vector<ReplayName> replays = ListReplays(folder);
    // How many entries of the table each (score, galaxy) still holds: that
    // many of the newest ranked replays with it stay.
    std::map<std::pair<int32_t, int32_t>, int> standing;
    // A (score, galaxy) pair that appears twice in the table counts 2, so two ranked replays with
    // it can stay.
    for (int rank = 1; rank <= kTopRanks; ++rank) ++standing[{topScore[rank], topGalaxy[rank]}];
    // Replays at this index or later are the newest kKeptRecentGames: with 14 replays it is 4,
    // keeping indices 4 to 13.
    const size_t recent = replays.size() > kKeptRecentGames ? replays.size() - kKeptRecentGames : 0;
    for (size_t i = replays.size(); i-- > 0;) {
        const ReplayName& r = replays[i];
        // The name's galaxy is capped at kLastGalaxy before lookup, so galaxy 12 counts against a
        // row for 10; operator[] inserts 0 for pairs not in the table.
        int& entries = standing[{r.score, std::min(r.galaxy, kLastGalaxy)}];
        const bool stands = r.ranked && entries > 0;
        // A ranked replay uses up a row even when it is kept as recent, so an older one with the
        // same pair does not also claim it.
        if (stands) --entries;
        if (i >= recent || stands) continue;
        std::error_code ignored;
        std::filesystem::remove(std::filesystem::path(folder) / r.file, ignored);
    }
}

int NextSerial(const std::string& folder, long long unixTime) {
    // A name built with score 0 supplies just the time prefix for this second.
    const std::string time = ReplayFileName(unixTime, 0, 0, false).substr(0, kTimeLength);
    int serial = 1;
    for (const ReplayName& r : ListReplays(folder))
        if (r.file.compare(0, kTimeLength, time) == 0 && r.serial >= serial) serial = r.serial + 1;
    return serial;
}

bool ReadTopEntry(const std::string& scoresFile, int32_t& score, int32_t& galaxy) {
    FILE* file = std::fopen(scoresFile.c_str(), "rb");
    if (!file) return false;
    uint8_t bytes[kTopFileSize];
    const size_t n = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    // A file shorter than kTopFileSize is not read as a table.
    if (n != sizeof bytes) return false;
    ScrambleTop20(bytes, kTopFileSize);
    TopEntry entries[kTopRecordCount];
    if (ParseTop20(bytes, kTopFileSize, entries) < 1) return false;
    score = entries[0].score;
    galaxy = entries[0].galaxy;
    return true;
}

std::string BestReplay(const std::string& folder, int32_t topScore, int32_t topGalaxy, std::string& error) {
    const std::vector<ReplayName> replays = ListReplays(folder);
    // Walking from the newest end returns the newest ranked replay matching the top entry.
    for (size_t i = replays.size(); i-- > 0;)
        if (replays[i].ranked && replays[i].score == topScore && std::min(replays[i].galaxy, kLastGalaxy) == topGalaxy)
            return (std::filesystem::path(folder) / replays[i].file).string();
    error = "no replay is kept for the best game of the top 20 (score " + std::to_string(topScore) + ", galaxy " +
            std::to_string(topGalaxy) + ") in " + folder;
    return "";
}

}  // namespace quorbital
