// Minerals collected by flying into them: the four power-ups, the points, the
// shield unit given back, and the labels that rise from the ship.
#include "hull_scene.h"

namespace quorbital::testing {
namespace {

constexpr int32_t kShieldReload = 19, kMegaBlast = 20, kShipReplica = 21, kTurboBlast = 22;

class MineralTest : public HullScene {
protected:
    void SetUp() override {
        HullScene::SetUp();
        form->shipDamage = 10;
        form->blastMode = 6;
        form->fireCount = 3;
        form->shipsLeft = 2;
    }
    bool SheetsAlike(int32_t a, int32_t b) const { return form->picSRC[a].pixels == form->picSRC[b].pixels; }
};

TEST_F(MineralTest, EachKindGivesItsPowerUpAThousandPointsMoreAndItsLabel) {
    const struct {
        int32_t sheet, damage, blastMode, fireCount, shipsLeft;
    } cases[] = {
        {kShieldReload, 0, 6, 3, 2},
        {kMegaBlast, 10, 2, 0, 2},
        {kShipReplica, 10, 6, 3, 3},
        {kTurboBlast, 10, 4, 0, 2},
    };
    for (const auto& c : cases) {
        SetUp();
        const int32_t score = form->score;
        MineralOnPointZero(c.sheet);
        form->HullTest();
        EXPECT_EQ(form->shipDamage, c.damage) << c.sheet;
        EXPECT_EQ(form->blastMode, c.blastMode) << c.sheet;
        EXPECT_EQ(form->fireCount, c.fireCount) << c.sheet;
        EXPECT_EQ(form->shipsLeft, c.shipsLeft) << c.sheet;
        EXPECT_EQ(form->score, score + 1050);
        EXPECT_EQ(form->objActive[kRock][4], kFalse);
        EXPECT_EQ(form->objHits[kRock][4], 0);
        EXPECT_EQ(form->objSheet[kShip][0], 0);  // no shield glow for the touch
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"REXP.DAT", "MINC.DAT"}));  // the ram, cut off
        EXPECT_EQ(form->ticksSinceBigSound, 0);
        EXPECT_EQ(ActiveCount(kPuff), 0);
        EXPECT_EQ(form->powerPicture, kFalse);

        EXPECT_EQ(form->labelSlot, 1);
        EXPECT_EQ(form->objActive[kPowerLabel][0], kTrue);
        EXPECT_EQ(form->objFrame[kPowerLabel][0], c.sheet - 19);
        EXPECT_EQ(form->objX[kPowerLabel][0], kShipX);
        EXPECT_EQ(form->objY[kPowerLabel][0], kShipY);
        EXPECT_EQ(form->objStartY[kPowerLabel][0], kShipY);
        EXPECT_EQ(form->objVX[kPowerLabel][0], 0);
        EXPECT_EQ(form->objVY[kPowerLabel][0], -2);
    }
}

TEST_F(MineralTest, AShipReplicaAddsNoShipBeyondEleven) {
    for (const auto& [before, after] : {std::pair{10, 11}, std::pair{11, 11}}) {
        SetUp();
        form->shipsLeft = before;
        const int32_t score = form->score;
        MineralOnPointZero(kShipReplica);
        form->HullTest();
        EXPECT_EQ(form->shipsLeft, after);
        EXPECT_EQ(form->score, score + 1050);
    }
}

// The mineral lies under points 0, 1 and 2: the first collects it for
// nothing; the others find it gone and pay, and the shield glows.
TEST_F(MineralTest, FurtherPointsOnACollectedMineralPayAndGlow) {
    for (const auto& [sheet, damage] : {std::pair{kMegaBlast, 12}, std::pair{kShieldReload, 2}}) {
        SetUp();
        Drawn(kRock, 4, 318, 240, sheet, kCrystal);
        form->HullTest();
        EXPECT_EQ(form->shipDamage, damage) << sheet;
        EXPECT_EQ(form->objSheet[kShip][0], 12);
        EXPECT_EQ(form->labelSlot, 1);
    }
}

