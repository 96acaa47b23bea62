#include "analysis/stability.h"
#include "sim/flight.h"
#include "sim/propulsion.h"

namespace airlark::analysis {

Setup SetupOf(const Simulation& s)
{
    return {s.par, float(LeverTarget(s.in.ThrottleLever)), s.in.GravityTicked ? GravityOn : 0.0f};
}

std::optional<SteadyFlight> SteadyFlightOf(const Trim& t)
{
    if (!t.found) return std::nullopt;
    return SteadyFlight{t.vx, t.vy, t.pitch};
}

std::optional<SteadyFlight> FindSteadyFlight(const Simulation& s)
{
    return SteadyFlightOf(FindTrim(SetupOf(s)));
}

Analysis Analyse(const Setup& setup)
{
    Analysis out;
    out.trim = FindTrim(setup);
    const Trim& t = out.trim;
    // Without an equilibrium: level flight at 10 m/s, the wing at zero angle of attack.
    const FlightState at = t.found ? FlightState{t.vx, t.vy, t.pitch} : FlightState{10, 0, -setup.par.WingAngle};
    out.neutral = NeutralPointAt(setup, at);
    out.neutral.atTrim = t.found;
    if (t.found) out.modes = ModesAt(setup, at);
    return out;
}

}  // namespace airlark::analysis
