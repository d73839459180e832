// The review picture: each sheet's frames in rows (large frames shrunk, tiny
// ones doubled, the key colour shown as a dark checker), then every
// background at a quarter of its size, each labelled with its number.
#include "contact_sheet.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "image.h"
#include "render/picture_catalogue.h"
#include "render/png_file.h"

namespace assetgen {

namespace {

using quorbital::RgbPicture;

// Width of the output picture in pixels; its height comes from a measuring pass of LayOut.
constexpr int kWidth = 1280;
constexpr int kMargin = 8;
constexpr int kLabelWidth = 26;    // room left of each sheet for its number
constexpr int kFrameGap = 2;
constexpr int kSheetGap = 8;
constexpr int kLargestFrame = 80;  // frames above this are shrunk to it
constexpr int kTinyFrame = 24;     // frames up to this are shown twice as large
// Backgrounds are shown at a quarter of their width and height.
constexpr int kBackgroundShrink = 4;
// Side, in output pixels, of each checker square that stands for key colour.
constexpr int kCheckerCell = 4;
// Each font cell becomes a 2 x 2 block, so one digit is 6 x 10 pixels.
constexpr int kDigitScale = 2;

const Color kPaper{0.16f, 0.16f, 0.18f, 1};
const Color kCheckerDark{0.05f, 0.05f, 0.07f, 1};
const Color kCheckerLight{0.1f, 0.1f, 0.13f, 1};
const Color kLabel{1.0f, 0.85f, 0.3f, 1};

// Reads one PNG from dir; a failed read throws with ReadPng's message, which ends the whole
// contact sheet.
RgbPicture Load(const std::string& dir, const char* name) {
    RgbPicture picture;
    std::string error;
    if (!quorbital::ReadPng(dir + "/" + name, picture, error))
        throw std::runtime_error("contact sheet: " + error);
    return picture;
}

// Both key colours the game treats as transparent; no sprite pixel is either.
bool IsKey(const uint8_t* rgb) {
    const bool black = rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0;
    const bool nearBlack = rgb[0] == quorbital::kNearBlackR && rgb[1] == quorbital::kNearBlackG &&
                           rgb[2] == quorbital::kNearBlackB;
    return black || nearBlack;
}

// Digits 3 wide and 5 high, rows from the top.
constexpr const char* kDigits[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                     "101101111001001", "111100111001111", "111100111101111", "111001010010010",
                                     "111101111101111", "111101111001111"};

// Always draws two digits, tens then units, so 7 shows as 07. cell % 3 is the column and cell / 3
// the row, and the second digit starts four columns on, leaving one blank column; cell 14 of the
// units digit lands at x + 12, y + 8.
void DrawNumber(Image* out, int x, int y, int number) {
    if (!out) return;
    const int digits[2] = {number / 10, number % 10};
    for (int d = 0; d < 2; ++d)
        for (int cell = 0; cell < 15; ++cell) {
            if (kDigits[digits[d]][cell] != '1') continue;
            const int cx = x + (d * 4 + cell % 3) * kDigitScale, cy = y + (cell / 3) * kDigitScale;
            for (int py = 0; py < kDigitScale; ++py)
                for (int px = 0; px < kDigitScale; ++px) out->Set(cx + px, cy + py, kLabel);
        }
}

struct Rect {
    int x, y, w, h;
};

// Copies the source rectangle into the destination one, averaging when
// shrinking; a pixel that is mostly key colour shows the checker.
void DrawScaled(Image* out, const RgbPicture& picture, const Rect& from, const Rect& to, bool keyed) {
    if (!out) return;
    for (int dy = 0; dy < to.h; ++dy)
        for (int dx = 0; dx < to.w; ++dx) {
            // Each destination pixel covers source columns x0 up to x1, and the max keeps at least
            // one. Shrinking 160 to 80, dx = 3 gives x0 = 6, x1 = 8, so two pixels are averaged;
            // enlarging 16 to 32, dx = 5 gives x0 = 2, x1 = 3, so each source pixel shows twice.
            const int x0 = from.x + dx * from.w / to.w, x1 = std::max(x0 + 1, from.x + (dx + 1) * from.w / to.w);
            const int y0 = from.y + dy * from.h / to.h, y1 = std::max(y0 + 1, from.y + (dy + 1) * from.h / to.h);
            float r = 0, g = 0, b = 0;
            int opaque = 0, total = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const uint8_t* px = &picture.rgb[(static_cast<size_t>(sy) * picture.width + sx) * 3];
                    ++total;
                    if (keyed && IsKey(px)) continue;
                    r += px[0]; g += px[1]; b += px[2];
                    ++opaque;
                }
            const int ox = to.x + dx, oy = to.y + dy;
            // The checker appears only when fewer than half the pixels are opaque, and a tie keeps
            // the colour. Since total is at least 1, the else branch always has opaque of at least
            // 1 for the division below.
            if (opaque * 2 < total) {
                const bool light = ((ox / kCheckerCell) + (oy / kCheckerCell)) % 2 == 1;
                out->Set(ox, oy, light ? kCheckerLight : kCheckerDark);
            } else {
                // Divides the sum by the pixel count and maps 0..255 to 0..1 with one factor.
                const float k = 1.0f / (255.0f * static_cast<float>(opaque));
                out->Set(ox, oy, Color{r * k, g * k, b * k, 1});
            }
        }
}

// Shown size of one frame: shrunk to fit kLargestFrame, or doubled if tiny.
void ShownSize(int w, int h, int& shownW, int& shownH) {
    // Worked: a 160 x 40 frame shows at 80 x 20, 16 x 16 at 32 x 32, and 40 x 30 unchanged; a
    // longest side of 24 is still doubled and 80 is still kept.
    const int longest = std::max(w, h);
    if (longest > kLargestFrame) {
        // max(1, ...) keeps a thin frame at least one pixel across after shrinking.
        shownW = std::max(1, w * kLargestFrame / longest);
        shownH = std::max(1, h * kLargestFrame / longest);
    } else if (longest <= kTinyFrame) {
        shownW = w * 2;
        shownH = h * 2;
    } else {
        shownW = w;
        shownH = h;
    }
}

// Lays out (and, given a picture, draws) everything; returns the height used.
int LayOut(Image* out, const std::vector<RgbPicture>& sheets, const std::vector<RgbPicture>& backgrounds) {
    // Runs twice from WriteContactSheet: with out null it only advances y, because both drawing
    // calls return at once.
    int y = kMargin;
    for (int i = 0; i < quorbital::kSheetCount; ++i) {
        // This sheet has no picture, so its slot in sheets stays empty and is neither drawn nor
        // given room.
        if (i == quorbital::kNoPictureSheet) continue;
        const auto& info = quorbital::kSheets[static_cast<size_t>(i)];
        const RgbPicture& picture = sheets[static_cast<size_t>(i)];
        int shownW, shownH;
        ShownSize(info.frameWidth, info.frameHeight, shownW, shownH);
        DrawNumber(out, kMargin, y, i);
        int x = kMargin + kLabelWidth;
        for (int f = 0; f < info.frames; ++f) {
            // Frames wrap to a new row, one shown height plus a gap lower, when the next frame
            // would pass the right margin.
            if (x + shownW > kWidth - kMargin) {
                x = kMargin + kLabelWidth;
                y += shownH + kFrameGap;
            }
            const Rect from{0, f * info.frameHeight, info.frameWidth, info.frameHeight};
            DrawScaled(out, picture, from, {x, y, shownW, shownH}, true);
            x += shownW + kFrameGap;
        }
        y += shownH + kSheetGap;
    }
    const int w = quorbital::kBackgroundWidth / kBackgroundShrink;
    const int h = quorbital::kBackgroundHeight / kBackgroundShrink;
    int x = kMargin;
    for (int i = 0; i < quorbital::kBackgroundCount; ++i) {
        if (x + w > kWidth - kMargin) {
            x = kMargin;
            // Each row of backgrounds is led by 12 pixels for its number, which is 10 pixels high.
            y += h + kSheetGap + 12;
        }
        DrawNumber(out, x, y, i);
        const Rect from{0, 0, quorbital::kBackgroundWidth, quorbital::kBackgroundHeight};
        DrawScaled(out, backgrounds[static_cast<size_t>(i)], from, {x, y + 12, w, h}, false);
        x += w + kSheetGap;
    }
    return y + 12 + h + kMargin;
}

}  // namespace

