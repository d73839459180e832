// The fourteen backgrounds: nine deep-space scenes, the blue planet of the
// last galaxy, and the four pictures of the screens around play.
#include <optional>
#include <vector>

#include "pictures/nebula.h"
#include "pictures/paint_tools.h"
#include "pictures/pictures.h"
#include "pictures/planet.h"
#include "pictures/screen_pictures.h"
#include "pictures/starfield.h"
#include "render/picture_catalogue.h"

namespace assetgen {

namespace {

struct Cluster {
    float x, y, radius;
    int count;
};

// Everything one galaxy's sky is made of. The scenes stay dark so that rocks,
// shots and the green and yellow text at the bottom of the screen stand out.
struct SpaceScene {
    Color space{0.006f, 0.008f, 0.02f, 1};  // empty sky
    std::optional<StarBandStyle> band;
    StarFieldStyle stars;
    std::vector<DistantGalaxy> galaxies;
    std::vector<NebulaStyle> gas;
    std::vector<Cluster> clusters;
    std::vector<PlanetStyle> planets;  // painted last, in this order
};

DistantGalaxy Spiral(float x, float y, float size, float angle, float tilt, float brightness, uint32_t seed) {
    DistantGalaxy g;
    g.x = x; g.y = y; g.size = size; g.angle = angle; g.tilt = tilt; g.brightness = brightness; g.seed = seed;
    return g;
}

DistantGalaxy Elliptical(float x, float y, float size, float angle, float tilt, float brightness) {
    DistantGalaxy g = Spiral(x, y, size, angle, tilt, brightness, 0);
    g.spiral = false;
    g.core = {1.0f, 0.82f, 0.62f, 1};
    return g;
}

NebulaStyle Gas(uint32_t seed, Color thin, Color thick, Color hot, float brightness) {
    NebulaStyle n;
    n.seed = seed; n.thin = thin; n.thick = thick; n.hot = hot; n.brightness = brightness;
    return n;
}

NebulaStyle Placed(NebulaStyle n, float x, float y, float reachX, float reachY) {
    n.centreX = x; n.centreY = y; n.reachX = reachX; n.reachY = reachY;
    return n;
}

StarFieldStyle Stars(uint32_t seed, int faint, int medium, int bright, float warmth) {
    StarFieldStyle s;
    s.seed = seed; s.faint = faint; s.medium = medium; s.bright = bright; s.warmth = warmth;
    return s;
}

// Galaxy 1, Atta Longia: a crimson cloud with hot blue hearts.
SpaceScene AttaLongia() {
    SpaceScene s;
    s.stars = Stars(101, 1500, 150, 6, 0.4f);
    NebulaStyle red = Placed(
        Gas(11, {0.45f, 0.04f, 0.12f, 1}, {0.85f, 0.22f, 0.42f, 1}, {0.55f, 0.7f, 1.0f, 1}, 0.58f), 560, 210, 340, 220);
    red.coverage = 0.5f;
    red.dust = 0.65f;
    NebulaStyle blue = Gas(12, {0.04f, 0.07f, 0.25f, 1}, {0.18f, 0.3f, 0.65f, 1}, {0.6f, 0.8f, 1, 1}, 0.29f);
    blue.scale = 340; blue.coverage = 0.35f; blue.dust = 0.2f; blue.depth = 4.0f;
    s.gas = {blue, red};
    s.galaxies = {Spiral(130, 110, 22, 0.6f, 0.5f, 0.45f, 3)};
    return s;
}

// Galaxy 2, Nadaxido: teal gas cut by dark lanes, a spiral far behind.
SpaceScene Nadaxido() {
    SpaceScene s;
    s.stars = Stars(102, 1400, 140, 5, 0.3f);
    NebulaStyle teal = Placed(Gas(21, {0.02f, 0.2f, 0.26f, 1}, {0.15f, 0.6f, 0.65f, 1}, {0.8f, 1.0f, 0.9f, 1}, 0.85f),
                              300, 280, 300, 190);
    teal.dust = 0.7f; teal.warp = 1.5f; teal.coverage = 0.4f; teal.centreGlow = 0.15f;
    NebulaStyle green = Gas(22, {0.1f, 0.18f, 0.04f, 1}, {0.35f, 0.5f, 0.15f, 1}, {0.9f, 1, 0.7f, 1}, 0.22f);
    green.coverage = 0.3f; green.depth = 2.0f;
    s.gas = {green, teal};
    s.galaxies = {Spiral(640, 130, 46, -0.5f, 0.55f, 0.42f, 7), Elliptical(90, 460, 9, 0.3f, 0.7f, 0.35f)};
    return s;
}

// Galaxy 3, Ecqounegi: a golden, dusty haze and two old elliptical galaxies.
SpaceScene Ecqounegi() {
    SpaceScene s;
    s.space = {0.012f, 0.008f, 0.012f, 1};
    s.stars = Stars(103, 1300, 120, 5, 0.85f);
    NebulaStyle gold = Gas(31, {0.3f, 0.12f, 0.02f, 1}, {0.8f, 0.5f, 0.16f, 1}, {1.0f, 0.9f, 0.7f, 1}, 0.50f);
    gold.coverage = 0.55f; gold.dust = 0.95f; gold.scale = 220; gold.depth = 1.3f;
    s.gas = {gold};
    s.galaxies = {Elliptical(160, 390, 22, 0.4f, 0.6f, 0.4f), Elliptical(700, 90, 14, -0.2f, 0.8f, 0.35f),
                  Spiral(420, 60, 12, 1.1f, 0.3f, 0.3f, 9)};
    return s;
}

// Galaxy 4, Dylta Contifax: violet veils over a crowded band of stars.
SpaceScene DyltaContifax() {
    SpaceScene s;
    StarBandStyle band;
    band.seed = 41; band.x0 = 0; band.y0 = 60; band.x1 = 800; band.y1 = 430; band.width = 110;
    band.glow = {0.11f, 0.1f, 0.14f, 1};
    s.band = band;
    s.stars = Stars(104, 2600, 200, 7, 0.45f);
    NebulaStyle violet = Gas(42, {0.15f, 0.05f, 0.35f, 1}, {0.42f, 0.3f, 0.9f, 1}, {0.9f, 0.8f, 1, 1}, 0.47f);
    violet.warp = 2.0f; violet.scale = 200; violet.coverage = 0.45f; violet.dust = 0.4f; violet.depth = 3.3f;
    s.gas = {violet};
    return s;
}

// Galaxy 5, Itiono: green and yellow gas in a sparse sky.
SpaceScene Itiono() {
    SpaceScene s;
    s.stars = Stars(105, 900, 90, 4, 0.5f);
    NebulaStyle green = Placed(Gas(51, {0.04f, 0.22f, 0.12f, 1}, {0.3f, 0.7f, 0.38f, 1}, {1, 1, 0.7f, 1}, 0.54f),
                               420, 250, 270, 180);
    green.dust = 0.55f;
    NebulaStyle yellow = Gas(52, {0.28f, 0.22f, 0.02f, 1}, {0.7f, 0.6f, 0.2f, 1}, {1, 1, 0.8f, 1}, 0.22f);
    yellow.coverage = 0.4f; yellow.depth = 6.0f; yellow.scale = 300;
    s.gas = {yellow, green};
    s.galaxies = {Spiral(110, 420, 16, 2.0f, 0.8f, 0.35f, 13)};
    return s;
}

// Galaxy 6, Ficti Facto: a blood-red cloud beside a large spiral galaxy.
SpaceScene FictiFacto() {
    SpaceScene s;
    s.stars = Stars(106, 1300, 130, 5, 0.65f);
    NebulaStyle red = Placed(Gas(61, {0.45f, 0.05f, 0.03f, 1}, {0.95f, 0.4f, 0.12f, 1}, {1, 0.85f, 0.5f, 1}, 0.9f),
                             560, 320, 330, 220);
    red.dust = 0.45f; red.depth = 2.2f; red.centreGlow = 0.25f;
    s.gas = {red};
    DistantGalaxy big = Spiral(165, 150, 150, 0.45f, 0.38f, 0.6f, 17);
    big.twist = 2.6f;
    s.galaxies = {big};
    return s;
}

// Galaxy 7, Dipsa Xutora: a blue reflection cloud lit by a young cluster.
SpaceScene DipsaXutora() {
    SpaceScene s;
    s.stars = Stars(107, 1400, 130, 3, 0.2f);
    NebulaStyle blue = Placed(Gas(71, {0.05f, 0.1f, 0.36f, 1}, {0.3f, 0.5f, 1.0f, 1}, {0.9f, 0.95f, 1, 1}, 0.9f),
                              480, 230, 280, 200);
    blue.dust = 0.3f; blue.warp = 1.6f; blue.depth = 5.0f; blue.centreGlow = 0.35f;
    s.gas = {blue};
    s.clusters = {{480, 225, 95, 45}};
    return s;
}

// Galaxy 8, Lidaloco IV: pink and blue layers and the ringed world IV.
SpaceScene LidalocoIV() {
    SpaceScene s;
    s.stars = Stars(108, 1400, 140, 5, 0.45f);
    NebulaStyle pink = Gas(81, {0.3f, 0.05f, 0.25f, 1}, {0.85f, 0.35f, 0.7f, 1}, {1, 0.85f, 1, 1}, 0.43f);
    pink.coverage = 0.45f; pink.dust = 0.5f;
    NebulaStyle blue = Gas(82, {0.04f, 0.1f, 0.3f, 1}, {0.2f, 0.4f, 0.85f, 1}, {0.8f, 0.9f, 1, 1}, 0.36f);
    blue.coverage = 0.4f; blue.depth = 7.0f; blue.scale = 320;
    s.gas = {blue, pink};
    PlanetStyle world;
    world.kind = PlanetKind::Banded;
    world.seed = 83; world.x = 700; world.y = 95; world.radius = 120; world.tilt = 0.35f;
    world.deep = {0.5f, 0.38f, 0.45f, 1};
    world.shallow = {0.72f, 0.6f, 0.58f, 1};
    world.lowland = {0.85f, 0.78f, 0.7f, 1};
    world.atmosphere = {0.8f, 0.5f, 0.8f, 1};
    world.brightness = 0.5f;
    world.ring.radius = 1.75f; world.ring.width = 0.32f; world.ring.flatten = 0.22f; world.ring.angle = 0.35f;
    world.ring.colour = {0.7f, 0.6f, 0.55f, 1}; world.ring.opacity = 0.7f;
    s.planets = {world};
    return s;
}

// Galaxy 9, Norignori: almost empty space; the Milky Way seen edge on.
SpaceScene Norignori() {
    SpaceScene s;
    StarBandStyle band;
    band.seed = 91; band.x0 = 0; band.y0 = 470; band.x1 = 800; band.y1 = 40; band.width = 95;
    band.glow = {0.2f, 0.18f, 0.17f, 1}; band.dust = 0.85f;
    s.band = band;
    s.stars = Stars(109, 3000, 170, 5, 0.55f);
    NebulaStyle haze = Gas(92, {0.2f, 0.08f, 0.05f, 1}, {0.5f, 0.3f, 0.2f, 1}, {0.9f, 0.8f, 0.7f, 1}, 0.22f);
    haze.coverage = 0.3f; haze.dust = 0.6f;
    s.gas = {haze};
    s.galaxies = {Spiral(660, 420, 14, 0.2f, 0.9f, 0.4f, 19)};
    return s;
}

// Galaxy 10, Terra Nova: the blue home world, lit from the upper left.
SpaceScene TerraNova() {
    SpaceScene s;
    s.stars = Stars(110, 1100, 100, 4, 0.35f);
    NebulaStyle veil = Gas(101, {0.03f, 0.06f, 0.2f, 1}, {0.15f, 0.25f, 0.55f, 1}, {0.7f, 0.8f, 1, 1}, 0.22f);
    veil.coverage = 0.35f;
    s.gas = {veil};
    PlanetStyle earth;
    earth.seed = 7; earth.x = 520; earth.y = 255; earth.radius = 195; earth.tilt = 0.35f; earth.spin = 0.8f;
    earth.cityLights = 0.5f;
    PlanetStyle moon;
    moon.kind = PlanetKind::Rocky;
    moon.seed = 8; moon.x = 150; moon.y = 120; moon.radius = 26;
    moon.deep = {0.3f, 0.3f, 0.32f, 1}; moon.highland = {0.62f, 0.6f, 0.58f, 1};
    moon.atmosphere = {0.2f, 0.2f, 0.22f, 1};
    moon.brightness = 0.8f;
    s.planets = {moon, earth};
    return s;
}

SpaceScene SceneFor(int index) {
    switch (index) {
        case 0: return AttaLongia();
        case 1: return Nadaxido();
        case 2: return Ecqounegi();
        case 3: return DyltaContifax();
        case 4: return Itiono();
        case 5: return FictiFacto();
        case 6: return DipsaXutora();
        case 7: return LidalocoIV();
        case 8: return Norignori();
        default: return TerraNova();
    }
}

Image Paint(const SpaceScene& scene) {
    Image image(quorbital::kBackgroundWidth, quorbital::kBackgroundHeight);
    image.Fill(scene.space);
    if (scene.band) PaintStarBandGlow(image, *scene.band);
    StarFieldStyle stars = scene.stars;
    if (scene.band) stars.band = &*scene.band;
    PaintStars(image, stars);
    for (const DistantGalaxy& g : scene.galaxies) PaintDistantGalaxy(image, g);
    // Gas goes over the stars so its dust can dim them.
    for (const NebulaStyle& gas : scene.gas) PaintNebula(image, gas);
    for (const Cluster& c : scene.clusters) PaintStarCluster(image, c.x, c.y, c.radius, c.count, stars.seed + 7);
    PaintBrightStars(image, stars);
    for (const PlanetStyle& planet : scene.planets) PaintPlanet(image, planet);
    return image;
}

}  // namespace

Image MakeSpaceBackground(int index) { return Paint(SceneFor(index)); }

Image MakeScreenBackground(int index) {
    switch (index) {
        case 10: return PaintTitlePicture();
        case 11: return PaintPagePicture();
        case 12: return PaintCongratulationsPicture();
        default: return PaintEndPicture();
    }
}

}  // namespace assetgen
