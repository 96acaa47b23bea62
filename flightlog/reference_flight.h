// A reference model flying beside a flight: its own Simulation and Cockpit
// with the reference's shape, from the same start and with the same hands on
// the flight controls, as airlark-trace --model flies it: start-up, the
// shape, then the shared events at the ticks they reached the flight beside.
// The window's "Вид → Эталон в полёте", airlark-trace --reference and
// Python's fly(reference=) all fly this one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cockpit/controls.h"
#include "flightlog/flight.h"
#include "flightlog/headless.h"
#include "flightlog/script.h"

namespace airlark {

class ReferenceFlight {
public:
    // shape: gives the Cockpit the reference's bars after start-up (a model
    // file applied), again at each restart.
    ReferenceFlight(Prepare shape, char decimal);
    ReferenceFlight(const ReferenceFlight&) = delete;
    ReferenceFlight& operator=(const ReferenceFlight&) = delete;
    ~ReferenceFlight();

    // Whether an event of the flight beside is the reference's too: every
    // one that does not shape the model (ShapesTheModel, cockpit/control_table.h).
    static bool Shared(ControlKind kind, int number);

    // Keeps a shared event, to be applied once `tick` ticks have run.
    void Hear(std::int64_t tick, ControlKind kind, int number, std::int64_t value);
    // Flies on until `ticks` ticks have run since the start; none when there.
    void FlyTo(std::int64_t ticks);
    // Back to start-up with the shape, as the flight beside restarts.
    void Restart();

    // Listens to a flight from now on: hears its events at its ticks, flies
    // each of its ticks just before it (a seek's too), restarts with it.
    // Either may go first: once the reference is gone, the flight's
    // listeners to it do nothing.
    void Follow(Flight& flight);

    Flight& flight() { return flight_; }
    const Flight& flight() const { return flight_; }
    const Simulation& sim() const { return flight_.sim(); }
    std::int64_t ticks() const { return flight_.ticks(); }

private:
    // What the followed flight's listeners reach; null once this is gone.
    struct Link {
        ReferenceFlight* reference;
    };

    Prepare shape_;
    Flight flight_;
    std::shared_ptr<Link> link_ = std::make_shared<Link>(Link{this});
    std::vector<ScriptEvent> pending_;  // heard, from next_ on not yet applied
    std::size_t next_ = 0;
};

}  // namespace airlark
