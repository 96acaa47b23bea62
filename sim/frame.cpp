#include "sim/frame.h"

#include <utility>

#include "sim/flight.h"
#include "sim/world_wrap.h"

namespace airlark {

void FlyFrame(Simulation& s, const std::optional<WorldBox>& wrap, const FrameShow& show)
{
    const bool wasBusy = std::exchange(s.run.Busy, true);
    FrameStep(s);
    // Over the airfield the world is the field itself: the camera pages instead.
    if (wrap && !s.field.Airfield) WrapWorld(s.body, *wrap);
    if (show) show();
    UpdateNU(s);
    s.run.Busy = wasBusy;
}

}  // namespace airlark
