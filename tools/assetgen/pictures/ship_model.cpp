/*
 * Builds the fighter as a height field of labelled parts, samples it once on a grid four times
 * finer than the frame, and renders turned, lit frames from that grid. SampleShipModel mirrors
 * each point onto the left half and lets every part raise a shared Layer, so the tallest part
 * wins. ShipRaster stores each cell's part, a normal taken from the blurred heights and the flame
 * heat, and Raster() builds it on first use. RenderShipPicture maps 16 subsamples per output pixel
 * back into the upright model and averages the covered ones.
 */
#include "pictures/ship_model.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures/lit_surface.h"
#include "pictures/shape2d.h"

namespace assetgen {
namespace {

constexpr float kAxis = 32.0f;    // the ship is symmetric about x = 32
constexpr float kCentre = 32.0f;  // and turns about the middle of the frame
constexpr float kNoseY = 2.0f;

// Half-width of the fuselage along its length: a needle nose swelling to the
// cockpit, straight sides, then a tapered tail cone between the engines.
float FuselageHalfWidth(float y) {
    // Zero beyond nose and tail; the pieces meet without jumps: the nose curve reaches 5.0 at y =
    // 19, the sides widen to 5.4 by y = 42, and the cone narrows to 1.8 at y = 54.6, where the
    // fuselage ends square.
    if (y < kNoseY || y > 54.6f) return 0;
    if (y < 19) return 0.8f + 4.2f * std::pow((y - kNoseY) / 17.0f, 0.65f);
    if (y < 42) return 5.0f + 0.4f * (y - 19) / 23.0f;
    return 5.4f - 3.6f * (y - 42) / 12.6f;
}

// Crest height: 2.5 up to y = 3, rising linearly to 6.0 at y = 25, flat behind.
float FuselageTop(float y) { return 2.5f + 3.5f * std::clamp((y - 3) / 22.0f, 0.0f, 1.0f); }

struct Layer {
    float height;
    ShipPart part;
};

// Keeps the higher of two overlapping parts.
void Stack(Layer& top, float height, ShipPart part) {
    // Only a strictly higher part replaces the current one, so on a tie the part stacked first
    // keeps the pixel.
    if (height > top.height) top = {height, part};
}

// Low relief with a bevelled rim: `inside` is the depth below the outline.
float Plate(float inside, float thickness, float bevel) {
    // At the outline the plate stands at 45% of its thickness and reaches full thickness once
    // `inside` equals `bevel`; thickness 2, bevel 1, depth 0.5 gives 2 × (0.45 + 0.275) = 1.45.
    return thickness * (0.45f + 0.55f * std::min(1.0f, inside / bevel));
}

void AddFuselage(Point2 p, Layer& layer) {
    const float half = FuselageHalfWidth(p.y);
    const float dx = std::fabs(p.x - kAxis);
    if (half <= 0 || dx >= half) return;
    const float round = std::sqrt(1 - (dx / half) * (dx / half));
    Stack(layer, 1.0f + FuselageTop(p.y) * round, ShipPart::Hull);
    // The canopy: a long glass bubble just behind the nose.
    const float canopy = EllipseDistance(p, {kAxis, 17.5f}, 2.4f, 6.5f);
    // The canopy is tested only inside the fuselage, and its height is never below the hull height
    // just stacked, so inside the ellipse it always takes the pixel.
    if (canopy < 0) Stack(layer, 1.0f + FuselageTop(p.y) + 1.6f * std::sqrt(std::min(1.0f, -canopy / 2.4f)),
                          ShipPart::Canopy);
}

// One side of the ship, drawn on the left and mirrored.
void AddCanard(Point2 p, Layer& layer) {
    static const std::vector<Point2> canard{{27.5f, 11.0f}, {21.0f, 16.6f}, {20.8f, 20.2f}, {27.5f, 20.8f}};
    const float d = PolygonDistance(p, canard);
    // Within 0.9 px of the outline on the outer side (x < 24), the canard is stripe.
    if (d < 0) Stack(layer, Plate(-d, 2.0f, 1.0f), d > -0.9f && p.x < 24 ? ShipPart::Stripe : ShipPart::Hull);
}

void AddWing(Point2 p, Layer& layer) {
    static const std::vector<Point2> wing{{28.0f, 21.5f}, {16.8f, 34.4f}, {14.5f, 36.0f},
                                          {13.4f, 50.5f}, {20.5f, 48.5f}, {27.5f, 45.0f}};
    static const std::vector<Point2> panel{{25.5f, 27.5f}, {17.5f, 35.5f}, {17.5f, 46.5f}, {25.5f, 43.0f}};
    const float d = PolygonDistance(p, wing);
    if (d >= 0) return;
    // 0 at x = 14 and 1 at x = 28, so the wing thickens from 1.6 at the tip to 2.8 at the root.
    const float rootward = std::clamp((p.x - 14) / 14.0f, 0.0f, 1.0f);
    const float height = Plate(-d, 1.6f + 1.2f * rootward, 1.3f);
    const bool leading = SegmentDistance(p, {28.0f, 21.5f}, {16.8f, 34.4f}) < 2.3f;
    ShipPart part = ShipPart::Hull;
    if (PolygonDistance(p, panel) < 0) part = ShipPart::Panel;
    // Tested after the panel, so a leading-edge stripe overrides the panel where they meet.
    if (leading) part = ShipPart::Stripe;
    Stack(layer, height, part);
}

void AddWingRail(Point2 p, Layer& layer) {
    const float d = CapsuleDistance(p, {15.6f, 30.5f}, {13.0f, 52.0f}, 1.7f);
    if (d >= 0) return;
    const float round = std::sqrt(std::min(1.0f, -d / 1.7f));
    // The rail stands 2.2 to 3.6 high, above the wing's highest 2.8, so it always shows on top of
    // it.
    Stack(layer, 2.2f + 1.4f * round, p.y < 32.5f ? ShipPart::Stripe : ShipPart::Rail);
}

constexpr float kEngineX = 25.6f;
constexpr float kEngineRadius = 2.9f;
constexpr float kNozzleEnd = 53.2f;

void AddEngine(Point2 p, Layer& layer) {
    const float d = CapsuleDistance(p, {kEngineX, 28.0f}, {kEngineX, kNozzleEnd - kEngineRadius}, kEngineRadius);
    const float dx = std::fabs(p.x - kEngineX);
    // The capsule's lower cap would round the engine's tail; the straight band keeps full width
    // down to kNozzleEnd.
    const bool body = d < 0 || (dx < kEngineRadius && p.y >= 28 && p.y < kNozzleEnd);
    if (!body) return;
    const float round = std::sqrt(std::max(0.0f, 1 - (dx / kEngineRadius) * (dx / kEngineRadius)));
    // The last 2.2 px before the nozzle end (y > 51) are nozzle.
    const ShipPart part = p.y > kNozzleEnd - 2.2f ? ShipPart::Nozzle : ShipPart::Hull;
    Stack(layer, 1.5f + 4.0f * round, part);
}

// The exhaust: a hot tongue behind each nozzle, flat so it never shades.
constexpr float kFlameStart = kNozzleEnd - 0.6f;
constexpr float kFlameLength = 6.0f;
constexpr float kFlameWidth = 2.6f;

float FlameHalfWidth(float along) {
    if (along < 0 || along > kFlameLength) return 0;
    const float t = along / kFlameLength;
    // Shrinks as sqrt(1 - t) to 0 at the tip, with the first 1.2 px pinched to 75%: along = 0
    // gives 1.95, along = 1.2 about 2.33.
    return kFlameWidth * std::sqrt(1 - t) * (0.75f + 0.25f * std::min(1.0f, along / 1.2f));
}

void AddFlame(Point2 p, Layer& layer) {
    const float half = FlameHalfWidth(p.y - kFlameStart);
    // Fills only cells no solid part claimed, so it must run after every other part.
    if (std::fabs(p.x - kEngineX) < half && layer.part == ShipPart::None) layer = {0.5f, ShipPart::Flame};
}

// Hot white at the nozzle's core, cooling to orange and red at the tip.
float FlameHeat(Point2 p) {
    const float along = (p.y - kFlameStart) / kFlameLength;
    // The 0.3 floor keeps the division finite where the half-width nears zero at the tip.
    const float half = std::max(0.3f, FlameHalfWidth(p.y - kFlameStart));
    const float across = std::fabs(p.x - kEngineX) / half;
    // At the nozzle core 1.05 clamps to 1; on the axis at the tip it falls to 0.15; sideways the
    // squared term cools it further.
    return std::clamp(1.05f - along * 0.9f - across * across * 0.55f, 0.0f, 1.0f);
}

}  // namespace

ShipSample SampleShipModel(float x, float y) {
    const Point2 left{kAxis - std::fabs(x - kAxis), y};  // mirror onto the left side
    Layer layer{0, ShipPart::None};
    AddWing(left, layer);
    AddWingRail(left, layer);
    AddCanard(left, layer);
    AddEngine(left, layer);
    // Takes the unmirrored point, but its tests use |x - kAxis|, so the result is the same.
    AddFuselage({x, y}, layer);
    AddFlame(left, layer);
    return {layer.height, layer.part};
}

namespace {

constexpr int kModelScale = 4;  // model samples per frame pixel
constexpr int kModelSize = kShipFrameSize * kModelScale;

struct ModelCell {
    ShipPart part = ShipPart::None;
    Vec3 normal{0, 0, 1};  // in model space, the nose up
    float glow = 0;        // heat of the flame, 0..1
    float rim = 0;         // 0 at the outline, grows inside
};

// The model sampled finely once, with normals from its smoothed relief.
class ShipRaster {
public:
    // Heights are kept only for the blur; FillCell then turns the blurred relief into normals.
    ShipRaster() : cells_(kModelSize * kModelSize) {
        std::vector<float> height(kModelSize * kModelSize, 0.0f);
        for (int j = 0; j < kModelSize; ++j)
            for (int i = 0; i < kModelSize; ++i) {
                const ShipSample s = SampleShipModel((i + 0.5f) / kModelScale, (j + 0.5f) / kModelScale);
                cells_[Index(i, j)].part = s.part;
                height[Index(i, j)] = s.height;
            }
        // Blurring spreads the height steps between stacked parts over a few cells, so normals
        // change gradually at seams.
        const std::vector<float> smooth = Blur(height);
        for (int j = 0; j < kModelSize; ++j)
            for (int i = 0; i < kModelSize; ++i) FillCell(i, j, smooth);
    }

