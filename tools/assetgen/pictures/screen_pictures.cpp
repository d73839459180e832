/*
 * Paints four full-screen backgrounds: the title, a plain page, the congratulations screen and the
 * end screen. Each one starts from a dark fill or a computed gradient and lays painters over it in
 * order: stars, nebulae, then bright stars, then planets, panels and lettering. Later layers cover
 * earlier ones, so the order of calls decides what shows on top. Fixed seeds make every picture
 * come out the same on each run.
 */
#include "pictures/screen_pictures.h"

#include <cmath>

#include "noise.h"
#include "pictures/nebula.h"
#include "pictures/paint_tools.h"
#include "pictures/planet.h"
#include "pictures/starfield.h"
#include "pictures/title_lettering.h"
#include "render/picture_catalogue.h"

namespace assetgen {

namespace {

constexpr int kWidth = quorbital::kBackgroundWidth;
constexpr int kHeight = quorbital::kBackgroundHeight;
// Listed from top to bottom; entry i is drawn at MenuEntryCentreY(i).
constexpr const char* kMenuEntryNames[kMenuEntries] = {"PLAY IT", "TOP TWENTY", "INSTRUCTIONS", "ALL CREDITS",
                                                       "EXIT IT"};

Image EmptySpace(const Color& colour) {
    Image image(kWidth, kHeight);
    image.Fill(colour);
    return image;
}

// Darkens a soft-edged rectangle, so that what is written there reads well.
void ShadePanel(Image& image, float x0, float y0, float x1, float y1, float soft, float strength) {
    // The loop covers the rectangle grown by soft on every side. In each factor, the second
    // SmoothStep takes its edges in reverse order, so it fades out beyond x1 or y1 while the first
    // fades in before x0 or y0. Inside the rectangle, black is laid at the full strength.
    for (int y = static_cast<int>(y0 - soft); y <= static_cast<int>(y1 + soft); ++y)
        for (int x = static_cast<int>(x0 - soft); x <= static_cast<int>(x1 + soft); ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float inX = SmoothStep(x0 - soft, x0, fx) * SmoothStep(x1 + soft, x1, fx);
            const float inY = SmoothStep(y0 - soft, y0, fy) * SmoothStep(y1 + soft, y1, fy);
            Cover(image, x, y, Color{0, 0, 0, 1}, strength * inX * inY);
        }
}

// The big name: polished chrome reflecting a blue sky over a warm horizon.
Lettering TitleLettering() {
    Lettering l;
    l.height = 96;
    l.stroke = 1.25f;
    l.gap = 1.55f;
    l.finish.glow = {0.35f, 0.45f, 1.0f, 1};
    l.finish.glowRadius = 9;
    l.finish.glowStrength = 0.55f;
    l.finish.outlineWidth = 2.5f;
    return l;
}

// The menu entries: small, warm gold letters with a dark rim.
Lettering MenuLettering() {
    Lettering l;
    l.height = 15;
    l.stroke = 1.25f;
    l.gap = 1.7f;
    LetteringFinish& f = l.finish;
    f.sky = {1.0f, 1.0f, 0.85f, 1};
    f.horizon = {1.0f, 0.9f, 0.55f, 1};
    f.underHorizon = {0.95f, 0.6f, 0.2f, 1};
    f.ground = {1.0f, 0.78f, 0.35f, 1};
    f.horizonAt = 0.55f;
    // Bevel and shine are turned off for these 15-pixel letters.
    f.bevel = 0;
    f.shine = 0;
    f.outlineWidth = 1.2f;
    f.glow = {1.0f, 0.5f, 0.1f, 1};
    f.glowRadius = 2.5f;
    f.glowStrength = 0.12f;
    // The shadow falls 1.5 pixels right and down.
    f.shadowX = 1.5f; f.shadowY = 1.5f; f.shadowStrength = 0.8f;
    return l;
}

// The word of victory: polished gold with a warm glow.
Lettering CelebrationLettering() {
    Lettering l;
    l.height = 62;
    l.stroke = 1.25f;
    l.gap = 1.55f;
    LetteringFinish& f = l.finish;
    f.sky = {1.0f, 0.95f, 0.7f, 1};
    f.horizon = {1.0f, 1.0f, 0.92f, 1};
    f.underHorizon = {0.45f, 0.18f, 0.04f, 1};
    f.ground = {1.0f, 0.65f, 0.2f, 1};
    f.glow = {1.0f, 0.55f, 0.15f, 1};
    f.glowRadius = 10;
    f.glowStrength = 0.6f;
    f.outlineWidth = 2.0f;
    return l;
}

// A burst of sparks: trails brightening to their heads and drooping a
// little, some short and some long, a few turning white-hot.
void PaintFirework(Image& image, float x, float y, float radius, const Color& colour, uint32_t seed) {
    Random random(seed);
    constexpr int kSparks = 64;
    for (int i = 0; i < kSparks; ++i) {
        // The 64 sparks are evenly spaced, each jittered by at most 0.4 of the spacing, so two
        // neighbours never swap places. 6.2832 is about two pi.
        const float angle = 6.2832f * (i + random.Range(-0.4f, 0.4f)) / kSparks;
        const float length = radius * random.Range(0.55f, 1.0f);
        const float strength = random.Range(0.5f, 1.0f);
        // About one spark in five is mixed 60% toward white.
        const Color tint = Mix(colour, Color{1, 1, 1, 1}, random.Uniform() < 0.2f ? 0.6f : 0.0f);
        const float dx = std::cos(angle), dy = std::sin(angle);
        // 1.5 dots per pixel of length make the dots overlap into a continuous trail; for example,
        // a length of 60 gives 90 steps.
        const int steps = static_cast<int>(length * 1.5f);
        for (int k = 0; k <= steps; ++k) {
            // t runs from 0.3 to 1, so each trail starts 30% of the way out and leaves the middle
            // to the flash.
            const float t = 0.3f + 0.7f * static_cast<float>(k) / static_cast<float>(steps);
            // The droop grows as t squared and reaches 0.2 of the radius at the head.
            const float sx = x + dx * length * t, sy = y + dy * length * t + 0.2f * radius * t * t;
            // Dot strength grows as t cubed, so a trail is dim near the centre and brightest at
            // its head; at t = 0.3 the strength is under 0.6% of the spark's.
            PaintPoint(image, sx, sy, tint, strength * 0.2f * t * t * t, 0.55f);
            // The head gets a larger, stronger dot with a white core on top.
            if (k == steps) {
                PaintPoint(image, sx, sy, tint, strength * 0.8f, 1.0f);
                PaintPoint(image, sx, sy, Color{1, 1, 1, 1}, strength * 0.5f, 0.5f);
            }
        }
    }
    // The flash at the heart of the burst.
    const int reach = static_cast<int>(radius * 0.6f);
    for (int py = static_cast<int>(y) - reach; py <= static_cast<int>(y) + reach; ++py)
        for (int px = static_cast<int>(x) - reach; px <= static_cast<int>(x) + reach; ++px) {
            // d2 is the squared distance in units of the radius. At the corner of the square's
            // inscribed circle, 0.6 radius out, d2 = 0.36 and exp(-4.32) ≈ 0.013, so the flash has
            // all but vanished before the square ends.
            const float d2 = ((px - x) * (px - x) + (py - y) * (py - y)) / (radius * radius);
            AddLight(image, px, py, colour, 0.12f * std::exp(-d2 * 12.0f));
        }
}

}  // namespace

Image PaintTitlePicture() {
    Image image = EmptySpace({0.005f, 0.006f, 0.018f, 1});
    const float quietTo = static_cast<float>(kTitleQuietFromY);
    StarFieldStyle stars;
    stars.seed = 210; stars.faint = 1300; stars.medium = 110; stars.bright = 4; stars.warmth = 0.3f;
    stars.calmFromY = kTitleQuietFromY; stars.calmLevel = 0.3f;
    PaintStars(image, stars);

    NebulaStyle violet;
    violet.seed = 211; violet.thin = {0.12f, 0.04f, 0.3f, 1}; violet.thick = {0.45f, 0.2f, 0.85f, 1};
    violet.hot = {0.9f, 0.75f, 1, 1}; violet.brightness = 0.45f; violet.coverage = 0.55f; violet.dust = 0.6f;
    violet.centreX = 420; violet.centreY = 90; violet.reachX = 420; violet.reachY = 160;
    // The nebula's quiet band ends 5 pixels above the row the star field calms from, so both
    // settle over the same lower part of the picture.
    violet.quietFromY = quietTo - 110; violet.quietToY = quietTo - 5; violet.quietLevel = 0;
    PaintNebula(image, violet);
    // The ember layer is a copy of the violet one, so it keeps the centre, reach and quiet band;
    // only the seed, colours, brightness, coverage and depth differ.
    NebulaStyle ember = violet;
    ember.seed = 212; ember.thin = {0.3f, 0.08f, 0.02f, 1}; ember.thick = {0.85f, 0.4f, 0.1f, 1};
    ember.hot = {1, 0.85f, 0.6f, 1}; ember.brightness = 0.18f; ember.coverage = 0.35f; ember.depth = 3.0f;
    PaintNebula(image, ember);
    // Bright stars are painted after the nebulae so the gas does not veil them.
    PaintBrightStars(image, stars);

    // A gas world with a bright orbit, left of the menu.
    PlanetStyle world;
    world.kind = PlanetKind::Banded;
    world.seed = 213; world.x = 205; world.y = 250; world.radius = 56; world.tilt = -0.25f;
    world.deep = {0.55f, 0.25f, 0.12f, 1};
    world.shallow = {0.9f, 0.65f, 0.4f, 1};
    world.lowland = {0.98f, 0.9f, 0.75f, 1};
    world.atmosphere = {1.0f, 0.7f, 0.45f, 1};
    world.ring.radius = 2.4f; world.ring.width = 0.035f; world.ring.flatten = 0.24f; world.ring.angle = -0.17f;
    world.ring.grooves = 0; world.ring.colour = {0.5f, 0.85f, 1.0f, 1}; world.ring.opacity = 0.9f;
    PaintPlanet(image, world);

    const Lettering title = TitleLettering();
    DrawLettering(image, "QUORBITAL", 400, 100, title);
    // Sunlight catching the chrome on the upper-left edges.
    const TextBox box = MeasureLettering("QUORBITAL", 400, 100, title);
    const float w = box.right - box.left;
    PaintBrightStar(image, box.left + 0.035f * w, box.top + 0.1f * title.height, {1, 1, 1, 1}, 2.4f);
    PaintBrightStar(image, box.left + 0.575f * w, box.top + 0.05f * title.height, {1, 1, 1, 1}, 1.6f);

    // The panel reaches from the first menu entry's box to the last one's, inset 6 pixels at the
    // sides and 4 at the ends, with a 24-pixel soft edge. It is painted before the menu lettering
    // so the letters themselves are not darkened.
    ShadePanel(image, kMenuBoxX + 6.0f, kMenuFirstY + 4.0f, kMenuBoxX + kMenuBoxWidth - 6.0f,
               kMenuFirstY + kMenuStep * (kMenuEntries - 1) + kMenuBoxHeight - 4.0f, 24, 0.85f);
    const Lettering menu = MenuLettering();
    for (int i = 0; i < kMenuEntries; ++i)
        DrawLettering(image, kMenuEntryNames[i], MenuEntryCentreX(), MenuEntryCentreY(i), menu);
    return image;
}

Image PaintPagePicture() {
    Image image(kWidth, kHeight);
    // Deep blue with a faint cloudy grain and darker corners: nothing in it
    // competes with the green and yellow text written anywhere on it.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // One grain feature is about 110 pixels across.
            const float grain = Fbm(x / 110.0f, y / 110.0f, 0.3f, 311, 4);
            const float dx = (x - 400) / 400.0f, dy = (y - 300) / 300.0f;
            // The vignette is 1 near the centre and falls to 0.4 where dx² + dy² reaches 1.4; the
            // corners, at 2, stay at 0.4.
            const float vignette = 1 - 0.6f * SmoothStep(0.1f, 1.4f, dx * dx + dy * dy);
            const float k = (0.5f + grain) * vignette;
            image.Set(x, y, Color{0.016f * k, 0.026f * k, 0.06f * k, 1});
        }
    StarFieldStyle stars;
    // Only faint stars are painted here, with no medium or bright ones.
    stars.seed = 312; stars.faint = 700; stars.medium = 0; stars.bright = 0; stars.faintLevel = 0.1f;
    PaintStars(image, stars);
    NebulaStyle veil;
    veil.seed = 313; veil.thin = {0.04f, 0.08f, 0.2f, 1}; veil.thick = {0.1f, 0.15f, 0.35f, 1};
    veil.hot = {0.2f, 0.25f, 0.4f, 1}; veil.brightness = 0.14f; veil.coverage = 0.6f; veil.dust = 0.3f;
    veil.quietLevel = 1;
    PaintNebula(image, veil);
    return image;
}

