// The headless runner's core: a script of control events and the flight it
// drives, written as tab-separated rows. The runner acts on the very Cockpit
// and flight model the window uses, and reads the flight log's script language.
#pragma once

#include <cstdint>
#include <vector>

#include "rows.h"
#include "script.h"

namespace airlark::trace {

using airlark::ControlKind;
using airlark::LineResult;
using airlark::Prepare;
using airlark::ParseLine;
using airlark::ReadScript;
using airlark::ScriptError;
using airlark::ScriptEvent;
using airlark::ScriptLimits;

// Receives the output in pieces; returns false when writing failed.
using Sink = airlark::TextSink;

// Runs `ticks` ticks from the window's start-up state (then `prepare`),
// applying the events in order, and writes the header and one row per tick.
// False when the sink failed.
bool RunTrace(const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal, const Sink& sink,
              const Prepare& prepare = {});

}  // namespace airlark::trace
