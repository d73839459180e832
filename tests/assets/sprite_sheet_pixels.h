// Reading a generated sprite sheet back the way the game sees it: a column of
// frames, every pixel either the sheet's key colour (transparent) or drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "render/picture_catalogue.h"
#include "render/png_file.h"

namespace sprite_test {

struct Sheet {
    int index = 0;
    quorbital::RgbPicture picture;
    quorbital::SheetInfo info{};
    uint8_t keyR = 0, keyG = 0, keyB = 0;

    bool Loaded() const {
        return picture.width == info.width() && picture.height == info.height() && !picture.rgb.empty();
    }
    const uint8_t* Pixel(int frame, int x, int y) const {
        const size_t row = static_cast<size_t>(frame) * info.frameHeight + y;
        return &picture.rgb[(row * picture.width + x) * 3];
    }
    bool IsKey(const uint8_t* p) const { return p[0] == keyR && p[1] == keyG && p[2] == keyB; }
    // Inside the frame and not the key colour; anything outside is transparent.
    bool Opaque(int frame, int x, int y) const {
        if (x < 0 || y < 0 || x >= info.frameWidth || y >= info.frameHeight) return false;
        return !IsKey(Pixel(frame, x, y));
    }
    int OpaqueCount(int frame) const {
        int n = 0;
        for (int y = 0; y < info.frameHeight; ++y)
            for (int x = 0; x < info.frameWidth; ++x) n += Opaque(frame, x, y) ? 1 : 0;
        return n;
    }
};

inline Sheet LoadSheet(int index) {
    Sheet sheet;
    sheet.index = index;
    sheet.info = quorbital::kSheets[static_cast<size_t>(index)];
    if (sheet.info.key == quorbital::SheetKey::NearBlack) {
        sheet.keyR = quorbital::kNearBlackR;
        sheet.keyG = quorbital::kNearBlackG;
        sheet.keyB = quorbital::kNearBlackB;
    }
    char name[32];
    std::snprintf(name, sizeof name, "/pictures/src%02d.png", index);
    std::string error;
    EXPECT_TRUE(quorbital::ReadPng(std::string(QUORBITAL_DATA_DIR) + name, sheet.picture, error)) << error;
    return sheet;
}

}  // namespace sprite_test
