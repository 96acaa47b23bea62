// The static camera's world: what its picture shows, in metres, the origin
// at the bottom-left corner; a CG that leaves it re-enters at the opposite
// edge. The wrap moves the CG itself, so it belongs to the flight's frame
// (FlyFrame), drawn or not, never to the drawing. scene/ finds the world a
// picture shows at a scale (StaticWorld).
#pragma once

#include "sim/state.h"

namespace airlark {

struct WorldBox {
    float right = 0;    // m: the last x inside; a CG beyond it re-enters at x = 0
    float top = 0;      // m: the last y inside; a CG above it re-enters at y = 0
    float rightIn = 0;  // m: where a CG that left at x < 0 re-enters
    float topIn = 0;    // m: where a CG that left at y < 0 re-enters
};

// Moves X1, Y1 back into the world: right, left, bottom, top in turn.
void WrapWorld(BodyState& b, const WorldBox& world);

}  // namespace airlark