Image PaintCongratulationsPicture() {
    Image image = EmptySpace({0.008f, 0.006f, 0.02f, 1});
    const float quiet = static_cast<float>(kCongratulationsQuietFromY);
    StarFieldStyle stars;
    stars.seed = 410; stars.faint = 1200; stars.medium = 90; stars.bright = 3; stars.warmth = 0.5f;
    stars.calmFromY = kCongratulationsQuietFromY; stars.calmLevel = 0.3f;
    PaintStars(image, stars);

    NebulaStyle glow;
    glow.seed = 411; glow.thin = {0.3f, 0.06f, 0.2f, 1}; glow.thick = {0.8f, 0.35f, 0.45f, 1};
    glow.hot = {1, 0.85f, 0.7f, 1}; glow.brightness = 0.45f; glow.coverage = 0.55f; glow.dust = 0.4f;
    glow.centreX = 400; glow.centreY = 200; glow.reachX = 450; glow.reachY = 200;
    glow.quietFromY = quiet - 120; glow.quietToY = quiet - 10; glow.quietLevel = 0;
    PaintNebula(image, glow);

    // Fireworks over the rescued world.
    PaintFirework(image, 125, 245, 95, {1.0f, 0.8f, 0.3f, 1}, 412);
    PaintFirework(image, 680, 235, 105, {1.0f, 0.45f, 0.8f, 1}, 413);
    PaintFirework(image, 245, 340, 55, {0.45f, 0.9f, 1.0f, 1}, 414);
    PaintFirework(image, 575, 350, 50, {0.6f, 1.0f, 0.5f, 1}, 415);
    PaintBrightStars(image, stars);

    PlanetStyle home;  // Terra Nova, as in the last galaxy
    home.seed = 7; home.x = 400; home.y = 300; home.radius = 100; home.tilt = 0.35f; home.spin = 2.2f;
    home.cityLights = 0.5f;
    PaintPlanet(image, home);

    // The lettering is painted last so that nothing covers it.
    DrawLettering(image, "CONGRATULATIONS!", 400, 75, CelebrationLettering());
    return image;
}

Image PaintEndPicture() {
    Image image = EmptySpace({0.006f, 0.006f, 0.016f, 1});
    StarFieldStyle stars;
    // Only a faint star field is painted here, with no medium or bright stars.
    stars.seed = 510; stars.faint = 1100; stars.medium = 0; stars.bright = 0; stars.faintLevel = 0.2f;
    PaintStars(image, stars);
    // A large, faint spiral galaxy: a motif under the texts, never in their way.
    DistantGalaxy motif;
    // The galaxy is large and dim (brightness 0.13), so it stays a backdrop.
    motif.x = 400; motif.y = 320; motif.size = 330; motif.angle = -0.35f; motif.tilt = 0.45f;
    motif.brightness = 0.13f; motif.twist = 2.4f; motif.falloff = 1.4f; motif.seed = 511;
    motif.arms = {0.5f, 0.45f, 1.0f, 1}; motif.core = {1.0f, 0.8f, 0.6f, 1};
    PaintDistantGalaxy(image, motif);
    return image;
}

}  // namespace assetgen
