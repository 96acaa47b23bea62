// The trail drawn into the flight picture, under the model, in the camera of
// this frame.
#pragma once

#include "draw/canvas.h"
#include "scene/picture.h"
#include "scene/trail.h"
#include "sim/state.h"

namespace airlark {

// following: the following camera (the CG stays at the picture's centre);
// otherwise the static camera's window onto the world, h pixels high.
void DrawTrail(Canvas& canvas, const Simulation& s, const Picture& pic, const Trail& trail, bool following,
               std::int32_t h);

// Any trail in the camera of this frame's flight (camera, whose picture is
// pic), in the given colour, run on to `end` (world metres) unless that is null.
void DrawTrailOf(Canvas& canvas, const Simulation& camera, const Picture& pic, const Trail& trail, bool following,
                 std::int32_t h, QRgb colour, const ModelPoint* end);

}  // namespace airlark
