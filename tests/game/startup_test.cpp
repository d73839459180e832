// Start-up as a player meets it, on the headless platform.
#include "game_fixture.h"

namespace quorbital::testing {
namespace {

TEST_F(GameTest, StartsOnTheTitleWithTheMenuMusic) {
    StartGame(7);
    EXPECT_FALSE(form->programEnded);
    EXPECT_EQ(form->timer2Interval, 1);
    EXPECT_EQ(form->timer1Interval, 0);
    EXPECT_EQ(form->screenId, kScreenMenu);
    EXPECT_EQ(form->menuActive, kTrue);
    EXPECT_STREQ(form->musicFile, "G12.MUS");
    EXPECT_EQ(form->objX[kShip][0], 400);
    EXPECT_EQ(form->objY[kShip][0], 300);
    EXPECT_EQ(form->objFrame[kShip][0], 3);
    EXPECT_EQ(form->screenWidth, 800);
    EXPECT_EQ(form->screenHeight, 600);
    // The title picture is on both surfaces.
    EXPECT_EQ(form->picDES.pixels, form->picBAK[10].pixels);
    EXPECT_EQ(form->picPIC.pixels, form->picBAK[10].pixels);
    EXPECT_GE(platform.presentCount, 1);
}

TEST_F(GameTest, EscOnTheMenuEndsTheProgramThroughQuitGame) {
    StartGame();
    Press(kKeyEsc);
    EXPECT_TRUE(form->programEnded);
    EXPECT_STREQ(platform.tunePlaying, "");
    EXPECT_FALSE(platform.audioOpen);
    EXPECT_EQ(form->exitStatus, 0);
}

TEST_F(GameTest, ASecondCopyEndsQuietlyBeforeTouchingTheDisplay) {
    platform.instanceFree = false;
    platform.modes = {{800, 600, 16, 75}};
    platform.SetFixedSeed(0);
    form = std::make_unique<MainForm>(platform, GamePaths{QUORBITAL_DATA_DIR, scores.File("dtt.dat")});
    EXPECT_FALSE(StartUp(*form, platform));
    EXPECT_TRUE(form->programEnded);
    EXPECT_EQ(form->exitStatus, 0);
    EXPECT_TRUE(platform.changes.empty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(GameTest, NoHighResolutionCounterIsToldAndEndsTheProgram) {
    platform.frequency = 0;
    platform.modes = {{800, 600, 16, 75}};
    form = std::make_unique<MainForm>(platform, GamePaths{QUORBITAL_DATA_DIR, scores.File("dtt.dat")});
    // The splash waits on the clock; without a counter it cannot count, so the
    // main window's check runs at once.
    form->Form1_Load();
    form->Form1_Timer();
    EXPECT_TRUE(form->programEnded);
    EXPECT_NE(form->exitStatus, 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "Sorry: Sorry, this computer doesn't support high-resolution timers.");
    EXPECT_TRUE(platform.changes.empty());
}

TEST(Startup, AMissingOrWronglySizedPictureStopsWithItsNameAndSize) {
    TempDir data;
    std::filesystem::copy(std::string(QUORBITAL_DATA_DIR) + "/pictures", data.File("pictures"));
    std::filesystem::remove(data.File("pictures/src05.png"));
    HeadlessPlatform platform;
    MainForm form(platform, GamePaths{data.path(), data.File("dtt.dat")});
    EXPECT_FALSE(StartUp(form, platform));
    EXPECT_NE(form.exitStatus, 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("src05.png"), std::string::npos);
    EXPECT_NE(platform.messages[0].find("160 x 5120"), std::string::npos);

    std::filesystem::copy_file(data.File("pictures/src07.png"), data.File("pictures/src05.png"));
    HeadlessPlatform again;
    MainForm second(again, GamePaths{data.path(), data.File("dtt.dat")});
    EXPECT_FALSE(StartUp(second, again));
    ASSERT_EQ(again.messages.size(), 1u);
    EXPECT_NE(again.messages[0].find("it is 80 x 2560 pixels"), std::string::npos);
}

// The headers are checked before the splash; a picture damaged further in is
// only found while it is decoded, and start-up still stops with its name.
TEST(Startup, APictureDamagedInsideStopsAfterTheSplashWithItsName) {
    TempDir data;
    std::filesystem::copy(std::string(QUORBITAL_DATA_DIR) + "/pictures", data.File("pictures"));
    std::filesystem::resize_file(data.File("pictures/bak03.png"), 200);  // the header and a little more
    HeadlessPlatform platform;
    MainForm form(platform, GamePaths{data.path(), data.File("dtt.dat")});
    ASSERT_TRUE(form.Form1_Load());  // the splash shows
    EXPECT_TRUE(platform.messages.empty());
    form.Form1_Timer();
    EXPECT_TRUE(form.programEnded);
    EXPECT_NE(form.exitStatus, 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("bak03.png"), std::string::npos) << platform.messages[0];
    EXPECT_TRUE(platform.changes.empty());  // the display was never touched
}

}  // namespace
}  // namespace quorbital::testing
