// The SDL path with no hardware: SDL's virtual joystick plugged, moved and
// unplugged while the layer polls as the window's ticks do.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cockpit/controls.h"
#include "input/joystick.h"
#include "sim/flight.h"
#include "tests/input/virtual_stick.h"

namespace airlark::input {
namespace {

using airlark::testing::VirtualStick;

// Drives a real Joysticks object with SDL virtual sticks and reads the result off the cockpit's
// bars. Each Poll notices sticks that came or went, asks the lookup for a mapping by GUID, moves
// the bars of a mapped stick and reports news through the second callback. The tests steer this
// through two shared members: stored, which the lookup reads, and told, which collects the news. A
// stick's GUID is known only after a poll has listed it, so tests that need a stored mapping plug
// a stick once to learn it, unplug it and plug in another.
class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cockpit.FormCreate();
        // The throttle uses its axis from end to end: -32768 is full, 0 is half. The elevator's
        // axis rests in the middle, where 0 leaves the bar at 0.
        mapping.throttle = {.axis = 2, .centred = false};
        mapping.elevator = {.axis = 3};
        mapping.startPauseButton = 1;
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a layer that
        // did not start.
        ASSERT_TRUE(sticks.ok());
    }

    // News since the last look.
    std::vector<StickNews> Told() { return std::exchange(told, {}); }
    static bool Says(const std::vector<StickNews>& news, StickNews::Kind kind)
    {
        return std::any_of(news.begin(), news.end(), [kind](const StickNews& n) { return n.kind == kind; });
    }

    Simulation sim;
    Cockpit cockpit{sim, ','};
    // Has no effect until a test hands it to SetMapping or puts it in stored.
    StickMapping mapping;
    std::map<std::string, StickMapping> stored;  // by GUID
    std::vector<StickNews> told;
    // Declared last on purpose of lifetime: its callbacks use stored and told, which must be built
    // before it and destroyed after it.
    Joysticks sticks{[this](const Device& d) -> std::optional<StickMapping> {
                         const auto it = stored.find(d.guid);
                         if (it == stored.end()) return std::nullopt;
                         return it->second;
                     },
                     [this](const StickNews& n) { told.push_back(n); }};
};

TEST_F(JoystickTest, NewDeviceIsListedAndActsOnceMapped)
{
    VirtualStick stick(4, 2);
    ASSERT_TRUE(stick.ok());
    stick.Axis(2, -32768);
    stick.Axis(3, 32767);
    // False although a stick was found: without a mapping the poll changes nothing on the cockpit.
    EXPECT_FALSE(sticks.Poll(cockpit));
    ASSERT_EQ(sticks.devices().size(), 1u);
    const Device& d = sticks.devices()[0];
    EXPECT_EQ(d.axes.size(), 4u);
    EXPECT_EQ(d.buttons.size(), 2u);
    EXPECT_EQ(d.guid.size(), 32u);
    EXPECT_EQ(d.axes[3], 32767);
    EXPECT_FALSE(d.driver);
    EXPECT_TRUE(Says(Told(), StickNews::Kind::PluggedUnmapped));
    EXPECT_EQ(cockpit.ui().bar(Bar::Elevator), 0);  // unmapped: nothing moves

    // No fault means the mapping was taken; the bars follow at the next poll.
    EXPECT_EQ(sticks.SetMapping(d.id, mapping), std::nullopt);
    EXPECT_TRUE(sticks.Poll(cockpit));
    EXPECT_EQ(cockpit.ui().bar(Bar::Elevator), 80);   // pulled back: full nose up
    EXPECT_EQ(cockpit.ui().bar(Bar::Throttle), -50);  // the lever at its low end: full

    StickMapping wide = mapping;
    // Axes count from 0, so a four-axis stick ends at 3 and 4 is the first that is missing.
    wide.elevator.axis = 4;
    EXPECT_EQ(sticks.SetMapping(d.id, wide),
              (MappingFault{MappingFault::What::NoSuchAxis, MappingFault::Part::Elevator, 4}));
}

