#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "cockpit/controls.h"
#include "scene/readout_marks.h"
#include "scene/rounding.h"
#include "sim/aero_laws.h"
#include "sim/flight.h"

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
    EXPECT_EQ(GaugeOf(sim.readout).Height, 130);
    EXPECT_EQ(GaugeOf(sim.readout).Top, 8);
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
    // clang-format off
    const Row rows[] = {
        {kPi + 0.1, 0.1 - kPi},
        {-kPi - 0.1, kPi - 0.1},
        {1.0, 1.0},
        // More than a full turn beyond: the two single corrections do not suffice.
        {3 * kPi + 0.5, 0.5 - kPi},
        {-5 * kPi - 0.5, kPi - 0.5},
    };
    // clang-format on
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
    const std::pair<Bar, int> bars[] = {{Bar::Mass, 30},     {Bar::WingSpan, 3000}, {Bar::WingChord, 1000},
                                        {Bar::WingX, 150},   {Bar::StabX, 0},       {Bar::StabY, 0},
                                        {Bar::Throttle, -50}};
    for (auto [k, p] : bars) cockpit.MoveBar(k, p);
    cockpit.ClickButton(Button::Start);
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
    CalcPhysics(sim);       // at rest: no airflow, so the thrust alone turns the model
    EXPECT_EQ(q.Mz, 0.0f);  // CG on the thrust line

    SetStartupValues(sim);
    FullThrottle();
    StartRun(sim);
    sim.par.ThrustAngle = float(5 * kPi / 180);
    CalcPhysics(sim);
    EXPECT_GT(q.Mz, 0.0f);  // nose up
    EXPECT_FLOAT_EQ(q.Mz, float(double(q.Thrust) * 0.25 * std::sin(5 * kPi / 180)));
}

TEST_F(StepTest, GaugeRoundsItsTiesToEven)
{
    // 130 px x Thrust / MaxThrust lands exactly on a half: a quarter of 7 N
    // is 1.75 N, 32.5 px; three quarters is 5.25 N, 97.5 px.
    struct Row {
        float throttle;  // %, reached and held by the lever
        std::int32_t height;
    };
    const Row rows[] = {{25, 32}, {75, 98}, {50, 65}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.throttle);
        SetStartupValues(sim);
        sim.step.Throttle = r.throttle;
        sim.in.ThrottleLever = std::int32_t(50 - r.throttle);
        CalcPhysics(sim);                                     // at rest before Start: the gauge shows the static thrust
        EXPECT_EQ(sim.readout.Thrust, 7 * r.throttle / 100);  // exact
        EXPECT_EQ(GaugeOf(sim.readout).Height, r.height);
        EXPECT_EQ(GaugeOf(sim.readout).Top, 138 - r.height);
    }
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

// The forces and the pitching moment of one step, worked out here from first
// principles rather than read from the step: a surface point moves with the
// CG plus the pitch rotation about the CG; its force has the magnitude
// 1/2 rho S V^2 C, lift along the point's velocity turned by +90 degrees and
// drag against it; each force turns the model by arm x * Fy - arm y * Fx.
struct Vec {
    double x, y;
};

Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y};
}

// Positive turns the nose up.
double Turn(Vec arm, Vec force)
{
    return arm.x * force.y - arm.y * force.x;
}

struct KnownState {
    const char* what;
    double vx, vy, omega, pitch;  // m/s, rad/s, rad
    Vec wing, stab;               // m from the CG in world axes, as the last step left them
    Vec prop;                     // m, body frame
    double thrustAngle;           // rad
    double elevator;              // rad
    double throttle;              // %, already reached by the lag
    bool wingOn, stabOn;          // a surface without area feels no air
    int turns;                    // the moment's sign: +1 nose up, -1 nose down, 0 not judged
};

struct AirForces {
    Vec lift, drag;  // N
};

constexpr double kRho = 1.2;               // kg/m^3
constexpr double kWingArea = 1.26 * 0.17;  // m^2, span x chord
constexpr double kStabArea = 0.43 * 0.09;  // m^2
constexpr double kMass = 0.7;              // kg
constexpr double kG = 9.8;                 // m/s^2

