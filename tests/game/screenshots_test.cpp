// Screenshots: where they go, what they are called, and that they hold the
// frame as it was when the key was pressed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game_fixture.h"
#include "scoped_env.h"
#include "platform/screenshots.h"
#include "render/png_file.h"

namespace quorbital::testing {
namespace {

std::tm Moment() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    // tm_mon counts from zero, which is why 11 appears as 12 in the expected file names.
    t.tm_mon = 11;
    t.tm_mday = 31;
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_sec = 8;
    return t;
}

// The frame is filled with one 16-bit colour, with one red corner at the top left and one blue
// corner at the bottom right. A picture that was flipped or shifted would fail the corner checks.
Surface Frame(uint16_t fill) {
    Surface frame;
    frame.Resize(800, 600);
    std::fill(frame.pixels.begin(), frame.pixels.end(), fill);
    frame.Row(0)[0] = ColourTo565(Rgb(255, 0, 0));
    frame.Row(599)[799] = ColourTo565(Rgb(0, 0, 255));
    return frame;
}

TEST(Screenshots, GoToThePicturesFolderOfTheXdgRules) {
    TempDir home;
    ScopedEnv homeVar("HOME", home.path().c_str());
    // With XDG_CONFIG_HOME unset, user-dirs.dirs is looked for under HOME/.config.
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    {
        ScopedEnv pictures("XDG_PICTURES_DIR", "/data/shots");
        // An absolute XDG_PICTURES_DIR is used directly, with quorbital added.
        EXPECT_EQ(ScreenshotFolder(), "/data/shots/quorbital");
    }
    ScopedEnv pictures("XDG_PICTURES_DIR", "relative/shots");  // ignored
    EXPECT_EQ(ScreenshotFolder(), home.path() + "/Pictures/quorbital");

    std::filesystem::create_directories(home.File(".config"));
    // The relative XDG_PICTURES_DIR is still set, so these cases are decided by the user-dirs.dirs
    // file. $HOME is expanded. A value of only "$HOME/", an unterminated quote or an empty value
    // all fall back to HOME/Pictures.
    struct Case {
        const char* userDirs;
        std::string folder;
    } cases[] = {
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         home.path() + "/Bilder/quorbital"},
        {"XDG_PICTURES_DIR=\"/srv/pictures\"", "/srv/pictures/quorbital"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", home.path() + "/Pictures/quorbital"},  // switched off
        {"XDG_PICTURES_DIR=\"Pictures\n", home.path() + "/Pictures/quorbital"},   // damaged
        {"XDG_PICTURES_DIR=\"\"\n", home.path() + "/Pictures/quorbital"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the file, so only the current case's lines are read.
        std::ofstream(home.File(".config/user-dirs.dirs")) << c.userDirs;
        EXPECT_EQ(ScreenshotFolder(), c.folder) << c.userDirs;
    }
}

TEST(Screenshots, AreNamedByTheSecondAndNeverOverwriteOneAnother) {
    TempDir dir;
    EXPECT_EQ(ScreenshotName(Moment()), "quorbital-2026-12-31-23-59-08.png");
    const Surface frame = Frame(0);
    std::string error;
    const std::string folder = dir.File("Pictures/quorbital");
    EXPECT_EQ(WriteScreenshot(frame, folder, Moment(), error), folder + "/quorbital-2026-12-31-23-59-08.png") << error;
    // Pictures taken in the same second get -2, then -3, added before the extension rather than
    // replacing the earlier file.
    EXPECT_EQ(WriteScreenshot(frame, folder, Moment(), error), folder + "/quorbital-2026-12-31-23-59-08-2.png") << error;
    EXPECT_EQ(WriteScreenshot(frame, folder, Moment(), error), folder + "/quorbital-2026-12-31-23-59-08-3.png") << error;
}

TEST(Screenshots, HoldTheFramesOwnPixels) {
    TempDir dir;
    const Surface frame = Frame(ColourTo565(Rgb(0, 255, 0)));
    std::string error;
    const std::string path = WriteScreenshot(frame, dir.path(), Moment(), error);
    ASSERT_NE(path, "") << error;
    RgbPicture picture;
    ASSERT_TRUE(ReadPng(path, picture, error)) << error;
    ASSERT_EQ(picture.width, 800);
    ASSERT_EQ(picture.height, 600);
    auto at = [&](int x, int y) {
        // RGB bytes, three per pixel, row after row of 800 pixels.
        const uint8_t* p = &picture.rgb[(static_cast<size_t>(y) * 800 + x) * 3];
        return Rgb(p[0], p[1], p[2]);
    };
    // The frame stores 16-bit colours, so the expected values go through 565 and back, losing the
    // same low bits the picture lost.
    EXPECT_EQ(at(0, 0), ColourFrom565(ColourTo565(Rgb(255, 0, 0))));
    EXPECT_EQ(at(799, 599), ColourFrom565(ColourTo565(Rgb(0, 0, 255))));
    EXPECT_EQ(at(400, 300), ColourFrom565(ColourTo565(Rgb(0, 255, 0))));
}

TEST(Screenshots, AFolderThatCannotBeMadeIsNamedAndNothingIsWritten) {
    TempDir dir;
    std::ofstream(dir.File("file")) << "not a folder";
    std::string error;
    // A file in the way makes the folder impossible to create: no path comes back, and the error
    // names the folder.
    EXPECT_EQ(WriteScreenshot(Frame(0), dir.File("file/quorbital"), Moment(), error), "");
    EXPECT_NE(error.find(dir.File("file/quorbital")), std::string::npos) << error;
    // An empty folder, as when there is no home folder, gives this exact message.
    EXPECT_EQ(WriteScreenshot(Frame(0), "", Moment(), error), "");
    EXPECT_EQ(error, "there is no home folder to keep pictures in");
}

TEST(Screenshots, TheWriterKeepsTheFrameAsItWasWhenAsked) {
    TempDir dir;
    Surface frame = Frame(ColourTo565(Rgb(255, 255, 255)));
    {
        ScreenshotWriter writer(dir.path());
        // The fill to zero after Save must not reach the picture. The writer's destructor waits
        // for the write, so the file exists once the block ends.
        writer.Save(frame);
        // The game draws on at once; the picture must not see it.
        std::fill(frame.pixels.begin(), frame.pixels.end(), 0);
    }  // waits for the picture
    std::string path;
    // Only one picture is expected in the folder, so the last entry seen is it.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) path = entry.path().string();
    ASSERT_NE(path, "");
    RgbPicture picture;
    std::string error;
    ASSERT_TRUE(ReadPng(path, picture, error)) << error;
    // The red byte of the centre pixel is still 255 from the white fill, not 0 from the later
    // fill.
    EXPECT_EQ(picture.rgb[(300 * 800 + 400) * 3], 255);
}

}  // namespace
}  // namespace quorbital::testing
