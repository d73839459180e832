// MainForm: the game. One object holds everything the game knows, as plain
// fixed-size tables and scalars, and its procedures are the game's rules.
// The procedures are defined in the folder of the subsystem they belong to,
// one file per topic:
//   app/       start-up and shutdown, display mode, frame pacing, keyboard, sound
//   render/    surfaces and pictures, bitmap-font text, the text tables
//   world/     object tables, constant tables, new game, galaxies, the play tick
//   frontend/  menu and screen flow, end of game, name entry, top-20 page
//   storage/   the top-20 file
// Flags are 16-bit integers holding -1 (true) and 0 (false), as throughout the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "render/game_text.h"
#include "render/picture_catalogue.h"
#include "render/surface.h"
#include "storage/save_result.h"
#include "world/random.h"

namespace quorbital {

using Flag = int16_t;
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;

constexpr int kTypeCount = 21;
constexpr int kInstanceCount = 256;
constexpr int32_t kMaxTypeTop = kInstanceCount - 1;

// Object types.
enum ObjectType : int32_t {
    kShip = 0,
    kShot = 1,
    kAsteroidLarge = 2,
    kAsteroidMedium = 3,
    kAsteroidSmall = 4,
    kRock = 5,
    kPuff = 6,
    kWreckSmall = 7,
    kWreckLarge = 8,
    kBigExplosion = 9,
    kFontSmall = 10,
    kFontLarge = 11,
    kPowerLabel = 12,
    kStar = 13,
    kAlien = 14,
    kAlienShot = 15,
    kMenuBox = 16,
    kFontYellow = 17,
};

// Front-end screens (screenId).
enum ScreenId : int32_t {
    kScreenMenu = 0,
    kScreenTop20 = 1,
    kScreenInstructions = 2,
    kScreenCredits = 3,
    kScreenLeaving = 4,
    kScreenClosingText = 5,
    kScreenGameEnded = 6,
};

constexpr int kDirections = 32;
constexpr int kHullPoints = 8;
constexpr int kGalaxies = 10;
constexpr int kTextLines = 40;
constexpr int kTopRanks = 20;
constexpr int kSlotListSize = 513;
constexpr int32_t kEntryNameMax = 21;
constexpr double kTickWait = 0.012;  // seconds every tick waits, its frame shown as the wait begins

// Where the game finds its files.
struct GamePaths {
    std::string dataDir;     // pictures, sounds, music
    std::string scoresFile;  // the top-20 file
};

// Lets the system's pending events through: between ticks, and once per pass
// of the play tick's pause loop. False once the program is to end.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual bool DoEvents() = 0;
};

class PictureLoader;

class MainForm {
public:
    MainForm(Platform& platform, GamePaths paths);
    ~MainForm();  // waits for pictures still loading

    // ---------------------------------------------------------------- app/
    // Start-up (app/startup.cpp).
    bool Form1_Load();     // creates the main window, reads the top 20, shows the splash
    void Form1_Timer();    // the splash's end: shows the main window
    void MainForm_Load();  // the start-up sequence
    void SetupWindow();
    void Unload();         // the main window's unload: restores the display, ends the program
    bool LoadPictures();   // the whole catalogue; false after telling the player what is wrong
    // The same in two halves: the files checked and their decoding started
    // on a thread of its own, then the end of it awaited.
    bool StartLoadingPictures();
    bool FinishLoadingPictures();
    // Display mode (app/display_mode.cpp).
    int16_t GetScreenWidth();
    int16_t GetScreenHeight();
    int16_t GetColorDepth();
    void GetRefreshRate(int32_t& rate);
    void IsCurrentMode(const DisplayMode& mode, Flag& result);
    void ChangeResolution(int16_t width, int16_t height, int16_t depth, int16_t refresh);
    void SwitchDisplayMode();
    void RestoreDisplayMode();
    // Frame pacing (app/frame_pacing.cpp).
    void WaitSeconds(double seconds);
    void ShowFrameInWait(double seconds);  // shows picDES at the start of the wait
    void WaitFrom(int64_t start, double seconds);
    // Keyboard (app/keyboard.cpp).
    int32_t ReadTurnKeys(int32_t& dir);
    int32_t ReadThrustKeys();
    Flag ReadFireKey();
    Flag ReadEscKey();
    Flag ReadEnterKey();
    Flag ReadSpaceKey();
    void picDES_KeyDown(int32_t keyCode);
    // Music and sound (app/sound.cpp).
    void PrepareMusic();  // the sounds read ahead, while the splash shows
    void OpenMusic();
    void PlayMusic(const char* file);
    void StopMusic();
    void CloseMusic();
    void PlaySoundFx(const char* file);

