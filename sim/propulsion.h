// The opening stage of every step: the lever becomes the thrust acting this
// step, and the propeller picture turns.
#pragma once

#include "state.h"

namespace airlark {

// Direction of the thrust line in world axes at the start of the step
// (Pitch0 + ThrustAngle); the propeller and the force sum share it.
struct ThrustLine {
    double cos;
    double sin;
};
ThrustLine ThrustLineOf(const Simulation& s);

// Lagged throttle, static thrust, pitch speed, axial speed and the thrust law
// (before the run-state gate), the propeller angle and the blade tips.
void Propulsion(Simulation& s, const ThrustLine& line);
inline void Propulsion(Simulation& s)
{
    Propulsion(s, ThrustLineOf(s));
}

// The thrust law alone: falls linearly from the static thrust at standstill
// to zero at the pitch speed; never brakes. N.
float ThrustLaw(float throttle, float staticThrust, float axialSpeed, float pitchSpeed);

}  // namespace airlark
