// A ship in an empty sky, and objects drawn around its hull points as the
// first half of the play tick leaves them, for the hull test to find.
#pragma once

#include "play_scene.h"

namespace quorbital::testing {

class HullScene : public PlayTest {
protected:
    static constexpr Colour kCrystal = Rgb(90, 200, 250);  // the minerals' sheets
    static constexpr Colour kSpeck = Rgb(255, 255, 255);   // something that is no object
    static constexpr int32_t kShipX = 300, kShipY = 250;
    // Heading 0 puts the hull points at, from the ship's corner:
    //   0 (32, 3)  1 (41, 17)  2 (22, 18)  3 (48, 33)  4 (15, 35)  5 (51, 49)  6 (13, 50)  7 (32, 53)

    void SetUp() override {
        StartPlay(5, 3);
        EmptySky();
        PlaceShip(kShipX, kShipY, 0);
        form->shipDamage = 0;
        Sounds();
    }

    void PlaceShip(int32_t x, int32_t y, int32_t heading) {
        form->objX[kShip][0] = x;
        form->objY[kShip][0] = y;
        form->objFrame[kShip][0] = heading;
    }
    int32_t PointX(int32_t i) const { return form->objX[kShip][0] + form->hullX[form->objFrame[kShip][0]][i]; }
    int32_t PointY(int32_t i) const { return form->objY[kShip][0] + form->hullY[form->objFrame[kShip][0]][i]; }

    // A pixel of no object under hull point i.
    void Speck(int32_t i) { form->picDES.Row(PointY(i))[PointX(i)] = ColourTo565(kSpeck); }

    // Object (t, k) drawn on the frame from a sheet all of colour c.
    void Drawn(int32_t t, int32_t k, int32_t x, int32_t y, int32_t sheet, Colour c, int32_t hits = 1000) {
        Place(t, k, x, y, hits);
        form->objSheet[t][k] = sheet;
        SolidSheet(sheet, c);
        form->DrawObject(t, k);
    }
    // A mineral of the given sheet over hull point 0 alone.
    void MineralOnPointZero(int32_t sheet) { Drawn(kRock, 4, 320, 220, sheet, kCrystal); }
};

}  // namespace quorbital::testing
