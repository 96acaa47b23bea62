/*
 * Appends a simulation's state to a string as one tab-separated row of 21 columns. Each field is
 * written with a tab after it, and the row's last tab is then turned into the newline.
 */
#include "trace_rows.h"

#include <charconv>

#include "readout_format.h"

namespace airlark {

namespace {

void Real(std::string& out, float v)
{
    // %.9g of the single-precision value: enough to read the same float back.
    char s[32];
    // to_chars ignores the locale, so these columns use '.' whatever separator the label texts
    // take.
    const auto res = std::to_chars(s, s + sizeof s, double(v), std::chars_format::general, 9);
    out.append(s, std::size_t(res.ptr - s));
    out += '\t';
}

void Whole(std::string& out, std::int64_t v)
{
    char s[24];
    const auto res = std::to_chars(s, s + sizeof s, v);
    out.append(s, std::size_t(res.ptr - s));
    out += '\t';
}

}  // namespace

// The names must keep the order of the writes in AppendTraceRow: the tick, eleven floats, four
// whole numbers, five labels.
const std::string_view kTraceHeader =
    "tick\tX\tY\tPitch\tVx\tVy\tOmega\tThrottle\tThrust\tWingSpeed\tWingPathAngle\tWingAlpha"
    "\tCxMark\tCyMark\tStall\tGaugeHeight\tLabel8\tLabel10\tLabel12\tLabel13\tLabel14\n";

void AppendTraceRow(std::string& out, std::int64_t tick, const Simulation& sim, char decimal)
{
    const BodyState& b = sim.body;
    const StepQuantities& q = sim.step;
    const Readouts& r = sim.readout;
    Whole(out, tick);
    for (float v : {b.X0, b.Y0, b.Pitch0, b.Vx0, b.Vy0, b.Omega0, q.Throttle, q.Thrust, q.WingSpeed,
                    q.WingPathAngle, r.WingAlpha})
        Real(out, v);
    Whole(out, q.CxMark);
    Whole(out, q.CyMark);
    Whole(out, r.Stalled ? 1 : 0);
    Whole(out, r.GaugeHeight);
    for (int k : {8, 10, 12, 13, 14}) {
        AppendLabel(out, k, r, decimal);
        out += '\t';
    }
    out.back() = '\n';
}

}  // namespace airlark
