// The alien: its fire once time is up, its hunt and its drift to the middle,
// what the player's shots do to it, and its death.
#include <map>
#include <set>

#include "play_scene.h"

namespace quorbital::testing {
namespace {

// Sheet index that PlaceAlien gives the alien. The drawing tests fill it with kEye, so a kEye
// pixel on screen means the alien covers that point.
constexpr int32_t kAlienSheet = 26;
// The one colour painted over the whole alien sheet. Shows compares screen pixels with its 565
// form.
constexpr Colour kEye = Rgb(40, 220, 90);

// Each test starts in play with an empty sky, one parked rock and every sound counter quiet. Alien
// state is then set field by field, and AlienFire, UpdateAlien, ShotHitAlien and CheckAlienDeath
// are called directly or through whole ticks.
class AlienTest : public PlayTest {
protected:
    // Quiet runs last and sets the counters far past the 35/36 and 80/81 tick limits that the
    // sound cases probe. With that, a shot or hit is heard unless a test lowers them.
    void SetUp() override {
        StartPlay(6, 5);
        EmptySky();
        KeepGalaxyOpen();
        Quiet();
    }
    // A still rock just beyond the bottom right corner: the galaxy is never
    // cleared under a test that runs whole ticks.
    void KeepGalaxyOpen() {
        Place(kRock, 0, form->screenWidth, form->screenHeight);
        // Sheet 19 lies in the 19..22 range that the asteroid tests count as mineral sheets.
        form->objSheet[kRock][0] = 19;
    }
    // Long after every big sound, with no puff running.
    void Quiet() {
        form->ticksSinceBigSound = 999;
        form->ticksSinceShipLost = 999;
        form->puffsActive = kFalse;
    }
    // A frame step of 1 makes each UpdateAlien call advance the frame by one. The motion test
    // relies on this when it expects frame 7 to become 8.
    void PlaceAlien(int32_t x, int32_t y) {
        Place(kAlien, 0, x, y);
        form->objSheet[kAlien][0] = kAlienSheet;
        form->objFrameStep[kAlien][0] = 1;
    }
    // The alien's next shot is due in this call of its fire step.
    void FireNow() {
        // AlienFire counts the clock up and fires once the count reaches the gap, then resets it
        // to 0; the angry-alien test keeps the clock at 0 with a gap of 1. Starting one short of
        // the gap makes this call fire.
        form->alienClock = form->alienFireGap - 1;
        form->AlienFire();
    }
    // Shot s of the ship's ring hits the alien, as the shot loop reports it.
    void HitWith(int32_t s, int32_t vx, int32_t vy) {
        // Every hit comes from (400, 300), which is where the puff test expects puffs, centred on
        // that point plus 10. loopInst tells ShotHitAlien which shot slot to read.
        PlaceShot(s, 400, 300, vx, vy);
        form->loopInst = s;
        form->ShotHitAlien();
    }
    // Reads pixel (x, y) of the shown frame.
    bool Shows(int32_t x, int32_t y, Colour c) const { return Shown().Row(y)[x] == ColourTo565(c); }
    int Count(const std::vector<std::string>& sounds, const std::string& name) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
};

// ---------------------------------------------------------------- arrival

TEST_F(AlienTest, InTheFirstTickOfTimeUpItIsDrawnOnlyIfAlreadyOn) {
    // A solid sheet makes every pixel the alien covers show kEye.
    SolidSheet(kAlienSheet, kEye);
    for (const Flag alreadyOn : {kFalse, kTrue}) {
        EmptySky();
        KeepGalaxyOpen();
        // Pixel (120, 120) is 100 pixels in from the alien's corner at (20, 20).
        PlaceAlien(20, 20);
        form->objActive[kAlien][0] = alreadyOn;
        // timeUnits of 20 is the time limit; the next test asserts this value once the last unit
        // ends.
        form->timeUnits = 20;
        Tick();
        // In the first tick at the limit, the alien is drawn only if it was already switched on.
        EXPECT_EQ(Shows(120, 120, kEye), alreadyOn == kTrue);
        Tick();
        EXPECT_TRUE(Shows(120, 120, kEye)) << "switched on in the tick before";
    }
}

// Twelve seeds each draw a first gap, and the test checks the shot arrives exactly that many ticks
// after the limit.
TEST_F(AlienTest, TheFirstShotComesTenToNineteenTicksAfterTheTimeLimit) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        StartPlay(seed, 1);
        EmptySky();
        KeepGalaxyOpen();
        // One unit and one tick short of the limit, so the next Tick reaches it.
        form->timeUnits = 19;
        form->timeTicks = form->timeUnitLength - 1;
        Tick();  // the limit: the last unit ends in this tick
        ASSERT_EQ(form->timeUnits, 20);
        // The gap is read right after the limit tick, before any shot, so it is the first gap
        // drawn.
        const int32_t gap = form->alienFireGap;
        int ticks = 0;
        // alienShotSlot stays 0 until the first shot. The 40-tick cap ends the loop if no shot
        // ever comes.
        while (form->alienShotSlot == 0 && ticks < 40) {
            Tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, gap) << seed;
        EXPECT_GE(ticks, 10);
        EXPECT_LE(ticks, 19);
        seen.insert(ticks);
    }
    // Twelve draws in 10..19 giving more than three distinct values rules out a fixed gap.
    EXPECT_GT(seen.size(), 3u) << "the first gap is drawn at random";
}