// With the fire key held, a mega blast collected in step 8 starts the count
// afresh: no shot in that tick, one in the next and every second tick on.
TEST_F(MineralTest, AMegaBlastRestartsTheHeldFireKeysCount) {
    form->fireCount = 4;
    Place(kRock, 4, 320, 220);
    form->objSheet[kRock][4] = kMegaBlast;
    SolidSheet(kMegaBlast, kCrystal);
    platform.SetScriptedKey(kKeyCtrl, true);
    const int32_t slot = form->shotSlot;
    Tick();
    EXPECT_EQ(form->blastMode, 2);
    EXPECT_EQ(form->shotSlot, slot);
    Tick();
    EXPECT_EQ(form->shotSlot, slot + 1);
    Tick(4);
    EXPECT_EQ(form->shotSlot, slot + 3);
}

TEST_F(MineralTest, TheFinalPhaseShowsNoLabelButCountsItAndTurnsTheTurboShotsMagenta) {
    form->alienPhase = kTrue;
    form->labelSlot = 3;
    ASSERT_FALSE(SheetsAlike(2, 28));
    MineralOnPointZero(kTurboBlast);
    form->HullTest();
    EXPECT_EQ(form->labelSlot, 4);
    EXPECT_EQ(form->objActive[kPowerLabel][3], kFalse);
    EXPECT_EQ(form->blastMode, 4);
    EXPECT_TRUE(SheetsAlike(2, 28));
    EXPECT_EQ(form->powerPicture, kTrue);

    // A new game in the same run keeps the magenta stars.
    form->NewGame();
    form->StartGalaxy();
    EXPECT_TRUE(SheetsAlike(2, 28));
}

TEST_F(MineralTest, OutsideTheFinalPhaseTheTurboShotsKeepTheirPicture) {
    MineralOnPointZero(kTurboBlast);
    form->HullTest();
    EXPECT_FALSE(SheetsAlike(2, 28));
    EXPECT_EQ(form->powerPicture, kFalse);
}

// Label slots are not reused in a galaxy. Past the tables' last instance no
// label is made, but the power-up still works.
TEST_F(MineralTest, LabelsStopAtTheTablesEndWhileThePowerUpsGoOn) {
    form->labelSlot = kMaxTypeTop;
    MineralOnPointZero(kShipReplica);
    form->HullTest();
    EXPECT_EQ(form->objActive[kPowerLabel][kMaxTypeTop], kTrue);
    EXPECT_EQ(form->labelSlot, kMaxTypeTop + 1);
    EXPECT_EQ(form->shipsLeft, 3);

    form->objActive[kPowerLabel][kMaxTypeTop] = kFalse;
    EmptySky();
    MineralOnPointZero(kShipReplica);
    form->HullTest();
    EXPECT_EQ(form->labelSlot, kMaxTypeTop + 2);
    EXPECT_EQ(form->shipsLeft, 4);
    EXPECT_EQ(form->objActive[kPowerLabel][kMaxTypeTop], kFalse);
    EXPECT_EQ(form->objActive[kStar][0], kFalse);  // the next type's first instance is untouched
}

TEST_F(MineralTest, ALabelRisesTwoPixelsATickAndGoesAfterAHundred) {
    Place(kPowerLabel, 5, 300, 300);
    form->objStartY[kPowerLabel][5] = 300;
    form->objVY[kPowerLabel][5] = -2;
    form->objSheet[kPowerLabel][5] = 23;
    form->DrawObject(kPowerLabel, 5);
    form->UpdateLabels();
    EXPECT_EQ(Differences(form->picDES, form->picPIC), "");  // erased where it was drawn
    EXPECT_EQ(form->objY[kPowerLabel][5], 298);
    for (int n = 2; n <= 50; ++n) form->UpdateLabels();
    EXPECT_EQ(form->objY[kPowerLabel][5], 200);
    EXPECT_EQ(form->objActive[kPowerLabel][5], kTrue);
    form->UpdateLabels();
    EXPECT_EQ(form->objY[kPowerLabel][5], 198);
    EXPECT_EQ(form->objActive[kPowerLabel][5], kFalse);
}

TEST_F(MineralTest, LabelsAboveTheTypesTopStayWhereTheyAre) {
    const int32_t beyond = form->typeTop[kPowerLabel] + 1;
    form->objActive[kPowerLabel][beyond] = kTrue;
    form->objY[kPowerLabel][beyond] = 300;
    form->objVY[kPowerLabel][beyond] = -2;
    form->UpdateLabels();
    EXPECT_EQ(form->objY[kPowerLabel][beyond], 300);
}

}  // namespace
}  // namespace quorbital::testing
