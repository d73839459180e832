#include "pictures/icon.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "pictures/nebula.h"
#include "pictures/paint_tools.h"
#include "pictures/planet.h"
#include "pictures/ship_model.h"
#include "pictures/starfield.h"

namespace assetgen {
namespace {

// Each size is painted this many times larger and averaged down, which
// smooths the round edge and the ship's outline.
constexpr int kOversample = 4;
// The patch of space fills the square but for a thin transparent margin.
constexpr float kPatchRadius = 0.47f;
// The ship flies up and to the right, over the planet's lit limb.
constexpr float kShipDegrees = 40.0f;
constexpr float kShipCentreX = 0.50f, kShipCentreY = 0.44f;
// A dark outline keeps the ship apart from the planet.
constexpr float kOutline = 0.012f;

// Small icons have room for a shape, not for detail: there the ship is drawn
// larger, with a thinner outline, and its shading is lifted towards white so
// that it reads as one bright hull.
struct ShipLayout {
    float frame;         // the 64-pixel sprite frame, in icon widths
    float outlineFloor;  // the outline's least width, in icon pixels
    float lift;          // 0 the sprite's own shading .. 1 flat white
};

ShipLayout LayoutFor(int size) {
    if (size <= 16) return {0.94f, 0.5f, 0.45f};
    if (size <= 32) return {0.86f, 0.75f, 0.2f};
    return {0.80f, 1.0f, 0.0f};
}

const Color kSpaceTop{0.10f, 0.04f, 0.20f, 1};
const Color kSpaceBottom{0.01f, 0.01f, 0.05f, 1};
const Color kOutlineColour{0.02f, 0.02f, 0.05f, 1};
const Color kRimColour{0.55f, 0.45f, 0.95f, 1};

void PaintSpace(Image& image, int size) {
    const int n = image.width();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) image.Set(x, y, Mix(kSpaceTop, kSpaceBottom, static_cast<float>(y) / n));
    NebulaStyle gas;
    gas.seed = 7;
    gas.thin = {0.30f, 0.05f, 0.35f, 1};
    gas.thick = {0.65f, 0.25f, 0.70f, 1};
    gas.hot = {0.75f, 0.85f, 1.0f, 1};
    gas.scale = n * 0.55f;
    gas.brightness = 0.55f;
    gas.coverage = 0.6f;
    gas.dust = 0.4f;
    gas.centreX = n * 0.75f, gas.centreY = n * 0.25f, gas.reachX = n * 0.5f, gas.reachY = n * 0.45f;
    gas.quietFromY = gas.quietToY = n * 2.0f;  // no text strip to keep calm
    PaintNebula(image, gas);
    if (size < 48) return;  // single stars would only be noise when small
    const float u = static_cast<float>(n);
    const float stars[][3] = {{0.80f, 0.18f, 0.9f}, {0.22f, 0.22f, 0.6f}, {0.88f, 0.62f, 0.5f},
                              {0.40f, 0.12f, 0.45f}, {0.70f, 0.80f, 0.4f}};
    for (const auto& s : stars) PaintPoint(image, s[0] * u, s[1] * u, {0.9f, 0.92f, 1.0f, 1}, s[2], u * 0.006f);
}

void PaintWorld(Image& image) {
    const float n = static_cast<float>(image.width());
    PlanetStyle planet;
    planet.kind = PlanetKind::Ocean;
    planet.seed = 5;
    planet.x = n * 0.62f, planet.y = n * 1.02f, planet.radius = n * 0.55f;
    planet.tilt = 0.4f;
    planet.spin = 1.3f;
    planet.clouds = 0.55f;
    planet.brightness = 1.35f;
    planet.shallow = {0.10f, 0.42f, 0.75f, 1};
    PaintPlanet(image, planet);
}

// The ship on a dark silhouette grown a little beyond its hull.
void PaintShip(Image& image, int size) {
    const ShipLayout layout = LayoutFor(size);
    const int n = image.width();
    const int frame = static_cast<int>(std::lround(n * layout.frame));
    Image ship = RenderShipPicture(kShipDegrees, frame);
    for (int y = 0; y < frame; ++y)
        for (int x = 0; x < frame; ++x)
            if (ship.Get(x, y).a >= 0.5f) ship.Set(x, y, Mix(ship.Get(x, y), {1, 1, 1, 1}, layout.lift));
    const int left = static_cast<int>(std::lround(n * kShipCentreX - frame / 2.0f));
    const int top = static_cast<int>(std::lround(n * kShipCentreY - frame / 2.0f));
    const float outline = std::max(kOutline * n, layout.outlineFloor * kOversample);
    const int reach = static_cast<int>(std::ceil(outline));
    for (int y = 0; y < frame; ++y)
        for (int x = 0; x < frame; ++x) {
            if (ship.Get(x, y).a < 0.5f) continue;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (dx * dx + dy * dy <= outline * outline) image.Set(left + x + dx, top + y + dy, kOutlineColour);
        }
    image.Draw(ship, left, top);
}

// Cuts the square down to a round patch with a faint violet rim.
void CutPatch(Image& image) {
    const float n = static_cast<float>(image.width()), centre = n / 2, radius = n * kPatchRadius;
    const float rimWidth = std::max(1.5f, n * 0.012f);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            Color c = image.Get(x, y);
            c = Mix(c, kRimColour, 0.6f * SmoothStep(radius - rimWidth * 2, radius, d));
            c.a = Clamp01(radius - d + 0.5f);
            image.Set(x, y, c);
        }
}

// Averages blocks of factor x factor pixels, weighting colour by alpha.
Image Shrink(const Image& big, int factor) {
    Image out(big.width() / factor, big.height() / factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            Color sum{0, 0, 0, 0};
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const Color c = big.Get(x * factor + i, y * factor + j);
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            const float cells = static_cast<float>(factor * factor);
            out.Set(x, y, sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / cells}
                                    : Color{0, 0, 0, 0});
        }
    return out;
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

void WriteRgbaPng(const std::string& path, const Image& image) {
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(image.width()) * image.height() * 4);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Color c = image.Get(x, y);
            const uint8_t alpha = ToByte(c.a);
            bytes.insert(bytes.end(), {alpha ? ToByte(c.r) : uint8_t{0}, alpha ? ToByte(c.g) : uint8_t{0},
                                       alpha ? ToByte(c.b) : uint8_t{0}, alpha});
        }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, bytes.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path + ": " + png.message);
}

}  // namespace

Image MakeIcon(int size) {
    Image big(size * kOversample, size * kOversample);
    PaintSpace(big, size);
    PaintWorld(big);
    PaintShip(big, size);
    CutPatch(big);
    return Shrink(big, kOversample);
}

void WriteIcons(const std::string& dir) {
    std::filesystem::create_directories(dir);
    for (int size : kIconSizes) WriteRgbaPng(dir + "/quorbital-" + std::to_string(size) + ".png", MakeIcon(size));
}

}  // namespace assetgen