// ------------------------------------------------------------------- fire

TEST_F(AlienTest, ShotsLeaveFromNearTheEyesMiddleWhereverItIsAndRunInARing) {
    // The places include points left of, beyond and above the screen, to show the start point does
    // not depend on being on screen.
    const struct {
        int32_t x, y;
    } places[] = {{300, 200}, {-200, 150}, {810, 620}, {100, -200}};
    // Starting at 47, the ring goes 48, 49, then 1, 2; it wraps from 49 to 1 and never uses slot
    // 0.
    form->alienShotSlot = 47;
    int32_t expectedSlot = 47;
    for (const auto& p : places) {
        PlaceAlien(p.x, p.y);
        form->objActive[kAlien][0] = kFalse;  // fires whatever the alien is doing
        FireNow();
        expectedSlot = expectedSlot == 49 ? 1 : expectedSlot + 1;
        const int32_t s = expectedSlot;
        ASSERT_EQ(form->alienShotSlot, s);
        EXPECT_EQ(form->objActive[kAlienShot][s], kTrue);
        // A shot starts 90 pixels right of and below the alien's corner.
        EXPECT_EQ(form->objX[kAlienShot][s], p.x + 90);
        EXPECT_EQ(form->objY[kAlienShot][s], p.y + 90);
    }
}

// The alien is at (300, 200), so shots start at (390, 290). A ship exactly there gives both
// velocities at or below 0; one pixel further, at (391, 291), gives both at or above 0. A level
// axis is therefore aimed up or left.
TEST_F(AlienTest, ShotsAreAimedAtTheShipsQuarterAndLeftwardWhenItIsLevel) {
    const struct {
        int32_t shipX, shipY;
        int signX, signY;  // 1: never negative, -1: never positive
    } cases[] = {
        {600, 500, 1, 1}, {100, 500, -1, 1}, {600, 100, 1, -1}, {390, 290, -1, -1},  // level: alien at 300, 200
        {391, 291, 1, 1},
    };
    for (const auto& c : cases) {
        PlaceAlien(300, 200);
        form->objX[kShip][0] = c.shipX;
        form->objY[kShip][0] = c.shipY;
        bool movedX = false, movedY = false;
        // Aim is random, so 60 shots are checked. None may go the wrong way, and over the run each
        // axis must move at least once.
        for (int n = 0; n < 60; ++n) {
            FireNow();
            const int32_t s = form->alienShotSlot;
            EXPECT_GE(form->objVX[kAlienShot][s] * c.signX, 0) << c.shipX;
            EXPECT_GE(form->objVY[kAlienShot][s] * c.signY, 0) << c.shipY;
            movedX |= form->objVX[kAlienShot][s] != 0;
            movedY |= form->objVY[kAlienShot][s] != 0;
        }
        EXPECT_TRUE(movedX && movedY);
    }
}

