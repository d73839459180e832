// The ship: turning, thrust, wrap-around, firing and the ship's picture.
#include "play_scene.h"

namespace quorbital::testing {
namespace {

class ShipTest : public PlayTest {
protected:
    // Play is started and the sky emptied, so only the ship moves and nothing hits it.
    void SetUp() override {
        StartPlay(3);
        EmptySky();
    }
    void PlaceShip(int32_t x, int32_t y, int32_t heading) {
        form->objX[kShip][0] = x;
        form->objY[kShip][0] = y;
        // The heading is the ship's frame, 0 to 31. Frame 0 points up, 8 right and 16 down.
        form->objFrame[kShip][0] = heading;
    }
    void Hold(std::initializer_list<int32_t> keys) {
        // All five control keys are released first so nothing held in an earlier case carries
        // over; an empty list holds nothing.
        for (int32_t k : {kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyCtrl}) Release(k);
        for (int32_t k : keys) platform.SetScriptedKey(k, true);
    }
};

TEST_F(ShipTest, TurnsOneStepATickAndWrapsTheHeading) {
    const struct {
        int32_t from;
        std::initializer_list<int32_t> keys;
        int32_t to;
    } cases[] = {
        {0, {kKeyLeft}, 31}, {31, {kKeyRight}, 0}, {5, {kKeyRight}, 6},
        {5, {kKeyLeft, kKeyRight}, 5}, {5, {}, 5},
    };
    for (const auto& c : cases) {
        PlaceShip(400, 300, c.from);
        Hold(c.keys);
        Tick();
        EXPECT_EQ(form->objFrame[kShip][0], c.to) << "from " << c.from;
    }
    PlaceShip(400, 300, 9);
    Hold({kKeyRight});
    // 32 right turns bring heading 9 back to 9, so a full circle is 32 steps.
    Tick(32);
    EXPECT_EQ(form->objFrame[kShip][0], 9);
}

TEST_F(ShipTest, MovesAlongItsHeadingOnlyWhileAnArrowIsHeld) {
    const struct {
        int32_t heading;
        std::initializer_list<int32_t> keys;
        int32_t dx, dy;
    } cases[] = {
        {0, {kKeyUp}, 0, -12},   {8, {kKeyUp}, 12, 0},       {4, {kKeyUp}, 12, -12},
        {1, {kKeyUp}, 3, -12},   {1, {kKeyDown}, -3, 12},    {16, {kKeyUp, kKeyDown}, 0, -12},
        {20, {}, 0, 0},
    };
    for (const auto& c : cases) {
        PlaceShip(300, 250, c.heading);
        Hold(c.keys);
        Tick();
        EXPECT_EQ(form->objX[kShip][0], 300 + c.dx) << "heading " << c.heading;
        EXPECT_EQ(form->objY[kShip][0], 250 + c.dy) << "heading " << c.heading;
    }
}

TEST_F(ShipTest, WrapsAroundTheScreenEdges) {
    const struct {
        int32_t x, y, toX, toY;
    } cases[] = {
        {761, 300, -40, 300}, {760, 300, 760, 300}, {-41, 300, 760, 300}, {-40, 300, -40, 300},
        {300, 561, 300, -40}, {300, -41, 300, 560}, {761, 561, -40, -40},
    };
    Hold({});
    for (const auto& c : cases) {
        PlaceShip(c.x, c.y, 0);
        Tick();
        EXPECT_EQ(form->objX[kShip][0], c.toX) << c.x << ", " << c.y;
        EXPECT_EQ(form->objY[kShip][0], c.toY) << c.x << ", " << c.y;
    }
}

TEST_F(ShipTest, HoldingFireShootsAtTheFirstTickAndThenEveryBlastModeTicks) {
    for (int32_t mode : {6, 4, 2}) {
        form->blastMode = mode;
        form->shotSlot = 0;
        Hold({});
        // Firing needs the key to have been released in an earlier tick.
        Tick();  // a tick without the key readies the next press
        Hold({kKeyCtrl});
        std::vector<int> firedAt;
        for (int tick = 1; tick <= 3 * mode + 1; ++tick) {
            const int32_t before = form->shotSlot;
            Tick();
            if (form->shotSlot != before) firedAt.push_back(tick);
        }
        // Held fire shoots on tick 1 and then every mode ticks. For mode 6 that is ticks 1, 7, 13
        // and 19.
        EXPECT_EQ(firedAt, (std::vector<int>{1, 1 + mode, 1 + 2 * mode, 1 + 3 * mode})) << "blast mode " << mode;
        // The shot's sheet is half the mode: 6 gives 3, 4 gives 2, and 2 gives 1.
        EXPECT_EQ(form->objSheet[kShot][form->shotSlot], mode / 2);
    }
}

TEST_F(ShipTest, AShotStartsNearTheNoseAndFliesAtTwiceTheHeadingVector) {
    const struct {
        int32_t heading, x, y, vx, vy;
    } cases[] = {
        {8, 400 + 21 + 28, 300 + 21, 16, 0},
        {3, 400 + 21 + 21, 300 + 21 - 28, 12, -16},
        {24, 400 + 21 - 28, 300 + 21, -16, 0},
        {16, 400 + 21, 300 + 21 + 28, 0, 16},
    };
    for (const auto& c : cases) {
        PlaceShip(400, 300, c.heading);
        Hold({});
        // The first call without the key readies the press, and the second call fires.
        form->Fire();
        Hold({kKeyCtrl});
        form->Fire();
        const int32_t s = form->shotSlot;
        EXPECT_EQ(form->objActive[kShot][s], kTrue);
        EXPECT_EQ(form->objX[kShot][s], c.x) << "heading " << c.heading;
        EXPECT_EQ(form->objY[kShot][s], c.y) << "heading " << c.heading;
        EXPECT_EQ(form->objVX[kShot][s], c.vx);
        EXPECT_EQ(form->objVY[kShot][s], c.vy);
        EXPECT_EQ(form->objFrame[kShot][s], 0);
        EXPECT_EQ(form->objFrameStep[kShot][s], 1);
    }
    // In a whole tick the shot is fired before the ship moves, and flies once.
    PlaceShip(400, 300, 8);
    Hold({});
    Tick();
    Hold({kKeyCtrl, kKeyUp});
    Tick();
    const int32_t s = form->shotSlot;
    // The nose x of 449 comes from the ship at 400, before it moves. The shot then flies once by
    // 16 to 465, and the ship ends at 412.
    EXPECT_EQ(form->objX[kShot][s], 449 + 16);
    EXPECT_EQ(form->objY[kShot][s], 321);
    EXPECT_EQ(form->objX[kShip][0], 412);
}

TEST_F(ShipTest, ShotsTakeTheRingOfSlotsOneToFortyNine) {
    form->blastMode = 2;
    Hold({kKeyCtrl});
    // With mode 2, 120 calls fire 60 shots. They fill slots 1 to 49 and then wrap back to slot 1,
    // so the last of the 11 extra shots is in slot 11. Slots 0 and 50 are never used.
    for (int i = 0; i < 2 * 60; ++i) form->Fire();  // shots that never fly
    EXPECT_EQ(ActiveCount(kShot), 49);
    EXPECT_EQ(form->objActive[kShot][0], kFalse);
    EXPECT_EQ(form->objActive[kShot][50], kFalse);
    EXPECT_EQ(form->shotSlot, 11);  // 60 shots: 49, then 11 more from slot 1
}

TEST_F(ShipTest, TheShotSoundWaitsForQuietAndMegaBlastHasItsOwn) {
    const struct {
        int32_t mode;
        Flag puffs;
        int32_t sinceBigSound, sinceShipLost;
        const char* sound;  // nullptr: silent
    } cases[] = {
        {6, kFalse, 999, 999, "BLSH.DAT"}, {4, kFalse, 999, 999, "BLSH.DAT"}, {2, kFalse, 999, 999, "BLSH2.DAT"},
        {6, kTrue, 999, 999, nullptr},     {6, kFalse, 35, 999, nullptr},     {6, kFalse, 36, 81, "BLSH.DAT"},
        {2, kFalse, 999, 80, nullptr},
    };
    for (const auto& c : cases) {
        form->blastMode = c.mode;
        form->puffsActive = c.puffs;
        form->ticksSinceBigSound = c.sinceBigSound;
        form->ticksSinceShipLost = c.sinceShipLost;
        Hold({});
        form->Fire();
        Hold({kKeyCtrl});
        // Sounds played earlier are read off and dropped, so only the shot's own sound is counted.
        Sounds();
        form->Fire();
        const std::vector<std::string> played = Sounds();
        if (c.sound) EXPECT_EQ(played, std::vector<std::string>{c.sound}) << c.mode;
        else EXPECT_TRUE(played.empty()) << c.mode << " " << c.sinceBigSound;
        EXPECT_EQ(form->fireCount, 0);  // the shot goes out all the same
    }
}

TEST_F(ShipTest, ThePictureSitsTwoPixelsUpAndLeftAndItsEraseBoxHasAMargin) {
    PlaceShip(300, 200, 0);
    SolidSheet(0, kStone);
    Hold({});
    form->SteerShip();
    // The expected colours pass through 16-bit form, matching the precision of the frame's pixels.
    const Colour stone = ColourFrom565(ColourTo565(kStone));
    const Colour sky = ColourFrom565(ColourTo565(kSky));
    // The 64-pixel picture covers 298 to 361 on both axes, two pixels up and left of the ship's
    // position.
    EXPECT_EQ(GetPixel(form->picDES, 298, 198), stone);
    EXPECT_EQ(GetPixel(form->picDES, 361, 261), stone);
    EXPECT_EQ(GetPixel(form->picDES, 297, 198), sky);
    EXPECT_EQ(GetPixel(form->picDES, 362, 261), sky);

    // Dirt all round: the erase takes the picture's place and a box 4 pixels
    // wider and higher, 2 pixels beyond the ship's own box on every side.
    const uint16_t dirt = ColourTo565(Rgb(255, 0, 0));
    std::fill(form->picDES.pixels.begin(), form->picDES.pixels.end(), dirt);
    form->EraseShip();
    // The erase clears 298 to 365, which is 68 pixels. The pixels just outside it keep the dirt.
    EXPECT_EQ(GetPixel(form->picDES, 298, 198), sky);
    EXPECT_EQ(GetPixel(form->picDES, 365, 265), sky);
    EXPECT_EQ(GetPixel(form->picDES, 297, 200), ColourFrom565(dirt));
    EXPECT_EQ(GetPixel(form->picDES, 300, 197), ColourFrom565(dirt));
    EXPECT_EQ(GetPixel(form->picDES, 366, 265), ColourFrom565(dirt));
    EXPECT_EQ(GetPixel(form->picDES, 300, 266), ColourFrom565(dirt));
}

// The shot test of the last tick leaves its scratch offsets behind; the
// ship is drawn and erased at its own place all the same.
TEST_F(ShipTest, TheShipIsErasedAtItsPlaceWhateverTheLastShotTestLeft) {
    PlaceShip(300, 200, 0);
    Hold({});
    // Stray offsets are set, as the shot test of an earlier tick might leave them.
    form->hitDX = 77;
    form->hitDY = -33;
    const uint16_t dirt = ColourTo565(Rgb(255, 0, 0));
    std::fill(form->picDES.pixels.begin(), form->picDES.pixels.end(), dirt);
    Tick();
    // Both corners of the erase box have been restored from picPIC despite the offsets.
    EXPECT_EQ(form->picDES.Row(198)[298], form->picPIC.Row(198)[298]);
    EXPECT_EQ(form->picDES.Row(265)[365], form->picPIC.Row(265)[365]);
    EXPECT_EQ(form->picDES.Row(200)[400], dirt);  // where the offsets would have put it
}

TEST_F(ShipTest, NothingOfTheShipRunsWhileItIsLost) {
    PlaceShip(400, 300, 8);
    form->shipLost = kTrue;
    form->shipsLeft = 0;  // no spare ship: it stays lost
    // With no spare ship, ten ticks with fire, thrust and turning held must leave the position,
    // heading and shot slot unchanged.
    Hold({kKeyCtrl, kKeyUp, kKeyLeft});
    Tick(10);
    EXPECT_EQ(form->objX[kShip][0], 400);
    EXPECT_EQ(form->objFrame[kShip][0], 8);
    EXPECT_EQ(form->shotSlot, 0);
}

}  // namespace
}  // namespace quorbital::testing
