// The flight as one object, and the replay player on it: a replay held,
// slowed, hurried and seeked on and back, whole or in slices, is still, tick for tick, the flight
// airlark-trace flies from the same events; the flight tells what happened
// once per batch, counts its ticks and starts them anew with a new flight.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flightlog/flight.h"
#include "flightlog/replay.h"
#include "flightlog/rows.h"

namespace airlark {
namespace {

std::vector<ScriptEvent> Events(const std::string& script)
{
    std::vector<ScriptEvent> events;
    EXPECT_FALSE(ReadScript(script, events));
    return events;
}

// The runner's row of each tick, the header dropped.
std::vector<std::string> RunnerRows(const std::vector<ScriptEvent>& events, std::int64_t ticks)
{
    std::vector<std::string> rows(std::size_t(ticks) + 1);
    EXPECT_TRUE(FlyHeadless(events, ticks, ',', [&](std::int64_t t, const Simulation& sim, const Cockpit&) {
        AppendTraceRow(rows[std::size_t(t)], t, sim, ',');
        return true;
    }));
    return rows;
}

TEST(ReplayPlayer, HeldSlowedHurriedAndSeekedItIsTheRunnersFlight)
{
    const std::vector<ScriptEvent> events = Events(
        "0 throttle 100\n0 start\n120 elevator -3\n300 camera static\n450 pause\n470 pause\n"
        "600 elevator 2\n800 stop\n820 start_trimmed\n");
    const std::vector<std::string> runner = RunnerRows(events, 1200);

    Flight flight(',');
    flight.cockpit().FormCreate();
    ReplayPlayer player(flight);
    flight.cockpit().Apply(Bar::Mass, 2000);  // a flight under way before the replay: gone with its start
    flight.Tick();
    player.Start(events, 1000);
    std::map<std::int64_t, int> wrong;  // tick: rows that differ from the runner's
    int rows = 0;
    flight.OnTick([&] {
        std::string row;
        AppendTraceRow(row, flight.ticks(), flight.sim(), ',');
        wrong[flight.ticks()] += row != runner[std::size_t(flight.ticks())];
        ++rows;
    });
    EXPECT_EQ(flight.ticks(), 0);
    EXPECT_EQ(player.End(), 1000);

    // A timer's frame: the ticks the player allows, each after its events.
    const auto frames = [&](int n) {
        int flown = 0;
        for (int f = 0; f < n; ++f) {
            for (int t = player.TicksThisFrame(); t > 0; --t, ++flown) {
                player.BeforeTick();
                flight.Tick();
            }
        }
        return flown;
    };
    EXPECT_EQ(frames(100), 100);  // 1x
    player.Hold(true);
    EXPECT_EQ(frames(10), 0);
    player.Hold(false);
    player.SetSpeed(0);
    EXPECT_EQ(frames(40), 10);                   // 1/4x
    player.SetSpeed(ReplayPlayer::kSpeedCount);  // clamped to 8x
    EXPECT_EQ(player.Speed(), ReplayPlayer::kSpeedCount - 1);
    EXPECT_EQ(frames(20), 160);
    for (const std::int64_t tick : {std::int64_t(700), std::int64_t(50), std::int64_t(460), std::int64_t(-5)}) {
        player.Seek(tick);
        EXPECT_EQ(flight.ticks(), std::max<std::int64_t>(tick, 0));
        frames(3);
    }
    // The same seeks in slices of 7 ticks, on and back: slices end on
    // events' ticks and between them, and every tick is still the runner's.
    for (const std::int64_t tick : {std::int64_t(610), std::int64_t(90)}) {
        const std::int64_t target = player.Aim(tick);
        int slices = 1;
        while (!player.SeekOn(target, 7)) ++slices;
        EXPECT_EQ(flight.ticks(), tick);
        EXPECT_GT(slices, 10);
        frames(3);
    }
    player.Seek(5000);  // to its end at most
    EXPECT_EQ(flight.ticks(), 1000);
    EXPECT_TRUE(player.Over());
    EXPECT_EQ(frames(1), 1);  // over: live at 1x
    EXPECT_GT(rows, 1000);
    for (const auto& [tick, differ] : wrong) EXPECT_EQ(differ, 0) << "tick " << tick;
}

TEST(Flight, TellsOnceABatchCountsItsTicksAndStartsThemAnew)
{
    Flight flight('.');
    flight.cockpit().FormCreate();
    int changed = 0, ticked = 0, restarted = 0, heard = 0;
    flight.OnControlsChanged([&] { ++changed; });
    flight.OnTick([&] { ++ticked; });
    flight.OnEvent([&](ControlKind, int, std::int64_t) { ++heard; });
    flight.OnRestart([&] {
        ++restarted;
        EXPECT_EQ(flight.ticks(), 0);
        EXPECT_EQ(changed, 2);  // the new flight's controls are told after the restart's listeners
    });

    flight.cockpit().Apply(Bar::Throttle, -50);
    {
        const Flight::Batch outer(flight);
        flight.cockpit().Apply(Button::Start);
        {
            const Flight::Batch inner(flight);
            flight.cockpit().Apply(Bar::Elevator, 4);
        }
        EXPECT_EQ(changed, 1);  // not while a batch lives
    }
    EXPECT_EQ(changed, 2);
    {
        const Flight::Batch quiet(flight);
    }
    EXPECT_EQ(changed, 2);  // nothing changed, nothing told
    EXPECT_EQ(heard, 3);

    for (int i = 0; i < 25; ++i) flight.Tick();
    EXPECT_EQ(flight.ticks(), 25);
    EXPECT_EQ(ticked, 25);
    EXPECT_TRUE(flight.sim().run.Started);
    flight.Restart();
    EXPECT_EQ(restarted, 1);
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(flight.ticks(), 0);
    EXPECT_FALSE(flight.sim().run.Started);
    EXPECT_EQ(flight.cockpit().ui().bar(Bar::Throttle), BarRangeOf(Bar::Throttle).design);
}

}  // namespace
}  // namespace airlark
