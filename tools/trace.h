// The headless runner's core: a script of control events and the flight it
// drives, written as tab-separated rows. The runner acts on the very Cockpit
// and flight model the window uses, and reads the flight log's script language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flightlog/rows.h"
#include "flightlog/script.h"

namespace airlark::trace {

using airlark::ControlKind;
using airlark::kEveryTick;
using airlark::LineResult;
using airlark::ParseLine;
using airlark::Prepare;
using airlark::ReadScript;
using airlark::ScriptError;
using airlark::ScriptEvent;
using airlark::ScriptHeader;
using airlark::ScriptLimits;

// ReadScript on the file SCRIPT, or standard input for "-": the same reading
// and checks to the end of the input either way; kEveryTick as `ticks` keeps
// every event. A fault is told on standard error as
// "PROGRAM: NAME:LINE: fault" (or "PROGRAM: NAME: cannot read: why"); false then.
// A recording cut mid-line is flown up to its last whole line, and the cut
// told. air, when given, receives the air the script states (ScriptHeader::air).
bool ReadScriptFile(const char* program, const char* script, std::int64_t ticks, std::vector<ScriptEvent>& events,
                    airlark::AirModel* air = nullptr);

// The value of the option NAME at argv[i], given as "NAME VALUE" (i then moves
// past the value) or as "NAME=VALUE"; nullopt when argv[i] is another
// argument or NAME comes last without its value.
std::optional<std::string_view> OptionValue(std::string_view name, int argc, char** argv, int& i);

// The named controls as --list-controls prints them, a line each: the name,
// its value's unit, a bar's range and step in that unit, and the numbered
// form it stands for (a bar's position P from its value V).
std::string ControlList();

// Receives the output in pieces; returns false when writing failed.
using Sink = airlark::TextSink;

// Runs `ticks` ticks from the window's start-up state (then `prepare`),
// applying the events in order, and writes the header and one row per tick.
// False when the sink failed.
bool RunTrace(const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal, const Sink& sink,
              const Prepare& prepare = {});

// The rows of the script's flight to `sink` as WriteRows writes them, and
// beside it a reference flight (ReferenceFlight: start-up, then `shape`, then
// the shared events at their ticks) whose rows of the same format go to
// `referenceSink`. False when either sink failed.
bool RunWithReference(RowFormat format, const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal,
                      const Sink& sink, const Prepare& prepare, const Prepare& shape, const Sink& referenceSink);

}  // namespace airlark::trace
