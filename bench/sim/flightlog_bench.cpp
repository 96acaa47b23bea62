// The flight log's costs: a one-hour flight exported as CSV (360,000 rows,
// flown again headless; budget 1.5 s), and what recording an hour of flight
// costs in memory (budget 5 MB) and per event.
#include <malloc.h>

#include <cstdio>

#include <benchmark/benchmark.h>

#include "flightlog/recording.h"
#include "flightlog/rows.h"

namespace airlark {
namespace {

constexpr std::int64_t kHour = 360'000;  // ticks of 10 ms

// An hour of busy flying: the elevator moved every tick (a stick never at
// rest), the throttle every tenth.
template <typename F>
void BusyHour(F&& event)
{
    for (std::int64_t t = 0; t < kHour; ++t) {
        event(t, ControlKind::ScrollBar, Number(Bar::Elevator), t / 7 % 161 - 80);
        if (t % 10 == 0) event(t, ControlKind::ScrollBar, Number(Bar::Throttle), 50 - t / 10 % 101);
    }
}

void BM_CsvHour(benchmark::State& state)
{
    std::vector<ScriptEvent> events = {{0, 0, ControlKind::Button, Number(Button::Start)}};
    BusyHour([&](std::int64_t t, ControlKind k, int n, std::int64_t v) {
        if (t % 500 == 0) events.push_back({t, std::int32_t(v), k, std::uint8_t(n)});
    });
    std::FILE* devnull = std::fopen("/dev/null", "wb");
    std::size_t bytes = 0;
    const TextSink sink = [&](std::string_view s) {
        bytes += s.size();
        return std::fwrite(s.data(), 1, s.size(), devnull) == s.size();
    };
    for (auto _ : state) {
        bytes = 0;
        if (!WriteRows(RowFormat::Csv, events, kHour, ',', sink)) state.SkipWithError("write failed");
    }
    std::fclose(devnull);
    state.counters["rows"] = double(kHour);
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_CsvHour)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_RecordEvent(benchmark::State& state)
{
    FlightRecording r;
    std::int64_t t = 0;
    for (auto _ : state) {
        r.Add(t, ControlKind::ScrollBar, Number(Bar::Elevator), t % 161 - 80);
        ++t;
        if (r.size() >= 1'000'000) {
            state.PauseTiming();
            r.Clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RecordEvent);

// Heap in use after recording a busy hour, against before.
void RecordingMemory()
{
    const std::size_t before = mallinfo2().uordblks;
    FlightRecording r;
    BusyHour([&](std::int64_t t, ControlKind k, int n, std::int64_t v) { r.Add(t, k, n, v); });
    const std::size_t after = mallinfo2().uordblks;
    std::printf("recording a busy hour: %zu events, %.2f MB of heap, %.2f bytes an event\n", r.size(),
                double(after - before) / 1e6, double(after - before) / double(r.size()));
}

}  // namespace
}  // namespace airlark

int main(int argc, char** argv)
{
    airlark::RecordingMemory();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
