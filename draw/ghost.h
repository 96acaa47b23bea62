// A second flight drawn in the picture beside the present one: the pinned
// model flying the same controls, as a see-through outline with its own path,
// under the present model and in its camera.
#pragma once

#include "draw/canvas.h"
#include "scene/picture.h"
#include "scene/trail.h"
#include "sim/state.h"

namespace airlark {

// The flight to draw, committed, and its path.
struct GhostScene {
    const Simulation* sim = nullptr;
    const Trail* trail = nullptr;
};

// Paints the ghost with the camera the present flight's frame has just used
// for `shown` (following: the camera that follows the present CG), h the
// picture's height.
void DrawGhost(Canvas& canvas, const Simulation& present, const Picture& shown, const GhostScene& ghost, bool following,
               std::int32_t h);

}  // namespace airlark
