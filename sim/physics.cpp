// One integration step. The order of the stages is the order of the flight
// model; several variables (Alpha, Cx, Cy) are scratch shared by wing and
// stabiliser, and the surface offsets are used one step late on purpose.
#include <cmath>
#include <numbers>

#include "aero_laws.h"
#include "flight.h"
#include "propulsion.h"
#include "rounding.h"

namespace airlark {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr float kGravityOn = 9.8f;          // m/s^2
constexpr double kChartScale = 50;          // marks per unit coefficient
constexpr double kVelocityLimit = 100;      // m/s, per component
constexpr double kRateLimit = 4 * kPi;      // rad/s
constexpr double kPositionGuard = 1.7e37;   // m
constexpr std::int32_t kGaugeFull = 130;    // px
constexpr std::int32_t kGaugeBottom = 138;  // px, window client y

// coef x area x Rho x speed x v / 2: one component of an aerodynamic force,
// multiplied left to right as written.
float AeroComponent(double coef, float area, float rho, float speed, float v)
{
    return float(coef * double(area) * double(rho) * double(speed) * double(v) / 2.0);
}

// Group A: propulsion figures before the run-state gate, and the gauge.
void RecordPropulsion(Simulation& s)
{
    const StepQuantities& q = s.step;
    Readouts& r = s.readout;
    r.Throttle = q.Throttle;
    r.ThrottleK = q.ThrottleK;
    r.StaticThrust = q.StaticThrust;
    r.PitchSpeed = q.PitchSpeed;
    r.AxialSpeed = q.AxialSpeed;
    r.Thrust = q.Thrust;
    r.GaugeHeight = RoundHalfEven(double(kGaugeFull) * double(q.Thrust) / double(s.par.MaxThrust));
    r.GaugeTop = RoundHalfEven(double(kGaugeBottom) - double(r.GaugeHeight));  // exact, saturated
}

// Where one surface's airflow results go.
struct FlowOut {
    float& vx;
    float& vy;
    float& speed;
    float& pathAngle;
    float& alpha;
};

// Velocity of a surface point at world offset (wx, wy) from the CG: the CG's
// plus the rotation about it; its path angle; its folded angle of attack.
void SurfaceFlow(const BodyState& b, float wx, float wy, float setting, Surface surface, FlowOut out)
{
    out.vx = float(double(b.Vx0) - double(b.Omega0) * double(wy));
    out.vy = float(double(b.Omega0) * double(wx) + double(b.Vy0));
    out.speed = float(std::sqrt(double(out.vx) * double(out.vx) + double(out.vy) * double(out.vy)));
    out.pathAngle = PathAngle(out.vx, out.vy, out.speed, surface);
    out.alpha = float(double(b.Pitch0) + double(setting) - double(out.pathAngle));
    out.alpha = NormaliseAlpha(out.alpha);
}

void Wing(Simulation& s)
{
    StepQuantities& q = s.step;
    const Parameters& p = s.par;

    SurfaceFlow(s.body, q.WingWX, q.WingWY, p.WingAngle, Surface::Wing,
                {q.WingVx, q.WingVy, q.WingSpeed, q.WingPathAngle, q.Alpha});
    s.readout.WingAlpha = q.Alpha;  // group B

    const LiftCoefficient lift = WingCy(q.Alpha, p.WingStallAngle);
    q.Cy = lift.Cy;
    s.readout.Stalled = lift.Stalled;  // Label9

    // Lift along the velocity turned by +90 degrees, drag against it.
    q.WingLiftX = AeroComponent(-double(q.Cy), p.WingArea, p.Rho, q.WingSpeed, q.WingVy);
    q.WingLiftY = AeroComponent(double(q.Cy), p.WingArea, p.Rho, q.WingSpeed, q.WingVx);
    q.Cx = WingCx(q.Alpha, q.Cy, p.WingAR);
    q.WingDragX = AeroComponent(-double(q.Cx), p.WingArea, p.Rho, q.WingSpeed, q.WingVx);
    q.WingDragY = AeroComponent(-double(q.Cx), p.WingArea, p.Rho, q.WingSpeed, q.WingVy);

    // The chart marks keep the wing's coefficients; Cx, Cy go on to the stabiliser.
    q.CxMark = RoundHalfEven(double(q.Cx) * kChartScale);
    q.CyMark = RoundHalfEven(double(q.Cy) * kChartScale);
}

void Stabiliser(Simulation& s)
{
    StepQuantities& q = s.step;
    const Parameters& p = s.par;

    SurfaceFlow(s.body, q.StabWX, q.StabWY, p.ElevatorAngle, Surface::Stabiliser,
                {q.StabVx, q.StabVy, q.StabSpeed, q.StabPathAngle, q.Alpha});

    // Drag first: the stabiliser's drag law does not depend on its lift.
    q.Cx = StabCx(q.Alpha);
    q.StabDragX = AeroComponent(-double(q.Cx), p.StabArea, p.Rho, q.StabSpeed, q.StabVx);
    q.StabDragY = AeroComponent(-double(q.Cx), p.StabArea, p.Rho, q.StabSpeed, q.StabVy);
    q.Cy = StabCy(q.Alpha, p.StabStallAngle).Cy;
    q.StabLiftX = AeroComponent(-double(q.Cy), p.StabArea, p.Rho, q.StabSpeed, q.StabVy);
    q.StabLiftY = AeroComponent(double(q.Cy), p.StabArea, p.Rho, q.StabSpeed, q.StabVx);
}

// Thrust and gravity act only while started; gravity follows its box from
// the next step on, and stays 0 (as Stop left it) while not started.
void RunStateGate(Simulation& s)
{
    if (!s.run.Started) s.step.Thrust = 0;
    if (s.run.Started) s.step.Gravity = s.in.GravityTicked ? kGravityOn : 0.0f;
}

void ForcesAndMoment(Simulation& s, const ThrustLine& line)
{
    StepQuantities& q = s.step;
    const Parameters& p = s.par;

    // Thrust along the start-of-step attitude. Pitch1 as the last tick left
    // it differs from Pitch0 right after Stop, and Start may follow at once.
    q.Fx = float(line.cos * double(q.Thrust) + double(q.WingDragX) + double(q.WingLiftX)
                 + double(q.StabDragX) + double(q.StabLiftX));
    q.Fy = float(line.sin * double(q.Thrust) + double(q.WingDragY) + double(q.WingLiftY)
                 + double(q.StabDragY) + double(q.StabLiftY) - double(p.Mass) * double(q.Gravity));

    // Arm x force y - arm y force x; the thrust's arm is taken in the body frame.
    const double ta = p.ThrustAngle;
    q.Mz = float((std::sin(ta) * double(p.PropX) - std::cos(ta) * double(p.PropY)) * double(q.Thrust)
                 - (double(q.StabDragX) + double(q.StabLiftX)) * double(q.StabWY)
                 + (double(q.StabDragY) + double(q.StabLiftY)) * double(q.StabWX)
                 - (double(q.WingDragX) + double(q.WingLiftX)) * double(q.WingWY)
                 + (double(q.WingDragY) + double(q.WingLiftY)) * double(q.WingWX));

    q.Ax = float(double(q.Fx) / double(p.Mass));
    q.Ay = float(double(q.Fy) / double(p.Mass));
    q.Eps = float(double(q.Mz) / double(p.Inertia));
}

void Integrate(Simulation& s)
{
    const StepQuantities& q = s.step;
    BodyState& b = s.body;
    const double dt = s.run.Dt;

    b.Vx1 = float(double(q.Ax) * dt + double(b.Vx0));
    b.Vy1 = float(double(q.Ay) * dt + double(b.Vy0));
    b.Omega1 = float(double(q.Eps) * dt + double(b.Omega0));
    // A component over its limit keeps its start-of-step value for this step.
    if (std::fabs(double(b.Vx1)) > kVelocityLimit) b.Vx1 = b.Vx0;
    if (std::fabs(double(b.Vy1)) > kVelocityLimit) b.Vy1 = b.Vy0;
    if (!(std::fabs(double(b.Omega1)) <= kRateLimit)) b.Omega1 = b.Omega0;

    // Constant acceleration from the start-of-step rates; the limits above do not enter.
    b.X1 = float((double(b.Vx0) * dt + double(b.X0)) + dt * dt * double(q.Ax) / 2.0);
    b.Y1 = float((double(b.Vy0) * dt + double(b.Y0)) + dt * dt * double(q.Ay) / 2.0);
    b.Pitch1 = float((double(b.Omega0) * dt + double(b.Pitch0)) + dt * dt * double(q.Eps) / 2.0);

    if (double(b.X1) > kPositionGuard) b.X1 = 0;
    if (double(b.X1) < -kPositionGuard) b.X1 = 0;
    if (double(b.Y1) > kPositionGuard) b.Y1 = 0;
    if (double(b.Y1) < -kPositionGuard) b.Y1 = 0;

    if (double(b.Pitch1) > kPi) b.Pitch1 = float(double(b.Pitch1) - 2 * kPi);
    if (double(b.Pitch1) < -kPi) b.Pitch1 = float(double(b.Pitch1) + 2 * kPi);
    // One step may turn the model by more than a full turn.
    if (!(std::fabs(double(b.Pitch1)) <= kPi)) b.Pitch1 = float(std::remainder(double(b.Pitch1), 2 * kPi));
}

// Group C, at the very end of the step.
void RecordFlight(Simulation& s)
{
    Readouts& r = s.readout;
    r.WingSpeed = s.step.WingSpeed;
    r.Vy0 = s.body.Vy0;
    r.WingPathAngle = s.step.WingPathAngle;
}

}  // namespace

void CalcPhysics(Simulation& s)
{
    const ThrustLine line = ThrustLineOf(s);  // Pitch0 and ThrustAngle hold through the step
    Propulsion(s, line);
    RecordPropulsion(s);
    Wing(s);
    Stabiliser(s);
    RunStateGate(s);
    ForcesAndMoment(s, line);
    Integrate(s);
    RotateSurfaceOffsets(s, s.body.Pitch1);  // the next step's offsets
    RecordFlight(s);
}

}  // namespace airlark
