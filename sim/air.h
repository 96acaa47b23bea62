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

// The Dryden scale lengths, fixed: the low-altitude formulas (L_w = h / 2,
// L_u = h / (0.177 + 0.000823 h)^1.2, h in feet) at h = 7 m, where a model
// flies near its pilot. The picture wraps the world, so its y is no height
// to scale them by.
inline constexpr double kTurbulenceLengthU = 50;   // m
inline constexpr double kTurbulenceLengthW = 3.5;  // m

// The gust's upward air speed after `travelled` metres into a gust of
// amplitude a and length l: a (1 - cos(2 pi travelled / l)) / 2 inside it, 0 outside.
float GustSpeed(float a, float l, float travelled);

// Fires one gust from where the model is now; a gust under way starts over.
void FireGust(AirMotion& air);

// The steady wind's speed (headwind > 0) at height y: the set wind, or with
// the profile on Wind ln(y / z0) / ln(10 m / z0), 0 below z0.
float SteadyWindAt(const AirMotion& air, float y);

// A thermal's upward speed at horizontal distance d from its axis: a Gaussian
// core, CoreSpeed exp(-(d / Radius)^2).
float ThermalSpeed(const Thermal& t, float d);

// The turbulence starts over from its seed: the generator, the filters
// drawn from their steady spread, the past samples all the present one.
void SeedTurbulence(AirMotion& air);

// The air's velocity for this step into Simulation::airAt: AirVx, AirVy (at
// the CG) and the surfaces' WingAirV*, StabAirV*. Still air with no gust
// writes nothing, so the step runs as it always did.
void SetAirVelocity(Simulation& s);

// After the integration: the gust and the turbulence move on by the model's
// travel through the air over the step; the gust ends once the model is through.
void AdvanceAir(Simulation& s);

}  // namespace airlark
