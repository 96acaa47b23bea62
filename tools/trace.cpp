#include "trace.h"

#include "rows.h"

namespace airlark::trace {

bool RunTrace(const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal, const Sink& sink,
              const Prepare& prepare)
{
    return WriteRows(RowFormat::Trace, events, ticks, decimal, sink, {}, prepare);
}

}  // namespace airlark::trace
