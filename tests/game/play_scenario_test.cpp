// Whole scenes of play: the real program driven by scripts (as it is checked
// from outside), and the play tick's phases run in-process.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "json_lite.h"
#include "play_scene.h"

namespace quorbital::testing {
namespace {

// A scripted run of the real program; its dump lines.
std::vector<Json> RunScript(const std::string& script) {
    TempDir dir;
    const ScriptRun run = RunScriptedGame(dir, script, dir.File("dtt.dat"));
    EXPECT_EQ(run.status, 0) << script;
    return ParseDumps(run.out);
}

struct Obj {
    int32_t i, x, y, frame, vx, vy, hits, sheet, scale;
};

// The active objects of a type in a dump.
std::vector<Obj> Objects(const Json& dump, int32_t type) {
    std::vector<Obj> list;
    const Json& entries = dump["objects"][std::to_string(type)];
    for (const Json& e : entries.items)
        list.push_back({e[0].Int(), e[1].Int(), e[2].Int(), e[3].Int(), e[4].Int(), e[5].Int(), e[6].Int(),
                        e[7].Int(), e[8].Int()});
    return list;
}

std::optional<Obj> Find(const std::vector<Obj>& list, int32_t i) {
    for (const Obj& o : list)
        if (o.i == i) return o;
    return std::nullopt;
}

std::vector<std::string> Sounds(const Json& dump) {
    std::vector<std::string> names;
    for (const Json& s : dump["sounds"].items) names.push_back(s.text);
    return names;
}

// The start of a game as the menu makes it, on a quiet stage: only the
// asteroids a scene names are left, and the caption is skipped.
std::string Stage(int galaxy, const std::string& keep) {
    std::ostringstream s;
    s << "seed 21\ntick 1\ncall NewGame\nset galaxy " << galaxy << "\ncall StartGalaxy\ntimer 1\n"
      << "set menuActive 0\nset readyCount 0\n";
    for (int t = 2; t <= 5; ++t)
        for (int i = 0; i < 10; ++i)
            if (keep.find(std::to_string(t) + ":" + std::to_string(i)) == std::string::npos)
                s << "obj " << t << " " << i << " active 0\n";
    return s.str();
}

TEST(PlayScript, EveryGalaxyStartsWithItsAsteroidsWaitingOutsideAndTheShipUntouched) {
    const int32_t counts[10][4] = {{0, 1, 2, 5}, {0, 2, 4, 5}, {0, 3, 5, 5},  {2, 0, 0, 5},  {2, 1, 5, 5},
                                   {2, 3, 0, 5}, {2, 2, 2, 10}, {2, 3, 5, 10}, {3, 2, 5, 10}, {3, 5, 5, 10}};
    const int32_t hits[3][10] = {{6, 6, 6, 7, 8, 8, 8, 9, 10, 10}, {3, 4, 4, 4, 5, 5, 5, 6, 6, 6},
                                 {2, 2, 3, 3, 3, 4, 4, 4, 4, 4}};
    const char* tunes[10] = {"G56.MUS", "G56.MUS", "G56.MUS", "G34.MUS", "G34.MUS",
                             "G34.MUS", "G78.MUS", "G78.MUS", "G78.MUS", "G91.MUS"};
    const int32_t sizes[4] = {160, 128, 80, 36};
    std::string script = "seed 12\ntick 1\ncall NewGame\nobj 0 0 x 111\nobj 0 0 y 222\nobj 0 0 frame 9\n";
    for (int g = 1; g <= 10; ++g) script += "set galaxy " + std::to_string(g) + "\ncall StartGalaxy\ndump\n";
    const std::vector<Json> dumps = RunScript(script);
    ASSERT_EQ(dumps.size(), 10u);
    for (int g = 1; g <= 10; ++g) {
        SCOPED_TRACE("galaxy " + std::to_string(g));
        const Json& d = dumps[static_cast<size_t>(g - 1)];
        for (int k = 0; k < 4; ++k) {
            const int32_t t = 2 + k, w = sizes[k];
            const std::vector<Obj> objects = Objects(d, t);
            EXPECT_EQ(d["typeTop"][static_cast<size_t>(t)].Int(), counts[g - 1][k] - 1);
            ASSERT_EQ(static_cast<int32_t>(objects.size()), counts[g - 1][k]) << "type " << t;
            for (const Obj& o : objects) {
                const bool atSide = (o.x == -w || o.x == 800) && o.y >= 1 && o.y <= 600;
                const bool atTopOrBottom = (o.y == -w || o.y == 600) && o.x >= 1 && o.x <= 800;
                EXPECT_TRUE(atSide || atTopOrBottom) << "type " << t << " at " << o.x << ", " << o.y;
                if (t == 5) {
                    EXPECT_GE(o.hits, 1);
                    EXPECT_LE(o.hits, static_cast<int32_t>(g / 3.0 + 1));
                    for (int32_t v : {o.vx, o.vy}) {
                        EXPECT_GE(std::abs(v), std::nearbyint(g / 3.0 + 1));
                        EXPECT_LE(std::abs(v), std::nearbyint(g / 3.0 + 6));
                    }
                } else {
                    EXPECT_EQ(o.hits, hits[k][g - 1]) << "type " << t;
                    for (int32_t v : {o.vx, o.vy}) {
                        const bool usual = std::abs(v) >= std::nearbyint(1 + g / 3.0) &&
                                           std::abs(v) <= std::nearbyint(8 + g / 3.0);
                        EXPECT_TRUE(usual || (v >= 1 && v <= 3)) << v;
                    }
                }
            }
        }
        const std::vector<Obj> stars = Objects(d, 13);
        EXPECT_EQ(stars.size(), 101u);
        for (const Obj& s : stars) EXPECT_TRUE(s.x >= 1 && s.x <= 800 && s.y >= 1 && s.y <= 600);
        const std::vector<Obj> ship = Objects(d, 0);
        ASSERT_EQ(ship.size(), 1u);
        EXPECT_EQ(ship[0].x, 111);
        EXPECT_EQ(ship[0].y, 222);
        EXPECT_EQ(ship[0].frame, 9);
        EXPECT_EQ(d["music"].text, tunes[g - 1]);
        EXPECT_EQ(d["readyCount"].Int(), 1);
        for (int t : {6, 7, 8, 9, 12, 14, 15}) EXPECT_TRUE(Objects(d, t).empty()) << "type " << t;
    }
}

TEST(PlayScript, ShotsComeAtTheFirstTickOfAPressAndThenEveryBlastModeTicks) {
    std::string script = Stage(1, "");
    for (int mode : {6, 4, 2}) {
        script += "set blastMode " + std::to_string(mode) + "\nup ctrl\ntick\ndown ctrl\n";
        for (int i = 0; i < 3 * mode + 1; ++i) script += "tick\ndump\n";
    }
    const std::vector<Json> dumps = RunScript(script);
    ASSERT_EQ(dumps.size(), 19u + 13u + 7u);
    size_t at = 0;
    int32_t slot = 0;
    for (int mode : {6, 4, 2}) {
        std::vector<int> firedAt;
        for (int tick = 1; tick <= 3 * mode + 1; ++tick) {
            const Json& d = dumps[at++];
            if (d["shotSlot"].Int() != slot) {
                firedAt.push_back(tick);
                slot = d["shotSlot"].Int();
                const std::optional<Obj> shot = Find(Objects(d, 1), slot);
                ASSERT_TRUE(shot);
                EXPECT_EQ(shot->sheet, mode / 2);
                EXPECT_EQ(Sounds(d), std::vector<std::string>{mode == 2 ? "BLSH2.DAT" : "BLSH.DAT"});
            }
        }
        EXPECT_EQ(firedAt, (std::vector<int>{1, 1 + mode, 1 + 2 * mode, 1 + 3 * mode})) << "blast mode " << mode;
    }
}

// A large asteroid in the shot's path: one hit costs a point and pushes it,
// with puffs 80 pixels up and left of the shot; the last hit scores 500 and
// leaves two medium asteroids that spin and fly.
TEST(PlayScript, AShotHitsTheAsteroidInItsPathAndTheLastHitSplitsIt) {
    std::string script = Stage(4, "2:0") +
                         "obj 2 0 x 560\nobj 2 0 y 240\nobj 2 0 vx 0\nobj 2 0 vy 0\nobj 2 0 frameStep 0\n"
                         "obj 0 0 x 300\nobj 0 0 y 300\nobj 0 0 frame 8\ntick\ndown ctrl\ntick\nup ctrl\ndump\n";
    for (int i = 0; i < 20; ++i) script += "tick\ndump\n";
    const std::vector<Json> first = RunScript(script);
    ASSERT_EQ(first.size(), 21u);
    ASSERT_EQ(first[0]["shotSlot"].Int(), 1);
    const std::optional<Obj> fired = Find(Objects(first[0], 1), 1);
    ASSERT_TRUE(fired);
    EXPECT_EQ(fired->x, 300 + 21 + 28 + 16);
    EXPECT_EQ(fired->y, 321);
    EXPECT_EQ(fired->vx, 16);

    size_t hitAt = 0;
    for (size_t k = 1; k < first.size() && hitAt == 0; ++k)
        if (Objects(first[k], 2)[0].hits != 7) hitAt = k;
    ASSERT_NE(hitAt, 0u) << "the shot never hit";
    const Json& before = first[hitAt - 1];
    const Json& hit = first[hitAt];
    const std::optional<Obj> shotBefore = Find(Objects(before, 1), 1);
    ASSERT_TRUE(shotBefore);
    const int32_t shotX = shotBefore->x + 16, shotY = shotBefore->y;
    EXPECT_GT(shotX, 560);  // inside the asteroid's box
    EXPECT_FALSE(Find(Objects(hit, 1), 1));
    const Obj rock = Objects(hit, 2)[0];
    EXPECT_EQ(rock.hits, 6);
    EXPECT_EQ(rock.vx, 4);  // nearest(16 * 0.2 + 0 + 1)
    EXPECT_EQ(rock.vy, 1);
    EXPECT_EQ(rock.x, 564);  // and it moved by its new speed in the same tick
    const std::vector<Obj> puffs = Objects(hit, 6);
    ASSERT_EQ(puffs.size(), 2u);
    for (const Obj& p : puffs) {
        EXPECT_EQ(p.x, shotX - 80 + 1);  // made at the shot, then one step at a quarter of the asteroid's speed
        EXPECT_EQ(p.y, shotY - 80 + 0);
        EXPECT_EQ(p.frame, 1);
    }
    EXPECT_EQ(Sounds(hit), std::vector<std::string>{"REXP.DAT"});
    EXPECT_EQ(hit["score"].Int(), 0);

    // The last hit.
    std::string last = script;
    last.replace(last.find("tick\ndown ctrl"), 4, "obj 2 0 hits 1\ntick");
    const std::vector<Json> second = RunScript(last);
    const Json& split = second[hitAt];
    EXPECT_TRUE(Objects(split, 2).empty());
    EXPECT_EQ(split["score"].Int(), 500);
    const std::vector<Obj> pieces = Objects(split, 3);
    ASSERT_EQ(pieces.size(), 2u);  // galaxy 4 has no medium asteroid: two new slots
    const Json& later = second[hitAt + 3];
    for (const Obj& p : pieces) {
        EXPECT_EQ(p.hits, 3);
        EXPECT_EQ(p.sheet, 6);
        const std::optional<Obj> moved = Find(Objects(later, 3), p.i);
        ASSERT_TRUE(moved);
        const int32_t spun = ((moved->frame - p.frame) % 64 + 64) % 64;
        EXPECT_TRUE(spun == 3 || spun == 61) << p.frame << " to " << moved->frame;
        EXPECT_TRUE(moved->x != p.x || moved->y != p.y);
    }
}

// Could rock r have been rammed by the ship of the same dump? Its box then
// overlaps the ship's (with room for the pushes of the rams).
bool Rammed(const Json& dump, const Obj& r) {
    constexpr int32_t kRockSize = 36, kShipSize = 64, kPushRoom = 8;
    for (const Obj& ship : Objects(dump, 0)) {
        if (r.x > ship.x - kRockSize - kPushRoom && r.x < ship.x + kShipSize + kPushRoom && r.y > ship.y - kRockSize - kPushRoom &&
            r.y < ship.y + kShipSize + kPushRoom)
            return true;
    }
    return false;
}

// The rocks of a small asteroid fly off, and nearly all vanish at the edge
// they first cross, unless the ship rams them first.
TEST(PlayScript, RocksFromASmallAsteroidVanishAtTheirFirstEdge) {
    std::string script = Stage(1, "4:0") +
                         "obj 4 0 x 400\nobj 4 0 y 100\nobj 4 0 vx 0\nobj 4 0 vy 0\nobj 4 0 hits 1\n"
                         "obj 0 0 x 300\nobj 0 0 y 100\nobj 0 0 frame 8\ntick\ndown ctrl\ntick\nup ctrl\n";
    for (int i = 0; i < 150; ++i) script += "tick\ndump\n";
    const std::vector<Json> dumps = RunScript(script);
    ASSERT_EQ(dumps.size(), 150u);
    size_t splitAt = 0;
    while (splitAt < dumps.size() && !Objects(dumps[splitAt], 4).empty()) ++splitAt;
    ASSERT_LT(splitAt, dumps.size());
    EXPECT_GE(Objects(dumps[splitAt], 5).size(), 10u);
    int vanished = 0;
    for (size_t k = splitAt + 1; k < dumps.size(); ++k) {
        for (const Obj& r : Objects(dumps[k - 1], 5)) {
            if (Find(Objects(dumps[k], 5), r.i)) continue;
            if (Rammed(dumps[k - 1], r)) continue;
            ++vanished;
            const int32_t x = r.x + r.vx, y = r.y + r.vy;
            EXPECT_TRUE(x > 800 || x < -36 || y > 600 || y < -36) << "rock " << r.i << " vanished at " << x << ", " << y;
        }
    }
    EXPECT_GE(vanished, 8);
    EXPECT_LE(Objects(dumps.back(), 5).size(), 4u);
}

class PlayTickTest : public PlayTest {};

TEST_F(PlayTickTest, TheGetReadyPhaseHidesTheAsteroidsFor159FramesAndEndsInThe160th) {
    StartPlay(13, 2);
    for (int32_t i = 0; i <= form->typeTop[kAsteroidMedium]; ++i) form->objActive[kAsteroidMedium][i] = kFalse;
    SolidSheet(5, kStone);
    Place(kAsteroidLarge, 0, 500, 250, 5);
    form->objSheet[kAsteroidLarge][0] = 5;
    PlaceShot(3, 300, 300, 16, 0);  // crosses the asteroid during the caption
    form->objVX[kShot][3] = 16;
    Tick(159);
    EXPECT_EQ(form->readyCount, 160);
    EXPECT_EQ(form->objHits[kAsteroidLarge][0], 5);  // nothing drawn, nothing hit
    Tick();
    EXPECT_EQ(form->readyCount, 0);
    PlaceShot(3, 460, 300, 16, 0);
    Tick(3);
    EXPECT_EQ(form->objHits[kAsteroidLarge][0], 4);
}

TEST_F(PlayTickTest, ThePauseLoopHoldsTheTickShowingTheFrameUntilSpaceResumes) {
    StartPlay(13, 1);
    EmptySky();
    Place(kAsteroidSmall, 0, 300, 300, 2);
    form->objVX[kAsteroidSmall][0] = 3;
    CountingPump pump(*form);
    pump.pressAtPass = 5;
    pump.keyToPress = kKeySpace;
    form->eventPump = &pump;
    Press(kKeySpace);
    Release(kKeySpace);
    ASSERT_EQ(form->paused, kTrue);
    const int presented = platform.presentCount;
    Tick();
    EXPECT_EQ(pump.passes, 5);
    EXPECT_EQ(form->paused, kFalse);
    EXPECT_EQ(platform.presentCount - presented, 1 + 5);  // the frame, then once each pass
    EXPECT_EQ(form->objX[kAsteroidSmall][0], 303);       // the tick went on, once

    // When the program is to end, the loop lets go and the tick finishes.
    form->paused = kTrue;
    pump.passes = 0;
    pump.pressAtPass = 0;
    pump.passLimit = 3;
    Tick();
    EXPECT_EQ(pump.passes, 3);
    EXPECT_EQ(form->objX[kAsteroidSmall][0], 306);
    form->eventPump = nullptr;
}

TEST_F(PlayTickTest, TheQuietCountersStopAtAThousand) {
    StartPlay(13, 1);
    form->ticksSinceBigSound = 998;
    form->ticksSinceShipLost = 0;
    Tick(3);
    EXPECT_EQ(form->ticksSinceBigSound, 1000);
    EXPECT_EQ(form->ticksSinceShipLost, 3);
}

}  // namespace
}  // namespace quorbital::testing
