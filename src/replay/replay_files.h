// Replay files on disk: written whole or not at all, kept in the player's
// replays folder with the last games and every game that stands in the top 20.
#pragma once

#include <string>
#include <vector>

#include "main_form.h"

namespace quorbital {

constexpr int kKeptRecentGames = 10;

// $XDG_DATA_HOME/quorbital/replays (a relative XDG_DATA_HOME is ignored),
// by default ~/.local/share/quorbital/replays. Not created here.
std::string ReplaysFolder();

// "2026-12-12_21-03-55_score-012345_galaxy-07.replay", with "_top20" before
// the extension when the game entered the table; a serial number above 1
// ("-2") tells apart two games ended in the same second.
std::string ReplayFileName(long long unixTime, int32_t score, int32_t galaxy, bool ranked, int serial = 1);

// What a replay's file name says; false for files that are not replays.
struct ReplayName {
    std::string file;
    int32_t score = 0;
    int32_t galaxy = 0;
    bool ranked = false;
    int serial = 1;
};
bool ParseReplayFileName(const std::string& file, ReplayName& name);

// The serial number for a game ending now: 1, or one more than the last
// replay's of the same second.
int NextSerial(const std::string& folder, long long unixTime);

// The replays in a folder, oldest first.
std::vector<ReplayName> ListReplays(const std::string& folder);

// Removes the replays that are neither among the newest kKeptRecentGames nor
// the replay of an entry that still stands in the table.
void PruneReplays(const std::string& folder, const int32_t* topScore, const int32_t* topGalaxy);

// The top entry of a top-20 file; false when it cannot be read as a table.
bool ReadTopEntry(const std::string& scoresFile, int32_t& score, int32_t& galaxy);

// The replay of the table's top entry, or "" with a message when none is kept.
std::string BestReplay(const std::string& folder, int32_t topScore, int32_t topGalaxy, std::string& error);

}  // namespace quorbital
