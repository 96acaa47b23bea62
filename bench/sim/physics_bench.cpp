// Cost of one CalcPhysics over a real flight: started, full throttle, some
// down elevator, so the model climbs, loops and stalls in turn.
#include <benchmark/benchmark.h>

#include "cockpit/controls.h"
#include "sim/flight.h"

namespace {

void CalcPhysicsInFlight(benchmark::State& state)
{
    airlark::Simulation sim;
    airlark::Cockpit cockpit(sim, ',');
    cockpit.FormCreate();
    cockpit.MoveBar(airlark::Bar::Throttle, -50);  // full throttle
    cockpit.MoveBar(airlark::Bar::Elevator, 6);    // elevator -3 degrees
    cockpit.ClickButton(airlark::Button::Start);
    for (auto _ : state) {
        airlark::CalcPhysics(sim);
        airlark::UpdateNU(sim);
        benchmark::DoNotOptimize(sim.body);
    }
    // One iteration is one step: the Time column is the cost per step.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CalcPhysicsInFlight)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