    const ModelCell& At(float x, float y) const {
        static const ModelCell empty;
        // Anything outside the 256 x 256 grid reads as the empty cell (part None), which the
        // renderer skips.
        const int i = static_cast<int>(std::floor(x * kModelScale));
        const int j = static_cast<int>(std::floor(y * kModelScale));
        if (i < 0 || j < 0 || i >= kModelSize || j >= kModelSize) return empty;
        return cells_[Index(i, j)];
    }

private:
    static int Index(int i, int j) { return j * kModelSize + i; }

    static std::vector<float> Blur(const std::vector<float>& h) {
        std::vector<float> out(h.size(), 0.0f);
        for (int j = 1; j + 1 < kModelSize; ++j)
            for (int i = 1; i + 1 < kModelSize; ++i) {
                float sum = 0;
                for (int dj = -1; dj <= 1; ++dj)
                    for (int di = -1; di <= 1; ++di) sum += h[Index(i + di, j + dj)];
                out[Index(i, j)] = sum / 9;
            }
        return out;
    }

    void FillCell(int i, int j, const std::vector<float>& h) {
        ModelCell& cell = cells_[Index(i, j)];
        if (cell.part == ShipPart::None) return;
        auto at = [&](int a, int b) {
            a = std::clamp(a, 0, kModelSize - 1);
            b = std::clamp(b, 0, kModelSize - 1);
            return h[Index(a, b)];
        };
        // Central differences span two cells, half a frame pixel, so × kModelScale / 2 gives slope
        // per frame pixel: a rise of 0.1 is a slope of 0.2.
        const float dx = (at(i + 1, j) - at(i - 1, j)) * kModelScale / 2;
        const float dy = (at(i, j + 1) - at(i, j - 1)) * kModelScale / 2;
        cell.normal = Normalize({-dx, -dy, 1.0f});
        if (cell.part == ShipPart::Flame) {
            const float x = (i + 0.5f) / kModelScale, y = (j + 0.5f) / kModelScale;
            // Heat is looked up at the mirrored point, as the model itself was sampled.
            cell.glow = FlameHeat({kAxis - std::fabs(x - kAxis), y});
        }
    }

