// Cost of one CalcPhysics over a real flight: started, full throttle, some
// down elevator, so the model climbs, loops and stalls in turn; in still air
// and in moving air. Over the airfield: the same flight high above the
// ground (only the check that no point can reach it), a roll along the
// runway at full throttle (every tick in contact), and a hand launch that
// glides onto the runway and rolls out.
// The airfield's flights start over from their first state every so many
// steps, so that each keeps doing what it is named for.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "cockpit/controls.h"
#include "sim/flight.h"
#include "sim/ground.h"

namespace {

// The flight in still air, or (moving) in 1.5 m/s turbulence, a 2 m/s
// thermal and a 3 m/s headwind growing with height: the air's own cost.
void Fly(benchmark::State& state, bool moving, bool textbook = false)
{
    airlark::Simulation sim;
    airlark::Cockpit cockpit(sim, ',');
    cockpit.FormCreate();
    if (textbook) cockpit.SetAero(airlark::Aero::Laws, 1);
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

// The same flight under the textbook laws, beside the designed one: the
// textbook tick's cost against the designed tick's.
void CalcPhysicsInFlightTextbook(benchmark::State& state)
{
    Fly(state, false, true);
}
BENCHMARK(CalcPhysicsInFlightTextbook)->MinTime(2.0);

void CalcPhysicsInTurbulenceAndAThermal(benchmark::State& state)
{
    Fly(state, true);
}
BENCHMARK(CalcPhysicsInTurbulenceAndAThermal)->MinTime(2.0);

// Steps from `first`, starting over every `cycle` steps (the copy is the
// cost of a fraction of a step spread over the cycle).
void FlyCycles(benchmark::State& state, const airlark::Simulation& first, std::int64_t cycle)
{
    airlark::Simulation sim = first;
    std::int64_t n = 0;
    std::int64_t contacts = 0;
    for (auto _ : state) {
        if (++n == cycle) {
            n = 0;
            sim = first;
        }
        airlark::CalcPhysics(sim);
        airlark::UpdateNU(sim);
        contacts += sim.field.OnGround ? 1 : 0;
        benchmark::DoNotOptimize(sim.body);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["contact"] = double(contacts) / double(state.iterations());  // the share of steps on the ground
}

// A flight set up from start-up by `setup`, flown in cycles of `cycle` steps.
template <class Setup>
void FlyFromStartUp(benchmark::State& state, std::int64_t cycle, Setup setup)
{
    airlark::Simulation sim;
    airlark::Cockpit cockpit(sim, ',');
    cockpit.FormCreate();
    setup(cockpit, sim);
    FlyCycles(state, sim, cycle);
}

void CalcPhysicsHighOverTheAirfield(benchmark::State& state)
{
    FlyFromStartUp(state, 1000, [](airlark::Cockpit& cockpit, airlark::Simulation& sim) {
        cockpit.MoveBar(airlark::Bar::Throttle, -50);
        cockpit.MoveBar(airlark::Bar::Elevator, 6);
        cockpit.ClickButton(airlark::Button::Start);
        cockpit.Apply(airlark::Field::Airfield, 1);  // flying: the ground appears 7 m below
        sim.body.Y0 = 100;
    });
}
BENCHMARK(CalcPhysicsHighOverTheAirfield)->MinTime(2.0);

void CalcPhysicsRollingOnTheRunway(benchmark::State& state)
{
    FlyFromStartUp(state, 150, [](airlark::Cockpit& cockpit, airlark::Simulation&) {
        cockpit.Apply(airlark::Field::Airfield, 1);
        cockpit.MoveBar(airlark::Bar::Throttle, -50);
        cockpit.ClickButton(airlark::Button::Start);
    });  // 150 steps: lift-off comes near 170
}
BENCHMARK(CalcPhysicsRollingOnTheRunway)->MinTime(2.0);

// The airfield and the moving air together: the roll in turbulence, a
// thermal and a profiled headwind, the case the field's budget is set for.
void CalcPhysicsRollingInTurbulence(benchmark::State& state)
{
    FlyFromStartUp(state, 150, [](airlark::Cockpit& cockpit, airlark::Simulation&) {
        cockpit.Apply(airlark::Field::Airfield, 1);
        cockpit.SetAir(airlark::Air::Turbulence, 15);
        cockpit.SetAir(airlark::Air::Thermal1Speed, 20);
        cockpit.SetAir(airlark::Air::Wind, 30);
        cockpit.SetAir(airlark::Air::WindProfile, 1);
        cockpit.MoveBar(airlark::Bar::Throttle, -50);
        cockpit.ClickButton(airlark::Button::Start);
    });
}
BENCHMARK(CalcPhysicsRollingInTurbulence)->MinTime(2.0);

void CalcPhysicsLandingFromTheHand(benchmark::State& state)
{
    FlyFromStartUp(state, 800, [](airlark::Cockpit& cockpit, airlark::Simulation&) {
        cockpit.Apply(airlark::Field::Airfield, 1);
        cockpit.Apply(airlark::Field::LaunchAngle, -100);  // -10 degrees
        cockpit.Apply(airlark::Field::LaunchSpeed, 80);
        cockpit.MoveBar(airlark::Bar::Elevator, 6);   // -3 degrees
        cockpit.MoveBar(airlark::Bar::Throttle, 25);  // 25 %
        cockpit.Apply(airlark::Field::HandLaunch);
    });  // 800 steps: touches down near 460, skips twice, rolls out
}
BENCHMARK(CalcPhysicsLandingFromTheHand)->MinTime(2.0);

// The same flight with each power system, started over every 3000 steps
// (30 s) so the electric pack never runs down: the chain's cost per step is
// the difference.
void FlyWithPower(benchmark::State& state, int system)
{
    FlyFromStartUp(state, 3000, [system](airlark::Cockpit& cockpit, airlark::Simulation&) {
        cockpit.Apply(airlark::Power::System, system);
        cockpit.MoveBar(airlark::Bar::Throttle, -50);
        cockpit.MoveBar(airlark::Bar::Elevator, 6);
        cockpit.ClickButton(airlark::Button::Start);
    });
}

void CalcPhysicsDesignedPower(benchmark::State& state)
{
    FlyWithPower(state, 0);
}
BENCHMARK(CalcPhysicsDesignedPower)->MinTime(2.0);

void CalcPhysicsElectricPower(benchmark::State& state)
{
    FlyWithPower(state, 1);
}
BENCHMARK(CalcPhysicsElectricPower)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
