// The laws behind the seam: a flight that chooses a set of laws flies them,
// and its analysis and its chart read the same set. The set here is a fake
// of plain linear laws, so each figure has a closed form to meet.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "analysis/stability.h"
#include "draw/chart.h"
#include "scene/rounding.h"
#include "sim/flight.h"
#include "sim/laws.h"

namespace airlark {
namespace {

constexpr double kSlope = 5;          // lift per radian, every angle, no stall
constexpr float kDrag = 0.05f;        // the same at every angle
constexpr float kWingMoment = -0.1f;  // nose down, about the wing's point
constexpr float kThrust = 2;          // N, whatever the throttle and the speed

SurfaceCoefficients Linear(const Parameters&, const SurfaceAir& air)
{
    return {float(kSlope * double(air.alpha)), kDrag, 0, false};
}

SurfaceCoefficients LinearWithMoment(const Parameters&, const SurfaceAir& air)
{
    return {float(kSlope * double(air.alpha)), kDrag, kWingMoment, false};
}

void Constant(const Parameters&, const PowerState&, const BodyState&, const ThrustLine&, StepQuantities& q)
{
    q.ThrottleK = q.StaticThrust = q.PitchSpeed = q.AxialSpeed = 0;
    q.Thrust = kThrust;
}

const Aerodynamics kLinear{"linear", Linear, Linear};
const Aerodynamics kLinearWithMoment{"linear, the wing with a moment", LinearWithMoment, Linear};
const PowerSystem kConstant{"constant", Constant};

Simulation Flying(const Laws& laws)
{
    Simulation s;
    SetStartupValues(s);
    s.laws = laws;
    StartRun(s);
    s.body.Vx0 = 10;
    s.body.Vy0 = -0.5f;
    return s;
}

TEST(LawsSeam, TheStepFliesTheChosenSet)
{
    Simulation s = Flying({&kLinear, &kConstant});
    CalcPhysics(s);
    const Readouts& r = s.readout;
    EXPECT_EQ(r.Thrust, kThrust);
    EXPECT_EQ(s.step.Thrust, kThrust);
    EXPECT_EQ(r.WingCl, float(kSlope * double(r.WingAlpha)));
    EXPECT_EQ(r.WingCd, kDrag);
    EXPECT_FALSE(r.Stalled);

    // The designed set at the same state reads otherwise.
    Simulation designed = Flying({});
    CalcPhysics(designed);
    EXPECT_EQ(designed.readout.WingAlpha, r.WingAlpha);
    EXPECT_NE(designed.readout.WingCl, r.WingCl);
    EXPECT_NE(designed.readout.Thrust, kThrust);

    // A surface's own moment adds Cm x S x rho V^2 / 2 x chord about its point.
    Simulation turned = Flying({&kLinearWithMoment, &kConstant});
    CalcPhysics(turned);
    const Parameters& p = turned.par;
    const double v = turned.step.WingSpeed;
    const double own = double(kWingMoment) * double(p.WingArea) * double(p.Rho) * v * v / 2 * double(p.WingChord);
    EXPECT_NEAR(double(turned.step.Mz) - double(s.step.Mz), own, 1e-6);
}

// Lift of the same slope on both surfaces, a constant drag and a thrust along
// the body: turning the body against a level airflow, the moment about the
// CG changes by q (a + Cd) S_t x_t (the wing's point is the CG's x and
// height) and the normal force by q (a + Cd) (S_w + S_t), so the neutral
// point lies S_t x_t / (S_w + S_t) from the CG, whatever the slope.
TEST(LawsSeam, TheAnalysisReadsTheChosenSet)
{
    Simulation s;
    SetStartupValues(s);
    s.laws = {&kLinear, &kConstant};
    const Parameters& p = s.par;
    ASSERT_EQ(p.WingX, 0.0f);
    ASSERT_EQ(p.WingY, 0.0f);
    const analysis::Setup setup = analysis::SetupOf(s);
    EXPECT_EQ(setup.laws, s.laws);
    const analysis::FlightState level{10, 0, 0};
    const double expected = double(p.StabArea) * double(p.StabX) / (double(p.WingArea) + double(p.StabArea));
    EXPECT_NEAR(analysis::NeutralPointAt(setup, level).position, expected, 1e-5);

    s.laws = {};
    EXPECT_GT(std::fabs(analysis::NeutralPointAt(analysis::SetupOf(s), level).position - expected), 0.01);
}

TEST(LawsSeam, TheChartDrawsTheChosenSet)
{
    Simulation s;
    SetStartupValues(s);
    const QImage linear = CxCyDraw({&kLinear, &kConstant}, s.par);
    const QImage designed = CxCyDraw({}, s.par);
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 128, 255);
    constexpr int kZero = 84;  // coefficient 0; one column a degree, 180 at 0 degrees
    const auto row = [](double coefficient) { return kZero - RoundHalfEven(50 * coefficient); };
    const double tenDegrees = double(float(10 * std::numbers::pi / 180));
    EXPECT_EQ(linear.pixel(190, row(kSlope * tenDegrees)), red);
    EXPECT_NE(designed.pixel(190, row(kSlope * tenDegrees)), red);
    EXPECT_EQ(linear.pixel(270, row(double(kDrag))), blue);  // at 90 degrees the drag is still the constant
    EXPECT_NE(designed.pixel(270, row(double(kDrag))), blue);
}

}  // namespace
}  // namespace airlark
