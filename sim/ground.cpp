#include "sim/ground.h"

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

}  // namespace airlark
