/*
 * Feeds each tick's committed CG position into a time-limited ring, flagging a point when the
 * motion before it disagrees with the velocities.
 */
#include "scene/trail.h"

#include <cmath>

#include "sim/flight.h"

namespace airlark {

bool Jumped(float x0, float y0, float vx0, float vy0, float x1, float y1, float vx1, float vy1, float dt)
{
    constexpr double kTolerance = 0.1;  // m
    // Mean velocity times dt: 10 and 12 m/s over 0.01 s predict 0.11 m.
    const double h = double(dt) / 2;
    const double ex = double(x1) - double(x0) - (double(vx0) + double(vx1)) * h;
    const double ey = double(y1) - double(y0) - (double(vy0) + double(vy1)) * h;
    // Negated so that a NaN error counts as a jump.
    return !(std::fabs(ex) <= kTolerance && std::fabs(ey) <= kTolerance);
}

void Trail::Add(const Simulation& s)
{
    const BodyState& b = s.body;
    // ORed, so a jump on a tick whose point is declined survives until one is kept.
    if (started_)
        pendingBreak_ |=
            Jumped(last_.X0, last_.Y0, last_.Vx0, last_.Vy0, b.X0, b.Y0, b.Vx0, b.Vy0, float(FrameSeconds(s)));
    time_ += FrameSeconds(s);
    if (points_.Offer(time_, {b.X0, b.Y0, pendingBreak_ || !started_})) pendingBreak_ = false;
    // Updated even when the point was declined: jumps are judged tick to tick.
    last_ = b;
    started_ = true;
}

void Trail::Clear()
{
    points_.Clear();
    time_ = 0;
    started_ = false;
    pendingBreak_ = false;
}

bool Trail::ReachesModel(const Simulation& s) const
{
    const BodyState& b = s.body;
    return points_.size() > 0 && !pendingBreak_ &&
           !Jumped(b.X0, b.Y0, b.Vx0, b.Vy0, b.X1, b.Y1, b.Vx1, b.Vy1, float(FrameSeconds(s)));
}

}  // namespace airlark