    std::vector<ModelCell> cells_;
};

const ShipRaster& Raster() {
    static const ShipRaster raster;
    return raster;
}

Finish FinishOf(ShipPart part) {
    switch (part) {
        case ShipPart::Panel: return {{0.20f, 0.30f, 0.58f, 1}, 0.30f, 0.75f, 0.55f, 30, 0.30f};
        case ShipPart::Stripe: return {{0.98f, 0.52f, 0.14f, 1}, 0.32f, 0.80f, 0.50f, 24, 0.15f};
        case ShipPart::Rail: return {{0.48f, 0.50f, 0.56f, 1}, 0.28f, 0.70f, 0.80f, 40, 0.45f};
        case ShipPart::Canopy: return {{0.14f, 0.42f, 0.62f, 1}, 0.35f, 0.55f, 1.10f, 60, 0.55f};
        case ShipPart::Nozzle: return {{0.30f, 0.27f, 0.26f, 1}, 0.30f, 0.70f, 0.40f, 20, 0.20f};
        // Hull and any part without its own case take this finish.
        default: return {{0.74f, 0.77f, 0.82f, 1}, 0.26f, 0.62f, 0.90f, 36, 0.50f};
    }
}

Color FlameColor(float heat) {
    const Color red{0.75f, 0.15f, 0.05f, 1}, orange{1.0f, 0.55f, 0.12f, 1}, white{1.0f, 0.97f, 0.80f, 1};
    // Two linear ramps meeting at heat 0.5; heat 0.75 is halfway from orange to white.
    return heat < 0.5f ? Mix(red, orange, heat / 0.5f) : Mix(orange, white, (heat - 0.5f) / 0.5f);
}

constexpr int kSubSamples = 4;  // per axis, per frame pixel

}  // namespace

Image RenderShipFrame(int heading) { return RenderShipPicture(heading * kShipTurnDegrees, kShipFrameSize); }

Image RenderShipPicture(float degrees, int size) {
    const ShipRaster& raster = Raster();
    const float angle = degrees * kPi / 180.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    // Model pixels per output pixel: 0.5 for a 128-pixel picture.
    const float toModel = static_cast<float>(kShipFrameSize) / size;
    Image frame(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color sum{0, 0, 0, 0};
            int covered = 0;
            for (int sy = 0; sy < kSubSamples; ++sy)
                for (int sx = 0; sx < kSubSamples; ++sx) {
                    const float px = (x + (sx + 0.5f) / kSubSamples) * toModel - kCentre;
                    const float py = (y + (sy + 0.5f) / kSubSamples) * toModel - kCentre;
                    // Back from the screen into the upright model.
                    const ModelCell& cell = raster.At(kCentre + c * px + s * py, kCentre - s * px + c * py);
                    if (cell.part == ShipPart::None) continue;
                    const Color lit = cell.part == ShipPart::Flame
                                          ? FlameColor(cell.glow)
                                          : ShadeFinish(FinishOf(cell.part), TurnOnScreen(cell.normal, angle));
                    sum = {sum.r + lit.r, sum.g + lit.g, sum.b + lit.b, 0};
                    ++covered;
                }
            // Fewer than 8 of the 16 subsamples covered leaves the pixel transparent; otherwise
            // the colour averages only the covered ones, so edges do not fade towards black.
            if (covered * 2 < kSubSamples * kSubSamples) continue;
            frame.Set(x, y, {sum.r / covered, sum.g / covered, sum.b / covered, 1});
        }
    return frame;
}

}  // namespace assetgen
