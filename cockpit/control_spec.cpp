/*
 * Looks up the value range of an air or airfield control by its number. The public functions
 * choose the kind's constexpr table and RangeIn checks the number, so callers get a pointer into
 * static storage or null.
 */
#include "cockpit/control_spec.h"

namespace airlark {

namespace {

constexpr auto kAirRanges = spec::ValueRanges<ControlKind::Air, kAirCount>();
constexpr auto kFieldRanges = spec::ValueRanges<ControlKind::Field, kFieldCount>();

template <ControlKind Kind, std::size_t N>
const AirRange* RangeIn(const std::array<AirRange, N>& ranges, int number)
{
    if (number < 1 || number >= int(N)) return nullptr;
    const ControlSpec* c = SpecOf(Kind, number);
    // A control that takes no value gets null, not a pointer to its slot.
    return c && c->ranged ? &ranges[std::size_t(number)] : nullptr;
}

}  // namespace

const AirRange* AirRangeOf(int air)
{
    return RangeIn<ControlKind::Air>(kAirRanges, air);
}

const AirRange* FieldRangeOf(int field)
{
    return RangeIn<ControlKind::Field>(kFieldRanges, field);
}

const AirRange* ValueRangeOf(ControlKind kind, int number)
{
    if (kind == ControlKind::Air) return AirRangeOf(number);
    if (kind == ControlKind::Field) return FieldRangeOf(number);
    return nullptr;
}

}  // namespace airlark
