// Random flights over the whole control space: random events on the real
// Cockpit, the frame the window runs (step, the checked camera, commit), and
// the flight's invariants checked after every tick. Shared by the CI test and
// the long-run program, so both exercise exactly the same checks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cockpit/controls.h"
#include "scene/picture.h"
#include "sim/state.h"

namespace airlark::robust {

enum class EventKind : std::uint8_t { Bar, Button, Check, Radio };

// One user action, applied after `tick` ticks have run (as in airlark-trace).
struct FlightEvent {
    std::int64_t tick;
    EventKind kind;
    int number;          // K of the control's name
    std::int64_t value;  // bar position (may lie far outside the bar) or 0/1
};

// How often each limit or corner was met: evidence that a run went there.
struct Coverage {
    std::int64_t running = 0;       // ticks run while started
    std::int64_t staticTicks = 0;   // ticks under the static camera
    std::int64_t refusedV = 0;      // a velocity component kept its old value
    std::int64_t refusedOmega = 0;  // the pitch rate kept its old value
    std::int64_t pitchWraps = 0;    // Pitch1 was brought back into [-pi, pi]
    std::int64_t fullTurns = 0;     // ... from beyond 3 pi (more than a turn in one step)
    std::int64_t worldWraps = 0;    // the static camera moved the CG
    std::int64_t stalled = 0;       // ticks with the wing stalled
    std::int64_t fullGauge = 0;     // ticks with the gauge at 130
    std::int64_t slowMotion = 0;    // ticks with Dt below 1/100 s
    std::int64_t events = 0;
    void Add(const Coverage& o);
    std::string Text() const;
};

struct FlightResult {
    std::uint64_t seed = 0;
    std::int64_t ticks = 0;            // ticks run
    std::int64_t failedTicks = 0;      // ticks with at least one failed check
    std::int64_t firstFailedTick = 0;  // 1-based; 0 when none failed
    std::string firstFailure;          // what failed first
    std::vector<FlightEvent> events;   // every event applied up to the first failure
    Coverage coverage;
    // The committed state after the last tick: X0, Y0, Pitch0, Vx0, Vy0, Omega0.
    std::array<float, 6> final{};
};

// Called right after each camera of a tick, where the window draws the
// frame into `pic`; `following` names the camera that just ran.
using DrawHook = std::function<void(Simulation& s, const Picture& pic, const ControlState& ui, bool following)>;

// Flies `ticks` ticks from the window's start-up state with events drawn
// from `seed`, after the `opening` events (applied before the first tick).
// Keeps flying after a failure (counting failed ticks), but records events
// only up to the first one.
FlightResult FlyRandomFlight(std::uint64_t seed, std::int64_t ticks, const DrawHook& draw = {},
                             const std::vector<FlightEvent>& opening = {});

// The events as an airlark-trace script that replays the flight up to the
// first failure: `airlark-trace --ticks <firstFailedTick> <file>`.
std::string ReplayScript(const FlightResult& r);

// Writes the replay script to dir/random-flight-<seed>.trace; returns the
// path, or "" when it could not be written.
std::string WriteReplayScript(const FlightResult& r, const std::string& dir);

}  // namespace airlark::robust
