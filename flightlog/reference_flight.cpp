/*
 * Keeps a second flight, with its own shape, in step with a followed one. The followed flight's
 * listeners pass its events to Hear and call FlyTo before each of its ticks, which applies the
 * events due and flies up to that tick. The listeners hold a shared link instead of this object,
 * and the destructor empties it.
 */
#include "flightlog/reference_flight.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "cockpit/control_table.h"

namespace airlark {

ReferenceFlight::ReferenceFlight(Prepare shape, char decimal) : shape_(std::move(shape)), flight_(decimal)
{
    flight_.cockpit().FormCreate();
    if (shape_) shape_(flight_.cockpit());
}

ReferenceFlight::~ReferenceFlight()
{
    link_->reference = nullptr;
}

bool ReferenceFlight::Shared(ControlKind kind, int number)
{
    return !ShapesTheModel(kind, number);
}

void ReferenceFlight::Hear(std::int64_t tick, ControlKind kind, int number, std::int64_t value)
{
    if (!Shared(kind, number) || number < 0 || number > std::numeric_limits<std::uint8_t>::max()) return;
    // As a script keeps it: a bar clamps a saturated position alike.
    const auto saturated = std::int32_t(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max()));
    pending_.push_back({tick, saturated, kind, std::uint8_t(number)});
}

void ReferenceFlight::FlyTo(std::int64_t ticks)
{
    if (ticks <= flight_.ticks()) return;
    FlyOn(flight_, pending_, next_, ticks, {});
    // Emptied only once every event is applied; until then next_ marks the first one still
    // waiting.
    if (next_ == pending_.size()) {
        pending_.clear();
        next_ = 0;
    }
}

void ReferenceFlight::Restart()
{
    flight_.Restart();
    if (shape_) shape_(flight_.cockpit());
    // Events heard but not yet flown belong to the flight that has ended.
    pending_.clear();
    next_ = 0;
}

void ReferenceFlight::Follow(Flight& flight)
{
    // The reference flies the air the flight does, from start and at every restart.
    flight_.cockpit().SetAirModel(flight.cockpit().airModel());
    flight.OnEvent([link = link_, &flight](ControlKind kind, int number, std::int64_t value) {
        if (link->reference) link->reference->Hear(flight.ticks(), kind, number, value);
    });
    // The followed flight has not counted this tick yet: at 41 ticks the reference flies to 42,
    // with the events heard at 41 applied first.
    flight.OnBeforeTick([link = link_, &flight] {
        if (link->reference) link->reference->FlyTo(flight.ticks() + 1);  // the tick about to be flown
    });
    flight.OnRestart([link = link_, &flight] {
        if (!link->reference) return;
        link->reference->flight_.cockpit().SetAirModel(flight.cockpit().airModel());
        link->reference->Restart();
    });
}

}  // namespace airlark
