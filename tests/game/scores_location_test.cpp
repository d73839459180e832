// Where the top-20 file is kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game_fixture.h"
#include "storage/scores_location.h"

namespace quorbital::testing {
namespace {

TEST(ScoresLocation, TheDataFolderWhenWritableElseThePlayersDataFolder) {
    TempDir data, home;
    EXPECT_EQ(DefaultScoresFile(data.path()), data.path() + "/dtt.dat");

    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const std::string elsewhere = DefaultScoresFile(data.File("no-such-folder"));
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(elsewhere, home.path() + "/quorbital/dtt.dat");
    EXPECT_TRUE(std::filesystem::is_directory(home.File("quorbital")));
}

}  // namespace
}  // namespace quorbital::testing
