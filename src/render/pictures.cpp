// The picture boxes: loading the sheets and backgrounds, laying a background
// on both play surfaces, showing the frame, and drawing objects by the rule
// every sprite follows.
#include <cstdio>
#include <string>

#include "main_form.h"
#include "render/png_file.h"

namespace quorbital {

namespace {

void ConvertTo565(const RgbPicture& picture, Surface& out) {
    out.Resize(picture.width, picture.height);
    const uint8_t* p = picture.rgb.data();
    for (uint16_t& v : out.pixels) {
        v = ColourTo565(Rgb(p[0], p[1], p[2]));
        p += 3;
    }
}

}  // namespace

bool MainForm::LoadPictures() {
    auto load = [&](const char* name, int32_t width, int32_t height, Surface& out) {
        const std::string path = paths.dataDir + "/pictures/" + name;
        RgbPicture picture;
        std::string error;
        const PictureSize expected{width, height};
        if (ReadPng(path, picture, error, &expected)) {
            ConvertTo565(picture, out);
            return true;
        }
        const std::string message = "The game's picture " + path + " cannot be used (" + error +
                                    ").\nIt must be a PNG picture of " + std::to_string(width) + " x " +
                                    std::to_string(height) + " pixels; building the game again (./scripts/play) writes it anew.";
        platform.ShowMessage("Quorbital", message.c_str(), MessageIcon::Critical);
        exitStatus = 1;
        return false;
    };
    char name[16];
    for (int i = 0; i < kSheetCount; ++i) {
        if (i == kNoPictureSheet) continue;
        SheetFileName(i, name);
        const SheetInfo& info = kSheets[static_cast<size_t>(i)];
        if (!load(name, info.width(), info.height(), picSRC[i])) return false;
    }
    for (int i = 0; i < kBackgroundCount; ++i) {
        BackgroundFileName(i, name);
        if (!load(name, kBackgroundWidth, kBackgroundHeight, picBAK[i])) return false;
    }
    return true;
}

void MainForm::ShowBackground(int32_t index, int32_t /*unused*/) {
    BitBlt(picPIC, 0, 0, screenWidth, screenHeight, picBAK[index], 0, 0);
    BitBlt(picDES, 0, 0, screenWidth, screenHeight, picBAK[index], 0, 0);
}

void MainForm::Refresh() { platform.ShowFrame(picDES); }

// Sheets 2 and 22 take over the picture of another sheet of the same size.
void MainForm::ReplaceSheetPicture(int32_t sheet, int32_t from) {
    picSRC[sheet].pixels = picSRC[from].pixels;
}

void MainForm::DrawObject(int32_t t, int32_t i) {
    const int32_t w = typeWidth[t], h = typeHeight[t];
    TransparentBlt(picDES, objX[t][i], objY[t][i], w * objScale[t][i] / 100, h * objScale[t][i] / 100,
                   picSRC[objSheet[t][i]], 0, objFrame[t][i] * h, w, h, typeKeyColor[t]);
}

void MainForm::EraseObject(int32_t t, int32_t i) {
    BitBlt(picDES, objX[t][i], objY[t][i], typeWidth[t] * objScale[t][i] / 100,
           typeHeight[t] * objScale[t][i] / 100, picPIC, objX[t][i], objY[t][i]);
}

void MainForm::SpinObject(int32_t t, int32_t i) {
    int32_t& frame = objFrame[t][i];
    frame += objFrameStep[t][i];
    if (frame >= typeFrames[t]) {
        frame = 0;
    } else if (frame < 0) {
        frame = typeFrames[t] - 1;
    }
}

void MainForm::DrawType(int32_t t) {
    for (loopInst = 0; loopInst <= typeTop[t]; ++loopInst)
        if (objActive[t][loopInst] != kFalse) DrawObject(t, loopInst);
}

}  // namespace quorbital