AirForces Air(const KnownState& k, Vec arm, double area, double setting, Surface surface)
{
    const Vec v = {k.vx - k.omega * arm.y, k.vy + k.omega * arm.x};  // CG velocity + omega x arm
    const double speed = std::hypot(v.x, v.y);
    // The laws repeat every pi, so any fold of the angle of attack will do.
    const float alpha = float(std::remainder(k.pitch + setting - std::atan2(v.y, v.x), kPi));
    double cy = 0, cx = 0;
    if (surface == Surface::Wing) {
        cy = WingCy(alpha, 0.42f).Cy;
        cx = WingCx(alpha, float(cy), float(1.26 / 0.17));
    } else {
        cy = StabCy(alpha, 0.35f).Cy;
        cx = StabCx(alpha);
    }
    const double q = kRho * speed * speed / 2 * area;  // N per unit coefficient
    const Vec along = {v.x / speed, v.y / speed};
    return {{-along.y * q * cy, along.x * q * cy}, {-along.x * q * cx, -along.y * q * cx}};
}

// The thrust law written out: 7 N static at full throttle, falling linearly
// to zero at the pitch speed (1500 rpm/V x 11 V x 0.15 m per revolution).
double ThrustAt(const KnownState& k)
{
    if (k.throttle == 0) return 0;
    const double share = k.throttle / 100;
    const double pitchSpeed = 1500.0 / 60 * 11 * 0.15 * share;
    const double axial = k.vx * std::cos(k.pitch + k.thrustAngle) + k.vy * std::sin(k.pitch + k.thrustAngle);
    return 7 * share * std::clamp(1 - axial / pitchSpeed, 0.0, 1.0);
}

