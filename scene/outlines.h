// The model's fixed outlines and the field of background dots.
#pragma once

#include <array>
#include <cstdint>

#include "sim/state.h"

namespace airlark {

// Sets the five outline tables (fuselage, stabiliser, wing, propeller, thrust
// axis) to their start-up values, in metres, each in its own frame.
void FillOutlineTables(Picture& pic);

// The fuselage table fitted to where the stabiliser and the wing sit: the
// tail section (fin and tail end) moves along the boom to the stabiliser's x
// (a stabiliser ahead of the nose stretches the nose instead), the fin grows
// to a stabiliser above it and the tail end reaches down to one below it, and
// a wing above or below the body gets a pylon up or down to it. With both
// where the design puts them, the table comes back untouched.
std::array<ModelPoint, 14> FittedFuselage(const std::array<ModelPoint, 14>& table, const Parameters& p);

// Places the 100 dots on whole pixels, uniform over 0 .. w-2 and 0 .. h-2,
// drawing x then y for each dot. The caller picks the seed (the window takes
// it from a clock, so the pattern differs between runs). DotScr is untouched.
void ScatterDots(Picture& pic, std::int32_t w, std::int32_t h, std::uint64_t seed);

}  // namespace airlark
