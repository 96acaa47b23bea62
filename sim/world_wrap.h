// The static camera's window onto the world: its bottom-left corner is the
// world origin, and a CG that leaves it re-enters at the opposite edge. The
// wrap moves the CG itself, so it belongs to the flight's frame (FlyFrame),
// drawn or not, never to the drawing.
#pragma once

#include <cstdint>

#include "sim/state.h"

namespace airlark {

inline constexpr std::int32_t kPictureWidth = 889;   // Image1, px
inline constexpr std::int32_t kPictureHeight = 497;  // px

// Moves X1, Y1 back into the W x H picture at scale px/m (strict comparisons).
void WrapWorld(BodyState& b, float scale, std::int32_t w, std::int32_t h);

}  // namespace airlark
