// Cost of one CalcPhysics over a real flight: started, full throttle, some
// down elevator, so the model climbs, loops and stalls in turn; in still air
// and in moving air.
#include <benchmark/benchmark.h>

#include "cockpit/controls.h"
#include "sim/flight.h"

namespace {

// The flight in still air, or (moving) in 1.5 m/s turbulence, a 2 m/s
// thermal and a 3 m/s headwind growing with height: the air's own cost.
void Fly(benchmark::State& state, bool moving)
{
    airlark::Simulation sim;
    airlark::Cockpit cockpit(sim, ',');
    cockpit.FormCreate();
    cockpit.MoveBar(airlark::Bar::Throttle, -50);  // full throttle
    cockpit.MoveBar(airlark::Bar::Elevator, 6);    // elevator -3 degrees
    if (moving) {
        cockpit.SetAir(airlark::Air::Turbulence, 15);
        cockpit.SetAir(airlark::Air::Thermal1Speed, 20);
        cockpit.SetAir(airlark::Air::Wind, 30);
        cockpit.SetAir(airlark::Air::WindProfile, 1);
    }
    cockpit.ClickButton(airlark::Button::Start);
    for (auto _ : state) {
        airlark::CalcPhysics(sim);
        airlark::UpdateNU(sim);
        benchmark::DoNotOptimize(sim.body);
    }
    // One iteration is one step: the Time column is the cost per step.
    state.SetItemsProcessed(state.iterations());
}

void CalcPhysicsInFlight(benchmark::State& state)
{
    Fly(state, false);
}
BENCHMARK(CalcPhysicsInFlight)->MinTime(2.0);

void CalcPhysicsInTurbulenceAndAThermal(benchmark::State& state)
{
    Fly(state, true);
}
BENCHMARK(CalcPhysicsInTurbulenceAndAThermal)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
