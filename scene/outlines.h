// The model's fixed outlines and the field of background dots.
#pragma once

#include <array>
#include <cstdint>

#include "scene/picture.h"
#include "sim/outline.h"  // FittedFuselage, which the picture draws
#include "sim/state.h"

namespace airlark {

// Sets the five outline tables (fuselage, stabiliser, wing, propeller, thrust
// axis) to their start-up values, in metres, each in its own frame.
void FillOutlineTables(Picture& pic);

// The propeller table with its blade tips, points 2 and 5, at the
// propeller's angle: the blade seen edge-on pulses in length.
std::array<ModelPoint, 6> PropellerAt(const std::array<ModelPoint, 6>& table, float propAngle);

// Places the 100 dots on whole pixels, uniform over 0 .. w-2 and 0 .. h-2,
// drawing x then y for each dot. The caller picks the seed (the window takes
// it from a clock, so the pattern differs between runs). DotScr is untouched.
void ScatterDots(Picture& pic, std::int32_t w, std::int32_t h, std::uint64_t seed);

}  // namespace airlark
