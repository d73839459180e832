// Where the game looks for its data folder, and in which order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "storage/data_location.h"

namespace quorbital::testing {
namespace {

using Places = std::vector<std::string>;

// One call to DataFolderCandidates: the search to run and the exact list it must return, in order,
// with a name that labels a failure. As the case names show, the last search field stands for
// XDG_DATA_DIRS: nullptr when unset and "" when empty.
struct CandidateCase {
    const char* name;
    DataSearch search;
    Places expected;
};

// Worked example: "/usr/games" with "../share/quorbital/DATA" resolves to
// "/usr/share/quorbital/DATA". When XDG_DATA_DIRS is unset, that place is also one of the default
// XDG places, yet the expected list holds it only once. Relative or empty XDG entries give no
// place. "/x/share/" keeps no double slash, and "/b" with ".." climbs to "/share/quorbital/DATA".
TEST(DataLocation, LooksInOrderOnceAtEachAbsolutePlace) {
    const CandidateCase cases[] = {
        {"given folder only", {"/my/data", "/usr/games", "../share/quorbital/DATA", "/x"}, {"/my/data"}},
        {"XDG_DATA_DIRS unset",
         {"", "/usr/games", "../share/quorbital/DATA", nullptr},
         {"/usr/games/DATA", "/usr/share/quorbital/DATA", "/usr/local/share/quorbital/DATA"}},
        {"XDG_DATA_DIRS empty",
         {"", "/opt/q/games", "../share/quorbital/DATA", ""},
         {"/opt/q/games/DATA", "/opt/q/share/quorbital/DATA", "/usr/local/share/quorbital/DATA",
          "/usr/share/quorbital/DATA"}},
        {"relative and empty XDG entries skipped",
         {"", "/b", "../share/quorbital/DATA", "rel/share::/x/share/"},
         {"/b/DATA", "/share/quorbital/DATA", "/x/share/quorbital/DATA"}},
    };
    // Comparing whole vectors checks the order and the count as well as the members.
    for (const auto& c : cases) EXPECT_EQ(DataFolderCandidates(c.search), c.expected) << c.name;
}

// The same looked vector is passed to all three searches. The message must still name every place
// the failing third search tried, each on its own line indented by two spaces, and must point to
// the --data option.
TEST(DataLocation, TakesTheFirstFolderThatHoldsPicturesAndNamesAllWhenNone) {
    TempDir root;
    std::filesystem::create_directories(root.File("games"));
    std::filesystem::create_directories(root.File("games/DATA"));  // no pictures: not a data folder
    std::filesystem::create_directories(root.File("share/quorbital/DATA/pictures"));
    std::filesystem::create_directories(root.File("xdg/quorbital/DATA/pictures"));
    const std::string xdg = root.File("xdg");
    Places looked;
    // games/DATA exists but has no pictures folder, so the search passes over it. The relative
    // share path, resolved against the games folder, is the first candidate that qualifies.
    EXPECT_EQ(FindDataFolder({"", root.File("games"), "../share/quorbital/DATA", xdg.c_str()}, looked),
              root.File("share/quorbital/DATA"));
    // With the relative share path empty, that candidate drops out and the XDG entry plus
    // "quorbital/DATA" is found.
    EXPECT_EQ(FindDataFolder({"", root.File("games"), "", xdg.c_str()}, looked), root.File("xdg/quorbital/DATA"));

    EXPECT_EQ(FindDataFolder({"", root.File("games"), "", "/no/such/place"}, looked), "");
    const std::string message = MissingDataMessage(looked);
    for (const std::string& place : {root.File("games/DATA"), std::string("/no/such/place/quorbital/DATA")})
        EXPECT_NE(message.find("  " + place + "\n"), std::string::npos) << message;
    EXPECT_NE(message.find("--data"), std::string::npos) << message;
}

}  // namespace
}  // namespace quorbital::testing
