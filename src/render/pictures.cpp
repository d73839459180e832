// The picture boxes: loading the sheets and backgrounds, laying a background
// on both play surfaces, showing the frame, and drawing objects by the rule
// every sprite follows.
#include <cstdio>
#include <string>
#include <vector>

#include "main_form.h"
#include "render/picture_loader.h"

namespace quorbital {

namespace {

// Every picture of the catalogue with the surface it goes to.
std::vector<PictureFile> CatalogueFiles(MainForm& form) {
    std::vector<PictureFile> files;
    char name[16];
    const std::string folder = form.paths.dataDir + "/pictures/";
    for (int i = 0; i < kSheetCount; ++i) {
        // This sheet's catalogue entry has no size and no file, so it gets no picture file.
        if (i == kNoPictureSheet) continue;
        SheetFileName(i, name);
        const SheetInfo& info = kSheets[static_cast<size_t>(i)];
        // The height expected is a whole strip of frames: the ship sheet, 32 frames of 64 x 64,
        // must be 64 x 2048.
        files.push_back({folder + name, info.width(), info.height(), &form.picSRC[i]});
    }
    for (int i = 0; i < kBackgroundCount; ++i) {
        BackgroundFileName(i, name);
        files.push_back({folder + name, kBackgroundWidth, kBackgroundHeight, &form.picBAK[i]});
    }
    return files;
}

}  // namespace

// Both halves run back to back, so the calling thread decodes alongside the loading thread until
// every picture is done.
bool MainForm::LoadPictures() { return StartLoadingPictures() && FinishLoadingPictures(); }

bool MainForm::StartLoadingPictures() {
    pictureLoader = std::make_unique<PictureLoader>();
    std::string message;
    // On a failed header check, the loader is dropped before its thread starts, so nothing is
    // decoded, and the game exits with status 1.
    if (!pictureLoader->Check(CatalogueFiles(*this), message)) {
        pictureLoader.reset();
        platform.ShowMessage("Quorbital", message.c_str(), MessageIcon::Critical);
        exitStatus = 1;
        return false;
    }
    pictureLoader->Start();
    return true;
}

bool MainForm::FinishLoadingPictures() {
    // A null loader means the start already failed and was reported, or the loading already
    // finished; either way there is nothing to wait for.
    if (!pictureLoader) return true;
    std::string message;
    const bool loaded = pictureLoader->Finish(message);
    pictureLoader.reset();
    if (loaded) return true;
    platform.ShowMessage("Quorbital", message.c_str(), MessageIcon::Critical);
    exitStatus = 1;
    return false;
}

void MainForm::ShowBackground(int32_t index, int32_t /*unused*/) {
    // picPIC keeps the bare background that EraseObject copies back from, while picDES is the
    // frame that gets drawn on.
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
    // The scale is a percentage: a 64 x 64 type at scale 50 draws 32 x 32, and frame 3 is read
    // from y = 192.
    TransparentBlt(picDES, objX[t][i], objY[t][i], w * objScale[t][i] / 100, h * objScale[t][i] / 100,
                   picSRC[objSheet[t][i]], 0, objFrame[t][i] * h, w, h, typeKeyColor[t]);
}

void MainForm::EraseObject(int32_t t, int32_t i) {
    // This must match DrawObject's scaled rectangle, or parts of the sprite are left behind.
    BitBlt(picDES, objX[t][i], objY[t][i], typeWidth[t] * objScale[t][i] / 100,
           typeHeight[t] * objScale[t][i] / 100, picPIC, objX[t][i], objY[t][i]);
}

void MainForm::SpinObject(int32_t t, int32_t i) {
    int32_t& frame = objFrame[t][i];
    frame += objFrameStep[t][i];
    // An overshoot wraps to the first frame rather than by modulo: with 32 frames, frame 31 plus a
    // step of 2 gives 0, not 1.
    if (frame >= typeFrames[t]) {
        frame = 0;
    } else if (frame < 0) {
        frame = typeFrames[t] - 1;
    }
}

void MainForm::DrawType(int32_t t) {
    // Indices run up to typeTop inclusive, and loopInst is a member, so its value is left one past
    // typeTop.
    for (loopInst = 0; loopInst <= typeTop[t]; ++loopInst)
        if (objActive[t][loopInst] != kFalse) DrawObject(t, loopInst);
}

}  // namespace quorbital
