// The constant tables, filled at every new-game set-up.
#include "main_form.h"

namespace quorbital {

namespace {

// Objects each galaxy starts with: large, medium and small asteroids, rocks.
constexpr int32_t kGalaxyStart[kGalaxies][4] = {
    {0, 1, 2, 5}, {0, 2, 4, 5}, {0, 3, 5, 5},  {2, 0, 0, 5},  {2, 1, 5, 5},
    {2, 3, 0, 5}, {2, 2, 2, 10}, {2, 3, 5, 10}, {3, 2, 5, 10}, {3, 5, 5, 10},
};

constexpr int32_t kPointsPerType[6] = {0, 0, 500, 250, 100, 50};

}  // namespace

void MainForm::InitTables() {
    FillDirectionTables();
    for (int t = 0; t < 6; ++t) typePoints[t] = kPointsPerType[t];
    for (auto& column : galaxySetup)
        for (int32_t& count : column) count = 0;
    for (int g = 1; g <= kGalaxies; ++g)
        for (int t = kAsteroidLarge; t <= kRock; ++t) galaxySetup[t][g] = kGalaxyStart[g - 1][t - kAsteroidLarge];
    FillGlyphTables();
    FillTextTables();
    screenId = kScreenMenu;
}

}  // namespace quorbital
