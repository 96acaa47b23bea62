// Cost of the whole stability analysis (equilibrium, neutral point, modes),
// which the window reruns after every move of a bar: it must stay far below
// a tick. Medians over repetitions; each setup as a user would make it.
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "analysis/design.h"
#include "analysis/power_table.h"
#include "analysis/stability.h"
#include "cockpit/controls.h"
#include "sim/laws.h"

namespace {

using Bars = std::vector<std::pair<airlark::Bar, int>>;

airlark::analysis::Setup SetupWith(const Bars& bars)
{
    airlark::Simulation sim;
    airlark::Cockpit cockpit(sim, '.');
    cockpit.FormCreate();
    for (auto [k, position] : bars) cockpit.MoveBar(k, position);
    return airlark::analysis::SetupOf(sim);
}

void Analyse(benchmark::State& state, const Bars& bars)
{
    const airlark::analysis::Setup setup = SetupWith(bars);
    for (auto _ : state) benchmark::DoNotOptimize(airlark::analysis::Analyse(setup));
}

// The elevator swept through its range, one position per analysis, as a
// slider drag would: equilibria found and lost on the way.
void AnalyseWhileTheElevatorMoves(benchmark::State& state)
{
    std::vector<airlark::analysis::Setup> setups;
    for (int p = -80; p <= 80; p += 4) setups.push_back(SetupWith({{airlark::Bar::Elevator, p}}));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(airlark::analysis::Analyse(setups[i]));
        i = (i + 1) % setups.size();
    }
}

void Parts(benchmark::State& state)
{
    using namespace airlark::analysis;
    const Setup setup = SetupWith({});
    const Trim t = FindTrim(setup);
    const FlightState at{t.vx, t.vy, t.pitch};
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: benchmark::DoNotOptimize(FindTrim(setup)); break;
        case 1: benchmark::DoNotOptimize(NeutralPointAt(setup, at)); break;
        default: benchmark::DoNotOptimize(ModesAt(setup, at)); break;
        }
    }
    state.SetLabel(state.range(0) == 0 ? "trim" : state.range(0) == 1 ? "neutral point" : "modes");
}

// The design searches on a model as a user would have it: the sweep a plot
// redraws while a bar is dragged (101 points, trim and modes at each), the
// balance and trim-for-speed searches behind their dialogs.
struct Present {
    explicit Present(const Bars& bars)
    {
        cockpit.FormCreate();
        for (auto [k, position] : bars) cockpit.MoveBar(k, position);
    }
    airlark::Simulation sim;
    airlark::Cockpit cockpit{sim, '.'};
};

void Sweep101(benchmark::State& state, const char* parameter, double from, double to)
{
    const Present p({{airlark::Bar::Elevator, -4}});
    const airlark::analysis::SweepParameter& swept = *airlark::analysis::SweepParameterNamed(parameter);
    for (auto _ : state)
        benchmark::DoNotOptimize(airlark::analysis::RunSweep(p.sim, p.cockpit.ui().bars, swept, from, to, 101));
}

void Balance(benchmark::State& state, double margin)
{
    const Present p({{airlark::Bar::Elevator, -4}});
    for (auto _ : state) benchmark::DoNotOptimize(airlark::analysis::FindBalance(p.sim, p.cockpit.ui().bars, margin));
}

void TrimSpeed(benchmark::State& state, double speed)
{
    const Present p({});
    for (auto _ : state)
        benchmark::DoNotOptimize(airlark::analysis::FindElevatorForSpeed(p.sim, p.cockpit.ui().bars, speed));
}

void GlidePolar(benchmark::State& state)
{
    const Present p({});
    for (auto _ : state) benchmark::DoNotOptimize(airlark::analysis::GlidePolar(p.sim, p.cockpit.ui().bars));
}

// The same under the textbook laws (budgets: an analysis under 100 us, a
// 101-point sweep under 10 ms).
void AnalyseTextbook(benchmark::State& state)
{
    airlark::analysis::Setup setup = SetupWith({});
    setup.laws.aerodynamics = &airlark::kTextbookAerodynamics;
    for (auto _ : state) benchmark::DoNotOptimize(airlark::analysis::Analyse(setup));
}

void Sweep101Textbook(benchmark::State& state)
{
    Present p({});
    p.cockpit.SetAero(airlark::Aero::Laws, 1);
    const airlark::analysis::SweepParameter& swept = *airlark::analysis::SweepParameterNamed("elevator");
    for (auto _ : state)
        benchmark::DoNotOptimize(airlark::analysis::RunSweep(p.sim, p.cockpit.ui().bars, swept, -10, 10, 101));
}

constexpr int kRepetitions = 9;

BENCHMARK(AnalyseTextbook)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(Sweep101Textbook)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

BENCHMARK_CAPTURE(Analyse, design_glide, Bars{})->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Analyse, climb_at_50_percent, Bars{{airlark::Bar::Throttle, 0}})
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Analyse, full_throttle_down_thrust,
                  Bars{{airlark::Bar::Throttle, -50}, {airlark::Bar::ThrustLine, -5}})
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Analyse, no_equilibrium, Bars{{airlark::Bar::Elevator, 80}})
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(AnalyseWhileTheElevatorMoves)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(Parts)->DenseRange(0, 2)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Sweep101, elevator, "elevator", -10, 10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Sweep101, cg, "cg", -40, 60)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Sweep101, stab_span, "stab_span", 200, 700)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Balance, margin_10_percent, 0.10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Balance, out_of_reach, -0.9)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(TrimSpeed, at_9_ms, 9.0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(TrimSpeed, out_of_reach, 60.0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(GlidePolar)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// The power window's bench table: 101 throttles of the electric chain
// standing still, each an rpm solved, on the design's power set.
void PowerStaticTable101(benchmark::State& state)
{
    airlark::Simulation sim;
    airlark::Cockpit cockpit(sim, '.');
    cockpit.FormCreate();
    for (auto _ : state) benchmark::DoNotOptimize(airlark::analysis::StaticTable(sim.par, sim.power, 101));
}
BENCHMARK(PowerStaticTable101)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
