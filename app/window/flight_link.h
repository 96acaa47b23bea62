// The flight as the tools see it: its Simulation and Cockpit, a call after
// every tick, a start from the equilibrium that found none, and the word
// that a tool moved the controls. The design area (TForm1) holds the flight
// today; when the flight is an object of its own, this is the one place
// that changes.
#pragma once

#include <cstdint>
#include <functional>

#include "cockpit/controls.h"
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
    // A tool moved the controls through the Cockpit: the design area shows them.
    void ControlsMoved() const;

    // The design area, for what a tool draws over its picture.
    TForm1& area() const { return *form_; }

private:
    TForm1* form_;
};

}  // namespace airlark
