#include "sim/laws.h"

namespace airlark {

namespace {

SurfaceCoefficients Wing(const Parameters& p, const SurfaceAir& air)
{
    return DesignedWing(p, air.alpha);
}

SurfaceCoefficients Stabiliser(const Parameters& p, const SurfaceAir& air)
{
    return DesignedStabiliser(p, air.alpha);
}

}  // namespace

const Aerodynamics kDesignedAerodynamics{"designed", Wing, Stabiliser};
const PowerSystem kDesignedPower{"designed", DesignedThrust, nullptr};

SurfaceCoefficients WingCoefficients(const Laws& laws, const Parameters& p, float alpha, float speed)
{
    SurfaceAir air;
    air.alpha = alpha;
    air.speed = speed;
    return laws.aerodynamics->wing(p, air);
}

}  // namespace airlark
