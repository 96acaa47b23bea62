// The flight model's entry points. Time belongs to the caller: nothing here
// reads a clock, and every function runs on the caller's thread.
#pragma once

#include "sim/angles.h"
#include "sim/state.h"

namespace airlark {

// m/s^2, the acceleration of gravity while started with its box ticked.
inline constexpr float GravityOn = 9.8f;

// m, where the CG stands before a flight: at start-up and after Stop.
inline constexpr float kStartX = 3;
inline constexpr float kStartY = 7;

// Start-up values of the variables, in the window's creation order.
void SetStartupValues(Simulation& s);

// One integration step from the 0 set into the 1 set, with its readouts.
void CalcPhysics(Simulation& s);

// The frame's step: CalcPhysics, or while paused no step at all: the 1 set
// is the 0 set again, so the frame draws and commits the state it holds.
void FrameStep(Simulation& s);

// Commits the 1 set into the 0 set.
void UpdateNU(Simulation& s);

// The 1 set is the 0 set: a step that moves nothing.
void HoldStill(BodyState& b);

inline constexpr double kVelocityLimit = 100;  // m/s, per component
inline constexpr double kRateLimit = 4 * kPi;  // rad/s

// The step's limits on the 1 set: a velocity component over 100 m/s or a
// pitch rate over 4 pi rad/s keeps its start-of-step value, a position past
// the guard goes to 0, the pitch is wrapped into [-pi, pi].
void KeepWithinLimits(BodyState& b);

// The simulated seconds the last frame's step took: Dt, or none while paused.
// The flight's clock for its rows, plots and trail.
inline double FrameSeconds(const Simulation& s)
{
    return s.run.Paused ? 0.0 : double(s.run.Dt);
}

// A straight steady flight: CG velocity and pitch, the pitch rate 0.
struct SteadyFlight {
    float Vx = 0, Vy = 0;  // m/s
    float Pitch = 0;       // rad
};

// Puts the model into that flight where it stands: velocity, pitch, pitch
// rate 0, the throttle's lag settled at the lever, the surface offsets
// turned by the pitch, so that the first step is already steady.
void EnterSteadyFlight(Simulation& s, const SteadyFlight& f);

// Start and Stop of the run state (the buttons' enabling is the caller's).
void StartRun(Simulation& s);
void StopRun(Simulation& s);

// The wing and stabiliser points turned into world axes by a pitch angle.
void RotateSurfaceOffsets(Simulation& s, float pitch);
void RotateSurfaceOffsets(const Parameters& p, StepQuantities& q, float pitch);

// Pitch moment of inertia from the stabiliser's x and the mass, kg*m^2.
float InertiaFor(float stabX, float mass);

}  // namespace airlark
