// The flight as one object: the Simulation, the Cockpit acting on it, the
// ticks flown since it started, and what happened told to whoever listens.
// The window, the runners, the replay player and the reference flying beside
// all fly through it, so they count ticks and hear events alike.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "cockpit/controls.h"
#include "sim/frame.h"
#include "sim/state.h"

namespace airlark {

class Flight {
public:
    // The controls at their design values, no tick flown; no handler runs
    // until cockpit().FormCreate(). Without a finder, the analysis's.
    explicit Flight(char decimal, SteadyFlightFinder findSteadyFlight = {});
    Flight(const Flight&) = delete;
    Flight& operator=(const Flight&) = delete;

    Simulation& sim() { return sim_; }
    const Simulation& sim() const { return sim_; }
    Cockpit& cockpit() { return cockpit_; }
    const Cockpit& cockpit() const { return cockpit_; }
    // Ticks flown since the flight started (start-up, or the last Restart).
    std::int64_t ticks() const { return ticks_; }

    // One tick: the before-tick listeners (every event of the tick is in),
    // the frame (sim/frame.h) with `show` between its wrap and its commit,
    // then the tick count, then the tick listeners.
    void Tick(const FrameShow& show = {});
    // A new flight from the start-up state (Cockpit::Restart), the tick count
    // at 0, then the restart listeners, then the controls-changed ones.
    void Restart();

    // What listeners hear. An event as it reaches the Cockpit's door, before
    // its handler (the Cockpit's own apply listeners); the controls changed,
    // after each event's handler and after a restart, once at the end of a
    // batch; a tick about to be flown, its events all in (a flight beside
    // flies its own then, so the window draws both in the same frame); a tick
    // flown, committed; a restart.
    void OnEvent(Cockpit::ApplyListener listener) { cockpit_.AddApplyListener(std::move(listener)); }
    void OnControlsChanged(std::function<void()> listener) { changed_.push_back(std::move(listener)); }
    void OnBeforeTick(std::function<void()> listener) { beforeTick_.push_back(std::move(listener)); }
    void OnTick(std::function<void()> listener) { ticked_.push_back(std::move(listener)); }
    void OnRestart(std::function<void()> listener) { restarted_.push_back(std::move(listener)); }

    // While one lives, the controls-changed listeners wait; they hear once
    // when the last ends, if anything changed meanwhile (a replay's tick, a
    // seek, a model file applied bar by bar).
    class Batch {
    public:
        explicit Batch(Flight& flight) : flight_(flight) { ++flight_.batches_; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        Flight& flight_;
    };

private:
    void ControlsChanged();

    Simulation sim_;
    Cockpit cockpit_;
    std::int64_t ticks_ = 0;
    int batches_ = 0;
    bool changedInBatch_ = false;
    std::vector<std::function<void()>> changed_;
    std::vector<std::function<void()>> beforeTick_;
    std::vector<std::function<void()>> ticked_;
    std::vector<std::function<void()>> restarted_;
};

}  // namespace airlark