// Galaxy 1 tops out at speed 8 with gaps up to 32. Galaxy 10 reaches 12 with gaps up to 5. So the
// top speed rises and the longest gap falls as the galaxy grows.
TEST_F(AlienTest, ShotSpeedAndGapGrowAndShrinkWithTheGalaxy) {
    const struct {
        int32_t galaxy, fastest, longestGap;
    } cases[] = {{1, 8, 32}, {10, 12, 5}};
    for (const auto& c : cases) {
        form->galaxy = c.galaxy;
        PlaceAlien(300, 200);
        std::set<int32_t> speeds, gaps;
        // 400 shots give enough samples for the smallest and largest speed and gap to appear.
        for (int n = 0; n < 400; ++n) {
            FireNow();
            const int32_t s = form->alienShotSlot;
            speeds.insert(std::abs(form->objVX[kAlienShot][s]));
            speeds.insert(std::abs(form->objVY[kAlienShot][s]));
            gaps.insert(form->alienFireGap);
        }
        EXPECT_EQ(*speeds.begin(), 0) << "one axis is sometimes slowed to 0 to 5";
        EXPECT_EQ(*speeds.rbegin(), c.fastest) << c.galaxy;
        // A gap of 1 tick turns up in both galaxies.
        EXPECT_EQ(*gaps.begin(), 1);
        EXPECT_EQ(*gaps.rbegin(), c.longestGap) << c.galaxy;
    }
}

// 51 hits puts the alien past the angry limit, which the hit-count test reaches on its 51st hit.
TEST_F(AlienTest, AnAngryAlienFiresEveryTickAndIsHeardForAboutOneShotInThree) {
    PlaceAlien(300, 200);
    form->alienHits = 51;
    form->alienClock = 0;
    form->alienFireGap = 1;
    // Draining the log first leaves only this loop's sounds to be counted.
    Sounds();
    for (int n = 0; n < 300; ++n) {
        // Quiet before each call restores the same quiet state every time, whatever the previous
        // shot changed.
        Quiet();
        const int32_t slot = form->alienShotSlot;
        form->AlienFire();
        ASSERT_NE(form->alienShotSlot, slot) << "a shot in every call";
        ASSERT_EQ(form->alienClock, 0);
    }
    const int heard = Count(Sounds(), "ENSH.DAT");
    // About one shot in three over 300 shots is about 100. The bounds 70..130 allow for chance.
    EXPECT_GT(heard, 70);
    EXPECT_LT(heard, 130);
}

// The silent cases are: a big sound 35 ticks ago, a ship lost 80 ticks ago, or a puff running. At
// 36 and 81 ticks the shot is heard again.
TEST_F(AlienTest, ItsShotIsHeardOnlyWhenNoPuffRunsAndNothingBigWasHeardLately) {
    const struct {
        int32_t sinceBigSound, sinceShipLost;
        Flag puffs;
        bool heard;
    } cases[] = {{999, 999, kFalse, true}, {35, 999, kFalse, false}, {999, 80, kFalse, false},
                 {36, 81, kFalse, true},   {999, 999, kTrue, false}};
    PlaceAlien(300, 200);
    for (const auto& c : cases) {
        // A gap of 7 makes FireNow set the clock to 6.
        form->alienFireGap = 7;
        form->ticksSinceBigSound = c.sinceBigSound;
        form->ticksSinceShipLost = c.sinceShipLost;
        form->puffsActive = c.puffs;
        Sounds();
        FireNow();
        EXPECT_EQ(Count(Sounds(), "ENSH.DAT"), c.heard ? 1 : 0) << c.sinceBigSound << " " << c.sinceShipLost;
    }
}

// 101 hits is past twice the toughness, so the alien is beaten.
TEST_F(AlienTest, ABeatenAlienFiresOnceMoreAtMostAndItsClockRunsOn) {
    PlaceAlien(300, 200);
    form->alienHits = 101;
    form->alienFireGap = 1;
    form->alienClock = 0;
    form->AlienFire();
    // The first call still fires into slot 1.
    EXPECT_EQ(form->alienShotSlot, 1);
    for (int n = 0; n < 300; ++n) form->AlienFire();
    EXPECT_EQ(form->alienShotSlot, 1);
    // Over all 301 calls the clock counted up without a reset, including the call that fired.
    EXPECT_EQ(form->alienClock, 301);
}

