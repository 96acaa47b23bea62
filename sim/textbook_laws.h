// The textbook aerodynamics (kTextbookAerodynamics in sim/laws.h): each
// surface's lift slope from its aspect ratio (Helmbold), its forces at its
// aerodynamic centre, a measured section's zero-lift angle, moment, C_L max
// and profile drag at model Reynolds numbers, a stall that falls to the flat
// plate's normal force (Hoerner), Oswald's e (Raymer), the stabiliser in the
// wing's lagged downwash, the fuselage's moment (Perkins and Hage) and ground
// effect (McCormick). README "The textbook laws" gives the sources.
#pragma once

#include "sim/state.h"

namespace airlark {

// A section's figures at a Reynolds number of 10^5, by Airfoil (the model
// file's words for them are the airfoil control's, cockpit/control_table.h).
struct SectionData {
    double zeroLift;  // rad, the angle of attack of no lift
    double cmAc;      // the moment about the aerodynamic centre, by the chord
    double clMax;     // the largest lift before the stall
    double clMin;     // the most negative lift before the stall, as a positive number
    double cd0;       // the profile drag at Re 10^5
};
const SectionData& SectionOf(Airfoil airfoil);

// The surface's planform from its span, area and taper.
struct Planform {
    double span = 0, area = 0, taper = 1;
    double aspect() const { return span * span / area; }
    double meanChord() const { return area / span; }
    double rootChord() const { return 2 * area / (span * (1 + taper)); }
    // (2/3) c_r (1 + l + l^2) / (1 + l)
    double aerodynamicChord() const { return 2.0 / 3.0 * rootChord() * (1 + taper + taper * taper) / (1 + taper); }
};

// m^2/s, the kinematic viscosity of the standard atmosphere at sea level,
// for the Reynolds number V c / nu.
inline constexpr double kKinematicViscosity = 1.46e-5;
inline constexpr double kTailDynamicPressure = 0.9;  // eta, the tail's share of the free stream's

}  // namespace airlark
