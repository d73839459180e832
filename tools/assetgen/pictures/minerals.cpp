// The mineral crystals a broken asteroid leaves behind, one colour per kind.
#include "pictures/crystal.h"
#include "pictures/pictures.h"
#include "render/picture_catalogue.h"

namespace assetgen {

namespace {

// One mineral kind: the catalogue sheet it paints and the three colours handed to the crystal
// painter as its deep, body and glint shades.
struct MineralColours {
    int sheet;
    Color deep, body, glint;
};

constexpr MineralColours kMinerals[] = {
    {19, {0.2f, 0.05f, 0.42f, 1}, {0.66f, 0.4f, 1.0f, 1}, {0.95f, 0.9f, 1.0f, 1}},     // violet
    {20, {0.36f, 0.02f, 0.04f, 1}, {1.0f, 0.22f, 0.18f, 1}, {1.0f, 0.88f, 0.84f, 1}},  // red
    {21, {0.03f, 0.09f, 0.4f, 1}, {0.25f, 0.56f, 1.0f, 1}, {0.86f, 0.94f, 1.0f, 1}},   // blue
    {22, {0.42f, 0.13f, 0.0f, 1}, {1.0f, 0.6f, 0.12f, 1}, {1.0f, 0.96f, 0.82f, 1}},    // orange
    {27, {0.38f, 0.02f, 0.28f, 1}, {1.0f, 0.26f, 0.84f, 1}, {1.0f, 0.88f, 0.97f, 1}},  // magenta
};

}  // namespace

Image MakeMineralSheet(int index) {
    const auto& info = quorbital::kSheets[static_cast<size_t>(index)];
    // Linear search of the table; the first entry whose sheet matches the index is used.
    for (const MineralColours& m : kMinerals)
        if (m.sheet == index) {
            CrystalLook look;
            // The seed comes from the sheet index, so each sheet gets its own seed and the same
            // one on every run; sheet 19 gives 19 * 31 + 7 = 596.
            look.seed = static_cast<uint32_t>(index) * 31u + 7u;
            look.deep = m.deep;
            look.body = m.body;
            look.glint = m.glint;
            return PaintCrystal(look, info.frameWidth, info.frames);
        }
    // An index absent from the table gets the plain sheet of the right size and layout.
    return PlainSheet(index);
}

}  // namespace assetgen