// ----------------------------------------------------------------- motion

TEST_F(AlienTest, AHuntingAlienChasesTheShipFleesTheLostOneAndWaitsWhenTheGameIsOver) {
    // Three cases: hunting with the ship alive, fleeing once the ship is lost, and still once the
    // game is over.
    const struct {
        Flag shipLost, gameOver;
        int dir;  // 1 towards the ship, -1 away, 0 still
    } cases[] = {{kFalse, kFalse, 1}, {kTrue, kFalse, -1}, {kTrue, kTrue, 0}};
    form->galaxy = 3;  // steps of exactly 2 to 4 pixels
    for (const auto& c : cases) {
        form->shipLost = c.shipLost;
        form->gameOver = c.gameOver;
        // One ship position is below right of the alien and one is above left, so both signs are
        // checked on each axis.
        for (const auto& [shipX, shipY] : {std::pair{600, 500}, std::pair{100, 50}}) {
            form->objX[kShip][0] = shipX;
            form->objY[kShip][0] = shipY;
            PlaceAlien(300, 200);
            form->objFrame[kAlien][0] = 7;
            form->UpdateAlien();
            const int32_t dx = form->objX[kAlien][0] - 300, dy = form->objY[kAlien][0] - 200;
            // sx and sy are the sign each axis should move: towards the ship times dir.
            const int sx = shipX > 300 ? c.dir : -c.dir, sy = shipY > 200 ? c.dir : -c.dir;
            EXPECT_EQ(form->objFrame[kAlien][0], 8) << "it spins whatever it does";
            if (c.dir == 0) {
                EXPECT_EQ(dx, 0);
                EXPECT_EQ(dy, 0);
                continue;
            }
            // Each axis moves 2..4 pixels in the expected direction.
            EXPECT_GE(dx * sx, 2) << c.dir;
            EXPECT_LE(dx * sx, 4) << c.dir;
            EXPECT_GE(dy * sy, 2) << c.dir;
            EXPECT_LE(dy * sy, 4) << c.dir;
        }
    }
}

TEST_F(AlienTest, ItStaysOnAnAxisWhereItIsLevelWithTheShipAndSpinsRoundItsFrames) {
    // The ship shares the alien's x and is below it, so only y may change, and it must increase.
    form->objX[kShip][0] = 300;
    form->objY[kShip][0] = 500;
    // There are 60 frames, 0..59. Stepping +1 wraps 59 to 0, and stepping -1 wraps 0 to 59.
    for (const auto& [step, from, to] : {std::tuple{1, 59, 0}, std::tuple{-1, 0, 59}}) {
        PlaceAlien(300, 200);
        form->objFrameStep[kAlien][0] = step;
        form->objFrame[kAlien][0] = from;
        form->UpdateAlien();
        EXPECT_EQ(form->objX[kAlien][0], 300);
        EXPECT_GT(form->objY[kAlien][0], 200);
        EXPECT_EQ(form->objFrame[kAlien][0], to);
    }
}

// Angry with the ship lost and the game over, the alien still moves instead of waiting as in the
// hunt test.
TEST_F(AlienTest, AnAngryAlienDriftsToTheMiddleAndJittersThereEvenAfterTheGameIsOver) {
    form->alienHits = 51;
    form->shipLost = kTrue;
    form->gameOver = kTrue;
    // From (-200, 590) it must travel about 500 right and 390 up to reach (300, 200).
    PlaceAlien(-200, 590);
    form->objFrame[kAlien][0] = 12;
    int32_t lastX = -200;
    for (int n = 0; n < 200; ++n) {
        form->UpdateAlien();
        const int32_t x = form->objX[kAlien][0];
        // Step size is checked only while x is short of 294. Near the middle the alien jitters, so
        // steps there may be small or negative.
        if (lastX < 294) {
            EXPECT_GE(x - lastX, 2);
            EXPECT_LE(x - lastX, 6);
        }
        lastX = x;
    }
    EXPECT_NEAR(form->objX[kAlien][0], 300, 6);
    EXPECT_NEAR(form->objY[kAlien][0], 200, 6);
    // Frame 12 is kept unchanged after 200 updates.
    EXPECT_EQ(form->objFrame[kAlien][0], 12) << "an angry eye stares";
}

