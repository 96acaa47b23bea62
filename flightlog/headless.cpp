#include "headless.h"

#include "flight.h"
#include "stability.h"
#include "world_wrap.h"

namespace airlark {

void HeadlessTick(Simulation& sim, const Cockpit& cockpit)
{
    sim.run.Busy = true;
    FrameStep(sim);
    if (cockpit.staticCamera()) WrapWorld(sim.body, sim.run.Scale, kPictureWidth, kPictureHeight);
    UpdateNU(sim);
    sim.run.Busy = false;
}

bool FlyHeadless(const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal,
                 const AfterTick& afterTick, const Prepare& prepare)
{
    Simulation sim;
    Cockpit cockpit(sim, decimal);
    cockpit.findSteadyFlight = analysis::FindSteadyFlight;
    cockpit.FormCreate();
    if (prepare) prepare(cockpit);

    std::size_t next = 0;
    for (std::int64_t t = 0; t < ticks; ++t) {
        for (; next < events.size() && events[next].tick <= t; ++next) {
            const ScriptEvent& e = events[next];
            cockpit.Apply(e.kind, e.number, e.value);
        }
        HeadlessTick(sim, cockpit);
        if (!afterTick(t + 1, sim, cockpit)) return false;
    }
    return true;
}

}  // namespace airlark
