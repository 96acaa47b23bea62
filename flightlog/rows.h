// Rows of a flight, one per tick, written from the state each tick commits:
// - the runner's rows: tab-separated, the committed state, the step's figures
//   and the readout texts (airlark-trace and the window's --trace-out);
// - CSV rows: the flight in SI units and degrees for a spreadsheet (RFC 4180,
//   CRLF, '.' as the decimal point whatever the locale).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "headless.h"
#include "script.h"
#include "state.h"

namespace airlark {

// The header line of the runner's rows, newline included.
extern const std::string_view kTraceHeader;

// The runner's row after `tick` ticks have run, newline included. decimal:
// the separator of the label texts.
void AppendTraceRow(std::string& out, std::int64_t tick, const Simulation& sim, char decimal);

// The CSV header: names with their units, CRLF included.
extern const std::string_view kCsvHeader;

// The CSV row of the state a tick committed; time: the simulated seconds
// since start-up (the sum of the ticks' steps; a paused tick takes none).
void AppendCsvRow(std::string& out, double time, const Simulation& sim);

// Receives the output in pieces; returns false when writing failed.
using TextSink = std::function<bool(std::string_view)>;

enum class RowFormat { Trace, Csv };

// Flies the events headless for `ticks` ticks and writes the header and one
// row per tick to sink, in pieces of about 64 KiB. progress, when given, hears
// the ticks run now and then and may cancel by returning false; prepare acts
// on the controls before the first tick (a model file). False when the sink
// failed or the flight was cancelled.
bool WriteRows(RowFormat format, const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal,
               const TextSink& sink, const std::function<bool(std::int64_t ticksRun)>& progress = {},
               const Prepare& prepare = {});

}  // namespace airlark
