// The runner's rows: tab-separated, one per tick, the committed state, the
// step's figures and the readout texts. airlark-trace and the window's
// --trace-out write them with this one writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state.h"

namespace airlark {

// The header line, newline included.
extern const std::string_view kTraceHeader;

// The row after `tick` ticks have run, newline included. decimal: the
// separator of the label texts.
void AppendTraceRow(std::string& out, std::int64_t tick, const Simulation& sim, char decimal);

}  // namespace airlark
