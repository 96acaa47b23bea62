#include "rows.h"

#include <charconv>
#include <numbers>

#include "flight.h"
#include "headless.h"
#include "readout_format.h"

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

float Degrees(float radians)
{
    return float(double(radians) * 180.0 / std::numbers::pi);
}

}  // namespace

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

// No field holds a comma, a quote or a line break, so none is quoted.
const std::string_view kCsvHeader =
    "time (s),x (m),y (m),pitch (deg),vx (m/s),vy (m/s),airspeed (m/s),climb rate (m/s),"
    "wing angle of attack (deg),throttle (%),thrust (N),elevator (deg),stall (0/1)\r\n";

void AppendCsvRow(std::string& out, double time, const Simulation& sim)
{
    const BodyState& b = sim.body;
    const StepQuantities& q = sim.step;
    const Readouts& r = sim.readout;
    char s[48];
    const auto res = std::to_chars(s, s + sizeof s, time, std::chars_format::fixed, 6);
    out.append(s, std::size_t(res.ptr - s));
    out += ',';
    // Airspeed is the wing point's, as "Скорость" shows it; the climb rate is
    // the CG's vertical speed at the step's start, as "Скороподъёмность" shows it.
    for (float v : {b.X0, b.Y0, Degrees(b.Pitch0), b.Vx0, b.Vy0, q.WingSpeed, r.Vy0, Degrees(r.WingAlpha),
                    q.Throttle, q.Thrust, Degrees(sim.par.ElevatorAngle)})
        CsvReal(out, v);
    Whole(out, r.Stalled ? 1 : 0, '\r');
    out += '\n';
}

bool WriteRows(RowFormat format, const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal,
               const TextSink& sink, const std::function<bool(std::int64_t ticksRun)>& progress,
               const Prepare& prepare)
{
    constexpr std::size_t kFlushAt = 1 << 16;
    constexpr std::int64_t kProgressEvery = 4096;
    std::string buf;
    buf.reserve(kFlushAt + 4096);
    buf += format == RowFormat::Trace ? kTraceHeader : kCsvHeader;
    double time = 0;
    bool ok = true;
    FlyHeadless(events, ticks, decimal, [&](std::int64_t t, const Simulation& sim, const Cockpit&) {
        if (format == RowFormat::Trace) {
            AppendTraceRow(buf, t, sim, decimal);
        } else {
            time += FrameSeconds(sim);
            AppendCsvRow(buf, time, sim);
        }
        if (buf.size() >= kFlushAt) {
            ok = sink(buf);
            buf.clear();
        }
        if (ok && progress && t % kProgressEvery == 0) ok = progress(t);
        return ok;
    }, prepare);
    return ok && (buf.empty() || sink(buf));
}

}  // namespace airlark