    // ------------------------------------------------------------- render/
    void ShowBackground(int32_t index, int32_t unused = 100);
    void Refresh();
    void ReplaceSheetPicture(int32_t sheet, int32_t from);
    void PrintText(int32_t x, int32_t y, Flag small, GameText& text, int32_t scale, Flag erase);
    void PrintText2(int32_t x, int32_t y, Flag small, GameText& text, int32_t scale, Flag erase);
    void DrawObject(int32_t t, int32_t i);   // the drawing rule
    void EraseObject(int32_t t, int32_t i);  // the erase rule
    void DrawType(int32_t t);                // every active instance 0..typeTop
    void SpinObject(int32_t t, int32_t i);   // one frame step, wrapping round the type's frames

    // -------------------------------------------------------------- world/
    void InitTables();
    void NewGame();
    void StartGalaxy();
    void Timer1_Timer();  // one play tick, its steps in the order below

    // The play tick's steps (step numbers of the tick in comments).
    bool QuietTest();                // the sound guard
    bool StrictQuietTest();
    void RestoreHullPoints();        // 4
    void AlienFire();                // 6
    void HullTest();                 // 8
    void Fire();                     // 10
    void GetReadyStep();             // 11
    void AwardExtraShip();           // 13
    void DrawHud();                  // 14
    void SwitchAlienOn();            // 14, while the time is up
    void SteerShip();                // 15
    void DrawGameOverTexts();        // 17
    void PauseLoop();                // 20
    void DrawPauseTexts();
    void ErasePauseTexts();
    void UpdateStars();              // 21
    void EraseHud();                 // 22
    void UpdateLabels();             // 23
    void EraseShip();                // 24
    void UpdateBigExplosions();      // 25
    void UpdateShots();              // 26
    void ShotContactTest(int32_t s);
    void ShotHitAsteroid(int32_t t, int32_t i);
    void ShotHitAlien();
    void SplitAsteroid(int32_t t, int32_t i);
    void RamSplitAsteroid(int32_t t, int32_t i);  // the ship's ram: pieces made a little differently
    int32_t GatherFreeSlots(int32_t t, int32_t n, int32_t* list);
    void SpawnPuffs(int32_t x, int32_t y, int32_t vx, int32_t vy);
    void UpdatePuffs();              // 27
    void UpdateAlien();              // 28
    void CheckAlienDeath();          // 28
    void UpdateAlienShots();         // 29
    void UpdateWreck();              // 30
    void GameOverEraseStep();        // 31
    void UpdateAsteroids();          // 32
    void GalaxyTail();               // 33 to 35
    void FinalPhase();               // 33, galaxy 10
    void DrawReadyTexts();
    void EraseReadyTexts();
    void EraseTimeBar();

    // ----------------------------------------------------------- frontend/
    void Timer2_Timer();  // one front-end tick
    void Timer3_Timer();  // one name-entry tick
    void EndGame();
    void QuitGame();
    void ShowTop20();
    void ReturnToMenu();
    void DrawInstructionsPage();
    void DrawCreditsPage();

    // ------------------------------------------------------------ storage/
    void ReadTop20();
    SaveResult WriteTop20();  // the old file stays when it fails
    void RewriteTop20();

    // Lets pending key events reach the key handler (through eventPump when set).
    bool DoEvents();
    // Whether a window going to the background pauses the game now: where a
    // press of space would pause it.
    bool PausesInBackground() const;

    // Random numbers: one generator, seeded through the platform.
    void Randomize();
    float Rnd() { return rng.Next(); }

    // ============================================================== state
    Platform& platform;
    GamePaths paths;
    Random rng;
    EventPump* eventPump = nullptr;
    bool programEnded = false;  // the main window has been unloaded
    int32_t exitStatus = 0;

    // Surfaces.
    Surface picDES;  // the visible play surface
    Surface picPIC;  // the clean background
    Surface picSRC[kSheetCount];
    Surface picBAK[kBackgroundCount];
    Flag powerPicture = kFalse;  // the turbo-blast shots show the magenta stars
    std::unique_ptr<PictureLoader> pictureLoader;  // while the pictures load

    // Timers: an interval of 1 runs the timer, 0 stops it.
    int32_t timer1Interval = 0;  // play
    int32_t timer2Interval = 0;  // front end
    int32_t timer3Interval = 0;  // name entry
    bool tickRunning = false;    // ticks never overlap

    // Window and screen.
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;

    // Display mode.
    int16_t savedWidth = 0, savedHeight = 0, savedDepth = 0, savedRefresh = 0;
    int32_t modeWidth = 0, modeHeight = 0, modeDepth = 0;

    // Frame pacing.
    int64_t perfFreq = 0;
    int64_t perfStart = 0;
    int64_t perfNow = 0;
    double waitElapsed = 0;

    // Music.
    std::string musicPath;    // the module file last loaded
    const char* musicFile = "";  // the module playing, "" when stopped

