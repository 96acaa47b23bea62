// The forces and the pitching moment on the body at one state, without
// integrating. The step integrates them and the stability analysis
// linearises them, so every law of the flight is written once; the laws
// themselves come from the set the flight chose (sim/laws.h).
#pragma once

#include "sim/state.h"

namespace airlark {

// What the readouts see part-way through the forces.
struct ForceReadings {
    float Thrust = 0;              // N, the propulsion law's value before the run-state gate
    float WingAlpha = 0;           // rad, the wing's folded angle of attack
    float WingCl = 0, WingCd = 0;  // the wing's lift and drag coefficients there
    bool Stalled = false;          // the wing is stalled
};

// Reads the velocity, attitude and pitch rate of the 0 set (Vx0, Vy0, Pitch0,
// Omega0; never the position: where the air moves is already in `air`), the
// air's velocity at the CG (the thrust takes the body's velocity relative to
// it) and at each surface, and in q the surface offsets WingWX .. StabWY, the
// lagged Throttle and Gravity. The laws are `laws`' (the power system reads
// `power`, its state). Writes in q the propulsion figures ThrottleK .. Thrust
// (the thrust gated to 0 unless thrustOn), both surfaces' airflow,
// coefficients and forces, Fx, Fy, Mz and the accelerations Ax, Ay, Eps.
ForceReadings CalcForces(const Laws& laws, const Parameters& p, const AirAtModel& air, const PowerState& power,
                         const BodyState& b, bool thrustOn, StepQuantities& q);

}  // namespace airlark
