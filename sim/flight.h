// The flight model's entry points. Time belongs to the caller: nothing here
// reads a clock, and every function runs on the caller's thread.
#pragma once

#include "state.h"

namespace airlark {

// Start-up values of the variables, in the window's creation order.
void SetStartupValues(Simulation& s);

// One integration step from the 0 set into the 1 set, with its readouts.
void CalcPhysics(Simulation& s);

// The frame's step: CalcPhysics, or while paused no step at all: the 1 set
// is the 0 set again, so the frame draws and commits the state it holds.
void FrameStep(Simulation& s);

// Commits the 1 set into the 0 set.
void UpdateNU(Simulation& s);

// Start and Stop of the run state (the buttons' enabling is the caller's).
void StartRun(Simulation& s);
void StopRun(Simulation& s);

// The wing and stabiliser points turned into world axes by a pitch angle.
void RotateSurfaceOffsets(Simulation& s, float pitch);

// Pitch moment of inertia from the stabiliser's x and the mass, kg*m^2.
float InertiaFor(float stabX, float mass);

}  // namespace airlark