TEST_F(AlienTest, AnAlienThatIsOffIsNeitherMovedNorErased) {
    PlaceAlien(100, 100);
    form->objActive[kAlien][0] = kFalse;
    // (150, 150) lies inside the alien's area. Its colour surviving shows that an inactive alien
    // was not erased.
    form->picDES.Row(150)[150] = ColourTo565(kEye);
    form->UpdateAlien();
    EXPECT_EQ(form->objX[kAlien][0], 100);
    EXPECT_EQ(form->picDES.Row(150)[150], ColourTo565(kEye));
}

// ------------------------------------------------------------------- hits

TEST_F(AlienTest, OnlyTheChangedTurboShotsHurtItAndOnlyInAQuietTick) {
    // With the power picture, blast modes 4 and 2 count a hit: the alien holds still and EEXP
    // sounds. Blast mode 6, or no power picture, leaves the count alone and knocks the alien back
    // by an amount that differs between those two cases.
    const struct {
        const char* what;
        Flag powerPicture;
        int32_t blastMode, sinceBigSound;
        const char* sound;  // "" for none
        int32_t hits, x, y;  // after a hit by a shot flying (-16, 16) on the alien at (300, 200)
    } cases[] = {
        {"before the power picture", kFalse, 4, 999, "REXP.DAT", 50, 291, 207},
        {"power picture, power-up", kTrue, 4, 999, "EEXP.DAT", 51, 300, 200},
        {"power picture, mega blast", kTrue, 2, 999, "EEXP.DAT", 51, 300, 200},
        {"power picture, ordinary shot", kTrue, 6, 999, "REXP.DAT", 50, 294, 204},
        {"35 ticks after a mineral", kTrue, 4, 35, "", 50, 300, 200},
        {"36 ticks after a mineral", kTrue, 4, 36, "EEXP.DAT", 51, 300, 200},
    };
    for (const auto& c : cases) {
        PlaceAlien(300, 200);
        // 50 hits, so a counted hit makes it 51 and the alien angry.
        form->alienHits = 50;
        form->powerPicture = c.powerPicture;
        form->blastMode = c.blastMode;
        form->ticksSinceBigSound = c.sinceBigSound;
        Sounds();
        HitWith(7, -16, 16);
        const std::vector<std::string> sounds = Sounds();
        // An empty sound string in the case means no sound is expected at all.
        EXPECT_EQ(sounds, std::string(c.sound).empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.sound})
            << c.what;
        EXPECT_EQ(form->alienHits, c.hits) << c.what;
        EXPECT_EQ(form->objX[kAlien][0], c.x) << c.what;
        EXPECT_EQ(form->objY[kAlien][0], c.y) << c.what;
    }
}

// The puff velocities match half the alien's velocity rounded to the nearest, ties to even: 5/2 =
// 2.5 gives 2, 7/2 = 3.5 gives 4, and -3/2 = -1.5 gives -2.
TEST_F(AlienTest, EveryHitMakesPuffsOnTheShotDriftingWithTheAlien) {
    const struct {
        int32_t alienVX, alienVY, puffVX, puffVY;
    } cases[] = {{3, -3, 2, -2}, {5, 0, 2, 0}, {-5, 7, -2, 4}};
    for (const auto& c : cases) {
        // Clearing every puff slot first leaves only this hit's puffs active.
        for (int32_t i = 0; i < kInstanceCount; ++i) form->objActive[kPuff][i] = kFalse;
        PlaceAlien(300, 200);
        form->objVX[kAlien][0] = c.alienVX;
        form->objVY[kAlien][0] = c.alienVY;
        form->ticksSinceBigSound = 0;  // not quiet: puffs all the same
        HitWith(7, 4, 4);
        ASSERT_GE(ActiveCount(kPuff), 1);
        for (int32_t i = 0; i <= form->typeTop[kPuff]; ++i) {
            if (form->objActive[kPuff][i] == kFalse) continue;
            // Each puff sits centred on the shot's (400, 300), plus 10 on both axes.
            EXPECT_EQ(form->objX[kPuff][i], 400 - form->typeWidth[kPuff] / 2 + 10);
            EXPECT_EQ(form->objY[kPuff][i], 300 - form->typeHeight[kPuff] / 2 + 10);
            EXPECT_EQ(form->objVX[kPuff][i], c.puffVX) << c.alienVX;
            EXPECT_EQ(form->objVY[kPuff][i], c.puffVY) << c.alienVY;
        }
    }
}

