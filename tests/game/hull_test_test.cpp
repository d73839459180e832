// The ship's hull points against the frame: damage, the shield glow, rams of
// asteroids and rocks, and hits from the alien and its shots.
#include "hull_scene.h"

namespace quorbital::testing {
namespace {

class HullTestTest : public HullScene {
protected:
    // Sheet colour for the rocks, alien shots and alien drawn in these tests.
    static constexpr Colour kOther = Rgb(40, 200, 40);
    // Every puff slot up to the type's top in use.
    void AllPuffsBusy(int32_t top) {
        // Slots 0 to top inclusive are made active, so top + 1 puffs are busy. With top 10 that is
        // 11 slots, the count the ram test expects to stay unchanged.
        form->typeTop[kPuff] = top;
        for (int32_t s = 0; s <= top; ++s) form->objActive[kPuff][s] = kTrue;
    }
};

// The whole frame is painted red first, so any hull point that was not restored would still read
// red. The pixel one to the right of each point must stay red, which shows that only the single
// point pixel is copied back from picPIC. Heading 13 takes the points from a row of the hull
// tables other than heading 0.
TEST_F(HullTestTest, RestoresTheBackgroundUnderTheEightHullPointsOnly) {
    PlaceShip(300, 250, 13);
    const uint16_t dirt = ColourTo565(Rgb(255, 0, 0));
    std::fill(form->picDES.pixels.begin(), form->picDES.pixels.end(), dirt);
    form->RestoreHullPoints();
    for (int32_t i = 0; i < kHullPoints; ++i) {
        EXPECT_EQ(form->picDES.Row(PointY(i))[PointX(i)], form->picPIC.Row(PointY(i))[PointX(i)]) << i;
        EXPECT_EQ(form->picDES.Row(PointY(i))[PointX(i) + 1], dirt) << i;
    }
}

// Point 4 sits on a white pixel of no object. Each of the three calls adds exactly one unit and
// sets the glow sheet 12. Position, sounds and puffs stay untouched, and OR-ing hitDX with hitDY
// checks that both are zero in one comparison.
TEST_F(HullTestTest, APixelOfNoObjectCostsOneUnitEachTimeWithoutSoundOrPush) {
    Speck(4);
    for (int32_t n = 1; n <= 3; ++n) {
        form->HullTest();
        EXPECT_EQ(form->shipDamage, n);
        EXPECT_EQ(form->objSheet[kShip][0], 12);
    }
    EXPECT_EQ(form->objX[kShip][0], kShipX);
    EXPECT_EQ(form->objY[kShip][0], kShipY);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(ActiveCount(kPuff), 0);
    EXPECT_EQ(form->hitDX | form->hitDY, 0);
}

// In each case only point 6 is touched, or nothing is. At 64 of 100 and 18 of 30 the sheet is 12,
// and one more unit of damage gives 13. With nothing touching, the preset sheet 13 falls to 0 even
// at 80 of 100.
TEST_F(HullTestTest, TheShieldGlowsVioletThenOrangeOnlyWhileSomethingTouches) {
    const struct {
        int32_t damage, shieldMax;
        bool touching;
        int32_t sheet;
    } cases[] = {
        {64, 100, true, 12}, {65, 100, true, 13}, {18, 30, true, 12}, {19, 30, true, 13}, {80, 100, false, 0},
    };
    for (const auto& c : cases) {
        EmptySky();
        if (c.touching) Speck(6);
        form->shipDamage = c.damage;
        form->shieldMax = c.shieldMax;
        form->objSheet[kShip][0] = 13;
        form->HullTest();
        EXPECT_EQ(form->objSheet[kShip][0], c.sheet) << c.damage << " of " << c.shieldMax;
    }
}

// Points 3 to 7 lie inside the asteroid, 0 to 2 above it. A still asteroid
// with hits to spare: every tick costs 5, and the twentieth is the last.
TEST_F(HullTestTest, FivePointsInsideAnAsteroidCostFiveATickUntilTheShipIsLost) {
    // The asteroid is placed with no speed given, so the rams push by nothing and the ship's x
    // stays put. Five hull points at 1 each make 5 a tick.
    Place(kAsteroidLarge, 0, 250, 270, 1000);
    form->objSheet[kAsteroidLarge][0] = 5;
    SolidSheet(5, kStone);
    Tick(19);
    // 19 ticks at 5 each give 95, short of the loss.
    EXPECT_EQ(form->shipDamage, 95);
    EXPECT_EQ(form->shipLost, kFalse);
    EXPECT_EQ(form->objX[kShip][0], kShipX);
    Tick();
    EXPECT_EQ(form->shipLost, kTrue);
    // The twentieth tick brings the damage to 100. The ship is lost and the damage count starts
    // again at 0.
    EXPECT_EQ(form->shipDamage, 0);
}

// Halving rounds half to even. For (-3, 7) the push is -1.5 to -2 and 3.5 to 4, which gives (298,
// 254). The puffs move at half the push: 2 and -2 give 1 and -1, and 4 gives 2.
TEST_F(HullTestTest, ARamPushesTheShipByHalfTheSpeedAndMakesTwoPuffsThere) {
    const struct {
        int32_t vx, vy, x, y, puffVX, puffVY;
    } cases[] = {
        {3, -5, 302, 248, 1, -2},   // halves to even: 301.5 and 247.5
        {1, 1, 300, 250, 0, 0},     // 300.5 and 250.5
        {-3, 7, 298, 254, -1, 2},
    };
    for (const auto& c : cases) {
        EmptySky();
        PlaceShip(kShipX, kShipY, 0);
        form->shipDamage = 0;
        Drawn(kAsteroidLarge, 2, 200, 100, 5, kStone);  // over point 0 alone
        form->objVX[kAsteroidLarge][2] = c.vx;
        form->objVY[kAsteroidLarge][2] = c.vy;
        form->HullTest();
        EXPECT_EQ(form->objX[kShip][0], c.x) << c.vx;
        EXPECT_EQ(form->objY[kShip][0], c.y) << c.vy;
        EXPECT_EQ(form->shipDamage, 1);
        EXPECT_EQ(Sounds(), std::vector<std::string>{"REXP.DAT"});
        EXPECT_EQ(ActiveCount(kPuff), 2);
        for (int32_t s : {0, 1}) {
            EXPECT_EQ(form->objActive[kPuff][s], kTrue);
            EXPECT_EQ(form->objX[kPuff][s], c.x + 32 - 80);  // on the pushed hull point
            EXPECT_EQ(form->objY[kPuff][s], c.y + 3 - 80);
            EXPECT_EQ(form->objVX[kPuff][s], c.puffVX);
            EXPECT_EQ(form->objVY[kPuff][s], c.puffVY);
            EXPECT_EQ(form->objFrame[kPuff][s], 0);
            // The puff sheet is picked from 9 to 11, so only the range is checked.
            EXPECT_GE(form->objSheet[kPuff][s], 9);
            EXPECT_LE(form->objSheet[kPuff][s], 11);
        }
    }
}

// With slots 0 to 10 busy and none free, the ram adds no puff and the count stays 11. With slot 7
// freed, one puff takes it and the count is again 11, because the second puff finds no free slot
// and is not placed above typeTop.
TEST_F(HullTestTest, ARamTakesOnlyFreePuffSlotsAndNeverWidensTheirRange) {
    for (const int32_t freeSlots : {0, 1}) {
        EmptySky();
        AllPuffsBusy(10);
        if (freeSlots == 1) form->objActive[kPuff][7] = kFalse;
        Drawn(kAsteroidLarge, 2, 200, 100, 5, kStone);
        form->HullTest();
        EXPECT_EQ(form->typeTop[kPuff], 10);
        EXPECT_EQ(ActiveCount(kPuff), 11);
        EXPECT_EQ(form->objActive[kPuff][11], kFalse);
    }
}

// Through one hull point, at most one object of each type is rammed: the
// highest instance that shows the point's colour.
TEST_F(HullTestTest, OneObjectOfEachTypeIsRammedThroughAPoint) {
    // Asteroids 1 and 3 both cover point 0, with speeds 8 and 4. A push of 2 is half of asteroid
    // 3's 4, so asteroid 1 is not rammed. When the rock is drawn over them in another colour, only
    // it matches the point, and the push is half of 20, which is 10.
    const struct {
        bool rockOnTop;
        int32_t push;
    } cases[] = {
        {false, 2},   // large asteroid 3, searched first, alone
        {true, 10},   // only the rock shows the point's colour
    };
    for (const auto& c : cases) {
        EmptySky();
        PlaceShip(kShipX, kShipY, 0);
        Drawn(kAsteroidLarge, 1, 200, 100, 5, kStone);  // both over point 0 alone
        Drawn(kAsteroidLarge, 3, 200, 100, 5, kStone);
        form->objVX[kAsteroidLarge][1] = 8;
        form->objVX[kAsteroidLarge][3] = 4;
        if (c.rockOnTop) {
            Drawn(kRock, 0, 320, 220, 8, kOther);
            form->objVX[kRock][0] = 20;
        }
        form->HullTest();
        EXPECT_EQ(form->objX[kShip][0], kShipX + c.push);
    }
}

// shieldMax is set so high that 400 rams never lose the ship. One ram in four would take about 100
// hits, and the window of 71 to 129 leaves room for chance. The ship is placed again before each
// call so that point 0 stays on the asteroid.
TEST_F(HullTestTest, AnAsteroidLosesAHitToOneRamInFour) {
    form->shieldMax = 1000000;
    Drawn(kAsteroidLarge, 0, 200, 100, 5, kStone, 1000);
    for (int n = 0; n < 400; ++n) {
        PlaceShip(kShipX, kShipY, 0);
        form->HullTest();
    }
    const int32_t lost = 1000 - form->objHits[kAsteroidLarge][0];
    EXPECT_GT(lost, 70);
    EXPECT_LT(lost, 130);
}

// A rock with 3 hits left breaks on a single ram. It goes inactive with 0 hits, adds 50 to the
// score and makes the usual two puffs and one unit of damage.
TEST_F(HullTestTest, ARammedRockAlwaysBreaksAndScores) {
    Drawn(kRock, 6, 320, 220, 8, kStone, 3);
    const int32_t score = form->score;
    form->HullTest();
    EXPECT_EQ(form->objActive[kRock][6], kFalse);
    EXPECT_EQ(form->objHits[kRock][6], 0);
    EXPECT_EQ(form->score, score + 50);
    EXPECT_EQ(ActiveCount(kPuff), 2);
    EXPECT_EQ(form->shipDamage, 1);
}

// A rammed asteroid with its last hit gone splits into tougher pieces that
// never carry minerals.
TEST_F(HullTestTest, ARamThatBreaksAnAsteroidMakesTougherPiecesWithoutMinerals) {
    // The small asteroid has a single hit, and a ram takes a hit only now and then, so the loop
    // repeats for up to 100 calls until it breaks. Every rock then active must have 3 hits and
    // sheet 8.
    form->shieldMax = 1000000;
    Drawn(kAsteroidSmall, 0, 310, 240, 7, Rgb(10, 250, 130), 1);  // over the whole hull
    for (int n = 0; n < 100 && form->objActive[kAsteroidSmall][0] != kFalse; ++n) {
        PlaceShip(kShipX, kShipY, 0);
        form->HullTest();
    }
    ASSERT_EQ(form->objActive[kAsteroidSmall][0], kFalse);
    EXPECT_GE(ActiveCount(kRock), 10);
    for (int32_t k = 0; k <= form->typeTop[kRock]; ++k) {
        if (form->objActive[kRock][k] == kFalse) continue;
        EXPECT_EQ(form->objHits[kRock][k], 3) << k;
        EXPECT_EQ(form->objSheet[kRock][k], 8) << k;
    }
}

// Damage is 4 only when the alien phase is on and the galaxy is 10. Galaxy 9 in that phase, or
// galaxy 10 outside it, costs 1. The push is the shot's full speed (5, -3), not half of it. The
// puffs get half: 2.5 gives 2 and -1.5 gives -2, and they land within the pushed ship's 64 by 64
// square, less 80.
TEST_F(HullTestTest, AnAlienShotCostsOneOrFourInTheFinalPhaseAndPushesByItsSpeed) {
    const struct {
        Flag alienPhase;
        int32_t galaxy, damage;
    } cases[] = {{kFalse, 3, 1}, {kTrue, 10, 4}, {kTrue, 9, 1}, {kFalse, 10, 1}};
    for (const auto& c : cases) {
        EmptySky();
        PlaceShip(kShipX, kShipY, 0);
        form->shipDamage = 0;
        form->alienPhase = c.alienPhase;
        form->galaxy = c.galaxy;
        Drawn(kAlienShot, 3, 320, 222, 29, kOther);  // over point 0 alone
        form->objVX[kAlienShot][3] = 5;
        form->objVY[kAlienShot][3] = -3;
        form->HullTest();
        EXPECT_EQ(form->shipDamage, c.damage) << c.galaxy;
        EXPECT_EQ(form->objX[kShip][0], kShipX + 5);
        EXPECT_EQ(form->objY[kShip][0], kShipY - 3);
        EXPECT_EQ(form->shipHitThisTick, kTrue);
        EXPECT_EQ(Sounds(), std::vector<std::string>{"REXP.DAT"});
        ASSERT_EQ(ActiveCount(kPuff), 2);
        for (int32_t s : {0, 1}) {
            EXPECT_EQ(form->objVX[kPuff][s], 2);  // 2.5 to even
            EXPECT_EQ(form->objVY[kPuff][s], -2);
            EXPECT_GE(form->objX[kPuff][s], kShipX + 5 + 1 - 80);
            EXPECT_LE(form->objX[kPuff][s], kShipX + 5 + 64 - 80);
            EXPECT_GE(form->objY[kPuff][s], kShipY - 3 + 1 - 80);
            EXPECT_LE(form->objY[kPuff][s], kShipY - 3 + 64 - 80);
        }
    }
}

// Each of the 300 trials starts again from an empty sky. One time in three would be about 100, and
// the window of 71 to 129 allows for chance.
TEST_F(HullTestTest, AnAlienShotIsUsedUpOneTimeInThree) {
    int usedUp = 0;
    for (int n = 0; n < 300; ++n) {
        EmptySky();
        PlaceShip(kShipX, kShipY, 0);
        form->shipDamage = 0;
        Drawn(kAlienShot, 3, 320, 222, 29, kOther);
        form->HullTest();
        usedUp += form->objActive[kAlienShot][3] == kFalse ? 1 : 0;
    }
    EXPECT_GT(usedUp, 70);
    EXPECT_LT(usedUp, 130);
}

// Shots 2 and 5 lie over point 0, shot 7 over point 7. The first point's hits
// end the alien's part of the test for the tick.
TEST_F(HullTestTest, AfterTheFirstPointThatMeetsAlienShotsNoOtherPointLooksForThem) {
    form->alienPhase = kTrue;
    form->galaxy = 10;
    Drawn(kAlienShot, 2, 320, 222, 29, kOther);
    Drawn(kAlienShot, 5, 320, 222, 29, kOther);
    Drawn(kAlienShot, 7, 316, 300, 29, kOther);
    form->HullTest();
    // The total holds only the hits of the two shots at point 0, with none from shot 7 at point 7.
    EXPECT_EQ(form->shipDamage, 2 + 3 + 3);
}

// The alien covers all eight hull points. The ship ends 1 to 3 pixels beyond its own speed,
// backwards on each axis: x from 293 to 295, y from 240 to 242. The puffs take half the alien's
// speed: -2.5 gives -2 and 1.5 gives 2.
TEST_F(HullTestTest, TheAlienPushesTheShipBackOnceAndPuffsAboutIt) {
    form->objVX[kShip][0] = 4;
    form->objVY[kShip][0] = 7;
    Drawn(kAlien, 0, 250, 200, 26, kOther);  // covers the whole ship
    form->objVX[kAlien][0] = -5;
    form->objVY[kAlien][0] = 3;
    form->HullTest();
    EXPECT_EQ(form->shipDamage, 8);
    EXPECT_GE(form->objX[kShip][0], kShipX - 3 - 4);
    EXPECT_LE(form->objX[kShip][0], kShipX - 1 - 4);
    EXPECT_GE(form->objY[kShip][0], kShipY - 3 - 7);
    EXPECT_LE(form->objY[kShip][0], kShipY - 1 - 7);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"REXP.DAT"});
    ASSERT_EQ(ActiveCount(kPuff), 2);
    EXPECT_EQ(form->objVX[kPuff][0], -2);  // -2.5 to even
    EXPECT_EQ(form->objVY[kPuff][0], 2);   // 1.5 to even
}

// With no free slot, a hit adds a single puff at slot top + 1, which raises typeTop by one and the
// count to top + 2. At kMaxTypeTop there is no next slot, so neither changes.
TEST_F(HullTestTest, AHitWithNoFreePuffSlotTakesTheNextOneUpToTheTablesEnd) {
    for (const int32_t top : {10, kMaxTypeTop}) {
        EmptySky();
        AllPuffsBusy(top);
        Drawn(kAlienShot, 3, 320, 222, 29, kOther);
        form->HullTest();
        EXPECT_EQ(form->typeTop[kPuff], std::min(top + 1, kMaxTypeTop));
        EXPECT_EQ(ActiveCount(kPuff), std::min(top + 2, kMaxTypeTop + 1));
    }
}

// At 10 ticks since the last big sound, the ram plays nothing, yet it still makes its two puffs.
TEST_F(HullTestTest, SoundsOfTouchesWaitForTheQuietTest) {
    form->ticksSinceBigSound = 10;
    Drawn(kAsteroidLarge, 2, 200, 100, 5, kStone);
    form->HullTest();
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(ActiveCount(kPuff), 2);
}

}  // namespace
}  // namespace quorbital::testing
