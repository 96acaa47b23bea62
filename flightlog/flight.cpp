/*
 * Flies frames on the simulation with the cockpit's camera and scale, and passes the cockpit's
 * change notices on to the listeners: at once, or, while a batch is open, as one notice when the
 * outermost batch ends.
 */
#include "flightlog/flight.h"

#include <utility>

#include "analysis/stability.h"
#include "scene/static_world.h"

namespace airlark {

Flight::Flight(char decimal, SteadyFlightFinder findSteadyFlight)
    : cockpit_(sim_, decimal, findSteadyFlight ? std::move(findSteadyFlight) : analysis::FindSteadyFlight)
{
    cockpit_.AddChangeListener([this] { ControlsChanged(); });
}

void Flight::Tick(const FrameShow& show)
{
    for (const auto& listener : beforeTick_) listener();
    FlyFrame(sim_, FrameWorld(cockpit_.staticCamera(), cockpit_.scale()), show);
    ++ticks_;
    for (const auto& listener : ticked_) listener();
}

void Flight::Restart()
{
    // The restart listeners first, so the controls' mirror sees the new flight whole.
    const Batch batch(*this);
    cockpit_.Restart();
    ticks_ = 0;
    for (const auto& listener : restarted_) listener();
}

void Flight::ControlsChanged()
{
    if (batches_ > 0) {
        changedInBatch_ = true;
        return;
    }
    for (const auto& listener : changed_) listener();
}

Flight::Batch::~Batch()
{
    if (--flight_.batches_ > 0 || !flight_.changedInBatch_) return;
    // Cleared before the call, so that a batch opened by a listener does not find the old change
    // and notify again.
    flight_.changedInBatch_ = false;
    flight_.ControlsChanged();
}

}  // namespace airlark
