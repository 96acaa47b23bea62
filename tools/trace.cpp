#include "trace.h"

#include <string>

#include "headless.h"
#include "trace_rows.h"

namespace airlark::trace {

bool RunTrace(const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal, const Sink& sink,
              const Prepare& prepare)
{
    constexpr std::size_t kFlushAt = 1 << 16;
    std::string buf;
    buf.reserve(kFlushAt + 4096);
    buf += kTraceHeader;
    bool ok = true;
    FlyHeadless(events, ticks, decimal, [&](std::int64_t t, const Simulation& sim, const Cockpit&) {
        AppendTraceRow(buf, t, sim, decimal);
        if (buf.size() >= kFlushAt) {
            ok = sink(buf);
            buf.clear();
        }
        return ok;
    }, prepare);
    return ok && (buf.empty() || sink(buf));
}

}  // namespace airlark::trace
