#include "sim/laws.h"

namespace airlark {

const Aerodynamics kDesignedAerodynamics{"designed", DesignedWing, DesignedStabiliser};
const PowerSystem kDesignedPower{"designed", DesignedThrust, nullptr};

SurfaceCoefficients WingCoefficients(const Laws& laws, const Parameters& p, float alpha)
{
    return laws.aerodynamics->wing(p, alpha);
}

}  // namespace airlark
