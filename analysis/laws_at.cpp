#include "analysis/laws_at.h"

#include "sim/flight.h"

namespace airlark::analysis {

const StepQuantities& LawsAt::At(double vx, double vy, double pitch, double omega, bool gravity, bool thrust)
{
    body_.Vx0 = float(vx);
    body_.Vy0 = float(vy);
    body_.Pitch0 = float(pitch);
    body_.Omega0 = float(omega);
    RotateSurfaceOffsets(setup_.par, q_, body_.Pitch0);
    q_.Throttle = setup_.throttle;
    q_.Gravity = gravity ? setup_.gravity : 0.0f;
    seen_ = CalcForces(setup_.laws, setup_.par, AirAtModel{}, setup_.power, body_, thrust, q_);  // still air
    return q_;
}

}  // namespace airlark::analysis
