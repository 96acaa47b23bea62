// The headless runner's core: a script of control events and the flight it
// drives, written as tab-separated rows. The runner acts on the very Cockpit
// and flight model the window uses.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls.h"

namespace airlark::trace {

using airlark::ControlKind;

struct ScriptEvent {
    std::int64_t tick;    // applied after this many ticks have run
    std::int32_t value;   // bar position (saturated to int32: the bar clamps anyway) or 0/1
    ControlKind kind;
    std::uint8_t number;  // K of the control's name
};

struct ScriptError {
    std::int64_t line;  // 1-based; 0 when the fault is not on a line
    std::string message;
};

struct ScriptLimits {
    std::size_t maxLineBytes = 4096;
    std::int64_t maxLines = 100'000'000;
    std::size_t maxEvents = std::size_t(1) << 22;
};

// Reads and checks a whole script from fd. Only events that can change a row (tick
// below `ticks`) are kept. With stopBeyond, reading ends at the first event
// whose tick is `ticks` or more: nothing from it on can change a row, so an
// endless stream still ends (that event and the lines after it go unchecked).
std::optional<ScriptError> ReadScript(int fd, std::int64_t ticks, bool stopBeyond,
                                      std::vector<ScriptEvent>& events, const ScriptLimits& limits = {});

// ReadScript on the file SCRIPT, or standard input for "-". A regular file is
// checked to its end; any other source may never end, so reading stops at the
// first event beyond the last tick. A fault is told on standard error as
// "PROGRAM: NAME:LINE: fault" (or "PROGRAM: NAME: cannot read: why"); false then.
bool ReadScriptFile(const char* program, const char* script, std::int64_t ticks, std::vector<ScriptEvent>& events);

// Checks one line; nullopt for a blank or comment line, else an event or a
// fault. `previousTick` holds the digits of the last event's tick ("" before
// the first) and is updated.
struct LineResult {
    std::optional<ScriptEvent> event;
    std::string fault;  // empty when the line is good
};
LineResult ParseLine(std::string_view line, std::string& previousTick);

// Receives the output in pieces; returns false when writing failed.
using Sink = std::function<bool(std::string_view)>;

// Runs `ticks` ticks from the window's start-up state, applying the events in
// order, and writes the header and one row per tick. False when the sink failed.
bool RunTrace(const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal, const Sink& sink);

}  // namespace airlark::trace
