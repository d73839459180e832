// Planets for the backgrounds: a lit sphere with a surface from 3-D noise,
// clouds, a glowing rim of atmosphere and an optional ring.
#pragma once

#include <cstdint>

#include "image.h"

namespace assetgen {

enum class PlanetKind { Ocean, Banded, Rocky };

struct PlanetRing {
    float radius = 0;     // middle of the ring in planet radii; 0 means no ring
    float width = 0.3f;   // half width in planet radii
    float flatten = 0.2f; // ratio of the ellipse's minor to major axis
    float angle = -0.2f;  // rotation on screen, radians
    float grooves = 0.6f; // 0 smooth band .. 1 many fine rings
    Color colour{0.8f, 0.7f, 0.55f, 1};
    float opacity = 0.8f;
};

struct PlanetStyle {
    PlanetKind kind = PlanetKind::Ocean;
    uint32_t seed = 1;
    float x = 400, y = 300, radius = 150;
    float tilt = 0.3f;   // axial tilt on screen, radians
    float spin = 0.0f;   // turns the surface under the light
    // Surface colours: ocean deep and shallow, land low and high; the three
    // colours of the bands of a gas planet (deep, shallow, lowland); or the
    // dark plains and bright highlands of a bare moon (deep, highland).
    Color deep{0.02f, 0.07f, 0.26f, 1};
    Color shallow{0.05f, 0.28f, 0.52f, 1};
    Color lowland{0.13f, 0.33f, 0.11f, 1};
    Color highland{0.46f, 0.38f, 0.24f, 1};
    Color ice{0.86f, 0.9f, 0.96f, 1};
    Color atmosphere{0.35f, 0.6f, 1.0f, 1};
    float seaLevel = 0.53f;
    float clouds = 0.7f;     // cloud cover, 0..1
    float cityLights = 0.0f; // glow of towns on the night side
    float brightness = 1.0f;
    PlanetRing ring;
};

void PaintPlanet(Image& image, const PlanetStyle& style);

}  // namespace assetgen
