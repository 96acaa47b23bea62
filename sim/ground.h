// The airfield: ground at y = 0, the model standing on its wheels at the
// runway's threshold, a hand launch above it, and the ground's contact.
// With the airfield off nothing here runs, so the flight is as designed.
#pragma once

#include <array>
#include <cstddef>

#include "sim/state.h"

namespace airlark {

inline constexpr float kThresholdX = 2;       // m, where the model stands before a take-off
inline constexpr float kLaunchHeight = 1.8f;  // m, the CG's height at a hand launch

// s without contact after which the model counts as airborne: longer than a
// skip over a bump, shorter than any real flight.
inline constexpr float kAirborneTime = 0.3f;

// m/s of the CG's sink at touch-down: up to kGentleSink gentle, up to
// kFirmSink firm, above it a crash.
inline constexpr float kGentleSink = 0.5f;
inline constexpr float kFirmSink = 1.5f;
// m/s: the nose, a wing edge, the stabiliser or a propeller tip meeting the
// ground faster than this is a crash, even on a roll.
inline constexpr float kStrikeSpeed = 0.3f;

// What a point of the model meets the ground with.
enum class ContactKind : std::uint8_t {
    Wheel,   // rolls: small friction
    Skid,    // belly and tail end: slides, harmless
    Strike,  // nose, wing edges, stabiliser ends, propeller tips: slides, breaks
};

struct ContactPoint {
    ModelPoint at;  // m, body frame from the CG
    ContactKind kind;
};

inline constexpr std::size_t kContactCount = 13;

// The points the ground can touch, from the wheels and the drawn outline
// (the fuselage fitted to the wing and stabiliser) as the parameters place them.
std::array<ContactPoint, kContactCount> ContactPointsOf(const Parameters& p, const FieldState& f);

// rad: the pitch with both wheels on the ground.
float GroundPitch(const FieldState& f);

// Turns the airfield on or off. While not flying the model moves at once to
// where a flight starts: on its wheels at the threshold, or the designed
// start point.
void SetAirfield(Simulation& s, bool on);

// After a wheel moved: a model standing at the threshold settles on its new wheels.
void WheelsMoved(Simulation& s);

// Stands the model still on its wheels at the threshold (no point below the
// ground), the crash cleared. Stop does this over the airfield.
void StandAtThreshold(Simulation& s);

// A hand launch: the flight starts (gravity and thrust act) with the CG
// kLaunchHeight above the ground at the threshold, flying at LaunchSpeed
// through the air along LaunchAngle, the pitch on that path, no pitch rate.
void LaunchFromHand(Simulation& s);

// m: how high the lower of the two wheels is above the ground (0 standing on
// the runway), for the picture's readout and the CSV.
float HeightAboveGround(const Simulation& s);

// m: the height of the lowest contact point of the 0 set (negative: in the ground).
float LowestPointHeight(const Simulation& s);

// The step's integration over the airfield, after the forces: true when it
// integrated the 1 set itself (a point may reach the ground within the step,
// or the model stands unstarted), false when the designed integration runs
// unchanged because no point can reach the ground in this step.
bool GroundStep(Simulation& s);

}  // namespace airlark
