#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "aero_laws.h"
#include "controls.h"
#include "flight.h"
#include "rounding.h"

namespace airlark {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDt = double(0.01f);

class StepTest : public ::testing::Test {
protected:
    void SetUp() override { SetStartupValues(sim); }

    void Frame()
    {
        CalcPhysics(sim);
        UpdateNU(sim);
    }

    // Full throttle already reached, lever at the top, model at rest.
    void FullThrottle()
    {
        sim.step.Throttle = 100;
        sim.in.ThrottleLever = -50;
    }

    Simulation sim;
    const BodyState& b = sim.body;
    const StepQuantities& q = sim.step;
};

TEST_F(StepTest, BeforeStartTheModelStaysPutWhateverTheLever)
{
    FullThrottle();
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_EQ(b.X0, 3.0f);
    EXPECT_EQ(b.Y0, 7.0f);
    EXPECT_EQ(b.Pitch0, 0.0f);
    EXPECT_EQ(b.Vx0, 0.0f);
    EXPECT_EQ(b.Vy0, 0.0f);
    EXPECT_EQ(b.Omega0, 0.0f);
    EXPECT_EQ(q.Thrust, 0.0f);  // gated
    EXPECT_EQ(q.Gravity, 0.0f);
    // The readouts show what the propeller would give.
    EXPECT_FLOAT_EQ(sim.readout.Thrust, 7.0f);
    EXPECT_EQ(sim.readout.GaugeHeight, 130);
    EXPECT_EQ(sim.readout.GaugeTop, 8);
}

TEST_F(StepTest, FirstStepAfterStartFallsFreely)
{
    StartRun(sim);
    CalcPhysics(sim);
    EXPECT_FLOAT_EQ(b.Vy1, float(-9.8 * 0.01));
    EXPECT_FLOAT_EQ(b.Y1, float(7 - 9.8 * 0.01 * 0.01 / 2));
    EXPECT_EQ(b.Vx1, 0.0f);
    EXPECT_EQ(b.Omega1, 0.0f);
    EXPECT_EQ(b.X1, 3.0f);
    EXPECT_EQ(q.Gravity, 9.8f);
}

TEST_F(StepTest, GravityFollowsItsBoxOnlyWhileStarted)
{
    sim.in.GravityTicked = false;
    StartRun(sim);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(b.Y0, 7.0f);
    EXPECT_EQ(b.Vy0, 0.0f);
    sim.in.GravityTicked = true;  // on again from the next step
    Frame();
    EXPECT_LT(b.Vy0, 0.0f);
    StopRun(sim);
    EXPECT_EQ(q.Gravity, 0.0f);
}

TEST_F(StepTest, LimitsRefuseTheStepPerComponent)
{
    sim.par.Rho = 0;  // no air: only gravity and thrust
    StartRun(sim);
    sim.body.Vx0 = 50;
    sim.body.Vy0 = -99.99f;
    CalcPhysics(sim);
    EXPECT_EQ(b.Vy1, -99.99f);  // would exceed 100: keeps its start-of-step value
    EXPECT_EQ(b.Vx1, 50.0f);    // judged alone
    // The position still moves with the acceleration.
    EXPECT_FLOAT_EQ(b.Y1, float((-99.99f * 0.01 + 7) + 0.01 * 0.01 * -9.8 / 2));

    // A thrust line below the CG on a light airframe: Eps x Dt beyond 4 pi.
    SetStartupValues(sim);
    FullThrottle();
    sim.par.PropY = -0.25f;
    sim.par.Inertia = 0.001f;
    StartRun(sim);
    sim.body.Omega0 = 0.5f;
    CalcPhysics(sim);
    EXPECT_GT(std::fabs(double(q.Eps) * kDt + 0.5), 4 * kPi);
    EXPECT_EQ(b.Omega1, 0.5f);
    EXPECT_FLOAT_EQ(b.Pitch1, float(0.5 * kDt + kDt * kDt * double(q.Eps) / 2));
}

TEST_F(StepTest, PitchWrapsIntoPlusMinusPi)
{
    struct Row {
        double pitch;
        double expected;
    };
    const Row rows[] = {
        {kPi + 0.1, 0.1 - kPi},
        {-kPi - 0.1, kPi - 0.1},
        {1.0, 1.0},
        // More than a full turn beyond: the two single corrections do not suffice.
        {3 * kPi + 0.5, 0.5 - kPi},
        {-5 * kPi - 0.5, kPi - 0.5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pitch);
        SetStartupValues(sim);
        sim.body.Pitch0 = float(r.pitch);  // at rest, not started: Pitch1 = Pitch0 before the wrap
        CalcPhysics(sim);
        EXPECT_NEAR(b.Pitch1, r.expected, 2e-6);
        EXPECT_LE(std::fabs(b.Pitch1), float(kPi));
    }
}

TEST_F(StepTest, WildAirframeKeepsItsAttitudeInRange)
{
    // 30 g, a 3000 x 1000 mm wing 150 mm ahead of the CG, the stabiliser on
    // the CG, full throttle: single steps turn the model by more than 2 pi.
    Cockpit cockpit(sim, ',');
    cockpit.FormCreate();
    const std::pair<int, int> bars[] = {{17, 30}, {13, 3000}, {15, 1000}, {8, 150}, {9, 0}, {10, 0}, {5, -50}};
    for (auto [k, p] : bars) cockpit.MoveBar(k, p);
    cockpit.ClickButton(1);
    bool turnedPastTwoPi = false;
    for (int i = 0; i < 3000; ++i) {
        CalcPhysics(sim);
        const double raw = (double(b.Omega0) * 0.01 + double(b.Pitch0)) + 0.01 * 0.01 * double(q.Eps) / 2;
        turnedPastTwoPi |= std::fabs(raw) > 3 * kPi;
        ASSERT_LE(std::fabs(b.Pitch1), float(kPi)) << "tick " << i;
        ASSERT_TRUE(std::isfinite(b.X1) && std::isfinite(b.Y1) && std::isfinite(b.Vx1) && std::isfinite(b.Vy1));
        UpdateNU(sim);
    }
    EXPECT_TRUE(turnedPastTwoPi);
}

TEST_F(StepTest, ThrustMoment)
{
    FullThrottle();
    StartRun(sim);
    CalcPhysics(sim);  // at rest: no airflow, so the thrust alone turns the model
    EXPECT_EQ(q.Mz, 0.0f);  // CG on the thrust line

    SetStartupValues(sim);
    FullThrottle();
    StartRun(sim);
    sim.par.ThrustAngle = float(5 * kPi / 180);
    CalcPhysics(sim);
    EXPECT_GT(q.Mz, 0.0f);  // nose up
    EXPECT_FLOAT_EQ(q.Mz, float(double(q.Thrust) * 0.25 * std::sin(5 * kPi / 180)));
}

TEST_F(StepTest, ThrustFollowsTheStartOfStepAttitude)
{
    // Fly, Stop, and Start again before the next tick: Pitch1 still holds the
    // old attitude, Pitch0 the level start point.
    sim.body.Pitch1 = 1.0f;
    StopRun(sim);
    StartRun(sim);
    FullThrottle();
    CalcPhysics(sim);
    EXPECT_EQ(q.Fx, q.Thrust);  // level: all thrust forward, no airflow at rest
    EXPECT_GT(q.Fx, 0.0f);
}

TEST_F(StepTest, MovedSurfaceOffsetsLagOneStep)
{
    sim.body.Omega0 = 1;  // the wing point's velocity depends on its offset
    sim.par.WingX = 0.1f;  // as the wing bar would set it
    CalcPhysics(sim);
    EXPECT_EQ(q.WingVy, 0.0f);  // the old offset (0) still counts
    const float newOffset = q.WingWX;
    EXPECT_FLOAT_EQ(newOffset, float(std::cos(double(b.Pitch1)) * 0.1f));
    UpdateNU(sim);
    CalcPhysics(sim);
    EXPECT_EQ(q.WingVy, float(double(b.Omega0) * double(newOffset) + double(b.Vy0)));
}

TEST_F(StepTest, ChartMarksDescribeTheWing)
{
    StartRun(sim);
    FullThrottle();
    sim.body.Vx0 = 12;
    sim.body.Vy0 = -3;
    sim.body.Omega0 = 0.4f;
    CalcPhysics(sim);
    const LiftCoefficient wing = WingCy(sim.readout.WingAlpha, sim.par.WingStallAngle);
    const float wingCx = WingCx(sim.readout.WingAlpha, wing.Cy, sim.par.WingAR);
    EXPECT_EQ(q.CyMark, RoundHalfEven(double(wing.Cy) * 50));
    EXPECT_EQ(q.CxMark, RoundHalfEven(double(wingCx) * 50));
    EXPECT_EQ(sim.readout.Stalled, wing.Stalled);
    EXPECT_NE(q.Cy, wing.Cy);  // the scratch ends with the stabiliser's values
}

TEST_F(StepTest, WithoutAirOrThrustThePathIsAParabola)
{
    sim.par.Rho = 0;
    StartRun(sim);
    sim.body.Vx0 = 5;
    sim.body.Vy0 = 3;
    sim.body.Omega0 = 0.7f;
    const int n = 150;
    for (int i = 0; i < n; ++i) {
        Frame();
        ASSERT_EQ(b.Omega0, 0.7f);
        ASSERT_EQ(b.Vx0, 5.0f);
    }
    const double t = n * double(0.01f);
    EXPECT_NEAR(b.X0, 3 + 5 * t, 5e-4);
    EXPECT_NEAR(b.Y0, 7 + 3 * t - 9.8 * t * t / 2, 5e-4);
    EXPECT_NEAR(b.Vy0, 3 - 9.8 * t, 1e-4);
    EXPECT_NEAR(std::remainder(double(b.Pitch0) - 0.7 * t, 2 * kPi), 0.0, 1e-4);
}

TEST_F(StepTest, FarPositionsResetToZero)
{
    struct Row {
        float x, y, expectedX, expectedY;
    };
    const Row rows[] = {
        {1.71e37f, -1.71e37f, 0, 0},
        {-1.71e37f, 1.71e37f, 0, 0},
        {1.69e37f, -1.69e37f, 1.69e37f, -1.69e37f},
    };
    for (const Row& r : rows) {
        SetStartupValues(sim);
        sim.body.X0 = r.x;
        sim.body.Y0 = r.y;
        CalcPhysics(sim);
        EXPECT_EQ(b.X1, r.expectedX);
        EXPECT_EQ(b.Y1, r.expectedY);
    }
}

TEST_F(StepTest, ReadoutsRecordTheirMoments)
{
    FullThrottle();
    sim.body.Vy0 = -0.05f;
    CalcPhysics(sim);
    const Readouts& r = sim.readout;
    EXPECT_TRUE(r.Written);
    EXPECT_FLOAT_EQ(r.Thrust, 7.0f);  // before the gate
    EXPECT_EQ(q.Thrust, 0.0f);        // after it
    EXPECT_EQ(r.Vy0, -0.05f);         // the start-of-step climb rate
    EXPECT_EQ(r.WingSpeed, q.WingSpeed);
    EXPECT_EQ(r.WingPathAngle, q.WingPathAngle);
}

}  // namespace
}  // namespace airlark