TEST_F(JoystickTest, UnplugInFlightHoldsAndReplugResumesWithTheStoredMapping)
{
    auto stick = std::make_unique<VirtualStick>(4, 2);
    sticks.Poll(cockpit);
    stored[sticks.devices().at(0).guid] = mapping;
    stick.reset();
    sticks.Poll(cockpit);
    // Drops the news of the first plug and unplug, so that later looks see only what follows.
    Told();

    // Plugged with a stored mapping: it acts at the first poll.
    stick = std::make_unique<VirtualStick>(4, 2);
    stick->Axis(2, 0);
    // Half of -32768, so the bar goes to half of -80; at half a degree a step, -40 is 20 degrees.
    stick->Axis(3, -16384);
    sticks.Poll(cockpit);
    EXPECT_TRUE(Says(Told(), StickNews::Kind::Plugged));
    EXPECT_EQ(cockpit.ui().bar(Bar::Throttle), 0);    // half throttle
    EXPECT_EQ(cockpit.ui().bar(Bar::Elevator), -40);  // half forward: 20 degrees nose down

    stick->Button(1, true);
    sticks.Poll(cockpit);
    EXPECT_TRUE(sim.run.Started);
    stick->Button(1, false);

    stick.reset();  // unplugged in flight
    // Several ticks, because the bars must hold for as long as the stick is away and not just at
    // the poll that misses it.
    for (int tick = 0; tick < 3; ++tick) {
        sticks.Poll(cockpit);
        FrameStep(sim);
        UpdateNU(sim);
    }
    EXPECT_TRUE(Says(Told(), StickNews::Kind::UnpluggedHolding));
    EXPECT_TRUE(sticks.devices().empty());
    EXPECT_EQ(cockpit.ui().bar(Bar::Throttle), 0);
    EXPECT_EQ(cockpit.ui().bar(Bar::Elevator), -40);
    EXPECT_TRUE(sim.run.Started);

    stick = std::make_unique<VirtualStick>(4, 2);
    stick->Axis(3, 0);
    sticks.Poll(cockpit);
    ASSERT_EQ(sticks.devices().size(), 1u);
    // The replugged stick drives again with no call to SetMapping; the stored mapping was found by
    // its GUID.
    EXPECT_TRUE(sticks.devices()[0].driver);
    EXPECT_EQ(cockpit.ui().bar(Bar::Elevator), 0);
}

TEST_F(JoystickTest, StoredMappingThatDoesNotFitIsSetAside)
{
    auto stick = std::make_unique<VirtualStick>(2, 1);
    sticks.Poll(cockpit);
    stored[sticks.devices().at(0).guid] = mapping;  // names axes 3 and 4 of a two-axis device
    stick.reset();
    sticks.Poll(cockpit);
    Told();
    stick = std::make_unique<VirtualStick>(2, 1);
    stick->Axis(1, 32767);
    // Taken before the poll, which returns false and yet changes the device list. The generation
    // is what shows that change.
    const std::uint64_t before = sticks.generation();
    EXPECT_FALSE(sticks.Poll(cockpit));
    EXPECT_GT(sticks.generation(), before);
    ASSERT_EQ(sticks.devices().size(), 1u);
    EXPECT_FALSE(sticks.devices()[0].driver);
    // The elevator's axis 3 is missing too, but one fault is kept, the throttle's.
    EXPECT_EQ(sticks.devices()[0].problem,
              (MappingFault{MappingFault::What::NoSuchAxis, MappingFault::Part::Throttle, 2}));
    const std::vector<StickNews> news = Told();
    // Exactly one piece of news: the setting aside is told in place of a plain plug message, not
    // beside it.
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].kind, StickNews::Kind::MappingSetAside);
    EXPECT_EQ(news[0].fault, *sticks.devices()[0].problem);
    EXPECT_EQ(cockpit.ui().bar(Bar::Elevator), 0);
}

}  // namespace
}  // namespace airlark::input
