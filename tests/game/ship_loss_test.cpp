// The ship's loss at the shield limit: the explosion and the wreck, the wreck
// flying off, and then a spare ship or the end of the game.
#include <cstdlib>

#include "hull_scene.h"

namespace quorbital::testing {
namespace {

// The fixture adds helpers that put the game straight into the states around a ship loss.
class ShipLossTest : public HullScene {
protected:
    // Counts the active instances of both wreck types, which together make up the flying wreck.
    int ActivePieces() const { return ActiveCount(kWreckSmall) + ActiveCount(kWreckLarge); }
    // The ship as a loss leaves it, with no piece of wreck left.
    void LostWithoutWreck(int32_t spareShips) {
        // All instances of both wreck types are cleared, so the next UpdateWreck call finds no
        // piece and has to either bring a spare ship or end the game.
        form->shipLost = kTrue;
        form->objActive[kShip][0] = kFalse;
        form->shipsLeft = spareShips;
        for (int32_t t : {kWreckSmall, kWreckLarge})
            for (int32_t i = 0; i < kInstanceCount; ++i) form->objActive[t][i] = kFalse;
    }
    // Five hull points inside a still asteroid: the ship is lost in 20 ticks.
    void AsteroidUnderTheShip() {
        Place(kAsteroidLarge, 0, 250, 270, 1000);
        // Sheet 5 is filled with solid stone, so every hull probe over the asteroid finds rock. At
        // 5 points a tick, damage reaches the limit of 100 after 20 ticks (20 × 5 = 100).
        form->objSheet[kAsteroidLarge][0] = 5;
        SolidSheet(5, kStone);
    }
};

TEST_F(ShipLossTest, TheShieldLimitTurnsTheShipIntoAnExplosionWhereItWasPushedTo) {
    const struct {
        int32_t damage;
        bool alienShot;  // pushes the ship by (5, -3) first
        bool lost;
        int32_t x, y;
    } cases[] = {{98, false, false, 0, 0}, {99, false, true, kShipX, kShipY}, {99, true, true, kShipX + 5, kShipY - 3}};
    for (const auto& c : cases) {
        // SetUp is called again so that each case starts from a fresh scene.
        SetUp();
        form->shipDamage = c.damage;
        if (c.alienShot) {
            Drawn(kAlienShot, 3, 320, 222, 29, kCrystal);  // over point 0 alone
            form->objVX[kAlienShot][3] = 5;
            form->objVY[kAlienShot][3] = -3;
        } else {
            Speck(0);
        }
        // The counter is set well above 0, so its return to 0 shows that the loss restarted it.
        form->ticksSinceBigSound = 500;
        form->HullTest();
        EXPECT_EQ(form->shipLost == kTrue, c.lost) << c.damage;
        if (!c.lost) {
            EXPECT_EQ(form->shipDamage, c.damage + 1);
            EXPECT_EQ(form->objActive[kShip][0], kTrue);
            continue;
        }
        EXPECT_EQ(form->shipDamage, 0);
        EXPECT_EQ(form->objActive[kShip][0], kFalse);
        EXPECT_EQ(form->ticksSinceShipLost, 0);
        EXPECT_EQ(form->ticksSinceBigSound, 0);
        EXPECT_EQ(Sounds().back(), "SHEX.DAT");
        EXPECT_EQ(form->objActive[kBigExplosion][0], kTrue);
        // The explosion is placed 60 left of and 70 above the ship's position after the push. In
        // the alien-shot case its x is kShipX + 5 - 60.
        EXPECT_EQ(form->objX[kBigExplosion][0], c.x - 60);
        EXPECT_EQ(form->objY[kBigExplosion][0], c.y - 70);
        EXPECT_EQ(form->objFrame[kBigExplosion][0], 0);
        EXPECT_EQ(form->objVX[kBigExplosion][0] | form->objVY[kBigExplosion][0], 0);
        EXPECT_EQ(form->objScale[kBigExplosion][0], 100);
        for (int32_t t : {kWreckSmall, kWreckLarge}) {
            const int count = ActiveCount(t);
            // Each wreck type gets 11 to 20 pieces. They must occupy instances 0 upward with no
            // gaps, each within -31 to +32 of the ship on both axes.
            EXPECT_GE(count, 11) << t;
            EXPECT_LE(count, 20) << t;
            for (int32_t i = 0; i < count; ++i) {
                ASSERT_EQ(form->objActive[t][i], kTrue) << t << " " << i;  // the lowest instances
                EXPECT_GE(form->objX[t][i], c.x - 31);
                EXPECT_LE(form->objX[t][i], c.x + 32);
                EXPECT_GE(form->objY[t][i], c.y - 31);
                EXPECT_LE(form->objY[t][i], c.y + 32);
            }
        }
    }
}

// Every piece flies at 4 to 7 on one axis at least; now and then the other
// axis is 0 or 1. Both directions occur on both axes.
TEST_F(ShipLossTest, WreckPiecesFlyApartAtFourToSevenOnOneAxisAtLeast) {
    bool seen[4] = {};  // left, right, slow across, slow down
    // Speeds are random, so 20 losses are run to make every kind of direction appear.
    for (int n = 0; n < 20; ++n) {
        SetUp();
        form->shipDamage = 99;
        Speck(0);
        form->HullTest();
        for (int32_t t : {kWreckSmall, kWreckLarge}) {
            for (int32_t i = 0; i < ActiveCount(t); ++i) {
                const int32_t vx = std::abs(form->objVX[t][i]), vy = std::abs(form->objVY[t][i]);
                const bool fastX = vx >= 4 && vx <= 7, fastY = vy >= 4 && vy <= 7;
                // For example, (5, 1) and (6, 7) pass, while (2, 6) fails because the slow x axis
                // is above 1.
                EXPECT_TRUE((fastX && (fastY || vy <= 1)) || (fastY && vx <= 1)) << vx << ", " << vy;
                EXPECT_TRUE(form->objFrameStep[t][i] == 1 || form->objFrameStep[t][i] == -1);
                EXPECT_GE(form->objFrame[t][i], 0);
                // The spin steps by 1 in either direction over the 28 frames, 0 to 27.
                EXPECT_LT(form->objFrame[t][i], 28);
                seen[0] |= form->objVX[t][i] < -1;
                seen[1] |= form->objVX[t][i] > 1;
                seen[2] |= vx <= 1;
                seen[3] |= vy <= 1;
            }
        }
    }
    for (bool s : seen) EXPECT_TRUE(s);
}

// The move comes before the edge check. For example, 798 + 5 = 803 is past 800 and the piece goes,
// while 795 + 5 = 800 keeps it. On the left the limit depends on the piece's size: a small piece
// at -37 is gone but a large one at -48 stays. Only the speed on the crossed axis is set to 0.
TEST_F(ShipLossTest, AWreckPieceBeyondAnEdgeGoesAndLosesOnlyThatAxissSpeed) {
    const struct {
        int32_t t, x, y, vx, vy;
        bool stays;
        int32_t vxAfter, vyAfter;
    } cases[] = {
        {kWreckSmall, 798, 300, 5, 3, false, 0, 3},    // right
        {kWreckSmall, 795, 300, 5, 3, true, 5, 3},     // at 800: still on
        {kWreckSmall, -33, 300, -4, 6, false, 0, 6},   // left, beyond -36
        {kWreckSmall, -32, 300, -4, 6, true, -4, 6},
        {kWreckLarge, -44, 300, -4, 6, true, -4, 6},   // -48 is still on
        {kWreckLarge, -45, 300, -4, 6, false, 0, 6},
        {kWreckSmall, 400, 598, 1, 4, false, 1, 0},    // bottom
        {kWreckLarge, 400, -42, 0, -7, false, 0, 0},   // top
        {kWreckLarge, 798, 598, 7, 7, false, 0, 0},    // a corner: both
    };
    for (const auto& c : cases) {
        LostWithoutWreck(2);
        Place(c.t, 3, c.x, c.y);
        form->objVX[c.t][3] = c.vx;
        form->objVY[c.t][3] = c.vy;
        form->UpdateWreck();
        EXPECT_EQ(form->objActive[c.t][3] == kTrue, c.stays) << c.x << ", " << c.y;
        EXPECT_EQ(form->objX[c.t][3], c.x + c.vx);
        EXPECT_EQ(form->objY[c.t][3], c.y + c.vy);
        EXPECT_EQ(form->objVX[c.t][3], c.vxAfter) << c.x << ", " << c.y;
        EXPECT_EQ(form->objVY[c.t][3], c.vyAfter) << c.x << ", " << c.y;
        // A piece was active when UpdateWreck began, so the ship stays lost in this call even if
        // that piece left.
        EXPECT_EQ(form->shipLost, kTrue);  // a piece was still there at the start
    }
}

TEST_F(ShipLossTest, WreckPiecesAreErasedAndSpinRoundTheirFrames) {
    const struct {
        int32_t frame, step, to;
    } cases[] = {{27, 1, 0}, {0, -1, 27}, {12, 1, 13}};
    for (const auto& c : cases) {
        LostWithoutWreck(2);
        PlainBackground(kSky);
        Place(kWreckLarge, 0, 100, 100);
        form->objFrame[kWreckLarge][0] = c.frame;
        form->objFrameStep[kWreckLarge][0] = c.step;
        form->DrawObject(kWreckLarge, 0);
        form->UpdateWreck();
        EXPECT_EQ(form->objFrame[kWreckLarge][0], c.to);
        // picDES matching picPIC exactly shows the piece drawn beforehand was erased and nothing
        // was left drawn on the frame.
        EXPECT_EQ(Differences(form->picDES, form->picPIC), "");
    }
}

TEST_F(ShipLossTest, OnceTheWreckHasGoneASpareShipStartsInTheMiddleWithTheOrdinaryShot) {
    LostWithoutWreck(2);
    // The ship starts away from the centre, with a different heading and blast mode, so the reset
    // of position, frame 3, and blast mode 6 can be seen.
    PlaceShip(123, 45, 17);
    form->blastMode = 2;
    form->UpdateWreck();
    EXPECT_EQ(form->shipLost, kFalse);
    EXPECT_EQ(form->gameOver, kFalse);
    EXPECT_EQ(form->objActive[kShip][0], kTrue);
    EXPECT_EQ(form->objX[kShip][0], 400);
    EXPECT_EQ(form->objY[kShip][0], 300);
    EXPECT_EQ(form->objFrame[kShip][0], 3);
    EXPECT_EQ(form->blastMode, 6);
    // The spare ship is taken from the count: 2 becomes 1.
    EXPECT_EQ(form->shipsLeft, 1);
}

TEST_F(ShipLossTest, WithNoSpareShipTheGameIsOverAndTheShipStaysLost) {
    LostWithoutWreck(0);
    // Repeated calls keep the game over and never bring shipsLeft below 0.
    for (int n = 0; n < 3; ++n) {
        form->UpdateWreck();
        EXPECT_EQ(form->gameOver, kTrue);
        EXPECT_EQ(form->shipLost, kTrue);
        EXPECT_EQ(form->objActive[kShip][0], kFalse);
        EXPECT_EQ(form->shipsLeft, 0);
    }
}

// In play: the tick after the one in which the last piece left brings the
// new ship, or the end of the game.
TEST_F(ShipLossTest, InPlayTheWreckLeavesAndThenTheShipIsReplacedOrTheGameEnds) {
    for (const int32_t spare : {2, 0}) {
        SetUp();
        form->shipsLeft = spare;
        AsteroidUnderTheShip();
        Tick(20);
        ASSERT_EQ(form->shipLost, kTrue);
        // Moving the asteroid keeps the new ship at 400, 300 from being lost again at once.
        form->objX[kAsteroidLarge][0] = 20;  // out of the new ship's way, but the galaxy goes on
        form->objY[kAsteroidLarge][0] = 20;
        int ticks = 0;
        int piecesBefore = ActivePieces();
        // The loop stops at the replacement or at game over. The 400-tick cap keeps a failure from
        // looping forever.
        while (form->shipLost == kTrue && form->gameOver == kFalse && ticks < 400) {
            // This records the piece count at the start of each tick, so after the loop it holds
            // the count for the tick that made the change.
            piecesBefore = ActivePieces();
            Tick();
            ++ticks;
            if (ActivePieces() > 0) {
                EXPECT_EQ(form->shipLost, kTrue);
                EXPECT_EQ(form->gameOver, kFalse);
            }
        }
        EXPECT_EQ(piecesBefore, 0) << "the change came in the tick after the last piece left";
        // More than one tick means the pieces did fly for a while before the change.
        EXPECT_GT(ticks, 1);
        if (spare == 0) {
            EXPECT_EQ(form->gameOver, kTrue);
            EXPECT_EQ(form->shipLost, kTrue);
        } else {
            EXPECT_EQ(form->shipLost, kFalse);
            EXPECT_EQ(form->shipsLeft, 1);
            EXPECT_EQ(form->shipDamage, 0);
            EXPECT_EQ(form->objX[kShip][0], 400);
        }
    }
}

}  // namespace
}  // namespace quorbital::testing
