// Cost of the input handling each tick pays before its step: the SDL poll
// (hot-plug check, fresh readings) and the mapping onto the controls, with no
// device, with a mapped stick at rest and with one moving every tick; and the
// mapping alone, and a key's action. One iteration is one tick's work.
#include <benchmark/benchmark.h>

#include <optional>

#include "cockpit/controls.h"
#include "input/joystick.h"
#include "input/key_table.h"
#include "input/stick_mapping.h"
#include "tests/input/virtual_stick.h"

namespace {

using namespace airlark;
using namespace airlark::input;

StickMapping Mapping()
{
    StickMapping m;
    m.throttle = {.axis = 2, .centred = false};
    m.elevator = {.axis = 3, .deadBand = 2, .expo = 30, .rate = 80};
    m.startPauseButton = 0;
    m.stopButton = 1;
    return m;
}

struct Rig {
    Simulation sim;
    Cockpit cockpit{sim, ','};
    Joysticks sticks{[](const Device&) { return std::optional<StickMapping>(Mapping()); }, [](const StickNews&) {}};
    Rig() { cockpit.FormCreate(); }
};

void PollNoDevice(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state) benchmark::DoNotOptimize(rig.sticks.Poll(rig.cockpit));
}
BENCHMARK(PollNoDevice)->MinTime(1.0);

void PollStickAtRest(benchmark::State& state)
{
    Rig rig;
    airlark::testing::VirtualStick stick(6, 12);
    rig.sticks.Poll(rig.cockpit);
    for (auto _ : state) benchmark::DoNotOptimize(rig.sticks.Poll(rig.cockpit));
}
BENCHMARK(PollStickAtRest)->MinTime(1.0);

// Both sticks sweep their whole travel: nearly every tick moves both bars.
void PollStickMoving(benchmark::State& state)
{
    Rig rig;
    airlark::testing::VirtualStick stick(6, 12);
    int r = -32768;
    for (auto _ : state) {
        r = r >= 32767 - 1000 ? -32768 : r + 1000;
        stick.Axis(2, std::int16_t(r));
        stick.Axis(3, std::int16_t(-1 - r));
        benchmark::DoNotOptimize(rig.sticks.Poll(rig.cockpit));
    }
}
BENCHMARK(PollStickMoving)->MinTime(1.0);

void MappingOnly(benchmark::State& state)
{
    Simulation sim;
    Cockpit cockpit(sim, ',');
    cockpit.FormCreate();
    StickDriver driver(Mapping());
    std::int16_t axes[6] = {};
    const std::uint8_t buttons[12] = {};
    int r = -32768;
    for (auto _ : state) {
        r = r >= 32767 - 1000 ? -32768 : r + 1000;
        axes[2] = std::int16_t(r);
        axes[3] = std::int16_t(-1 - r);
        benchmark::DoNotOptimize(driver.Drive(axes, buttons, cockpit));
    }
}
BENCHMARK(MappingOnly)->MinTime(1.0);

void ElevatorKey(benchmark::State& state)
{
    Simulation sim;
    Cockpit cockpit(sim, ',');
    cockpit.FormCreate();
    bool down = false;
    for (auto _ : state) {
        down = !down;
        benchmark::DoNotOptimize(
            ApplyKeyAction(cockpit, down ? KeyAction::ElevatorNoseDown : KeyAction::ElevatorNoseUp));
    }
}
BENCHMARK(ElevatorKey)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
