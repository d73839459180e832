// A new game: the constant tables, the player's score, ships and shield,
// galaxy 1, and the objects that live for the whole run: the ship, the shot
// slots, the three fonts and the menu highlight box.
#include "main_form.h"
#include "world/play_arithmetic.h"

namespace quorbital {

namespace {

constexpr int32_t kShipSize = 64;
constexpr int32_t kShipStartDirection = 3;
constexpr int32_t kShotSlots = 50;  // instances 0..50; the ring uses 1..49
constexpr int32_t kShotSize = 20;
constexpr int32_t kMenuBoxX = 513;
constexpr int32_t kMenuBoxFirstY = 214;
constexpr int32_t kIntroStartAbove = 8;  // the scrolling texts start just above the bottom

}  // namespace

// Sets a type's size and frame count; its instances are filled by the caller.
void MainForm::SetUpType(int32_t t, int32_t top, int32_t width, int32_t height, int32_t frames) {
    typeTop[t] = top;
    typeWidth[t] = width;
    typeHeight[t] = height;
    typeFrames[t] = frames;
}

void MainForm::NewGame() {
    Randomize();
    InitTables();
    introY = screenHeight - kIntroStartAbove;
    endY = screenHeight - kIntroStartAbove;

    shotSlot = 0;
    blastMode = 6;
    shipDamage = 0;
    shieldMax = 100;
    shipsLeft = 2;
    galaxyCleared = kTrue;
    galaxy = 1;
    readyLength = 160;
    paused = kFalse;
    alienPhase = kFalse;
    score = 0;
    bonusBase = 0;
    entryState = 2;
    keyRepeat = 0;
    keyRepeatTicks = 5;
    boxBlink = 0;
    boxBlinkMax = 3;
    menuBoxY = kMenuBoxFirstY;

    SetUpRunTypes();
}

void MainForm::SetUpRunTypes() {
    // The ship, in the middle of the screen facing direction 3. Its two speed
    // fields are random and only used to push it off the alien.
    SetUpType(kShip, 0, kShipSize, kShipSize, 32);
    objX[kShip][0] = (screenWidth - kShipSize) / 2 + 32;
    objY[kShip][0] = (screenHeight - kShipSize) / 2 + 32;
    objActive[kShip][0] = kTrue;
    objFrame[kShip][0] = kShipStartDirection;
    objVX[kShip][0] = IntAtMost(Rnd() * 8 + 1, 8);
    objVY[kShip][0] = IntAtMost(Rnd() * 10 + 1, 10);
    objFrameStep[kShip][0] = 1;
    objSheet[kShip][0] = 0;
    objScale[kShip][0] = 100;
    typeKeyColor[kShip] = GetPixel(picSRC[0], 0, 0);

    SetUpType(kShot, kShotSlots, kShotSize, kShotSize, 16);
    for (loopInst2 = 0; loopInst2 <= kShotSlots; ++loopInst2) {
        objX[kShot][loopInst2] = 0;
        objY[kShot][loopInst2] = 0;
        objActive[kShot][loopInst2] = kFalse;
        objFrame[kShot][loopInst2] = 0;
        objVX[kShot][loopInst2] = 1;
        objVY[kShot][loopInst2] = 1;
        objFrameStep[kShot][loopInst2] = 1;
        objSheet[kShot][loopInst2] = 1;
        objScale[kShot][loopInst2] = 100;
    }
    typeKeyColor[kShot] = GetPixel(picSRC[1], 0, 0);

    // One still instance each: the fonts place it at every glyph, the box
    // sits on the first menu entry.
    struct StillObject {
        int32_t type, width, height, x, y, sheet;
    };
    const StillObject stills[] = {
        {kFontSmall, 20, 15, 0, 0, 17},
        {kFontLarge, 40, 30, 0, 0, 18},
        {kMenuBox, 230, 35, kMenuBoxX, menuBoxY, 30},
        {kFontYellow, 20, 15, 0, 0, 31},
    };
    for (const StillObject& s : stills) {
        SetUpType(s.type, 0, s.width, s.height, 0);
        objX[s.type][0] = s.x;
        objY[s.type][0] = s.y;
        objActive[s.type][0] = kTrue;
        objFrame[s.type][0] = 0;
        objVX[s.type][0] = 0;
        objVY[s.type][0] = 0;
        objFrameStep[s.type][0] = 0;
        objSheet[s.type][0] = s.sheet;
        objScale[s.type][0] = 100;
        // The key is read from the sheet with the type's own number.
        typeKeyColor[s.type] = GetPixel(picSRC[s.type], 0, 0);
    }
}

}  // namespace quorbital
