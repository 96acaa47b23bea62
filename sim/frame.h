// One frame of the flight, flown alike by the window and without one: replay
// and the recorded rows depend on both running exactly this.
#pragma once

#include <functional>
#include <optional>

#include "sim/state.h"
#include "sim/world_wrap.h"

namespace airlark {

// Runs between a frame's wrap and its commit, where the window draws: the
// step's 1 set stands beside the 0 set it started from.
using FrameShow = std::function<void()>;

// The step (none while paused), the CG's wrap back into the static camera's
// world (`wrap`; none under the following camera, and none over the airfield,
// whose picture pages instead), `show` if set, then the commit. Busy is set
// while the frame flies and left as it was found, so a caller that holds it
// over more than the frame keeps it.
void FlyFrame(Simulation& s, const std::optional<WorldBox>& wrap, const FrameShow& show = {});

}  // namespace airlark
