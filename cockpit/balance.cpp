/*
 * Turns a measured CG into one whole-millimetre shift shared by the bars of kCgBars. CgShiftRange
 * finds how far they can slide together, ShiftForCgBehind picks a shift inside that, and CgShifted
 * returns the new positions, leaving its input alone. CgFromScales works from readings only.
 */
#include "cockpit/balance.h"

#include <algorithm>
#include <cmath>

namespace airlark {

double CgBehindLeadingEdge(const BarPositions& bars)
{
    return double(bars[Bar::WingX]) + kLiftBehindLeadingEdge * double(bars[Bar::WingChord]);
}

ShiftRange CgShiftRange(const BarPositions& bars)
{
    ShiftRange r{-1'000'000, 1'000'000};
    // A bar stays in range while bar - max <= shift <= bar - min. The design positions give
    // -50..150: the propeller (250, max 300) and the wing (0, min -150) stop first.
    for (const Bar bar : kCgBars) {
        const BarRange& range = BarRangeOf(bar);
        r.lo = std::max(r.lo, bars[bar] - range.max);
        r.hi = std::min(r.hi, bars[bar] - range.min);
    }
    return r;
}

CgPositions CgShifted(const BarPositions& bars, int shift)
{
    CgPositions out{};
    for (std::size_t i = 0; i < kCgBars.size(); ++i) out[i] = {kCgBars[i], bars[kCgBars[i]] - shift};
    return out;
}

int ShiftForCgBehind(const BarPositions& bars, double mm)
{
    // The CG moving forward by s brings the leading edge s nearer: behind it
    // by (now - s). A half rounds up, to the forward shift.
    const ShiftRange range = CgShiftRange(bars);
    const double wanted = CgBehindLeadingEdge(bars) - mm;
    if (!std::isfinite(wanted)) return 0;
    // Clamped before the cast, so a huge request still fits an int. At design, 60.5 mm wants 51 -
    // 60.5 = -9.5, which becomes -9.
    const double shift = std::floor(std::clamp(wanted, double(range.lo), double(range.hi)) + 0.5);
    return std::clamp(int(shift), range.lo, range.hi);
}

std::optional<double> CgFromScales(double mainReading, double mainX, double tailReading, double tailX)
{
    const double total = mainReading + tailReading;
    // Negated so that a NaN reading is refused too.
    if (!(mainReading >= 0 && tailReading >= 0 && total > 0)) return std::nullopt;
    const double x = (mainReading * mainX + tailReading * tailX) / total;
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

}  // namespace airlark
