// The moving air: a steady wind along the flight's axis (uniform, or growing
// with height by the logarithmic law), a discrete vertical gust of the
// one-minus-cosine shape, random turbulence of the Dryden spectra and up to
// three rising columns. Gust and turbulence are frozen in the air: the model
// meets them as it travels through it. The air is taken at the CG (for the
// thrust) and at each surface's point, so the stabiliser meets a gust's or a
// thermal's edge after the wing.
#pragma once

#include "sim/state.h"

namespace airlark {

// The logarithmic wind profile: roughness length of open grass, and the
// height at which the set wind blows (the meteorological 10 m).
inline constexpr double kRoughnessLength = 0.03;  // m
inline constexpr double kWindHeight = 10;         // m

// The earlier air's Dryden scale lengths, fixed (AirModel::Earlier): the
// horizontal one MIL-F-8785C's at 7 m, the vertical one half of it (its
// L_w = h / 2 belongs to MIL-HDBK-1797's form of the spectra).
inline constexpr double kTurbulenceLengthU = 50;   // m
inline constexpr double kTurbulenceLengthW = 3.5;  // m

// MIL-F-8785C's low-altitude Dryden turbulence (sec. 3.7.2.3) at a height h,
// h in feet bounded to the form's 10 .. 1000 ft: L_w = h, L_u = h / (0.177 +
// 0.000823 h)^1.2, sigma_u / sigma_w = 1 / (0.177 + 0.000823 h)^0.4.
struct DrydenScales {
    double lengthU, lengthW;  // m
    double sigmaRatio;        // sigma_u / sigma_w
};
DrydenScales LowAltitudeDryden(double height);

// The height the standard's air is taken at: over the airfield the CG's
// above the ground; without it the start height, 7 m (there is no ground).
double AirHeight(const Simulation& s);

// Allen's updraft (NASA/TM-2006-214382) at height z under a mixing layer zi
// deep, for a day of convective velocity w*: the mean updraft w = w* (z /
// zi)^(1/3) (1 - 1.1 z / zi), the outer radius r2 = max(10 m, 0.102 (z /
// zi)^(1/3) (1 - 0.25 z / zi) zi), the inner r1 = (0.0011 r2 + 0.14) r2 (0.8
// r2 from 600 m), the peak wc = 3 w (r2^3 - r2^2 r1) / (r2^3 - r1^3), and
// the environmental sink we that balances the updrafts over the report's
// area (zero unless asked for). Zero strength at and below the ground.
struct Updraft {
    double mean = 0, outer = 10, inner = 1.4, peak = 0, sink = 0;
    double downdraftScale = 0;  // the report's swd: the ring's share, 0 below zi / 2
};
Updraft AllenUpdraft(double wStar, double z, double zi, bool sink);

// The report's area per updraft at height z: N = 0.6 A / (zi rbar) updrafts
// over an area A, rbar the mean radius unbounded (m^2).
double AllenAreaPerUpdraft(double z, double zi);

// Allen's vertical speed at distance r from the axis: the bell-shaped
// profile over the peak, the downdraft ring between r1 and 2 r2 (up high),
// and outside the core the profile stretched to meet the sink.
double AllenSpeed(const Updraft& u, double r, double z, double zi);

// The gust's upward air speed after `travelled` metres into a gust of
// amplitude a and length l: a (1 - cos(2 pi travelled / l)) / 2 inside it, 0 outside.
float GustSpeed(float a, float l, float travelled);

// Fires one gust from where the model is now; a gust under way starts over.
void FireGust(AirMotion& air);

// The steady wind's speed (headwind > 0) at height y: the set wind, or with
// the profile on Wind ln(y / z0) / ln(10 m / z0), 0 below z0.
float SteadyWindAt(const AirMotion& air, float y);

// The earlier air's thermal at horizontal distance d from its axis: a
// Gaussian core, CoreSpeed exp(-(d / Radius)^2).
float ThermalSpeed(const Thermal& t, float d);

// The radius a thermal's column is drawn with: the earlier air's Radius, or
// Allen's r2 at the air's height.
float DrawnThermalRadius(const Simulation& s, const Thermal& t);

// The turbulence starts over from its seed: the generator, the filters
// drawn from their steady spread, the past samples all the present one
// (scaled as at `height`, for the standard's air).
void SeedTurbulence(AirMotion& air, double height);

// The air's velocity for this step into Simulation::airAt: AirVx, AirVy (at
// the CG) and the surfaces' WingAirV*, StabAirV*. Still air with no gust
// writes nothing, so the step runs as it always did.
void SetAirVelocity(Simulation& s);

// After the integration: the gust and the turbulence move on by the model's
// travel through the air over the step; the gust ends once the model is through.
void AdvanceAir(Simulation& s);

}  // namespace airlark
