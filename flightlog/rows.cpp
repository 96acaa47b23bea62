/*
 * Turns the simulation's state after each tick into text rows, tab-separated or CSV. RowWriter
 * gathers the rows in a buffer and hands it to the sink in blocks, and WriteRows flies a whole
 * flight through it. For CSV the clock and the flight count must see each tick in order, even one
 * whose row is left out, because the time and the flight number build up from them. Once the sink
 * fails, it is not called again and WriteRows stops the flight.
 */
#include "flightlog/rows.h"

#include <charconv>
#include <cmath>
#include <numeric>

#include "cockpit/readout_format.h"
#include "flightlog/headless.h"
#include "scene/readout_marks.h"
#include "sim/angles.h"
#include "sim/flight.h"
#include "sim/ground.h"

namespace airlark {

namespace {

void Real(std::string& out, float v)
{
    // %.9g of the single-precision value: enough to read the same float back.
    char s[32];
    const auto res = std::to_chars(s, s + sizeof s, double(v), std::chars_format::general, 9);
    out.append(s, std::size_t(res.ptr - s));
    out += '\t';
}

void Whole(std::string& out, std::int64_t v, char separator = '\t')
{
    // The longest number, -9223372036854775808, takes 20 characters, so the buffer holds any
    // value.
    char s[24];
    const auto res = std::to_chars(s, s + sizeof s, v);
    out.append(s, std::size_t(res.ptr - s));
    out += separator;
}

// The shortest text that reads back as the same float; to_chars ignores the locale.
void CsvReal(std::string& out, float v)
{
    char s[32];
    const auto res = std::to_chars(s, s + sizeof s, v);
    out.append(s, std::size_t(res.ptr - s));
    out += ',';
}

}  // namespace

namespace {

// The readouts a trace row ends with; the header names them as the form does.
constexpr Label kTraceLabels[] = {Label::Speed, Label::AngleOfAttack, Label::ThrustGrams, Label::ClimbRate,
                                  Label::GlideAngle};

std::string TraceHeader()
{
    std::string header =
        "tick\tX\tY\tPitch\tVx\tVy\tOmega\tThrottle\tThrust\tWingSpeed\tWingPathAngle\tWingAlpha"
        "\tCxMark\tCyMark\tStall\tGaugeHeight";
    for (const Label label : kTraceLabels) header += '\t' + ObjectName(label);
    return header + '\n';
}

// Owns the text that the view below points into. It has to stand before the view, as the two are
// initialised in this order.
const std::string kTraceHeaderText = TraceHeader();

}  // namespace

const std::string_view kTraceHeader = kTraceHeaderText;

// The fields follow the columns of TraceHeader one for one, so a change here needs the same change
// there.
void AppendTraceRow(std::string& out, std::int64_t tick, const Simulation& sim, char decimal)
{
    const BodyState& b = sim.body;
    const StepQuantities& q = sim.step;
    const Readouts& r = sim.readout;
    Whole(out, tick);
    for (float v : {b.X0, b.Y0, b.Pitch0, b.Vx0, b.Vy0, b.Omega0, q.Throttle, q.Thrust, q.WingSpeed, q.WingPathAngle,
                    r.WingAlpha})
        Real(out, v);
    const ChartMarks marks = ChartMarksOf(r);
    Whole(out, marks.Cx);
    Whole(out, marks.Cy);
    Whole(out, r.Stalled ? 1 : 0);
    Whole(out, GaugeOf(r).Height);
    for (const Label label : kTraceLabels) {
        AppendLabel(out, label, r, decimal);
        out += '\t';
    }
    // Each field ended with a tab; the last tab becomes the line's end.
    out.back() = '\n';
}

// Counts ticks per bar position instead of adding up seconds, so no rounding error gathers over a
// long flight. A frame that moved no time is not counted.
void FlightClock::Tick(const Simulation& sim, const Cockpit& cockpit)
{
    if (FrameSeconds(sim) == 0) return;
    // The slow-down bar's position p sets the step, Dt = 1/p.
    const std::int32_t p = cockpit.ui().bar(Bar::SlowDown);
    for (auto& [position, count] : ticks_) {
        if (position == p) {
            ++count;
            return;
        }
    }
    ticks_.emplace_back(p, 1);
}

// Adds the counts as fractions and prints seconds with two to six decimals. With 3 ticks at
// position 100 and 1 at 40, D is 200 and N is 3*2 + 1*5 = 11, so the time is 11/200 and the text
// 0.055.
void FlightClock::Append(std::string& out) const
{
    __extension__ typedef unsigned __int128 Wide;
    // The sum of count/p over N/D, D the least common multiple of the
    // positions met (below 2^80 for a flight of a few dozen positions).
    Wide d = 1;
    bool exact = true;
    for (const auto& [p, count] : ticks_) {
        // The factor that makes d a multiple of p as well. Taking d modulo p first leaves the gcd
        // unchanged and fits it into 64 bits. For d = 100 and p = 40 the gcd is 20 and m is 2; a p
        // that already divides d gives 1.
        const std::uint64_t m =
            std::uint64_t(p) / std::gcd(std::uint64_t(d % Wide(std::uint64_t(p))), std::uint64_t(p));
        // Tested by division, before the product is formed. With d at most 2^80, a remainder times
        // 1'000'000 stays below 2^100 and fits the 128 bits.
        if (d > (Wide(1) << 80) / Wide(m)) {
            exact = false;
            break;
        }
        d *= m;
    }
    std::uint64_t whole = 0;
    std::uint64_t micro = 0;
    if (exact) {
        Wide n = 0;
        for (const auto& [p, count] : ticks_) n += Wide(std::uint64_t(count)) * (d / Wide(std::uint32_t(p)));
        whole = std::uint64_t(n / d);
        const Wide scaled = (n % d) * 1'000'000;
        micro = std::uint64_t(scaled / d);
        const Wide twice = 2 * (scaled % d);
        if (twice > d || (twice == d && micro % 2 == 1)) ++micro;  // half to even
    } else {
        // Past 2^80 the positions met are past counting; the nearest microsecond of a long double sum.
        long double t = 0;
        for (const auto& [p, count] : ticks_) t += static_cast<long double>(count) / p;
        whole = std::uint64_t(t);
        micro = std::uint64_t(std::nearbyint((t - static_cast<long double>(whole)) * 1'000'000));
    }
    // Rounding can fill up the second: 1.9999997 s gives 1 whole and 1'000'000 micro, which
    // becomes 2 and 0.
    if (micro == 1'000'000) {
        ++whole;
        micro = 0;
    }
    Whole(out, std::int64_t(whole), '.');
    char digits[7];
    for (int i = 5; i >= 0; --i, micro /= 10) digits[i] = char('0' + micro % 10);
    // Drops trailing zeros but keeps two decimals: 055000 becomes 055, and 500000 becomes 50.
    std::size_t n = 6;
    while (n > 2 && digits[n - 1] == '0') --n;
    out.append(digits, n);
}

// A plain floating-point sum, without the exact fraction of Append, so its last digits may differ
// from the printed time.
double FlightClock::Seconds() const
{
    long double t = 0;
    for (const auto& [p, count] : ticks_) t += static_cast<long double>(count) / p;
    return double(t);
}

void FlightCount::Tick(const Simulation& sim)
{
    // Counts up only on the tick where Started turns true, so the number stays between flights.
    // Counting from 0, Started 0, 1, 1, 0, 1 gives 0, 1, 1, 1, 2.
    if (sim.run.Started && !flying) ++number;
    flying = sim.run.Started;
}

// No field holds a comma, a quote or a line break, so none is quoted.
const std::string_view kCsvHeader =
    "time (s),x (m),y (m),pitch (deg),vx (m/s),vy (m/s),airspeed (m/s),climb rate (m/s),"
    "wing angle of attack (deg),throttle (%),thrust (N),elevator (deg),stall (0/1),flight,flying (0/1),"
    "height above ground (m),wind (m/s),contact (0/1),verdict"
    ",air u (m/s),air w (m/s)"
    ",rpm,current (A),battery voltage (V),used (mAh)"
    "\r\n";

CsvGround CsvGroundOf(const Simulation& sim)
{
    const FieldState& f = sim.field;
    CsvGround g;
    g.airfield = f.Airfield;
    if (f.Airfield) g.height = HeightAboveGround(sim);
    // The sign is turned: an AirVx of -3 gives a wind of 3.
    g.wind = float(0.0 - double(sim.airAt.AirVx));  // still air is 0, not -0
    g.contact = f.Airfield && f.OnGround;
    if (f.Airfield && f.TouchedDown) g.verdict = f.LastVerdict;
    return g;
}

CsvAir CsvAirOf(const Simulation& sim)
{
    // Here AirVx keeps its sign, so u is the opposite of the wind column.
    return {float(0.0 + double(sim.airAt.AirVx)), float(0.0 + double(sim.airAt.AirVy))};  // still air is 0, not -0
}

CsvPower CsvPowerOf(const Simulation& sim)
{
    const Readouts& r = sim.readout;
    if (!r.Electric) return {};
    return {true, r.Rpm, r.Current, r.BatteryVoltage, r.UsedMah};
}

std::string_view VerdictWord(Verdict v)
{
    switch (v) {
    case Verdict::None: break;
    case Verdict::Gentle: return "gentle";
    case Verdict::Firm: return "firm";
    case Verdict::Crash: return "crash";
    }
    // None ends up here, and its empty text leaves the verdict column empty.
    return {};
}

// The order is that of the CSV header from x to elevator; the two must change together.
std::array<float, kCsvFigures> CsvFigures(const Simulation& sim)
{
    const BodyState& b = sim.body;
    const StepQuantities& q = sim.step;
    const Readouts& r = sim.readout;
    // Airspeed is the wing point's, as "Скорость" shows it; the climb rate is
    // the CG's vertical speed at the step's start, as "Скороподъёмность" shows it.
    return {b.X0,
            b.Y0,
            float(Degrees(b.Pitch0)),
            b.Vx0,
            b.Vy0,
            q.WingSpeed,
            r.Vy0,
            float(Degrees(r.WingAlpha)),
            q.Throttle,
            q.Thrust,
            float(Degrees(sim.par.ElevatorAngle))};
}

void AppendCsvRow(std::string& out, const FlightClock& clock, const FlightCount& flight, const Simulation& sim)
{
    clock.Append(out);
    out += ',';
    for (float v : CsvFigures(sim)) CsvReal(out, v);
    Whole(out, sim.readout.Stalled ? 1 : 0, ',');
    Whole(out, flight.number, ',');
    Whole(out, flight.flying ? 1 : 0, ',');
    // Without an airfield the height is left empty, which a reader can tell from a height of 0.
    const CsvGround g = CsvGroundOf(sim);
    if (g.airfield)
        CsvReal(out, g.height);
    else
        out += ',';
    CsvReal(out, g.wind);
    Whole(out, g.contact ? 1 : 0, ',');
    out += VerdictWord(g.verdict);
    const CsvAir air = CsvAirOf(sim);
    out += ',';
    CsvReal(out, air.u);
    CsvReal(out, air.w);
    out.pop_back();  // the comma CsvReal ends each figure with
    const CsvPower power = CsvPowerOf(sim);
    if (power.electric) {
        for (const float v : {power.rpm, power.current, power.voltage, power.usedMah}) {
            out += ',';
            CsvReal(out, v);
            out.pop_back();  // CsvReal ends with its comma
        }
    } else {
        // Four commas open four empty fields, so a row has the same number of columns with or
        // without electric power.
        out += ",,,,";
    }
    out += "\r\n";
}

namespace {

constexpr std::size_t kFlushAt = 1 << 16;

}  // namespace

RowWriter::RowWriter(RowFormat format, char decimal, TextSink sink, std::int64_t onlyFlight)
    : format_(format), decimal_(decimal), sink_(std::move(sink)), onlyFlight_(onlyFlight)
{
    // The spare 4096 bytes take the row that crosses the flush mark, so a row up to that length
    // does not make the buffer grow.
    buf_.reserve(kFlushAt + 4096);
    buf_ += format == RowFormat::Trace ? kTraceHeader : kCsvHeader;
}

bool RowWriter::Row(std::int64_t tick, const Simulation& sim, const Cockpit& cockpit)
{
    if (format_ == RowFormat::Trace) {
        AppendTraceRow(buf_, tick, sim, decimal_);
    } else {
        clock_.Tick(sim, cockpit);
        flight_.Tick(sim);
        // Only the row is skipped, not the counting above: the time of a chosen flight still runs
        // from the start of the whole recording. Zero or less writes each tick, also those between
        // flights.
        if (onlyFlight_ <= 0 || (flight_.flying && flight_.number == onlyFlight_))
            AppendCsvRow(buf_, clock_, flight_, sim);
    }
    if (buf_.size() >= kFlushAt) {
        ok_ = ok_ && sink_(buf_);
        // Emptied after a failure too, so the buffer does not grow while the caller goes on.
        buf_.clear();
    }
    return ok_;
}

// Needed after the last row, to hand over what is below the flush mark. With no row written, that
// is the header alone.
bool RowWriter::Finish()
{
    if (ok_ && !buf_.empty()) ok_ = sink_(buf_);
    buf_.clear();
    return ok_;
}

bool WriteRows(RowFormat format, const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal,
               const TextSink& sink, const std::function<bool(std::int64_t ticksRun)>& progress, const Prepare& prepare,
               std::int64_t onlyFlight, const Join& join)
{
    constexpr std::int64_t kProgressEvery = 4096;
    RowWriter rows(format, decimal, sink, onlyFlight);
    const bool flown = FlyHeadless(
        events, ticks, decimal,
        [&](std::int64_t t, const Simulation& sim, const Cockpit& cockpit) {
            // The row comes first, so progress at tick 4096 is told with that row already taken; a
            // false from either ends the flight.
            return rows.Row(t, sim, cockpit) && (!progress || t % kProgressEvery != 0 || progress(t));
        },
        prepare, join);
    return flown && rows.Finish();  // a cancelled flight writes no more
}

}  // namespace airlark
