#include "flightlog/headless.h"

#include "analysis/stability.h"
#include "scene/static_world.h"
#include "sim/frame.h"

namespace airlark {

void HeadlessTick(Simulation& sim, const Cockpit& cockpit)
{
    FlyFrame(sim, FrameWorld(cockpit.staticCamera(), cockpit.scale()));
}

bool FlyHeadless(const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal, const AfterTick& afterTick,
                 const Prepare& prepare)
{
    Simulation sim;
    Cockpit cockpit(sim, decimal, analysis::FindSteadyFlight);
    cockpit.FormCreate();
    if (prepare) prepare(cockpit);

    std::size_t next = 0;
    return FlyOn(sim, cockpit, events, next, 0, ticks, {}, afterTick);
}

bool FlyOn(Simulation& sim, Cockpit& cockpit, const std::vector<ScriptEvent>& events, std::size_t& next,
           std::int64_t ticks, std::int64_t to, const ApplyEvent& apply, const AfterTick& afterTick)
{
    for (std::int64_t t = ticks; t < to; ++t) {
        for (; next < events.size() && events[next].tick <= t; ++next) {
            const ScriptEvent& e = events[next];
            if (apply)
                apply(e);
            else
                cockpit.Apply(e.kind, e.number, e.value);
        }
        HeadlessTick(sim, cockpit);
        if (!afterTick(t + 1, sim, cockpit)) return false;
    }
    return true;
}

}  // namespace airlark
