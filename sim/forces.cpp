// Forces and moment at one state. The order is the flight model's: Alpha,
// Cx and Cy are scratch shared by wing and stabiliser, so the stabiliser
// leaves its values in them.
#include "sim/forces.h"

#include <cmath>

#include "sim/aero_laws.h"
#include "sim/propulsion.h"
#include "sim/rounding.h"

namespace airlark {

namespace {

constexpr double kChartScale = 50;  // marks per unit coefficient

// coef x area x Rho x speed x v / 2: one component of an aerodynamic force,
// multiplied left to right as written.
float AeroComponent(double coef, float area, float rho, float speed, float v)
{
    return float(coef * double(area) * double(rho) * double(speed) * double(v) / 2.0);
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

void Wing(const Parameters& p, const BodyState& b, StepQuantities& q, ForceReadings& seen)
{
    SurfaceFlow(b, q.WingWX, q.WingWY, p.WingAngle, Surface::Wing,
                {q.WingVx, q.WingVy, q.WingSpeed, q.WingPathAngle, q.Alpha});
    seen.WingAlpha = q.Alpha;

    const LiftCoefficient lift = WingCy(q.Alpha, p.WingStallAngle);
    q.Cy = lift.Cy;
    seen.Stalled = lift.Stalled;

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

void Stabiliser(const Parameters& p, const BodyState& b, StepQuantities& q)
{
    SurfaceFlow(b, q.StabWX, q.StabWY, p.ElevatorAngle, Surface::Stabiliser,
                {q.StabVx, q.StabVy, q.StabSpeed, q.StabPathAngle, q.Alpha});

    // Drag first: the stabiliser's drag law does not depend on its lift.
    q.Cx = StabCx(q.Alpha);
    q.StabDragX = AeroComponent(-double(q.Cx), p.StabArea, p.Rho, q.StabSpeed, q.StabVx);
    q.StabDragY = AeroComponent(-double(q.Cx), p.StabArea, p.Rho, q.StabSpeed, q.StabVy);
    q.Cy = StabCy(q.Alpha, p.StabStallAngle).Cy;
    q.StabLiftX = AeroComponent(-double(q.Cy), p.StabArea, p.Rho, q.StabSpeed, q.StabVy);
    q.StabLiftY = AeroComponent(double(q.Cy), p.StabArea, p.Rho, q.StabSpeed, q.StabVx);
}

void ForcesAndMoment(const Parameters& p, const ThrustLine& line, StepQuantities& q)
{
    // Thrust along the start-of-step attitude. Pitch1 as the last tick left
    // it differs from Pitch0 right after Stop, and Start may follow at once.
    q.Fx = float(line.cos * double(q.Thrust) + double(q.WingDragX) + double(q.WingLiftX) + double(q.StabDragX) +
                 double(q.StabLiftX));
    q.Fy = float(line.sin * double(q.Thrust) + double(q.WingDragY) + double(q.WingLiftY) + double(q.StabDragY) +
                 double(q.StabLiftY) - double(p.Mass) * double(q.Gravity));

    // Arm x force y - arm y force x; the thrust's arm is taken in the body frame.
    const double ta = p.ThrustAngle;
    q.Mz = float((std::sin(ta) * double(p.PropX) - std::cos(ta) * double(p.PropY)) * double(q.Thrust) -
                 (double(q.StabDragX) + double(q.StabLiftX)) * double(q.StabWY) +
                 (double(q.StabDragY) + double(q.StabLiftY)) * double(q.StabWX) -
                 (double(q.WingDragX) + double(q.WingLiftX)) * double(q.WingWY) +
                 (double(q.WingDragY) + double(q.WingLiftY)) * double(q.WingWX));

    q.Ax = float(double(q.Fx) / double(p.Mass));
    q.Ay = float(double(q.Fy) / double(p.Mass));
    q.Eps = float(double(q.Mz) / double(p.Inertia));
}

}  // namespace

ForceReadings CalcForces(const Parameters& p, const BodyState& body, bool thrustOn, StepQuantities& q)
{
    // The laws see the velocity through the air, the thrust at the CG and each
    // surface at its own point. In still air they take the body as it is, so
    // not one operation of the designed arithmetic changes.
    const bool airMoves =
        p.AirVx != 0 || p.AirVy != 0 || p.WingAirVx != 0 || p.WingAirVy != 0 || p.StabAirVx != 0 || p.StabAirVy != 0;
    BodyState relative, wing, stab;
    if (airMoves) {
        auto through = [&body](BodyState& r, float airVx, float airVy) {
            r = body;
            r.Vx0 = float(double(body.Vx0) - double(airVx));
            r.Vy0 = float(double(body.Vy0) - double(airVy));
        };
        through(relative, p.AirVx, p.AirVy);
        through(wing, p.WingAirVx, p.WingAirVy);
        through(stab, p.StabAirVx, p.StabAirVy);
    }
    const BodyState& b = airMoves ? relative : body;
    const ThrustLine line = ThrustLineOf(p, b);  // Pitch0 and ThrustAngle hold throughout
    ForceReadings seen;
    PropulsionAt(p, b, line, q);
    seen.Thrust = q.Thrust;
    Wing(p, airMoves ? wing : body, q, seen);
    Stabiliser(p, airMoves ? stab : body, q);
    if (!thrustOn) q.Thrust = 0;  // the run-state gate
    ForcesAndMoment(p, line, q);
    return seen;
}

}  // namespace airlark
