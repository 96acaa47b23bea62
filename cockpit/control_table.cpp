/*
 * Checks the control table at compile time and serves value ranges and word lists from it. The
 * static_asserts stop the build when rows, numbers or propeller names disagree. At run time
 * ValueRangeOf dispatches on the kind to a lookup that ends in RangeIn, which returns a pointer
 * into a constexpr array or null.
 */
#include "cockpit/control_table.h"

#include "sim/electric.h"

namespace airlark {

namespace {

// The designed form's controls and the air's and airfield's, whose numbers
// stored scripts and recordings keep.
static_assert(kBarCount == 21 && kEditCount == 19 && kButtonCount == 13 && kCheckBoxCount == 4);
static_assert(kAirCount == 18 && kFieldCount == 8 && kBalanceCount == 1);

// RowOfControl returns the first match, so a second row with the same kind and number finds the
// earlier row's address instead of its own.
constexpr bool OneRowEach()
{
    for (const ControlRow& c : kControls)
        if (RowOfControl(c.kind, c.number) != &c) return false;
    return true;
}
static_assert(OneRowEach(), "a control with two rows");

static_assert(WordCount("designed|electric") == 2 && WordAt("designed|electric", 1) == "electric" &&
              WordAt("designed|electric", 2).empty() && WordValue("designed|electric", "designed") == 0 &&
              WordValue("designed|electric", "design") == -1 && WordCount("") == 0);

// Each array is indexed by control number and has one more element than the kind has rows, leaving
// slot 0 unused. Numbers must therefore run from 1 without gaps.
constexpr auto kAirRanges = table::ValueRanges<ControlKind::Air, kAirCount>();
constexpr auto kFieldRanges = table::ValueRanges<ControlKind::Field, kFieldCount>();
constexpr auto kBalanceRanges = table::ValueRanges<ControlKind::Balance, kBalanceCount>();
constexpr auto kAeroRanges = table::ValueRanges<ControlKind::Aero, kAeroCount>();
constexpr auto kPowerRanges = table::ValueRanges<ControlKind::Power, kPowerCount>();

// The prop control's words are the power system's tables, in their order.
constexpr bool PropWordsAreTheTables()
{
    // The control's value is a word's position, so the same names in another order would select a
    // different propeller: value 2 must be apce_9x4.5 in both lists.
    const std::string_view words = RowOfControl(ControlKind::Power, Number(Power::Prop))->words;
    if (WordCount(words) != int(kPropellerNames.size())) return false;
    for (std::size_t i = 0; i < kPropellerNames.size(); ++i)
        if (WordAt(words, std::int64_t(i)) != kPropellerNames[i]) return false;
    return true;
}
static_assert(PropWordsAreTheTables());

template <ControlKind Kind, std::size_t N>
const AirRange* RangeIn(const std::array<AirRange, N>& ranges, int number)
{
    if (number < 1 || number >= int(N)) return nullptr;
    const ControlRow* c = RowOfControl(Kind, number);
    // A click such as Air::Gust has a zeroed slot that would pass for the range 0..0, so the row's
    // ranged flag decides.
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

const AirRange* BalanceRangeOf(int balance)
{
    return RangeIn<ControlKind::Balance>(kBalanceRanges, balance);
}

const AirRange* AeroRangeOf(int aero)
{
    return RangeIn<ControlKind::Aero>(kAeroRanges, aero);
}

// Quotes each word and puts "or" before the last: the airfoil row gives 'symmetric', 'clark_y' or
// 'cambered_plate'. A row without words gives an empty string.
std::string WordsText(const ControlRow& c)
{
    std::string out;
    const int n = WordCount(c.words);
    for (int k = 0; k < n; ++k) {
        if (k > 0) out += k == n - 1 ? " or " : ", ";
        out += '\'';
        out += WordAt(c.words, k);
        out += '\'';
    }
    return out;
}

const AirRange* PowerRangeOf(int power)
{
    return RangeIn<ControlKind::Power>(kPowerRanges, power);
}

const AirRange* ValueRangeOf(ControlKind kind, int number)
{
    if (kind == ControlKind::Balance) return BalanceRangeOf(number);
    if (kind == ControlKind::Power) return PowerRangeOf(number);
    if (kind == ControlKind::Air) return AirRangeOf(number);
    if (kind == ControlKind::Field) return FieldRangeOf(number);
    if (kind == ControlKind::Aero) return AeroRangeOf(number);
    return nullptr;
}

}  // namespace airlark
