// Forces and moment at one state. The order is the flight model's: Alpha,
// Cx and Cy are scratch shared by wing and stabiliser, so the stabiliser
// leaves its values in them.
#include "sim/forces.h"

#include <cmath>

#include "sim/aero_laws.h"
#include "sim/laws.h"
#include "sim/propulsion.h"

namespace airlark {

namespace {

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

// The laws the flight chose, called through their table, or for the designed
// set directly, as the step always called them. Only a chosen set has
// moments of its own; the designed sum stays as it was.
struct DesignedLaws {
    static SurfaceCoefficients Wing(const Laws&, const Parameters& p, const SurfaceAir& air)
    {
        return DesignedWing(p, air.alpha);
    }
    static SurfaceCoefficients Stabiliser(const Laws&, const Parameters& p, const SurfaceAir& air)
    {
        return DesignedStabiliser(p, air.alpha);
    }
    static void Thrust(const Laws&, const Parameters& p, const PowerState& state, const BodyState& b,
                       const ThrustLine& line, StepQuantities& q)
    {
        DesignedThrust(p, state, b, line, q);
    }
    static constexpr bool kMoments = false;  // no surface has a moment of its own
};

struct ChosenLaws {
    static SurfaceCoefficients Wing(const Laws& laws, const Parameters& p, const SurfaceAir& air)
    {
        return laws.aerodynamics->wing(p, air);
    }
    static SurfaceCoefficients Stabiliser(const Laws& laws, const Parameters& p, const SurfaceAir& air)
    {
        return laws.aerodynamics->stabiliser(p, air);
    }
    static void Thrust(const Laws& laws, const Parameters& p, const PowerState& state, const BodyState& b,
                       const ThrustLine& line, StepQuantities& q)
    {
        laws.power->thrust(p, state, b, line, q);
    }
    static constexpr bool kMoments = true;
};

// N*m, a surface's own pitching moment: Cm x area x Rho x speed^2 / 2 x chord.
float SurfaceMoment(float cm, float area, float rho, float speed, float chord)
{
    return float(double(cm) * double(area) * double(rho) * double(speed) * double(speed) / 2.0 * double(chord));
}

template <class L>
SurfaceCoefficients Wing(const Laws& laws, const Parameters& p, const BodyState& b, float height, StepQuantities& q,
                         ForceReadings& seen)
{
    SurfaceFlow(b, q.WingWX, q.WingWY, p.WingAngle, Surface::Wing,
                {q.WingVx, q.WingVy, q.WingSpeed, q.WingPathAngle, q.Alpha});
    seen.WingAlpha = q.Alpha;

    const SurfaceCoefficients c = L::Wing(laws, p, {q.Alpha, q.WingSpeed, height, 0});
    q.Cy = c.Cl;
    seen.Stalled = c.Stalled;

    // Lift along the velocity turned by +90 degrees, drag against it.
    q.WingLiftX = AeroComponent(-double(q.Cy), p.WingArea, p.Rho, q.WingSpeed, q.WingVy);
    q.WingLiftY = AeroComponent(double(q.Cy), p.WingArea, p.Rho, q.WingSpeed, q.WingVx);
    q.Cx = c.Cd;
    q.WingDragX = AeroComponent(-double(q.Cx), p.WingArea, p.Rho, q.WingSpeed, q.WingVx);
    q.WingDragY = AeroComponent(-double(q.Cx), p.WingArea, p.Rho, q.WingSpeed, q.WingVy);

    // The readings keep the wing's coefficients; Cx, Cy go on to the stabiliser.
    seen.WingCl = q.Cy;
    seen.WingCd = q.Cx;
    return c;
}

template <class L>
SurfaceCoefficients Stabiliser(const Laws& laws, const Parameters& p, const BodyState& b, float height, float washCl,
                               StepQuantities& q)
{
    SurfaceFlow(b, q.StabWX, q.StabWY, p.ElevatorAngle, Surface::Stabiliser,
                {q.StabVx, q.StabVy, q.StabSpeed, q.StabPathAngle, q.Alpha});

    const SurfaceCoefficients c = L::Stabiliser(laws, p, {q.Alpha, q.StabSpeed, height, washCl});
    q.Cx = c.Cd;
    q.StabDragX = AeroComponent(-double(q.Cx), p.StabArea, p.Rho, q.StabSpeed, q.StabVx);
    q.StabDragY = AeroComponent(-double(q.Cx), p.StabArea, p.Rho, q.StabSpeed, q.StabVy);
    q.Cy = c.Cl;
    q.StabLiftX = AeroComponent(-double(q.Cy), p.StabArea, p.Rho, q.StabSpeed, q.StabVy);
    q.StabLiftY = AeroComponent(double(q.Cy), p.StabArea, p.Rho, q.StabSpeed, q.StabVx);
    return c;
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

template <class L>
ForceReadings Forces(const Laws& laws, const Parameters& p, const AirAtModel& air, const PowerState& power,
                     const BodyState& body, bool thrustOn, StepQuantities& q)
{
    // The laws see the velocity through the air, the thrust at the CG and each
    // surface at its own point. In still air they take the body as it is, so
    // not one operation of the designed arithmetic changes.
    const bool airMoves = air.AirVx != 0 || air.AirVy != 0 || air.WingAirVx != 0 || air.WingAirVy != 0 ||
                          air.StabAirVx != 0 || air.StabAirVy != 0;
    BodyState relative, wing, stab;
    if (airMoves) {
        auto through = [&body](BodyState& r, float airVx, float airVy) {
            r = body;
            r.Vx0 = float(double(body.Vx0) - double(airVx));
            r.Vy0 = float(double(body.Vy0) - double(airVy));
        };
        through(relative, air.AirVx, air.AirVy);
        through(wing, air.WingAirVx, air.WingAirVy);
        through(stab, air.StabAirVx, air.StabAirVy);
    }
    const BodyState& b = airMoves ? relative : body;
    const ThrustLine line = ThrustLineOf(p, b);  // Pitch0 and ThrustAngle hold throughout
    ForceReadings seen;
    L::Thrust(laws, p, power, b, line, q);
    seen.Thrust = q.Thrust;
    const SurfaceCoefficients w = Wing<L>(laws, p, airMoves ? wing : body, air.WingHeight, q, seen);
    // The air at the stabiliser carries the wing's lift from when it passed the wing, or, steady, the lift now.
    const float washCl = air.WashLagged ? air.WashCl : w.Cl;
    const SurfaceCoefficients t = Stabiliser<L>(laws, p, airMoves ? stab : body, air.WingHeight, washCl, q);
    if (!thrustOn) q.Thrust = 0;  // the run-state gate
    ForcesAndMoment(p, line, q);
    if constexpr (L::kMoments) {
        const double own = double(SurfaceMoment(w.Cm, p.WingArea, p.Rho, q.WingSpeed, p.WingChord)) +
                           double(SurfaceMoment(t.Cm, p.StabArea, p.Rho, q.StabSpeed, p.StabChord));
        if (own != 0) {
            q.Mz = float(double(q.Mz) + own);
            q.Eps = float(double(q.Mz) / double(p.Inertia));
        }
    }
    return seen;
}

}  // namespace

ForceReadings CalcForces(const Laws& laws, const Parameters& p, const AirAtModel& air, const PowerState& power,
                         const BodyState& body, bool thrustOn, StepQuantities& q)
{
    if (laws.aerodynamics == &kDesignedAerodynamics && laws.power == &kDesignedPower)
        return Forces<DesignedLaws>(laws, p, air, power, body, thrustOn, q);
    return Forces<ChosenLaws>(laws, p, air, power, body, thrustOn, q);
}

}  // namespace airlark
