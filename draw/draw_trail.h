// The trail drawn into the flight picture, under the model, in the camera of
// this frame.
#pragma once

#include "draw/canvas.h"
#include "scene/trail.h"
#include "sim/state.h"

namespace airlark {

// following: the following camera (the CG stays at CenterX, CenterY);
// otherwise the static camera's window onto the world, h pixels high.
void DrawTrail(Canvas& canvas, const Simulation& s, const Trail& trail, bool following, std::int32_t h);

}  // namespace airlark
