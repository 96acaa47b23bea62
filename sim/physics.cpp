// One integration step: the throttle lag, the forces at the start-of-step
// state, the readouts, the integration. The surface offsets are used one step
// late on purpose: each step turns them for the next.
#include <cmath>

#include "sim/air.h"
#include "sim/angles.h"
#include "sim/electric.h"
#include "sim/flight.h"
#include "sim/forces.h"
#include "sim/ground.h"
#include "sim/laws.h"
#include "sim/propulsion.h"

namespace airlark {

namespace {

constexpr double kPositionGuard = 1.7e37;  // m

// Group A: propulsion figures before the run-state gate, with the full scale
// the gauge shows them on.
void RecordPropulsion(Simulation& s, float thrust)
{
    const StepQuantities& q = s.step;
    Readouts& r = s.readout;
    r.Recorded = true;
    r.Throttle = q.Throttle;
    r.ThrottleK = q.ThrottleK;
    r.StaticThrust = q.StaticThrust;
    r.PitchSpeed = q.PitchSpeed;
    r.AxialSpeed = q.AxialSpeed;
    r.Thrust = thrust;
    r.MaxThrust = s.par.MaxThrust;
    r.Electric = s.laws.power != &kDesignedPower;
    if (r.Electric) {
        r.MaxThrust = q.FullThrust > 0 ? q.FullThrust : s.par.MaxThrust;
        // No current flows unless started; the rpm is the chain's.
        const bool on = s.run.Started;
        r.Rpm = on ? q.Rpm : 0.0f;
        r.Current = on ? q.BatteryCurrent : 0.0f;
        r.MotorCurrent = on ? q.MotorCurrent : 0.0f;
        r.BatteryVoltage =
            on ? q.BatteryVoltage : float(double(s.par.Cells) * RestCellVoltage(s.power.Used / double(s.par.Capacity)));
        r.PowerIn = on ? float(double(q.BatteryCurrent) * double(q.BatteryVoltage)) : 0.0f;
        r.PowerOut = on ? q.ShaftPower : 0.0f;
    }
}

// Gravity acts only while started and follows its box from the next step on;
// it stays 0 (as Stop left it) while not started.
void GravityGate(Simulation& s)
{
    if (s.run.Started) s.step.Gravity = s.in.GravityTicked ? GravityOn : 0.0f;
}

void Integrate(Simulation& s)
{
    const StepQuantities& q = s.step;
    BodyState& b = s.body;
    const double dt = s.run.Dt;

    b.Vx1 = float(double(q.Ax) * dt + double(b.Vx0));
    b.Vy1 = float(double(q.Ay) * dt + double(b.Vy0));
    b.Omega1 = float(double(q.Eps) * dt + double(b.Omega0));

    // Constant acceleration from the start-of-step rates; the limits do not enter.
    b.X1 = float((double(b.Vx0) * dt + double(b.X0)) + dt * dt * double(q.Ax) / 2.0);
    b.Y1 = float((double(b.Vy0) * dt + double(b.Y0)) + dt * dt * double(q.Ay) / 2.0);
    b.Pitch1 = float((double(b.Omega0) * dt + double(b.Pitch0)) + dt * dt * double(q.Eps) / 2.0);

    KeepWithinLimits(b);
}

}  // namespace

void KeepWithinLimits(BodyState& b)
{
    // A component over its limit keeps its start-of-step value for this step.
    if (std::fabs(double(b.Vx1)) > kVelocityLimit) b.Vx1 = b.Vx0;
    if (std::fabs(double(b.Vy1)) > kVelocityLimit) b.Vy1 = b.Vy0;
    if (!(std::fabs(double(b.Omega1)) <= kRateLimit)) b.Omega1 = b.Omega0;

    if (double(b.X1) > kPositionGuard) b.X1 = 0;
    if (double(b.X1) < -kPositionGuard) b.X1 = 0;
    if (double(b.Y1) > kPositionGuard) b.Y1 = 0;
    if (double(b.Y1) < -kPositionGuard) b.Y1 = 0;

    if (double(b.Pitch1) > kPi) b.Pitch1 = float(double(b.Pitch1) - 2 * kPi);
    if (double(b.Pitch1) < -kPi) b.Pitch1 = float(double(b.Pitch1) + 2 * kPi);
    // One step may turn the model by more than a full turn.
    if (!(std::fabs(double(b.Pitch1)) <= kPi)) b.Pitch1 = float(std::remainder(double(b.Pitch1), 2 * kPi));
}

namespace {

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
    ThrottleLag(s.step, s.in.ThrottleLever);
    GravityGate(s);  // before the forces, which read it; they do not touch what it reads
    SetAirVelocity(s);
    const Aerodynamics& aero = *s.laws.aerodynamics;
    if (aero.meet) aero.meet(s);  // what the laws' own state holds, for the forces
    const ForceReadings seen = CalcForces(s.laws, s.par, s.airAt, s.power, s.body, s.run.Started, s.step);
    RecordPropulsion(s, seen.Thrust);      // group A
    s.readout.WingAlpha = seen.WingAlpha;  // group B
    s.readout.WingCl = seen.WingCl;
    s.readout.WingCd = seen.WingCd;
    s.readout.Stalled = seen.Stalled;   // the stall label
    if (aero.advance) aero.advance(s);  // the laws' state moves on from the forces just found
    TurnPropeller(s);
    if (s.laws.power->advance && s.run.Started) s.laws.power->advance(s.par, s.step, double(s.run.Dt), s.power);
    if (s.readout.Electric) {
        s.readout.UsedMah = float(s.power.Used / 3.6);  // after this tick's draw
        s.readout.CapacityMah = float(double(s.par.Capacity) / 3.6);
        s.readout.CutOff = s.power.CutOff;
    }
    // Over the airfield the ground may take the integration over; off it, nothing here runs.
    // Unstarted the model waits at its start point, whatever the air does
    // (still air moves it not at all): only the step's limits apply.
    if (!s.field.Airfield && !s.run.Started) {
        HoldStill(s.body);
        KeepWithinLimits(s.body);
    } else if (!s.field.Airfield || !GroundStep(s)) {
        Integrate(s);
    }
    AdvanceAir(s);
    RotateSurfaceOffsets(s, s.body.Pitch1);  // the next step's offsets
    RecordFlight(s);
}

}  // namespace airlark
