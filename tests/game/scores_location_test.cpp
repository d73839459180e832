// Where the player's files are kept: the XDG folders and the top-20 file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "game_fixture.h"
#include "storage/scores_location.h"
#include "storage/xdg_dirs.h"

namespace quorbital::testing {
namespace {

// Sets (or with nullopt unsets) an environment variable for one scope.
class EnvOverride {
public:
    // The old value is read before anything changes, so the destructor can restore it. A nullopt
    // value unsets the variable.
    EnvOverride(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1); else unsetenv(name);
    }
    ~EnvOverride() {
        if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
    }

private:
    // The pointer is kept, not copied, so the name passed in must outlive the override; string
    // literals do.
    const char* name_;
    std::optional<std::string> old_;
};

std::string ReadAll(const std::string& path) {
    // Opened in binary mode so the copied table can be compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(XdgDirs, AbsoluteValuesWinRelativeOnesAreIgnored) {
    struct Case {
        std::optional<std::string> home, dataHome, configHome;
        std::string data, config;
    };
    // The passwd entry's home folder is the expected fallback when HOME is unset or empty.
    const std::string passwdHome = getpwuid(getuid())->pw_dir;
    // Absolute XDG values are used as given. Unset, empty or relative values fall back to
    // HOME/.local/share and HOME/.config. An unset or empty HOME falls back to the passwd home.
    const Case cases[] = {
        {"/h", "/d", "/c", "/d", "/c"},
        {"/h", std::nullopt, std::nullopt, "/h/.local/share", "/h/.config"},
        {"/h", "", "", "/h/.local/share", "/h/.config"},
        {"/h", "rel/data", "./conf", "/h/.local/share", "/h/.config"},
        {std::nullopt, std::nullopt, std::nullopt, passwdHome + "/.local/share", passwdHome + "/.config"},
        {"", "/d", "rel", "/d", passwdHome + "/.config"},
    };
    for (const Case& c : cases) {
        // The three overrides end with each iteration in reverse order, so every case starts from
        // the environment the test began with.
        EnvOverride home("HOME", c.home), data("XDG_DATA_HOME", c.dataHome), config("XDG_CONFIG_HOME", c.configHome);
        SCOPED_TRACE("HOME=" + c.home.value_or("(unset)") + " XDG_DATA_HOME=" + c.dataHome.value_or("(unset)") +
                     " XDG_CONFIG_HOME=" + c.configHome.value_or("(unset)"));
        EXPECT_EQ(DataHome(), c.data);
        EXPECT_EQ(ConfigHome(), c.config);
    }
}

class ScoresLocation : public ::testing::Test {
protected:
    std::string Locate() {
        // XDG_DATA_HOME points at the test's folder only for the length of this call.
        EnvOverride data("XDG_DATA_HOME", xdg.path());
        return DefaultScoresFile(game.path());
    }
    std::string PlayersFile() const { return xdg.File("quorbital/dtt.dat"); }

    TempDir game, xdg;
};

TEST_F(ScoresLocation, LivesInThePlayersDataFolderEvenWhenTheGamesFolderIsWritable) {
    EXPECT_EQ(Locate(), PlayersFile());
    EXPECT_TRUE(std::filesystem::is_directory(xdg.File("quorbital")));
    // Locating the file makes the quorbital folder, but does not write a table file.
    EXPECT_FALSE(std::filesystem::exists(PlayersFile())) << "with nothing to carry over the game writes the default";
}

TEST_F(ScoresLocation, TheFirstStartCarriesTheOldTableOverByteForByte) {
    std::string old(600, '\0');
    // The pattern i*7, truncated to a char, includes zero bytes. The trailing text also goes past
    // 600 bytes, so only an exact binary copy would match.
    for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<char>(i * 7);
    old += "trailing bytes stay too";
    std::ofstream(game.File("dtt.dat"), std::ios::binary) << old;

    EXPECT_EQ(Locate(), PlayersFile());
    EXPECT_EQ(ReadAll(PlayersFile()), old);

    // Later starts leave the player's own file alone.
    std::ofstream(game.File("dtt.dat"), std::ios::binary) << "a newer build's table";
    EXPECT_EQ(Locate(), PlayersFile());
    EXPECT_EQ(ReadAll(PlayersFile()), old);
    for (const auto& entry : std::filesystem::directory_iterator(xdg.File("quorbital")))
        EXPECT_EQ(entry.path().filename(), "dtt.dat") << "no temporary file is left behind";
}

TEST_F(ScoresLocation, AnUnreadableOldTableIsNotCarried) {
    // A directory under the table's name cannot be read as a file.
    std::filesystem::create_directory(game.File("dtt.dat"));  // unreadable as a file, even by root
    EXPECT_EQ(Locate(), PlayersFile());
    EXPECT_FALSE(std::filesystem::exists(PlayersFile()));
}

TEST_F(ScoresLocation, AFifoUnderTheOldTablesNameNeitherBlocksTheStartNorIsCarried) {
    ASSERT_EQ(mkfifo(game.File("dtt.dat").c_str(), 0600), 0);  // a plain open would wait for a writer
    EXPECT_EQ(Locate(), PlayersFile());
    EXPECT_FALSE(std::filesystem::exists(PlayersFile()));
}

TEST_F(ScoresLocation, WhereThePlayersFolderCannotBeMadeTheGamesFolderKeepsTheTable) {
    // A plain file where the quorbital folder belongs makes the folder impossible to create, so
    // the table stays in the game's folder.
    std::ofstream(xdg.File("quorbital")) << "a file where the folder should be";
    EXPECT_EQ(Locate(), game.File("dtt.dat"));
}

}  // namespace
}  // namespace quorbital::testing
