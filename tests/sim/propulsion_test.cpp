#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "scene/outlines.h"
#include "sim/flight.h"
#include "sim/propulsion.h"

namespace airlark {
namespace {

// The propulsion stage as the step runs it: the lag, the thrust law, the propeller's turn.
void Propulsion(Simulation& s)
{
    ThrottleLag(s.step, s.in.ThrottleLever);
    PropulsionAt(s.par, s.body, ThrustLineOf(s.par, s.body), s.step);
    TurnPropeller(s);
}

// The blade's tip as the picture draws it (point 2 of the propeller table).
float BladeTip(const Simulation& s)
{
    Picture pic;
    FillOutlineTables(pic);
    return PropellerAt(pic.PropPts, s.step.PropAngle)[1].y;
}

class PropulsionTest : public ::testing::Test {
protected:
    void SetUp() override { SetStartupValues(sim); }

    // Propulsion stages run one per tick with the lever at `lever`.
    void Run(int ticks, std::int32_t lever)
    {
        sim.in.ThrottleLever = lever;
        for (int i = 0; i < ticks; ++i) Propulsion(sim);
    }

    Simulation sim;
};

// The throttle target in percent is 50 minus the lever, so -50 asks for 100 and 50 asks for 0.
constexpr std::int32_t kFull = -50;  // top of the lever
constexpr std::int32_t kIdle = 50;

TEST_F(PropulsionTest, ThrottleLagsByTicksNotTime)
{
    sim.run.Dt = 1.0f / 1500;  // slow motion does not slow the lag
    Run(1, kFull);
    // Each tick closes 5% of the remaining gap: 0 + 0.05 x 100 = 5, then 5 + 0.05 x 95 = 9.75.
    // After 20 ticks it is 100 x (1 - 0.95^20), about 64.2.
    EXPECT_EQ(sim.step.Throttle, 5.0f);
    Run(1, kFull);
    EXPECT_EQ(sim.step.Throttle, 9.75f);
    Run(18, kFull);
    EXPECT_NEAR(sim.step.Throttle, 64.2, 0.05);
    EXPECT_FLOAT_EQ(sim.step.ThrottleK, sim.step.Throttle / 100);
    EXPECT_FLOAT_EQ(sim.step.StaticThrust, 7 * sim.step.ThrottleK);
    EXPECT_FLOAT_EQ(sim.step.PitchSpeed, 25.0f * 11 * 0.15f * sim.step.ThrottleK);
}

TEST_F(PropulsionTest, PropellerComesToRest135TicksAfterTheLeverReturns)
{
    Run(2000, kFull);
    EXPECT_NE(sim.step.PropAngle, float(std::numbers::pi / 2));
    sim.in.ThrottleLever = kIdle;
    int ticks = 0;
    do {
        Propulsion(sim);
        ++ticks;
    } while (sim.step.PropAngle != float(std::numbers::pi / 2) && ticks < 1000);
    EXPECT_EQ(ticks, 135);
    EXPECT_LT(sim.step.Throttle, 0.1f);
    EXPECT_GT(sim.step.Thrust, 0.0f);        // a trickle of thrust until the throttle is below NearZero
    EXPECT_FLOAT_EQ(BladeTip(sim), 0.087f);  // full blade length at rest
}

TEST_F(PropulsionTest, IdleLeverFromStartUpLeavesEverythingAtRest)
{
    Run(50, kIdle);
    EXPECT_EQ(sim.step.Throttle, 0.0f);
    EXPECT_EQ(sim.step.Thrust, 0.0f);
    EXPECT_EQ(sim.step.PropAngle, float(std::numbers::pi / 2));
    EXPECT_FLOAT_EQ(BladeTip(sim), 0.087f);
}

TEST_F(PropulsionTest, SpinPerStepFollowsThrottleAndDt)
{
    sim.step.Throttle = 99.99f;
    sim.in.ThrottleLever = kFull;
    const float before = sim.step.PropAngle;
    Propulsion(sim);
    // Uses the throttle after the call, because the lag is applied before the spin: (99.99 / 3 +
    // 15) x 0.01 is about 0.483 rad.
    const double expected = double(before) + (double(sim.step.Throttle) / 3 + 15) * double(sim.run.Dt);
    EXPECT_FLOAT_EQ(sim.step.PropAngle, float(expected));
    EXPECT_NEAR(sim.step.PropAngle - before, 0.483, 1e-3);
}

TEST_F(PropulsionTest, AxialSpeedAlongTheThrustLine)
{
    sim.body.Pitch0 = 0.3f;
    sim.par.ThrustAngle = 0.2f;
    sim.body.Vx0 = 4;
    sim.body.Vy0 = -2;
    sim.body.Omega0 = 9;  // plays no part
    Propulsion(sim);
    // Pitch and thrust angle add up to 0.5 rad, and the CG velocity is projected onto that
    // direction.
    EXPECT_FLOAT_EQ(sim.step.AxialSpeed, float(std::cos(0.5) * 4 - std::sin(0.5) * 2));
}

TEST(ThrustLaw, FourBranches)
{
    struct Row {
        const char* what;
        float throttle, axial, expected;
    };
    const float stat = 7, pitch = 40;
    // Between standstill and pitch speed thrust falls linearly: 7 x (1 - 20 / 40) = 3.5. Flying
    // tail-first does not raise it above the static value.
    const Row rows[] = {
        {"no throttle", 0, 0, 0},
        {"throttle below NearZero", 1e-38f, 0, 0},
        {"standing still", 50, 0, stat},
        {"tail-first", 50, -3, stat},
        {"faster than the pitch speed", 50, 41, 0},
        {"exactly the pitch speed", 50, 40, 0},
        {"half the pitch speed", 50, 20, 3.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(ThrustLaw(r.throttle, stat, r.axial, pitch), r.expected);
    }
}

}  // namespace
}  // namespace airlark
