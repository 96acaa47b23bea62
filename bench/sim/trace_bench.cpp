// The runner's core writing a long flight, rows formatted and written to
// /dev/null: ticks per second including the text output.
#include <cstdio>

#include <benchmark/benchmark.h>

#include "tools/trace.h"

namespace {

using airlark::trace::ControlKind;
using airlark::trace::ScriptEvent;

void TraceToDevNull(benchmark::State& state)
{
    const std::int64_t ticks = state.range(0);
    // Start at full throttle, then work the elevator now and then.
    std::vector<ScriptEvent> events = {{0, -50, ControlKind::ScrollBar, Number(airlark::Bar::Throttle)},
                                       {0, 0, ControlKind::Button, Number(airlark::Button::Start)}};
    for (std::int64_t t = 500; t < ticks; t += 500)
        events.push_back({t, std::int32_t(t / 500 % 21) - 10, ControlKind::ScrollBar, Number(airlark::Bar::Elevator)});
    std::FILE* devnull = std::fopen("/dev/null", "wb");
    if (!devnull) {
        state.SkipWithError("cannot open /dev/null");
        return;
    }
    const airlark::trace::Sink sink = [devnull](std::string_view s) {
        return std::fwrite(s.data(), 1, s.size(), devnull) == s.size();
    };
    for (auto _ : state) {
        if (!airlark::trace::RunTrace(events, ticks, ',', sink)) state.SkipWithError("write failed");
    }
    std::fclose(devnull);
    state.counters["ticks_per_s"] =
        benchmark::Counter(double(ticks) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(TraceToDevNull)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
