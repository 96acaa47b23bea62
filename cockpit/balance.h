// The CG as a modeller finds it on the real aeroplane: so many millimetres
// behind the wing's leading edge, or from two scales under the wheels. Both
// end in the one CG shift of the balance tools: wing, stabiliser and
// propeller moved alike (every bar of kCgBars), since the bars are measured
// from the CG.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "cockpit/control_ids.h"
#include "cockpit/control_table.h"
#include "cockpit/controls.h"

namespace airlark {

// The wing's designed force point lies this far behind its leading edge, of
// the chord (as the picture draws the wing).
inline constexpr double kLiftBehindLeadingEdge = 0.3;

// The CG behind the wing's leading edge, mm, of the bars as they stand: the
// wing's x is its force point's, forward of the CG.
double CgBehindLeadingEdge(const BarPositions& bars);

// The CG shifts (mm, positive forward) the x bars' ranges allow.
struct ShiftRange {
    int lo = 0, hi = 0;
};
ShiftRange CgShiftRange(const BarPositions& bars);

// The x bars' positions after the CG moves forward by `shift` mm: each less the shift.
using CgPositions = std::array<std::pair<Bar, std::int32_t>, kCgBars.size()>;
CgPositions CgShifted(const BarPositions& bars, int shift);

// The whole-millimetre shift, within the travel, that puts the CG nearest
// `mm` behind the leading edge; of two equally near, the forward one.
int ShiftForCgBehind(const BarPositions& bars, double mm);

// Two scales, the model level on them: the readings (any one unit) under the
// main wheels and under the tail (or nose) wheel, at their x (mm from the
// CG, forward positive). The CG lies where the readings' moments balance,
// the lever rule: x = (Rm xm + Rt xt) / (Rm + Rt), mm forward of the present
// CG. None unless both readings are at least zero and they weigh something.
std::optional<double> CgFromScales(double mainReading, double mainX, double tailReading, double tailX);

}  // namespace airlark
