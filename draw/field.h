// The airfield and the thermals in the flight picture, drawn with the
// canvas's operations so the frame's log erases them like the rest. Nothing
// is drawn without the airfield and without a thermal, so such a frame is
// the designed one.
#pragma once

#include "draw/canvas.h"
#include "scene/picture.h"
#include "sim/state.h"

namespace airlark {

// Under everything, before the dots: the thermals' columns (static camera only).
void DrawThermals(Canvas& canvas, const Simulation& s, const Picture& pic, bool following, std::int32_t w,
                  std::int32_t h);

// Over the dots, under the model: the ground band below y = 0, its surface
// line, the runway from the threshold and the distance marks with their
// numbers (metres from the threshold).
void DrawGround(Canvas& canvas, const Simulation& s, const Picture& pic, bool following, std::int32_t w,
                std::int32_t h);

// Just under the model's outline: the two wheels at their contact points and
// their legs up to the body's axis.
void DrawWheels(Canvas& canvas, const Simulation& s, const Picture& pic, bool following, std::int32_t w,
                std::int32_t h);

}  // namespace airlark