TEST_F(StepTest, ForcesAndMomentAtKnownStates)
{
    // clang-format off
    const KnownState rows[] = {
        {"fast and sinking slowly, default airframe", 12, -0.5, 0, 0.02, {0, 0}, {-0.51, 0.16}, {0.25, 0}, 0, 0, 60,
         true, true, 0},
        {"climbing and pitching up, every arm off the CG", 10, 3, 0.8, 0.35, {0.04, -0.03}, {-0.55, 0.12},
         {0.25, -0.04}, 0.05, -0.03, 100, true, true, 0},
        {"diving and pitching down", 8, -12, -1.5, -0.9, {-0.02, 0.05}, {-0.45, 0.3}, {0.2, 0.03}, -0.08, 0.06,
         60, true, true, 0},
        {"sinking steeply, the wing stalled", 4, -4, 0, 0.2, {0.03, 0.02}, {-0.5, 0.2}, {0.25, 0}, 0, 0, 50, true,
         true, 0},
        {"flying tail first", -3, -2, 0.5, 0.3, {0.03, 0.02}, {-0.5, 0.2}, {0.25, 0.02}, 0, 0.1, 100,
         true, true, 0},
        {"wing ahead of the CG lifting", 12, 0, 0, 0, {0.1, 0}, {-0.51, 0.16}, {0.25, 0}, 0, 0, 0, true, false, +1},
        {"stabiliser behind the CG lifting", 12, 0, 0, 0, {0, 0}, {-0.5, 0}, {0.25, 0}, 0, 0.05, 0, false, true,
         -1},
        {"stabiliser high above the CG, drag alone", 12, 0, 0, 0, {0, 0}, {0, 0.3}, {0.25, 0}, 0, 0, 0, false,
         true, +1},
        {"stabiliser falling flat behind the CG, drag alone", 0, -6, 0, 0, {0, 0}, {-0.5, 0}, {0.25, 0}, 0, 0, 0,
         false, true, -1},
        {"thrust line below the CG", 0, 0, 0, 0, {0, 0}, {0, 0}, {0.25, -0.05}, 0, 0, 100, false, false, +1},
        {"thrust line tilted up ahead of the CG", 0, 0, 0, 0, {0, 0}, {0, 0}, {0.25, 0}, 0.1, 0, 100, false,
         false, +1},
    };
    // clang-format on
    for (const KnownState& k : rows) {
        SCOPED_TRACE(k.what);
        SetStartupValues(sim);
        StartRun(sim);
        BodyState& body = sim.body;
        body.Vx0 = float(k.vx);
        body.Vy0 = float(k.vy);
        body.Omega0 = float(k.omega);
        body.Pitch0 = body.Pitch1 = float(k.pitch);  // the attitude the last tick committed
        sim.step.WingWX = float(k.wing.x);
        sim.step.WingWY = float(k.wing.y);
        sim.step.StabWX = float(k.stab.x);
        sim.step.StabWY = float(k.stab.y);
        Parameters& p = sim.par;
        p.PropX = float(k.prop.x);
        p.PropY = float(k.prop.y);
        p.ThrustAngle = float(k.thrustAngle);
        p.ElevatorAngle = float(k.elevator);
        if (!k.wingOn) p.WingArea = 0;
        if (!k.stabOn) p.StabArea = 0;
        sim.step.Throttle = float(k.throttle);
        sim.in.ThrottleLever = std::int32_t(50 - k.throttle);
        CalcPhysics(sim);

        const AirForces wing = k.wingOn ? Air(k, k.wing, kWingArea, 3 * kPi / 180, Surface::Wing) : AirForces{};
        const AirForces stab = k.stabOn ? Air(k, k.stab, kStabArea, k.elevator, Surface::Stabiliser) : AirForces{};
        const double thrust = ThrustAt(k);
        const double line = k.pitch + k.thrustAngle;  // world direction of the thrust
        const Vec push = {thrust * std::cos(line), thrust * std::sin(line)};
        // The propeller point is not rotated: its moment is taken in the body frame.
        const Vec pushOnBody = {thrust * std::cos(k.thrustAngle), thrust * std::sin(k.thrustAngle)};
        const Vec force = push + wing.lift + wing.drag + stab.lift + stab.drag + Vec{0, -kMass * kG};
        const double moment =
            Turn(k.prop, pushOnBody) + Turn(k.wing, wing.lift + wing.drag) + Turn(k.stab, stab.lift + stab.drag);

        struct Check {
            const char* name;
            float got;
            double want;
        };
        // clang-format off
        const Check checks[] = {
            {"WingLiftX", q.WingLiftX, wing.lift.x}, {"WingLiftY", q.WingLiftY, wing.lift.y},
            {"WingDragX", q.WingDragX, wing.drag.x}, {"WingDragY", q.WingDragY, wing.drag.y},
            {"StabLiftX", q.StabLiftX, stab.lift.x}, {"StabLiftY", q.StabLiftY, stab.lift.y},
            {"StabDragX", q.StabDragX, stab.drag.x}, {"StabDragY", q.StabDragY, stab.drag.y},
            {"Thrust", q.Thrust, thrust},            {"Fx", q.Fx, force.x},
            {"Fy", q.Fy, force.y},                   {"Mz", q.Mz, moment},
        };
        // clang-format on
        for (const Check& c : checks) EXPECT_NEAR(c.got, c.want, 2e-5 + 2e-5 * std::fabs(c.want)) << c.name;
        if (k.turns != 0) {
            EXPECT_GT(std::fabs(moment), 1e-3);  // the row does turn the model
            EXPECT_EQ(q.Mz > 0 ? +1 : -1, k.turns) << q.Mz;
        }
    }
}

TEST_F(StepTest, MovedSurfaceOffsetsLagOneStep)
{
    sim.body.Omega0 = 1;   // the wing point's velocity depends on its offset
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
    EXPECT_EQ(sim.readout.WingCl, wing.Cy);
    EXPECT_EQ(sim.readout.WingCd, wingCx);
    EXPECT_EQ(ChartMarksOf(sim.readout).Cy, RoundHalfEven(double(wing.Cy) * 50));
    EXPECT_EQ(ChartMarksOf(sim.readout).Cx, RoundHalfEven(double(wingCx) * 50));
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
    // clang-format off
    const Row rows[] = {
        {1.71e37f, -1.71e37f, 0, 0},
        {-1.71e37f, 1.71e37f, 0, 0},
        {1.69e37f, -1.69e37f, 1.69e37f, -1.69e37f},
    };
    // clang-format on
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
    EXPECT_FLOAT_EQ(r.Thrust, 7.0f);  // before the gate
    EXPECT_EQ(q.Thrust, 0.0f);        // after it
    EXPECT_EQ(r.Vy0, -0.05f);         // the start-of-step climb rate
    EXPECT_EQ(r.WingSpeed, q.WingSpeed);
    EXPECT_EQ(r.WingPathAngle, q.WingPathAngle);
}

}  // namespace
}  // namespace airlark
