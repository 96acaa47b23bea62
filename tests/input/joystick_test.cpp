// The SDL path with no hardware: SDL's virtual joystick plugged, moved and
// unplugged while the layer polls as the window's ticks do.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "controls.h"
#include "flight.h"
#include "joystick.h"
#include "virtual_stick.h"

namespace airlark::input {
namespace {

using airlark::testing::VirtualStick;

class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cockpit.FormCreate();
        mapping.throttle = {.axis = 2, .centred = false};
        mapping.elevator = {.axis = 3};
        mapping.startPauseButton = 1;
        ASSERT_TRUE(sticks.ok());
    }

    // Messages since the last look.
    std::vector<std::string> Told() { return std::exchange(told, {}); }
    static bool Says(const std::vector<std::string>& messages, const std::string& part)
    {
        for (const std::string& m : messages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }

    Simulation sim;
    Cockpit cockpit{sim, ','};
    StickMapping mapping;
    std::map<std::string, StickMapping> stored;  // by GUID
    std::vector<std::string> told;
    Joysticks sticks{[this](const Device& d) -> std::optional<StickMapping> {
                         const auto it = stored.find(d.guid);
                         if (it == stored.end()) return std::nullopt;
                         return it->second;
                     },
                     [this](const std::string& m) { told.push_back(m); }};
};

TEST_F(JoystickTest, NewDeviceIsListedAndActsOnceMapped)
{
    VirtualStick stick(4, 2);
    ASSERT_TRUE(stick.ok());
    stick.Axis(2, -32768);
    stick.Axis(3, 32767);
    EXPECT_FALSE(sticks.Poll(cockpit));
    ASSERT_EQ(sticks.devices().size(), 1u);
    const Device& d = sticks.devices()[0];
    EXPECT_EQ(d.axes.size(), 4u);
    EXPECT_EQ(d.buttons.size(), 2u);
    EXPECT_EQ(d.guid.size(), 32u);
    EXPECT_EQ(d.axes[3], 32767);
    EXPECT_FALSE(d.driver);
    EXPECT_TRUE(Says(Told(), "назначьте оси"));
    EXPECT_EQ(cockpit.ui().bar[6], 0);  // unmapped: nothing moves

    EXPECT_EQ(sticks.SetMapping(d.id, mapping), "");
    EXPECT_TRUE(sticks.Poll(cockpit));
    EXPECT_EQ(cockpit.ui().bar[6], -80);  // pulled back: full nose up
    EXPECT_EQ(cockpit.ui().bar[5], -50);  // the lever at its low end: full

    StickMapping wide = mapping;
    wide.elevator.axis = 4;
    EXPECT_NE(sticks.SetMapping(d.id, wide).find("нет оси 5"), std::string::npos);
}

TEST_F(JoystickTest, UnplugInFlightHoldsAndReplugResumesWithTheStoredMapping)
{
    auto stick = std::make_unique<VirtualStick>(4, 2);
    sticks.Poll(cockpit);
    stored[sticks.devices().at(0).guid] = mapping;
    stick.reset();
    sticks.Poll(cockpit);
    Told();

    // Plugged with a stored mapping: it acts at the first poll.
    stick = std::make_unique<VirtualStick>(4, 2);
    stick->Axis(2, 0);
    stick->Axis(3, -16384);
    sticks.Poll(cockpit);
    EXPECT_TRUE(Says(Told(), "подключён"));
    EXPECT_EQ(cockpit.ui().bar[5], 0);   // half throttle
    EXPECT_EQ(cockpit.ui().bar[6], 40);  // half forward: 20 degrees nose down

    stick->Button(1, true);
    sticks.Poll(cockpit);
    EXPECT_TRUE(sim.run.Started);
    stick->Button(1, false);

    stick.reset();  // unplugged in flight
    for (int tick = 0; tick < 3; ++tick) {
        sticks.Poll(cockpit);
        FrameStep(sim);
        UpdateNU(sim);
    }
    EXPECT_TRUE(Says(Told(), "отключён: ручки остаются на местах"));
    EXPECT_TRUE(sticks.devices().empty());
    EXPECT_EQ(cockpit.ui().bar[5], 0);
    EXPECT_EQ(cockpit.ui().bar[6], 40);
    EXPECT_TRUE(sim.run.Started);

    stick = std::make_unique<VirtualStick>(4, 2);
    stick->Axis(3, 0);
    sticks.Poll(cockpit);
    ASSERT_EQ(sticks.devices().size(), 1u);
    EXPECT_TRUE(sticks.devices()[0].driver);
    EXPECT_EQ(cockpit.ui().bar[6], 0);
}

TEST_F(JoystickTest, StoredMappingThatDoesNotFitIsSetAside)
{
    auto stick = std::make_unique<VirtualStick>(2, 1);
    sticks.Poll(cockpit);
    stored[sticks.devices().at(0).guid] = mapping;  // names axes 3 and 4 of a two-axis device
    stick = std::make_unique<VirtualStick>(2, 1);
    stick->Axis(1, 32767);
    const std::uint64_t before = sticks.generation();
    EXPECT_FALSE(sticks.Poll(cockpit));
    EXPECT_GT(sticks.generation(), before);
    ASSERT_EQ(sticks.devices().size(), 1u);
    EXPECT_FALSE(sticks.devices()[0].driver);
    EXPECT_NE(sticks.devices()[0].problem.find("нет оси"), std::string::npos);
    EXPECT_TRUE(Says(Told(), "не применена"));
    EXPECT_EQ(cockpit.ui().bar[6], 0);
}

}  // namespace
}  // namespace airlark::input