// The shot loop finds the alien in the frame and hands the hit over.
TEST_F(AlienTest, AShotOverTheDrawnAlienHurtsItAndIsSpent) {
    SolidSheet(kAlienSheet, kEye);
    PlaceAlien(300, 200);
    // Drawing the alien into the frame first is what lets UpdateShots find it under the shot.
    form->DrawObject(kAlien, 0);
    form->powerPicture = kTrue;
    form->blastMode = 4;
    form->alienHits = 10;
    // (380, 280) lies 80 pixels inside the alien drawn at (300, 200).
    PlaceShot(3, 380, 280, 4, 4);
    form->UpdateShots();
    EXPECT_EQ(form->alienHits, 11);
    EXPECT_EQ(form->objActive[kShot][3], kFalse);
}

// Zero-velocity shots push nothing, so the alien stays put for all 101 hits. angry and beaten use
// the form's own alienToughness.
TEST_F(AlienTest, TheFiftyFirstHitSendsItToTheMiddleAndTheHundredAndFirstBeatsIt) {
    form->powerPicture = kTrue;
    form->blastMode = 4;
    form->objX[kShip][0] = 700;
    form->objY[kShip][0] = 500;
    PlaceAlien(100, 100);
    for (int n = 1; n <= 101; ++n) {
        HitWith(7, 0, 0);
        const bool angry = form->alienHits > form->alienToughness;
        const bool beaten = form->alienHits > 2 * form->alienToughness;
        EXPECT_EQ(angry, n >= 51) << n;
        EXPECT_EQ(beaten, n >= 101) << n;
    }
    // Still drawn till its death, but no longer switched on.
    form->objActive[kAlien][0] = kFalse;
    // A beaten alien is not switched back on.
    form->SwitchAlienOn();
    EXPECT_EQ(form->objActive[kAlien][0], kFalse);
}

// ------------------------------------------------------------------ death

TEST_F(AlienTest, ItDiesOnlyWhenOnBeatenAndPastNinetyTicksOnItsClock) {
    // These are the boundaries: clock 91 against 90, hits 101 against 100, and an inactive alien.
    const struct {
        Flag active;
        int32_t hits, clock;
        bool dies;
    } cases[] = {{kTrue, 101, 91, true},
                 {kTrue, 101, 90, false},
                 {kTrue, 100, 91, false},
                 {kFalse, 101, 91, false}};
    for (const auto& c : cases) {
        PlaceAlien(300, 200);
        form->objActive[kAlien][0] = c.active;
        form->alienHits = c.hits;
        form->alienClock = c.clock;
        form->score = 1234;
        Sounds();
        form->CheckAlienDeath();
        // Death adds 10000, so 1234 becomes 11234.
        EXPECT_EQ(form->score, c.dies ? 11234 : 1234) << c.hits << " " << c.clock;
        EXPECT_EQ(Count(Sounds(), "SHEX.DAT"), c.dies ? 1 : 0);
        EXPECT_EQ(form->objActive[kAlien][0], c.dies ? kFalse : c.active);
    }
}

