// The stick arithmetic with hand-worked numbers, then a driver fed readings.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "cockpit/controls.h"
#include "input/stick_mapping.h"
#include "sim/flight.h"

namespace airlark::input {
namespace {

// Round numbers: 30000 counts from the rest to each end.
constexpr Calibration kEven{-30000, 0, 30000};

// Works through Travel on both kinds of axis. The default calibration expects -32768 to give -1
// and -16384 to give -0.5, so its lower half is 32768 counts long while the upper half ends at
// 32767.
TEST(StickMapping, TravelByCalibration)
{
    struct Row {
        std::int32_t reading;
        Calibration cal;
        bool centred;
        double travel;
    };
    // The halves differ on purpose: 21000 counts below the centre and 29000 above. Centred, -9500
    // lies 10500 below, giving -0.5, and 15500 lies 14500 above, giving 0.5. As a lever, 1000 is
    // 21000 of 50000 counts from the lower end, so -1 + 2 * 0.42 = -0.16.
    const Calibration lopsided{-20000, 1000, 30000};
    const Row rows[] = {
        {0, {}, true, 0},
        {-32768, {}, true, -1},
        {32767, {}, true, 1},
        {-16384, {}, true, -0.5},
        // Each half of a centred stick on its own; the rest reads exactly 0.
        {1000, lopsided, true, 0},
        {-9500, lopsided, true, -0.5},
        {15500, lopsided, true, 0.5},
        // Beyond the calibrated ends: saturated.
        {-32768, lopsided, true, -1},
        {32767, lopsided, true, 1},
        // A lever has no centre: one straight line between its ends.
        {1000, lopsided, false, -0.16},
        {-20000, lopsided, false, -1},
        {32767, {-30000, 0, 30000}, false, 1},
        // Ends not apart: no travel at all.
        {500, {100, 100, 100}, false, 0},
        {500, {100, 100, 100}, true, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.reading << " in " << r.cal.min << " " << r.cal.centre << " " << r.cal.max
                                        << (r.centred ? " centred" : " lever"));
        EXPECT_NEAR(Travel(r.reading, r.cal, r.centred), r.travel, 1e-12);
    }
}

// The same axis gives a bar in two ways, chosen by `centred`, and the dead band moves with that
// choice. In both, travel outside the band is stretched again so that the end of the stick still
// reaches the end of the bar.
TEST(StickMapping, ThrottleBarForLeverAndSpringStick)
{
    struct Row {
        const char* what;
        std::int32_t reading;
        AxisMapping m;
        double bar;  // -50 full .. 50 closed
    };
    const AxisMapping lever{.centred = false, .cal = kEven};
    const AxisMapping leverInverted{.invert = true, .centred = false, .cal = kEven};
    // The band takes the 10 % of the lever's path next to closed. Reading 24000 is exactly 10 %
    // away from closed and still gives 50; reading 0 is 50 % away, so (0.5 - 0.1) / 0.9 of the
    // bar's 100 steps are taken off 50.
    const AxisMapping leverBand{.centred = false, .cal = kEven, .deadBand = 10};
    // Here the band is measured from the centre: 2000 is a travel of about 0.07 and counts as
    // rest. Reading -16500 is a travel of -0.55, which becomes -(0.55 - 0.1) / 0.9 = -0.5 and so
    // bar -25.
    const AxisMapping spring{.centred = true, .cal = kEven, .deadBand = 10};
    const Row rows[] = {
        {"lever pushed up is full", -30000, lever, -50},
        {"lever down is closed", 30000, lever, 50},
        {"lever halfway", 0, lever, 0},
        {"lever three quarters", -15000, lever, -25},
        {"lever past its end", -32768, lever, -50},
        {"inverted lever up is closed", -30000, leverInverted, 50},
        {"inverted lever down is full", 30000, leverInverted, -50},
        // The band lies at the closed end, where a lever rests.
        {"lever inside the band", 24000, leverBand, 50},
        {"lever halfway beyond the band", 0, leverBand, 50 - 100 * 0.4 / 0.9},
        {"lever full despite the band", -30000, leverBand, -50},
        // A spring stick rests at half throttle; its band lies around the centre.
        {"spring at rest", 0, spring, 0},
        {"spring inside the band", 2000, spring, 0},
        {"spring pushed up", -30000, spring, -50},
        {"spring pulled back", 30000, spring, 50},
        {"spring beyond the band", -16500, spring, -25},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_NEAR(ThrottleBar(r.reading, r.m), r.bar, 1e-9);
    }
}

// Expo mixes the straight line with its cube: at half travel and expo 50 the result is 0.5 * 0.5 +
// 0.5 * 0.125 = 0.3125, times 80 is 25. The last row also fixes the order: 0.55 leaves the band as
// 0.5, is cubed to 0.125, then halved by the rate, giving 5. Cubing before the band would give
// about 3.
TEST(StickMapping, ElevatorBarWithRateExpoAndBand)
{
    struct Row {
        const char* what;
        std::int32_t reading;
        AxisMapping m;
        double bar;  // -80 nose down .. 80 nose up
    };
    const Row rows[] = {
        {"pulled back: full nose up", 30000, {.cal = kEven}, 80},
        {"pushed: full nose down", -30000, {.cal = kEven}, -80},
        {"half back", 15000, {.cal = kEven}, 40},
        {"beyond the end", 32767, {.cal = kEven}, 80},
        {"inverted", 30000, {.invert = true, .cal = kEven}, -80},
        {"half rate", 30000, {.cal = kEven, .rate = 50}, 40},
        {"cubic expo at half travel", 15000, {.cal = kEven, .expo = 100}, 10},
        {"half expo at half travel", 15000, {.cal = kEven, .expo = 50}, 25},
        {"expo keeps the ends", -30000, {.cal = kEven, .expo = 70}, -80},
        {"inside the band", 500, {.cal = kEven, .deadBand = 2}, 0},
        {"band, rate and expo together", 16500, {.cal = kEven, .deadBand = 10, .expo = 100, .rate = 50}, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_NEAR(ElevatorBar(r.reading, r.m), r.bar, 1e-9);
    }
}

// Next answers with a bar position only when one has to be sent, otherwise with nullopt. A new
// position needs more than rounding: 0.7 from the last one sent is too little, 0.75 is enough.
TEST(StickMapping, FollowerRoundsAndIgnoresJitterOnABoundary)
{
    BarFollower f;
    struct Step {
        double position;
        std::optional<std::int32_t> bar;
    };
    // One follower goes through the rows in order, and each expectation depends on the last
    // position sent. After 3, the value 3.6 rounds to 4 but stays unsent; after 4, the value 3.3
    // rounds to 3 and stays unsent as well.
    const Step steps[] = {
        {2.5, 2},             // the first reading always counts; ties go to even
        {2.7, std::nullopt},  // rounds to 3, but only 0.7 from 2
        {2.8, 3},
        {3.6, std::nullopt},  // jitter across 3.5
        {3.4, std::nullopt},
        {3.7, std::nullopt},
        {3.75, 4},
        {3.3, std::nullopt},
        {3.2, 3},
        {-80, -80},  // a jump goes straight to the end
        {-80, std::nullopt},
    };
    for (const Step& s : steps) EXPECT_EQ(f.Next(s.position), s.bar) << s.position;
    // Position -80 has just been sent and would be held back; after Reset it counts as a first
    // reading and comes out again.
    f.Reset();
    EXPECT_EQ(f.Next(-80), -80);
}

// The device has 3 axes and 6 buttons, so the valid indices end at 2 and 5. `fits` uses both of
// these last indices, and the rows for a missing axis and a missing button go one past them.
TEST(StickMapping, CheckMappingAgainstTheDevice)
{
    StickMapping fits;
    fits.throttle.axis = 2;
    fits.elevator.axis = 1;
    fits.startPauseButton = 0;
    fits.stopButton = 5;
    EXPECT_EQ(CheckMapping(fits, 3, 6), std::nullopt);
    EXPECT_EQ(CheckMapping(StickMapping{}, 0, 0), std::nullopt);  // nothing assigned fits anything

    using What = MappingFault::What;
    using Part = MappingFault::Part;
    struct Row {
        const char* what;
        void (*spoil)(StickMapping&);
        MappingFault fault;
    };
    // For a missing axis or button the fault carries the index asked for. In the calibration and
    // range rows its number equals the axis `fits` assigns to that part: 1 for the elevator, 2 for
    // the throttle. Calibration {0, 0, 100} is refused because a centre equal to an end leaves one
    // half without length.
    const Row rows[] = {
        {"axis missing", [](StickMapping& m) { m.throttle.axis = 3; }, {What::NoSuchAxis, Part::Throttle, 3}},
        {"negative axis", [](StickMapping& m) { m.elevator.axis = -7; }, {What::NoSuchAxis, Part::Elevator, -7}},
        {"button missing", [](StickMapping& m) { m.stopButton = 6; }, {What::NoSuchButton, Part::Stop, 6}},
        {"centre outside the ends",
         [](StickMapping& m) {
             m.elevator.cal = {0, 0, 100};
         },
         {What::Calibration, Part::Elevator, 1}},
        {"lever ends reversed",
         [](StickMapping& m) {
             m.throttle.cal = {100, 0, -100};
         },
         {What::Calibration, Part::Throttle, 2}},
        {"rate too low", [](StickMapping& m) { m.elevator.rate = 0; }, {What::OutOfRange, Part::Elevator, 1}},
        {"band too wide", [](StickMapping& m) { m.throttle.deadBand = 51; }, {What::OutOfRange, Part::Throttle, 2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A fresh copy per row keeps the faults apart, so the one reported can only come from this
        // row's change.
        StickMapping m = fits;
        r.spoil(m);
        EXPECT_EQ(CheckMapping(m, 3, 6), r.fault);
    }
}

// Joins a driver's mapping to a real cockpit and simulation, so the tests can read the effect of a
// stick on the bars, the edit boxes and the simulation's own state.
class StickDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cockpit.FormCreate();
        mapping.throttle = {.axis = 0, .centred = false, .cal = kEven};
        mapping.elevator = {.axis = 1, .cal = kEven};
        mapping.startPauseButton = 0;
        mapping.stopButton = 1;
    }

    // The places in the arrays must agree with the mapping from SetUp: throttle is axis 0,
    // elevator axis 1, start/pause button 0, stop button 1.
    bool Drive(StickDriver& d, std::int16_t throttle, std::int16_t elevator, bool start = false, bool stop = false)
    {
        const std::int16_t axes[] = {throttle, elevator};
        const std::uint8_t buttons[] = {start, stop};
        return d.Drive(axes, buttons, cockpit);
    }

    // Must stay above `cockpit`, which is constructed from it: members are built in the order
    // declared and destroyed in reverse.
    Simulation sim;
    Cockpit cockpit{sim, ','};
    StickMapping mapping;
};

TEST_F(StickDriverTest, BarsFollowTheSticksAndARestingStickSendsNothing)
{
    StickDriver d(mapping);
    // Half the travel towards the upper end: the lever goes to -25, shown as 50 - (-25) = 75 %,
    // and the elevator to -80 * 0.5 = -40, at two steps per degree.
    EXPECT_TRUE(Drive(d, -15000, -15000));
    EXPECT_EQ(cockpit.ui().bar(Bar::Throttle), -25);  // 75 %
    EXPECT_EQ(cockpit.ui().edit(Box::Throttle), "75");
    EXPECT_EQ(cockpit.ui().bar(Bar::Elevator), -40);  // pushed: 20 degrees nose down
    EXPECT_FLOAT_EQ(sim.par.ElevatorAngle, float(20 * std::numbers::pi / 180));

    // The mouse moves the elevator; the resting stick leaves it there.
    cockpit.MoveBar(Bar::Elevator, -3);
    // One count of jitter moves the wanted position by less than 0.003 of a step. The driver
    // compares with what the stick last sent, -40, and not with the bar, now at -3; otherwise the
    // mouse's setting would be overwritten at once.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Drive(d, -15000, -15000 + i % 2));
    EXPECT_EQ(cockpit.ui().bar(Bar::Elevator), -3);
    // Moving the stick takes the bar back.
    EXPECT_TRUE(Drive(d, -15000, 0));
    EXPECT_EQ(cockpit.ui().bar(Bar::Elevator), 0);
    // An axis the device does not have moves nothing.
    const std::int16_t one[] = {30000};
    // Only axis 0 is supplied, with no buttons at all. The throttle still follows to closed, while
    // the elevator mapped to axis 1 keeps its bar.
    EXPECT_TRUE(d.Drive(one, {}, cockpit));
    EXPECT_EQ(cockpit.ui().bar(Bar::Throttle), 50);
    EXPECT_EQ(cockpit.ui().bar(Bar::Elevator), 0);
}

// A press is a change from up to down between two calls, so each new press below needs a call with
// the button up before it.
TEST_F(StickDriverTest, ButtonsActOnPressAsSpaceAndHome)
{
    StickDriver d(mapping);
    Drive(d, 30000, 0, true);  // held as the device appears: no press
    EXPECT_FALSE(sim.run.Started);
    Drive(d, 30000, 0, false);
    // The first real press starts the flight; the second one, further down, pauses it because it
    // is already running.
    Drive(d, 30000, 0, true);
    EXPECT_TRUE(sim.run.Started);
    // If holding counted as another press, this call would pause the flight.
    Drive(d, 30000, 0, true);  // still held
    EXPECT_FALSE(sim.run.Paused);
    Drive(d, 30000, 0, false);
    Drive(d, 30000, 0, true);
    EXPECT_TRUE(sim.run.Paused);
    // Stop clears the pause too, so the flight does not remain paused after it has ended.
    Drive(d, 30000, 0, false, true);
    EXPECT_FALSE(sim.run.Started);
    EXPECT_FALSE(sim.run.Paused);
}

}  // namespace
}  // namespace airlark::input
