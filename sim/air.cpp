#include "sim/air.h"

#include <cmath>
#include <numbers>

namespace airlark {

float GustSpeed(float a, float l, float travelled)
{
    if (!(l > 0) || travelled < 0 || travelled > l) return 0.0f;
    return float(double(a) * (1.0 - std::cos(2.0 * std::numbers::pi * double(travelled) / double(l))) / 2.0);
}

void FireGust(AirMotion& air)
{
    air.GustTravelled = 0;
    air.GustOn = air.GustLength > 0 && air.GustAmplitude != 0;
}

void SetAirVelocity(Simulation& s)
{
    const AirMotion& air = s.air;
    if (air.Wind == 0 && !air.GustOn && s.par.AirVx == 0 && s.par.AirVy == 0) return;
    s.par.AirVx = air.Wind == 0 ? 0.0f : -air.Wind;
    s.par.AirVy = air.GustOn ? GustSpeed(air.GustAmplitude, air.GustLength, air.GustTravelled) : 0.0f;
}

void AdvanceGust(Simulation& s)
{
    AirMotion& air = s.air;
    if (!air.GustOn) return;
    const double through = std::fabs(double(s.body.Vx0) - double(s.par.AirVx)) * double(s.run.Dt);
    air.GustTravelled = float(double(air.GustTravelled) + through);
    if (air.GustTravelled > air.GustLength) {
        air.GustOn = false;
        air.GustTravelled = 0;
    }
}

}  // namespace airlark
