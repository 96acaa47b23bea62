#include <cmath>
#include <numbers>

#include "sim/flight.h"
#include "sim/ground.h"
#include "sim/propulsion.h"

namespace airlark {

float InertiaFor(float stabX, float mass)
{
    // (|1.3 x StabX|)^2 x (Mass x 1 / 12) + 0.001, read left to right.
    const double arm = std::fabs(1.3 * double(stabX));
    return float(arm * arm * (double(mass) * 1.0 / 12.0) + 0.001);
}

void SetStartupValues(Simulation& s)
{
    RunControl& run = s.run;
    StepQuantities& q = s.step;
    Parameters& p = s.par;
    BodyState& b = s.body;

    run.Dt = 0.01f;
    q.Gravity = 0;
    p.Rho = 1.2f;
    p.Mass = 0.7f;

    p.WingSpan = 1.26f;
    p.WingChord = 0.17f;
    p.WingArea = float(double(p.WingSpan) * double(p.WingChord));
    p.WingAR = float(double(p.WingSpan) / double(p.WingChord));

    p.StabSpan = 0.43f;
    p.StabChord = 0.09f;
    p.StabArea = float(double(p.StabSpan) * double(p.StabChord));

    q.PropAngle = float(std::numbers::pi / 2);
    p.PropPitch = 0.15f;
    p.MaxThrust = 7;
    p.MotorRps = 25;
    p.Voltage = 11;
    q.Throttle = 0;

    p.WingAngle = 0.05235988f;  // 3 degrees
    p.ElevatorAngle = 0;
    p.ThrustAngle = 0;

    p.PropX = 0.25f;
    p.PropY = 0;
    p.StabX = -0.51f;
    p.StabY = 0.16f;
    p.WingX = 0;
    p.WingY = -0.0f;  // negative zero, as the design leaves it

    p.WingStallAngle = 0.42f;
    p.StabStallAngle = 0.35f;

    p.Inertia = InertiaFor(p.StabX, p.Mass);

    b.X0 = kStartX;
    b.Y0 = kStartY;
    b.Pitch0 = 0;

    RotateSurfaceOffsets(s, b.Pitch0);

    b.Vx0 = 0;
    b.Vy0 = 0;
    b.Omega0 = 0;
}

void RotateSurfaceOffsets(Simulation& s, float pitch)
{
    RotateSurfaceOffsets(s.par, s.step, pitch);
}

void RotateSurfaceOffsets(const Parameters& p, StepQuantities& q, float pitch)
{
    const double c = std::cos(double(pitch));
    const double sn = std::sin(double(pitch));
    q.StabWX = float(c * double(p.StabX) - sn * double(p.StabY));
    q.StabWY = float(sn * double(p.StabX) + c * double(p.StabY));
    q.WingWX = float(c * double(p.WingX) - sn * double(p.WingY));
    q.WingWY = float(sn * double(p.WingX) + c * double(p.WingY));
}

void UpdateNU(Simulation& s)
{
    BodyState& b = s.body;
    b.X0 = b.X1;
    b.Y0 = b.Y1;
    b.Pitch0 = b.Pitch1;
    b.Vx0 = b.Vx1;
    b.Vy0 = b.Vy1;
    b.Omega0 = b.Omega1;
}

void FrameStep(Simulation& s)
{
    if (!s.run.Paused) {
        CalcPhysics(s);
        return;
    }
    // Nothing else is touched: the lagging surface offsets and the filtered
    // throttle resume exactly where they stopped. No step judged a touch-down.
    s.field.TouchedDown = false;
    HoldStill(s.body);
}

void HoldStill(BodyState& b)
{
    b.X1 = b.X0;
    b.Y1 = b.Y0;
    b.Pitch1 = b.Pitch0;
    b.Vx1 = b.Vx0;
    b.Vy1 = b.Vy0;
    b.Omega1 = b.Omega0;
}

void StartRun(Simulation& s)
{
    if (!s.run.Started) s.power = PowerState{};  // every flight on a charged pack
    s.run.Started = true;
}

void EnterSteadyFlight(Simulation& s, const SteadyFlight& f)
{
    BodyState& b = s.body;
    b.Vx0 = f.Vx;
    b.Vy0 = f.Vy;
    b.Pitch0 = f.Pitch;
    b.Omega0 = 0;
    s.step.Throttle = float(LeverTarget(s.in.ThrottleLever));
    RotateSurfaceOffsets(s, b.Pitch0);
}

void StopRun(Simulation& s)
{
    s.run.Started = false;
    s.run.Paused = false;
    s.step.Gravity = 0;
    BodyState& b = s.body;
    b.X0 = kStartX;
    b.Y0 = kStartY;
    b.Pitch0 = 0;
    b.Vx0 = 0;
    b.Vy0 = 0;
    b.Omega0 = 0;
    s.field.Crashed = false;
    s.aero = {};
    if (s.field.Airfield) StandAtThreshold(s);  // back on the runway's threshold
}

}  // namespace airlark
