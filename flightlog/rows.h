// Rows of a flight, one per tick, written from the state each tick commits:
// - the runner's rows: tab-separated, the committed state, the step's figures
//   and the readout texts (airlark-trace and the window's --trace-out);
// - CSV rows: the flight in SI units and degrees for a spreadsheet (RFC 4180,
//   CRLF, '.' as the decimal point whatever the locale).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cockpit/controls.h"

#include "flightlog/headless.h"
#include "flightlog/script.h"
#include "sim/state.h"

namespace airlark {

// The header line of the runner's rows, newline included.
extern const std::string_view kTraceHeader;

// The runner's row after `tick` ticks have run, newline included. decimal:
// the separator of the label texts.
void AppendTraceRow(std::string& out, std::int64_t tick, const Simulation& sim, char decimal);

// The flight's simulated time, exact: a tick at slow-down position p lasts
// 1/p s (1/100 s as designed), so the time is kept as the count of ticks at
// each position and printed from that rational sum, rounded half to even to
// the microsecond ("22.56" after 2256 ticks at 1/100 s, no float noise). A
// paused tick takes no time.
class FlightClock {
public:
    void Tick(const Simulation& sim, const Cockpit& cockpit);
    // The seconds so far: at least two decimals, at most six, no trailing zero beyond two.
    void Append(std::string& out) const;
    // The same seconds as a double: the nearest to the sum for any flight a
    // program keeps in memory.
    double Seconds() const;

private:
    std::vector<std::pair<std::int32_t, std::int64_t>> ticks_;  // (position, ticks) in the order first met
};

// Which flight of the session a tick belongs to: "Пуск" (or "Пуск в
// равновесии") starts flight 1, 2, ...; flying from the start to "Стоп".
struct FlightCount {
    std::int64_t number = 0;  // 0 before the first start
    bool flying = false;
    void Tick(const Simulation& sim);
};

// The CSV's figures of the state a tick committed, between its time and its
// stall: x, y, pitch (deg), vx, vy, airspeed, climb rate, wing angle of
// attack (deg), throttle (%), thrust, elevator (deg).
inline constexpr std::size_t kCsvFigures = 11;
std::array<float, kCsvFigures> CsvFigures(const Simulation& sim);

// The CSV's airfield columns, after the flying flag: the height above the
// ground (none with the airfield off), the headwind at the CG (-AirVx), whether
// a point touched the ground in the step, and the verdict given in the step:
// Verdict::None except at the tick of a touch-down (or a crash).
struct CsvGround {
    bool airfield = false;
    float height = 0;  // m, HeightAboveGround: the lower wheel's
    float wind = 0;    // m/s
    bool contact = false;
    Verdict verdict = Verdict::None;
};
CsvGround CsvGroundOf(const Simulation& sim);

// The CSV's air columns, at the row's end: the air's velocity at the CG
// (+x and up; wind, gusts, turbulence and thermals), as the step met it;
// also before Start, while the model stands in it.
struct CsvAir {
    float u = 0, w = 0;  // m/s
};
CsvAir CsvAirOf(const Simulation& sim);

// The CSV's power columns, last: the electric power system's rpm, battery
// current, battery voltage under load and charge drawn; empty (electric
// false) with the designed propulsion.
struct CsvPower {
    bool electric = false;
    float rpm = 0, current = 0, voltage = 0, usedMah = 0;
};
CsvPower CsvPowerOf(const Simulation& sim);

// "gentle", "firm", "crash"; empty for Verdict::None.
std::string_view VerdictWord(Verdict v);

// The CSV header: names with their units, CRLF included.
extern const std::string_view kCsvHeader;

// The CSV row of the state a tick committed, at the clock's time since
// start-up, of the counted flight.
void AppendCsvRow(std::string& out, const FlightClock& clock, const FlightCount& flight, const Simulation& sim);

// Receives the output in pieces; returns false when writing failed.
using TextSink = std::function<bool(std::string_view)>;

enum class RowFormat { Trace, Csv };

// The header, then one row per tick of one flight, handed to a sink in
// pieces of about 64 KiB. A flight number above 0 keeps only that flight's
// rows while it flies (the header stays).
class RowWriter {
public:
    RowWriter(RowFormat format, char decimal, TextSink sink, std::int64_t onlyFlight = 0);
    // The row of the state the tick committed, `tick` ticks run; false once the sink failed.
    bool Row(std::int64_t tick, const Simulation& sim, const Cockpit& cockpit);
    // What is left to the sink; false when it failed, now or before.
    bool Finish();

private:
    RowFormat format_;
    char decimal_;
    TextSink sink_;
    std::int64_t onlyFlight_;
    std::string buf_;
    FlightClock clock_;
    FlightCount flight_;
    bool ok_ = true;
};

// Flies the events headless for `ticks` ticks and writes the header and one
// row per tick to sink (RowWriter). progress, when given, hears the ticks run
// now and then and may cancel by returning false; prepare acts on the
// controls before the first tick (a model file); join listens to the flight
// (FlyHeadless). False when the sink failed or the flight was cancelled.
bool WriteRows(RowFormat format, const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal,
               const TextSink& sink, const std::function<bool(std::int64_t ticksRun)>& progress = {},
               const Prepare& prepare = {}, std::int64_t onlyFlight = 0, const Join& join = {});

}  // namespace airlark
