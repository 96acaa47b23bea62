#include "sim/ground.h"

#include <algorithm>
#include <cmath>

#include "sim/flight.h"

namespace airlark {

void SetAirfield(Simulation& s, bool on)
{
    s.field.Airfield = on;
}

void WheelsMoved(Simulation&) {}

void LaunchFromHand(Simulation& s)
{
    StartRun(s);
}

float HeightAboveGround(const Simulation& s)
{
    const double c = std::cos(double(s.body.Pitch0)), sn = std::sin(double(s.body.Pitch0));
    const FieldState& f = s.field;
    const double main = sn * double(f.MainWheelX) + c * double(f.MainWheelY);
    const double tail = sn * double(f.TailWheelX) + c * double(f.TailWheelY);
    return float(double(s.body.Y0) + std::min(main, tail));
}

}  // namespace airlark
