// A flight without a window: the window's start-up state, the script's
// events at their ticks, and per tick the frame without its drawing. The
// runner's rows, the CSV export and the tests all fly through here.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "cockpit/controls.h"
#include "flightlog/flight.h"
#include "flightlog/script.h"
#include "sim/state.h"

namespace airlark {

// The window's frame without its drawing.
void HeadlessTick(Simulation& sim, const Cockpit& cockpit);

// Called after each tick with the number of ticks run; false stops the flight.
using AfterTick = std::function<bool(std::int64_t ticks, const Simulation& sim, const Cockpit& cockpit)>;

// Acts on the controls after start-up, before the first tick (a model file).
using Prepare = std::function<void(Cockpit&)>;

// Flies on a flight already under way, from the ticks it has flown to `to`:
// before each tick the events due (from events[next] on, next moved past
// them) through `apply` (unset: the Cockpit's door), then the flight's tick,
// then afterTick (unset: on), which may stop the flight by returning false.
// The replay player seeks with it, the reference flight keeps up with it,
// FlyHeadless flies with it.
using ApplyEvent = std::function<void(const ScriptEvent&)>;
bool FlyOn(Flight& flight, const std::vector<ScriptEvent>& events, std::size_t& next, std::int64_t to,
           const ApplyEvent& apply, const AfterTick& afterTick = {});

// Listens to a flight once it is prepared, before its first tick (a
// reference flying beside it, ReferenceFlight::Follow).
using Join = std::function<void(Flight&)>;

// Flies `ticks` ticks from start-up (then `prepare`, then `join`), applying
// each event once `tick` ticks have run. decimal: the separator of the
// Cockpit's one-decimal texts. False when afterTick stopped the flight.
bool FlyHeadless(const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal, const AfterTick& afterTick,
                 const Prepare& prepare = {}, const Join& join = {});

}  // namespace airlark
