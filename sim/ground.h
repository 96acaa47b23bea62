// The airfield: ground at y = 0, the model standing on its wheels at the
// runway's threshold, a hand launch above it, and the ground's contact.
// With the airfield off nothing here runs, so the flight is as designed.
#pragma once

#include "sim/state.h"

namespace airlark {

inline constexpr float kThresholdX = 2;       // m, where the model stands before a take-off
inline constexpr float kLaunchHeight = 1.8f;  // m, the CG's height at a hand launch

// Turns the airfield on or off. While not flying the model moves at once to
// where a flight starts: on its wheels at the threshold, or the designed
// start point.
void SetAirfield(Simulation& s, bool on);

// After a wheel moved: a model standing at the threshold settles on its new wheels.
void WheelsMoved(Simulation& s);

// A hand launch: the flight starts (gravity and thrust act) with the CG
// kLaunchHeight above the ground at the threshold, flying at LaunchSpeed
// through the air along LaunchAngle, the pitch on that path, no pitch rate.
void LaunchFromHand(Simulation& s);

// m: how high the lower of the two wheels is above the ground (0 standing on
// the runway), for the picture's readout and the CSV.
float HeightAboveGround(const Simulation& s);

}  // namespace airlark
