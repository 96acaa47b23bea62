// The moving air: a steady wind along the flight's axis and a discrete
// vertical gust of the one-minus-cosine shape. The gust is a column of air
// the model flies through, its phase set by how far the model has travelled
// through the air since it fired; its speed is taken at the CG and is the same
// for the wing and the stabiliser.
#pragma once

#include "sim/state.h"

namespace airlark {

// The gust's upward air speed after `travelled` metres into a gust of
// amplitude a and length l: a (1 - cos(2 pi travelled / l)) / 2 inside it, 0 outside.
float GustSpeed(float a, float l, float travelled);

// Fires one gust from where the model is now; a gust under way starts over.
void FireGust(AirMotion& air);

// The air's velocity for this step into Parameters::AirVx, AirVy. Still
// air with no gust writes nothing, so the step runs as it always did.
void SetAirVelocity(Simulation& s);

// After the integration: the gust moves on by the model's horizontal travel
// through the air over the step, and ends once the model is through.
void AdvanceGust(Simulation& s);

}  // namespace airlark
