// The opening stage of every step: the lever becomes the thrust acting this
// step, and the propeller picture turns.
#pragma once

#include "state.h"

namespace airlark {

// Lagged throttle, static thrust, pitch speed, axial speed and the thrust law
// (before the run-state gate), the propeller angle and the blade tips.
void Propulsion(Simulation& s);

// The thrust law alone: falls linearly from the static thrust at standstill
// to zero at the pitch speed; never brakes. N.
float ThrustLaw(float throttle, float staticThrust, float axialSpeed, float pitchSpeed);

}  // namespace airlark
