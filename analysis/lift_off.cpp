#include <cmath>

#include "analysis/laws_at.h"
#include "analysis/stability.h"
#include "sim/ground.h"

namespace airlark::analysis {

std::optional<double> LiftOffSpeed(const Setup& setup, const FieldState& field, double rotation)
{
    if (setup.gravity == 0) return std::nullopt;
    // The step's own wing law at a probe speed: lift grows with the square of the speed.
    constexpr double kProbe = 10;  // m/s
    LawsAt laws(setup);
    const StepQuantities& q = laws.At(kProbe, 0, double(GroundPitch(field)) + rotation, 0, false, false);
    const double lift = q.WingLiftY;
    const double weight = double(setup.par.Mass) * double(setup.gravity);
    if (!(lift > 0)) return std::nullopt;
    return kProbe * std::sqrt(weight / lift);
}

}  // namespace airlark::analysis
