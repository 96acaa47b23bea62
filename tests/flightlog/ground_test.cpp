// The airfield, proved by flights: a take-off at full throttle lifts off near
// the analysis' speed and climbs, touch-downs are judged by their sink and by
// what meets the ground, the contact never lets a point sink far into the
// ground nor adds energy, a hand launch starts where and as set, and with the
// airfield off every flight is as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/stability.h"
#include "flightlog/headless.h"
#include "flightlog/rows.h"
#include "flightlog/script.h"
#include "input/key_table.h"
#include "sim/flight.h"
#include "sim/ground.h"

namespace airlark {
namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<ScriptEvent> Script(std::string_view text)
{
    std::vector<ScriptEvent> events;
    EXPECT_FALSE(ReadScript(text, events).has_value()) << text;
    return events;
}

// What a flight over the airfield did.
struct FieldFlight {
    double highest = -1e9;          // m, the lower wheel's greatest height
    double deepest = 0;             // m, the lowest contact point's lowest height (negative: in the ground)
    std::optional<double> liftOff;  // m/s, the airspeed when the wheels last left before flying
    double liftOffPitch = 0;
    std::vector<Verdict> verdicts;  // one per touch-down
    std::vector<double> sinks;
    bool crashed = false;
    Simulation last;
};

FieldFlight FlyField(std::string_view script, std::int64_t ticks)
{
    FieldFlight f;
    FlyHeadless(Script(script), ticks, '.', [&](std::int64_t, const Simulation& s, const Cockpit&) {
        f.highest = std::max(f.highest, double(HeightAboveGround(s)));
        f.deepest = std::min(f.deepest, double(LowestPointHeight(s)));
        if (!f.liftOff && s.run.Started && s.field.SinceContact >= kAirborneTime && s.field.LiftOffSpeed > 0) {
            f.liftOff = s.field.LiftOffSpeed;
            f.liftOffPitch = s.field.LiftOffPitch;
        }
        if (s.field.TouchedDown) {
            f.verdicts.push_back(s.field.LastVerdict);
            f.sinks.push_back(s.field.TouchdownSink);
        }
        f.crashed = f.crashed || s.field.Crashed;
        f.last = s;
        return true;
    });
    return f;
}

// A flight set up by hand: the design model standing on the threshold,
// started, then put where a case wants it.
struct Stand {
    Simulation sim;
    Cockpit cockpit{sim, '.', analysis::FindSteadyFlight};
    Stand()
    {
        cockpit.FormCreate();
        cockpit.Apply(Field::Airfield, 1);
        cockpit.Apply(Button::Start);
    }
    void Tick() { HeadlessTick(sim, cockpit); }
};

// J: kinetic, rotational and potential.
double Energy(const Simulation& s)
{
    const BodyState& b = s.body;
    const double m = s.par.Mass;
    return m * (double(b.Vx0) * b.Vx0 + double(b.Vy0) * b.Vy0) / 2 + double(s.par.Inertia) * b.Omega0 * b.Omega0 / 2 +
           m * double(GravityOn) * b.Y0;
}

TEST(Airfield, StandsOnBothWheelsAtTheThresholdAndStopAndSwitchingPutItBack)
{
    Stand st;
    Simulation& s = st.sim;
    // Both wheels on the ground, whatever the throttle does not do at idle.
    for (int i = 0; i < 300; ++i) st.Tick();
    const double c = std::cos(double(s.body.Pitch0)), sn = std::sin(double(s.body.Pitch0));
    const FieldState& f = s.field;
    EXPECT_NEAR(s.body.Y0 + sn * f.MainWheelX + c * f.MainWheelY, 0, 1e-5);
    EXPECT_NEAR(s.body.Y0 + sn * f.TailWheelX + c * f.TailWheelY, 0, 1e-5);
    EXPECT_NEAR(s.body.X0, kThresholdX, 1e-5);
    EXPECT_GT(s.body.Pitch0, 0.1);  // a tail-dragger sits nose up
    EXPECT_TRUE(f.OnGround);
    EXPECT_FALSE(s.readout.Stalled);  // no air moves over a wing at rest: no stall label

    // Rolled away at full throttle, Stop stands it on the threshold again.
    st.cockpit.Apply(Bar::Throttle, -50);
    for (int i = 0; i < 100; ++i) st.Tick();
    EXPECT_GT(s.body.X0, kThresholdX + 1);
    st.cockpit.Apply(Button::Stop);
    EXPECT_EQ(s.body.X0, kThresholdX);
    EXPECT_EQ(s.body.Pitch0, GroundPitch(f));
    EXPECT_EQ(s.body.Vx0, 0);
    // Off the airfield, not flying: the designed start point.
    st.cockpit.Apply(Field::Airfield, 0);
    EXPECT_EQ(s.body.X0, kStartX);
    EXPECT_EQ(s.body.Y0, kStartY);
    EXPECT_EQ(s.body.Pitch0, 0);
    // Moving a wheel stands the waiting model on its new wheels.
    st.cockpit.Apply(Field::Airfield, 1);
    st.cockpit.Apply(Field::TailWheelY, -100);
    EXPECT_NEAR(s.body.Pitch0, std::atan2(-0.1 + 0.12, 0.06 + 0.58), 1e-6);
}

TEST(Airfield, FullThrottleTakeOffLiftsOffAtThePredictedSpeedAndClimbs)
{
    // Up elevator once rolling: the tail stays down and the wing lifts at its ground attitude and a little more.
    const FieldFlight f = FlyField("0 airfield 1\n1 start\n1 throttle 100\n100 elevator -3\n", 800);
    ASSERT_TRUE(f.liftOff.has_value());
    EXPECT_GT(f.highest, 5.0);
    EXPECT_FALSE(f.crashed);
    Simulation design;
    Cockpit cockpit(design, '.');
    cockpit.FormCreate();
    cockpit.Apply(Bar::Throttle, -50);
    const std::optional<double> predicted =
        analysis::LiftOffSpeed(analysis::SetupOf(design), design.field, f.liftOffPitch - GroundPitch(design.field));
    ASSERT_TRUE(predicted.has_value());
    // The wing alone at the lift-off attitude; thrust and stabiliser carry a few per cent more.
    EXPECT_NEAR(*f.liftOff, *predicted, 0.05 * *predicted);
    EXPECT_LE(*f.liftOff, *predicted);
}

TEST(Airfield, TouchDownsAreJudgedAndACrashHoldsTheModelUntilSpaceStartsAgain)
{
    struct Case {
        const char* script;
        Verdict verdict;
    };
    const Case cases[] = {
        // A flat powered approach from the hand.
        {"0 airfield 1\n0 launch_angle -2\n0 launch_speed 8\n0 elevator -2\n0 throttle 30\n1 launch_hand\n",
         Verdict::Gentle},
        // Thrown down steeply: the propeller meets the runway first.
        {"0 airfield 1\n0 launch_angle -20\n0 launch_speed 8\n0 elevator -1\n1 launch_hand\n", Verdict::Crash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const FieldFlight f = FlyField(c.script, 1500);
        ASSERT_FALSE(f.verdicts.empty());
        EXPECT_EQ(f.verdicts.front(), c.verdict);
        EXPECT_EQ(f.crashed, c.verdict == Verdict::Crash);
        if (c.verdict == Verdict::Gentle) {
            EXPECT_LE(f.sinks.front(), kGentleSink);
        }
    }

    // The crash: the model lies still, pause cannot resume it, Space starts again from the threshold.
    Flight flight('.');
    Simulation& sim = flight.sim();
    Cockpit& cockpit = flight.cockpit();
    cockpit.FormCreate();
    std::vector<std::pair<ControlKind, int>> heard;
    flight.OnEvent([&](ControlKind k, int n, std::int64_t) { heard.emplace_back(k, n); });
    std::size_t next = 0;
    const std::vector<ScriptEvent> events = Script(cases[1].script);
    FlyOn(flight, events, next, 300, {});
    ASSERT_TRUE(sim.field.Crashed);
    const BodyState lying = sim.body;
    EXPECT_FALSE(cockpit.Apply(ControlKind::Pause, 0, 0));
    for (int i = 0; i < 50; ++i) HeadlessTick(sim, cockpit);
    EXPECT_EQ(sim.body.X0, lying.X0);
    EXPECT_EQ(sim.body.Y0, lying.Y0);
    EXPECT_EQ(sim.body.Pitch0, lying.Pitch0);
    EXPECT_GE(LowestPointHeight(sim), -0.005);
    heard.clear();
    EXPECT_TRUE(input::ApplyKeyAction(cockpit, input::KeyAction::StartOrPause));
    const std::vector<std::pair<ControlKind, int>> pressed = {{ControlKind::Button, Number(Button::Stop)},
                                                              {ControlKind::Button, Number(Button::Start)}};
    EXPECT_EQ(heard, pressed);  // both recorded
    EXPECT_FALSE(sim.field.Crashed);
    EXPECT_TRUE(sim.run.Started);
    EXPECT_FALSE(sim.run.Paused);
    EXPECT_EQ(sim.body.X0, kThresholdX);
    EXPECT_EQ(sim.body.Pitch0, GroundPitch(sim.field));
}

TEST(Airfield, NoPointSinksIntoTheGroundNorPassesThroughIt)
{
    struct Case {
        double pitch, vx, vy, omega;
        bool crash;
    };
    const Case cases[] = {
        {0.14, 8, -1.5, 0, false},   // both wheels at once, firm
        {0.0, 8, -1.5, 0, false},    // main wheels first, the tail drops after
        {0.3, 6, -1.5, 0.5, false},  // tail wheel first, rotating
        {-0.5, 10, -20, 0, true},    // a dive at crash speed: nose and propeller
        {-1.2, 0, -30, -3, true},    // straight down, turning
        {0.14, 5, -3, 0, true},      // flat and far too fast down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " vy " << c.vy);
        Stand st;
        BodyState& b = st.sim.body;
        b.Pitch0 = float(c.pitch);
        b.Y0 = 0.3f;
        b.Vx0 = float(c.vx);
        b.Vy0 = float(c.vy);
        b.Omega0 = float(c.omega);
        RotateSurfaceOffsets(st.sim, b.Pitch0);
        st.sim.field.SinceContact = 1;                                          // flying
        b.Y0 = float(double(b.Y0) - double(LowestPointHeight(st.sim)) + 0.02);  // 2 cm above the ground
        double deepest = 1;
        for (int i = 0; i < 300; ++i) {
            st.Tick();
            deepest = std::min(deepest, double(LowestPointHeight(st.sim)));
        }
        EXPECT_GE(deepest, -0.005);
        EXPECT_LE(deepest, 0.001);  // it did touch
        EXPECT_EQ(st.sim.field.Crashed, c.crash);
    }
}

TEST(Airfield, ContactNeverAddsEnergyNorBounces)
{
    // No air to do work: gravity and the ground alone.
    struct Case {
        double height, pitch, vx, vy, omega;
    };
    // Heights above the ground of the lowest point; none falls fast enough to crash.
    const Case cases[] = {
        {0.08, 0.14, 3, 0, 0},    // dropped level on both wheels, rolling
        {0.02, -0.05, 2, -1, 2},  // main wheels first, turning up
        {0.05, 0.3, 1, 0, -0.3},  // tail first, turning down onto the main wheels
        {0.01, 0.0, 6, -0.5, 0},  // a glancing touch on the main wheels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height << " pitch " << c.pitch);
        Stand st;
        st.sim.par.Rho = 0;
        BodyState& b = st.sim.body;
        b.Pitch0 = float(c.pitch);
        b.Vx0 = float(c.vx);
        b.Vy0 = float(c.vy);
        b.Omega0 = float(c.omega);
        RotateSurfaceOffsets(st.sim, b.Pitch0);
        st.sim.field.SinceContact = 1;
        b.Y0 = float(double(b.Y0) - double(LowestPointHeight(st.sim)) + c.height);
        double before = Energy(st.sim), worst = -1e9;
        int contacts = 0, bounces = 0;
        for (int i = 0; i < 300 && !st.sim.field.Crashed; ++i) {
            st.Tick();
            const double now = Energy(st.sim);
            if (st.sim.field.OnGround) {
                ++contacts;
                worst = std::max(worst, now - before);
            } else if (contacts > 0 && LowestPointHeight(st.sim) > 0.001) {
                ++bounces;  // off the ground again by more than a millimetre
            }
            before = now;
        }
        EXPECT_FALSE(st.sim.field.Crashed);
        EXPECT_GT(contacts, 100);  // it came to roll or rest on the ground
        EXPECT_EQ(bounces, 0);
        EXPECT_LE(worst, 2e-6);
    }
}

TEST(Airfield, APointPutIntoTheGroundIsLiftedOut)
{
    // A trimmed start on the runway pitches the standing model down into it; so does a lowered wheel.
    for (const char* script : {"0 airfield 1\n1 start_trimmed\n", "0 airfield 1\n1 start\n50 main_wheel_y -200\n"}) {
        SCOPED_TRACE(script);
        double deepest = 0;
        FlyHeadless(Script(script), 100, '.', [&](std::int64_t t, const Simulation& s, const Cockpit&) {
            if (t > 1 && t != 51) deepest = std::min(deepest, double(LowestPointHeight(s)));
            return true;
        });
        EXPECT_GE(deepest, -1e-4);
    }
}

TEST(Airfield, HandLaunchStartsAtTheSetHeightSpeedAndAngle)
{
    Simulation sim;
    Cockpit cockpit(sim, '.');
    cockpit.FormCreate();
    EXPECT_FALSE(cockpit.Apply(Field::HandLaunch));  // no ground, no launch
    EXPECT_FALSE(sim.run.Started);
    cockpit.Apply(Field::Airfield, 1);
    cockpit.Apply(Field::LaunchSpeed, 95);
    cockpit.Apply(Field::LaunchAngle, 150);
    EXPECT_TRUE(cockpit.Apply(Field::HandLaunch));
    const BodyState& b = sim.body;
    EXPECT_TRUE(sim.run.Started);
    EXPECT_FALSE(cockpit.ui().enabled(Button::Start));
    EXPECT_TRUE(cockpit.ui().enabled(Button::Stop));
    EXPECT_EQ(b.X0, kThresholdX);
    EXPECT_EQ(b.Y0, kLaunchHeight);
    EXPECT_NEAR(std::hypot(b.Vx0, b.Vy0), 9.5, 1e-5);
    EXPECT_NEAR(std::atan2(b.Vy0, b.Vx0), 15 * kPi / 180, 1e-6);
    EXPECT_NEAR(b.Pitch0, 15 * kPi / 180, 1e-6);
    EXPECT_EQ(b.Omega0, 0);
    // Gravity acts from the first step.
    HeadlessTick(sim, cockpit);
    EXPECT_EQ(sim.step.Gravity, GravityOn);
}

TEST(Airfield, OffTheFlightIsAsItWas)
{
    const std::string plain = "0 start\n0 throttle 80\n300 elevator -2\n600 stop\n650 start\n";
    std::string a, b;
    const auto into = [](std::string& out) {
        return [&out](std::string_view piece) {
            out += piece;
            return true;
        };
    };
    ASSERT_TRUE(WriteRows(RowFormat::Trace, Script(plain), 1000, '.', into(a)));
    // Switched on and off again before the start: nothing of it is left.
    ASSERT_TRUE(WriteRows(RowFormat::Trace, Script("0 airfield 1\n0 main_wheel_x 100\n0 airfield 0\n" + plain), 1000,
                          '.', into(b)));
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace airlark
