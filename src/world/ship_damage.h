// What the hull test hands on when the ship touches something: a mineral
// collected, or the shield given out and the ship destroyed.
#pragma once

#include <cstdint>

namespace quorbital {

class MainForm;

// The ship has rammed mineral (rock) k, which the ram has already destroyed:
// its power-up, the points, and the rising label.
void CollectMineral(MainForm& f, int32_t k);

// The shield has given out: the ship becomes a big explosion and a cloud of
// wreck pieces where it is now.
void DestroyShip(MainForm& f);

}  // namespace quorbital
