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
                 const Prepare& prepare, const Join& join)
{
    Flight flight(decimal);
    flight.cockpit().FormCreate();
    if (prepare) prepare(flight.cockpit());
    if (join) join(flight);

    std::size_t next = 0;
    return FlyOn(flight, events, next, ticks, {}, afterTick);
}

bool FlyOn(Flight& flight, const std::vector<ScriptEvent>& events, std::size_t& next, std::int64_t to,
           const ApplyEvent& apply, const AfterTick& afterTick)
{
    while (flight.ticks() < to) {
        for (const std::int64_t t = flight.ticks(); next < events.size() && events[next].tick <= t; ++next) {
            const ScriptEvent& e = events[next];
            if (apply)
                apply(e);
            else
                flight.cockpit().Apply(e.kind, e.number, e.value);
        }
        flight.Tick();
        if (afterTick && !afterTick(flight.ticks(), flight.sim(), flight.cockpit())) return false;
    }
    return true;
}

}  // namespace airlark