void WriteContactSheet(const std::string& picturesDir, const std::string& outFile) {
    std::vector<RgbPicture> sheets(quorbital::kSheetCount), backgrounds(quorbital::kBackgroundCount);
    char name[16];
    for (int i = 0; i < quorbital::kSheetCount; ++i) {
        if (i == quorbital::kNoPictureSheet) continue;
        quorbital::SheetFileName(i, name);
        RgbPicture& sheet = sheets[static_cast<size_t>(i)];
        sheet = Load(picturesDir, name);
        const auto& info = quorbital::kSheets[static_cast<size_t>(i)];
        // A wrong size throws here, before any pixel is scaled from a picture that does not match
        // its sheet's frame layout.
        if (sheet.width != info.width() || sheet.height != info.height())
            throw std::runtime_error(std::string("contact sheet: wrong size of ") + name);
    }
    for (int i = 0; i < quorbital::kBackgroundCount; ++i) {
        quorbital::BackgroundFileName(i, name);
        RgbPicture& background = backgrounds[static_cast<size_t>(i)];
        background = Load(picturesDir, name);
        if (background.width != quorbital::kBackgroundWidth || background.height != quorbital::kBackgroundHeight)
            throw std::runtime_error(std::string("contact sheet: wrong size of ") + name);
    }
    // A measuring pass with no image, then the real one at the measured height; both walk the same
    // layout.
    const int height = LayOut(nullptr, sheets, backgrounds);
    Image image(kWidth, height);
    image.Fill(kPaper);
    LayOut(&image, sheets, backgrounds);
    // Stored as a background, so it is dithered to RGB565 and its alpha is ignored.
    WriteBackground(outFile, image);
}

}  // namespace assetgen