// Only slots 0..19 of the big explosions are used. Slot 20 is cleared first to show it stays
// unused.
TEST_F(AlienTest, ItsDeathIsACloudOfTwentyBigExplosionsOverTheEye) {
    PlaceAlien(300, 200);
    form->alienHits = 101;
    form->alienClock = 91;
    form->ticksSinceShipLost = 999;
    form->objActive[kBigExplosion][20] = kFalse;
    form->CheckAlienDeath();
    // The death counts as a ship-loss-sized event: the counter that mutes the alien's shots for 80
    // ticks is reset to 0.
    EXPECT_EQ(form->ticksSinceShipLost, 0);
    EXPECT_EQ(form->typeWidth[kBigExplosion], 200);
    EXPECT_EQ(form->typeHeight[kBigExplosion], 200);
    EXPECT_EQ(form->typeFrames[kBigExplosion], 22);
    for (int32_t i = 0; i < 20; ++i) {
        EXPECT_EQ(form->objActive[kBigExplosion][i], kTrue);
        EXPECT_EQ(form->objSheet[kBigExplosion][i], 16);
        EXPECT_EQ(form->objScale[kBigExplosion][i], 100);
        EXPECT_EQ(form->objFrameStep[kBigExplosion][i], 1);
        EXPECT_GE(form->objFrame[kBigExplosion][i], 1);
        EXPECT_LE(form->objFrame[kBigExplosion][i], 10);
        // Each explosion lands between 300 - 119 and 300 + 180 on x, and between 200 - 129 and 200
        // + 170 on y.
        EXPECT_GE(form->objX[kBigExplosion][i], 300 - 119);
        EXPECT_LE(form->objX[kBigExplosion][i], 300 + 180);
        EXPECT_GE(form->objY[kBigExplosion][i], 200 - 129);
        EXPECT_LE(form->objY[kBigExplosion][i], 200 + 170);
        EXPECT_GE(form->objVX[kBigExplosion][i], 0);
        EXPECT_LE(form->objVX[kBigExplosion][i], 3);
        EXPECT_GE(form->objVY[kBigExplosion][i], 0);
        EXPECT_LE(form->objVY[kBigExplosion][i], 3);
    }
    EXPECT_EQ(form->objActive[kBigExplosion][20], kFalse);
}

// An angry alien is beaten by the last hit of a tick; it explodes 91 ticks
// later and the closing text follows 281 ticks after the hit.
TEST_F(AlienTest, TheBeatenAlienExplodesAfterNinetyTicksAndTheGameIsWonAfterTwoHundredAndEighty) {
    // With the time limit reached, the alien is out and each tick runs its update and fire steps.
    form->timeUnits = 20;
    form->shipsLeft = 3;
    form->objX[kShip][0] = 700;
    form->objY[kShip][0] = 500;
    PlaceAlien(300, 200);
    // 100 hits is angry, one short of beaten.
    form->alienHits = 100;
    form->alienFireGap = 1;
    form->alienClock = 0;
    form->powerPicture = kTrue;
    form->blastMode = 4;
    Tick();
    ASSERT_EQ(form->alienClock, 0) << "an angry alien fires, and resets its clock, every tick";
    Quiet();
    // The beating hit lands after a tick that left the clock at 0, so the clock counts the ticks
    // since the hit.
    HitWith(7, 0, 0);
    ASSERT_EQ(form->alienHits, 101);
    const int32_t score = form->score;
    // After 90 ticks the clock is 90, not past it, so the alien is still on. The 91st tick kills
    // it.
    Tick(90);
    EXPECT_EQ(form->objActive[kAlien][0], kTrue);
    EXPECT_EQ(form->score, score);
    Tick();
    EXPECT_EQ(form->objActive[kAlien][0], kFalse);
    EXPECT_EQ(form->score, score + 10000);
    // 91 + 189 = 280 ticks after the hit, play is still running. The 281st tick stops timer 1,
    // starts timer 2 and shows the closing text.
    Tick(189);
    EXPECT_EQ(form->timer1Interval, 1);
    EXPECT_EQ(form->objActive[kAlien][0], kFalse) << "a beaten alien does not come back";
    Tick();
    EXPECT_EQ(form->timer1Interval, 0);
    EXPECT_EQ(form->timer2Interval, 1);
    EXPECT_EQ(form->screenId, kScreenClosingText);
}

}  // namespace
}  // namespace quorbital::testing
