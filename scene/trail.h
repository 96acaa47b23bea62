// The CG's path over the last 30 s of flight, in world metres. The path is
// broken where the CG jumps instead of flying: the static camera's wrap, Stop,
// a restarted flight.
#pragma once

#include "scene/recent_past.h"
#include "sim/state.h"

namespace airlark {

struct TrailPoint {
    float x = 0, y = 0;        // m, world
    bool breakBefore = false;  // no line from the point before
};

class Trail {
public:
    static constexpr double kSpan = 30;         // s of simulated time
    static constexpr double kSpacing = 0.0095;  // s: a point per 10 ms tick, fewer in slow motion

    Trail() : points_(kSpan, kSpacing) {}

    // The state a tick has just committed.
    void Add(const Simulation& s);
    void Clear();

    const RecentPast<TrailPoint>& points() const { return points_; }

    // Whether the path runs on into the model of this frame: no jump since
    // the last point kept, nor in the step just taken (0 set to 1 set).
    bool ReachesModel(const Simulation& s) const;
    // The same for a flight drawn after its commit, whose state was the last added.
    bool ReachesCommitted() const { return points_.size() > 0 && !pendingBreak_; }

private:
    RecentPast<TrailPoint> points_;
    double time_ = 0;
    bool started_ = false;
    BodyState last_{};  // the previous tick's committed state
    bool pendingBreak_ = false;
};

// True when the move from (x0, y0) at velocity (vx0, vy0) to (x1, y1) at
// (vx1, vy1) in dt seconds is not flight: farther than the step integrates by
// more than 0.1 m (a wrap moves at least 0.7 m; the step's own limits less
// than 0.05 m).
bool Jumped(float x0, float y0, float vx0, float vy0, float x1, float y1, float vx1, float vy1, float dt);

}  // namespace airlark
