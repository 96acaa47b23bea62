#include "analysis/design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace airlark::analysis {

namespace {

constexpr double kLiftBehindLeadingEdge = 0.3;  // of the chord, as the wing's outline is drawn

std::string Figure(double v, const char* format = "%.3g")
{
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// The static margin of the probe's setup, as Analyse gives it.
double MarginOf(const Probe& probe)
{
    return Analyse(probe.setup()).neutral.staticMargin;
}

}  // namespace

Probe::Probe(const Simulation& s, const BarPositions& bars) : sim_(s), cockpit_(sim_, '.'), bars_(bars)
{
    // A new Cockpit puts the lever and the gravity box at their design
    // states; the copy keeps the flight's.
    sim_.in = s.in;
}

void Probe::Set(Bar bar, std::int32_t position)
{
    // The private Cockpit's bars start at the design positions: step aside
    // first when that one is asked, so the handler always runs.
    if (!cockpit_.MoveBar(bar, position)) {
        const BarRange& range = BarRangeOf(bar);
        cockpit_.MoveBar(bar, position > range.min ? position - 1 : position + 1);
        cockpit_.MoveBar(bar, position);
    }
    bars_[bar] = cockpit_.ui().bar(bar);
}

double BoxValue(Bar bar, std::int32_t position)
{
    const BoxOfBar* box = BoxShowing(bar);
    return box ? std::strtod(BoxText(*box, position, '.').c_str(), nullptr) : double(position);
}

Balancing BalancingOf(const Setup& setup, const NeutralPoint& np)
{
    const Parameters& p = setup.par;
    const double chord = p.WingChord;
    Balancing b;
    b.meanChord = chord;
    // The leading edge lies ahead of the lift's point; x is forward positive from the CG.
    const double leadingEdge = double(p.WingX) + kLiftBehindLeadingEdge * chord;
    b.cgPercent = leadingEdge / chord * 100;
    b.neutralPercent = (leadingEdge - np.position) / chord * 100;
    b.cgForwardPercent = b.neutralPercent - 15;
    b.cgAftPercent = b.neutralPercent - 5;
    const double arm = double(p.WingX) - double(p.StabX);
    b.tailVolume = double(p.StabArea) * arm / (double(p.WingArea) * chord);
    return b;
}

ShiftRange CgShiftRange(const BarPositions& bars)
{
    ShiftRange r{-1'000'000, 1'000'000};
    for (const Bar bar : kCgBars) {
        const BarRange& range = BarRangeOf(bar);
        r.lo = std::max(r.lo, bars[bar] - range.max);
        r.hi = std::min(r.hi, bars[bar] - range.min);
    }
    return r;
}

void ShiftCg(Probe& probe, const BarPositions& bars, int shift)
{
    for (const Bar bar : kCgBars) probe.Set(bar, bars[bar] - shift);
}

namespace {

constexpr int kLooks = 20;  // intervals of the first look over a range

// The whole number in [lo, hi] whose value (none: no equilibrium there) is
// nearest the target. The values need not be monotonic, so the first look
// spans the range evenly; then every interval of it where the value passes
// the target is bisected, and around the nearest so far a pattern search
// halves its step down to one. value is cached by the caller.
template <class Value>
std::optional<int> NearestWhole(Value&& value, int lo, int hi, double target)
{
    const auto miss = [&](int x) {
        const std::optional<double> v = value(x);
        return v ? std::fabs(*v - target) : HUGE_VAL;
    };
    const int step = std::max(1, (hi - lo + kLooks - 1) / kLooks);
    std::vector<int> looks;
    for (int x = lo; x < hi; x += step) looks.push_back(x);
    looks.push_back(hi);
    int best = looks.front();
    const auto consider = [&](int x) {
        if (miss(x) < miss(best)) best = x;
    };
    for (const int x : looks) consider(x);
    for (std::size_t i = 0; i + 1 < looks.size(); ++i) {
        int a = looks[i], b = looks[i + 1];
        std::optional<double> va = value(a), vb = value(b);
        if (!va || !vb || (*va < target) == (*vb < target)) continue;
        while (b - a > 1) {
            const int m = a + (b - a) / 2;
            const std::optional<double> vm = value(m);
            if (!vm) break;
            ((*vm < target) == (*va < target) ? a : b) = m;
        }
        consider(a);
        consider(b);
    }
    for (int h = step; h >= 1; h /= 2) {
        for (bool moved = true; moved;) {
            moved = false;
            for (const int x : {best - h, best + h})
                if (x >= lo && x <= hi && miss(x) < miss(best)) {
                    best = x;
                    moved = true;
                }
        }
    }
    if (!value(best)) return std::nullopt;
    return best;
}

// The largest change of the value over one step from x: how near the
// nearest whole number can be expected to come.
template <class Value>
double StepEffect(Value&& value, int x, int lo, int hi)
{
    double effect = 0;
    for (const int y : {x - 1, x + 1})
        if (y >= lo && y <= hi && value(y)) effect = std::max(effect, std::fabs(*value(y) - *value(x)));
    return effect;
}

// The smallest and largest of the values seen, for a refusal's sentence.
std::pair<double, double> Extent(const std::map<int, std::optional<double>>& seen)
{
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (const auto& [x, v] : seen)
        if (v) {
            lo = std::min(lo, *v);
            hi = std::max(hi, *v);
        }
    return {lo, hi};
}

}  // namespace

BalanceResult FindBalance(const Simulation& s, const BarPositions& bars, double targetMargin)
{
    Probe probe(s, bars);
    const ShiftRange range = CgShiftRange(bars);
    std::map<int, std::optional<double>> seen;  // shift -> margin
    const auto margin = [&](int shift) {
        if (const auto it = seen.find(shift); it != seen.end()) return it->second;
        ShiftCg(probe, bars, shift);
        return seen[shift] = std::optional<double>(MarginOf(probe));
    };

    BalanceResult out;
    out.range = range;
    const std::optional<int> shift = NearestWhole(margin, range.lo, range.hi, targetMargin);
    if (shift) {
        out.nearestShift = *shift;
        out.nearestMargin = *margin(*shift);
    }
    if (!shift || std::fabs(*margin(*shift) - targetMargin) > StepEffect(margin, *shift, range.lo, range.hi)) {
        out.reason = "No CG position the bars allow (shifts from " + std::to_string(range.lo) + " to " +
                     std::to_string(range.hi) + " mm) gives a static margin of " + Figure(targetMargin * 100) + " %";
        if (shift)
            out.reason += ": the nearest, " + Figure(*margin(*shift) * 100) + " %, is at a shift of " +
                          std::to_string(*shift) + " mm";
        out.reason += ".";
        return out;
    }
    out.found = true;
    out.cgShift = *shift;
    out.propX = bars[Bar::PropX] - *shift;
    out.wingX = bars[Bar::WingX] - *shift;
    out.stabX = bars[Bar::StabX] - *shift;
    out.staticMargin = *margin(*shift);
    return out;
}

SpeedTrim FindElevatorForSpeed(const Simulation& s, const BarPositions& bars, double speed)
{
    Probe probe(s, bars);
    const BarRange& range = BarRangeOf(Bar::Elevator);
    std::map<int, Trim> trims;
    std::map<int, std::optional<double>> seen;  // elevator position -> trimmed speed
    const auto trimmed = [&](int p) {
        if (const auto it = seen.find(p); it != seen.end()) return it->second;
        probe.Set(Bar::Elevator, p);
        const Trim& t = trims[p] = FindTrim(probe.setup());
        return seen[p] = t.found ? std::optional<double>(t.speed) : std::nullopt;
    };

    SpeedTrim out;
    const std::optional<int> best = NearestWhole(trimmed, range.min, range.max, speed);
    const bool nearEnough =
        best && std::fabs(*trimmed(*best) - speed) <= StepEffect(trimmed, *best, range.min, range.max);
    const auto [lo, hi] = Extent(seen);
    if (lo <= hi) {
        out.slowest = lo;
        out.fastest = hi;
    }
    if (!nearEnough) {
        out.reason = lo > hi ? "No elevator position gives an equilibrium at this throttle."
                             : "No elevator position trims near " + Figure(speed) +
                                   " m/s at this throttle: " + "trimmed speeds run from " + Figure(lo) + " to " +
                                   Figure(hi) + " m/s.";
        return out;
    }
    out.found = true;
    out.elevator = *best;
    out.elevatorDeg = BoxValue(Bar::Elevator, *best);
    out.trim = trims[*best];
    return out;
}

Polar GlidePolar(const Simulation& s, const BarPositions& bars)
{
    Probe probe(s, bars);
    const BarRange& range = BarRangeOf(Bar::Elevator);
    Polar polar;
    // Position +p is the elevator down by p/2 degrees: from the top down runs up to down.
    for (std::int32_t p = range.max; p >= range.min; --p) {
        probe.Set(Bar::Elevator, p);
        const Setup setup = probe.setup();
        const Trim t = FindTrim(setup);
        if (!t.found) continue;
        const std::vector<Mode> modes = ModesAt(setup, {t.vx, t.vy, t.pitch});
        const bool stable = std::all_of(modes.begin(), modes.end(), [](const Mode& m) { return m.real < 0; });
        polar.rows.push_back({p, BoxValue(Bar::Elevator, p), t.speed, -double(t.vy), t.liftToDrag, t, stable});
    }
    for (std::size_t i = 0; i < polar.rows.size(); ++i) {
        if (!polar.bestGlide || polar.rows[i].liftToDrag > polar.rows[*polar.bestGlide].liftToDrag) polar.bestGlide = i;
        if (!polar.minSink || polar.rows[i].sink < polar.rows[*polar.minSink].sink) polar.minSink = i;
    }
    return polar;
}

const std::vector<SweepParameter>& SweepParameters()
{
    // The bars' rows that can be swept, in their order, then the CG shift.
    static const std::vector<SweepParameter> kParameters = [] {
        std::vector<SweepParameter> all(std::size_t(CountOf([](const ControlSpec& c) { return c.sweepOrder > 0; })));
        for (const ControlSpec& c : kControls)
            if (c.sweepOrder > 0) all.at(std::size_t(c.sweepOrder - 1)) = {c.script.data(), Bar(c.number)};
        all.push_back({"cg", std::nullopt});
        return all;
    }();
    return kParameters;
}

const SweepParameter* SweepParameterNamed(std::string_view name)
{
    for (const SweepParameter& p : SweepParameters())
        if (name == p.name) return &p;
    return nullptr;
}

Sweep RunSweep(const Simulation& s, const BarPositions& bars, const SweepParameter& parameter, double from, double to,
               int n)
{
    Sweep out;
    if (n < 1) {
        out.error = "the number of values must be at least 1";
        return out;
    }
    // Bar positions first, so a value out of range refuses before any work.
    const ShiftRange shifts = CgShiftRange(bars);
    std::vector<std::int32_t> positions;
    positions.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const double v = n == 1 ? from : from + (to - from) * i / (n - 1);
        if (!parameter.bar) {
            if (!(v >= shifts.lo - 0.5 && v <= shifts.hi + 0.5)) {
                out.error = "cg runs from " + std::to_string(shifts.lo) + " to " + std::to_string(shifts.hi) +
                            " mm here (the x bars' ranges)";
                return out;
            }
            positions.push_back(std::int32_t(std::lround(v)));
            continue;
        }
        const BoxOfBar& box = *BoxShowing(*parameter.bar);
        const TypedValue typed = std::isfinite(v) ? ReadTypedValue(box, Figure(v, "%.6f"), '.', 0)
                                                  : TypedValue{TypedValue::Outcome::Refused, 0};
        if (typed.outcome == TypedValue::Outcome::Clamped || typed.outcome == TypedValue::Outcome::Refused) {
            const BoxLimits limits = BoxLimitsOf(box, '.');
            out.error = std::string(parameter.name) + " runs from " + limits.low + " to " + limits.high;
            return out;
        }
        positions.push_back(typed.position);
    }

    Probe probe(s, bars);
    out.rows.reserve(positions.size());
    for (const std::int32_t p : positions) {
        if (!parameter.bar)
            ShiftCg(probe, bars, p);
        else
            probe.Set(*parameter.bar, p);
        out.rows.push_back({parameter.bar ? BoxValue(*parameter.bar, p) : double(p), Analyse(probe.setup())});
    }
    out.ok = true;
    return out;
}

}  // namespace airlark::analysis
