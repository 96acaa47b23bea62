// The flight as the tools see it: its Simulation and Cockpit, a call after
// every tick, a start from the equilibrium that found none. The design area
// (TForm1) owns the flight and mirrors its controls on its notifications, so
// a tool that moves them says nothing more.
#pragma once

#include <cstdint>
#include <functional>

#include "cockpit/controls.h"
#include "flightlog/flight.h"
#include "sim/state.h"

class TForm1;

namespace airlark {

namespace analysis {
enum class NoTrim : std::uint8_t;
}

class FlightLink {
public:
    explicit FlightLink(TForm1& form) : form_(&form) {}

    Cockpit& cockpit() const;
    Simulation& sim() const;
    char decimal() const;  // of the numbers the window shows

    // Called after every tick, its picture drawn.
    void AfterTick(std::function<void()> hook) const;
    // Whoever starts from the equilibrium (menu, key, replay) and none is found.
    void OnNoTrim(std::function<void(analysis::NoTrim)> listener) const;
    // The flight itself: its notifications, and a batch of events that the
    // widgets follow once.
    Flight& flight() const;

    // The design area, for what a tool draws over its picture.
    TForm1& area() const { return *form_; }

private:
    TForm1* form_;
};

}  // namespace airlark
