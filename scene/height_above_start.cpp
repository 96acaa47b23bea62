#include "scene/height_above_start.h"

#include "scene/trail.h"
#include "sim/flight.h"

namespace airlark {

void HeightAboveStart::Add(const Simulation& s)
{
    const BodyState& b = s.body;
    const float dt = float(FrameSeconds(s));
    if (!s.run.Started || !flying_) {
        height_ = double(b.Y0) - double(kStartY);  // at the start point, or one step from it
    } else if (!Jumped(last_.X0, last_.Y0, last_.Vx0, last_.Vy0, b.X0, b.Y0, b.Vx0, b.Vy0, dt)) {
        height_ += double(b.Y0) - double(last_.Y0);
    } else if (!Jumped(kStartX, kStartY, b.Vx0, b.Vy0, b.X0, b.Y0, b.Vx0, b.Vy0, dt)) {
        height_ = double(b.Y0) - double(kStartY);  // Stop and Start again between two ticks
    } else {
        // A wrap (no wrap lands a step from the start point): the height goes
        // on by what the step flew, as the step integrates it.
        height_ += (double(last_.Vy0) + double(b.Vy0)) * double(dt) / 2;
    }
    last_ = b;
    flying_ = s.run.Started;
}

}  // namespace airlark
