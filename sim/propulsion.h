// The opening stage of every step: the lever becomes the thrust acting this
// step, and the propeller turns.
#pragma once

#include <cstdint>

#include "sim/state.h"

namespace airlark {

// m, a blade from the hub to its tip: the ground strikes it, the picture draws it.
inline constexpr double kBladeHalf = 0.087;

// The throttle the lever asks for, %: the top of the bar (-50) is 100 %.
int LeverTarget(std::int32_t lever);

// Direction of the thrust line in world axes at the start of the step
// (Pitch0 + ThrustAngle); the propeller and the force sum share it.
struct ThrustLine {
    double cos;
    double sin;
};
ThrustLine ThrustLineOf(const Parameters& p, const BodyState& b);

// Throttle moves 1/20 of the way to the lever's target per tick, whatever Dt.
void ThrottleLag(StepQuantities& q, std::int32_t lever);

// For the lagged throttle: static thrust, pitch speed, the speed along the
// thrust line and the thrust law (before the run-state gate).
void PropulsionAt(const Parameters& p, const BodyState& b, const ThrustLine& line, StepQuantities& q);

// The propeller's angle, for its animation (scene/ draws the blade from it).
void TurnPropeller(Simulation& s);

// The thrust law alone: falls linearly from the static thrust at standstill
// to zero at the pitch speed; never brakes. N.
float ThrustLaw(float throttle, float staticThrust, float axialSpeed, float pitchSpeed);

}  // namespace airlark