    // Object tables.
    Flag objActive[kTypeCount][kInstanceCount] = {};
    int32_t objX[kTypeCount][kInstanceCount] = {};
    int32_t objY[kTypeCount][kInstanceCount] = {};
    int32_t objFrame[kTypeCount][kInstanceCount] = {};
    int32_t objFrameStep[kTypeCount][kInstanceCount] = {};
    int32_t objVX[kTypeCount][kInstanceCount] = {};
    int32_t objVY[kTypeCount][kInstanceCount] = {};
    int32_t objScale[kTypeCount][kInstanceCount] = {};
    int32_t objSheet[kTypeCount][kInstanceCount] = {};
    int32_t objHits[kTypeCount][kInstanceCount] = {};
    Flag objWrapped[kTypeCount][kInstanceCount] = {};
    int32_t objStartY[kTypeCount][kInstanceCount] = {};
    int32_t typeTop[kTypeCount] = {};
    int32_t typeWidth[kTypeCount] = {};
    int32_t typeHeight[kTypeCount] = {};
    int32_t typeFrames[kTypeCount] = {};
    Colour typeKeyColor[kTypeCount] = {};
    int32_t typePoints[6] = {};

    // Constant tables.
    int32_t dirX[kDirections + 1] = {};
    int32_t dirY[kDirections + 1] = {};
    int32_t hullX[kDirections][kHullPoints] = {};
    int32_t hullY[kDirections][kHullPoints] = {};
    // Galaxy 11 has empty rows: a game that ends "beyond" galaxy 10 is ranked
    // as galaxy 10, and nothing reads past the tables meanwhile.
    int32_t galaxySetup[11][kGalaxies + 2] = {};
    GameText galaxyName[kGalaxies + 2];
    int32_t glyphFrame[256] = {};
    int32_t glyphTrim[kTypeCount][256] = {};
    GameText introLine[kTextLines];
    int32_t introLineWidth[kTextLines] = {};
    GameText endLine[kTextLines];
    int32_t endLineWidth[kTextLines] = {};

    // Game-wide variables.
    int32_t score = 0;
    int32_t shipsLeft = 0;
    int32_t galaxy = 0;
    int32_t shipDamage = 0;
    int32_t shieldMax = 0;
    Flag shipLost = kFalse;
    Flag gameOver = kFalse;
    int32_t blastMode = 0;
    int32_t shotSlot = 0;
    int32_t fireCount = 0;
    Flag galaxyCleared = kFalse;
    int32_t readyCount = 0;
    int32_t readyLength = 0;
    int32_t timeUnits = 0;
    int32_t timeTicks = 0;
    int32_t timeUnitLength = 0;
    int32_t alienClock = 0;
    int32_t alienFireGap = 0;
    int32_t alienShotSlot = 0;
    int32_t alienHits = 0;
    int32_t alienToughness = 0;
    Flag alienPhase = kFalse;
    int32_t labelSlot = 0;
    Flag puffsActive = kFalse;
    int32_t ticksSinceBigSound = 0;
    int32_t bigSoundQuiet = 0;
    int32_t ticksSinceShipLost = 0;
    int32_t shipLostQuiet = 0;
    Flag paused = kFalse;
    int32_t bonusBase = 0;
    int32_t entryState = 0;

    // Front-end variables.
    Flag menuActive = kFalse;
    int32_t screenId = 0;
    int32_t menuBoxY = 0;
    int32_t keyRepeat = 0;
    int32_t keyRepeatTicks = 0;
    bool selectKeyWasDown = false;  // at the front end's last tick: a new press or a held key
    int32_t boxBlink = 0;
    int32_t boxBlinkMax = 0;
    int32_t introY = 0;
    int32_t endY = 0;
    GameText entryName;
    int32_t entryRank = 0;
    int32_t entryGalaxy = 0;
    int32_t entryBlink = 0;
    bool entryEnterHeld = false;  // Enter was down when the name entry began and has not been let go

    // The top-20 table, ranks 1 to 20.
    // Set while it holds a result the file could not take: it is then kept
    // rather than read back over, until a later write succeeds.
    bool top20Unsaved = false;
    GameText topName[kTopRanks + 1];
    int32_t topGalaxy[kTopRanks + 1] = {};
    int32_t topScore[kTopRanks + 1] = {};

    // Shared loop counters and scratch of the play tick.
    int32_t loopType = 0;
    int32_t loopInst = 0;
    int32_t loopInst2 = 0;
    int32_t pick = 0;
    int32_t hitDX = 0;
    int32_t hitDY = 0;
    int32_t hitType = 0;
    int32_t hitInst = 0;
    Colour hullColor = 0;
    Colour probeColor1 = 0, probeColor2 = 0, probeColor3 = 0, probeColor4 = 0, probeColor5 = 0;
    Flag shipHitThisTick = kFalse;
    int32_t fragSlots[kSlotListSize] = {};
    int32_t blastSlots[kSlotListSize] = {};

private:
    void PrintWithFont(int32_t font, int32_t x, int32_t y, GameText& text, int32_t scale, Flag erase);
    void SetUpType(int32_t t, int32_t top, int32_t width, int32_t height, int32_t frames);
    void SetUpRunTypes();
    void FillTextTables();
    void FillGlyphTables();
    void FillDirectionTables();
};

}  // namespace quorbital
