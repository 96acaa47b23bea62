#include "sim/propulsion.h"

#include <cmath>
#include <numbers>

#include "sim/aero_laws.h"

namespace airlark {

namespace {

constexpr int kLeverOffset = 50;    // top of the bar (-50) is 100 %
constexpr double kLagDivisor = 20;  // per tick, independent of Dt
constexpr double kPropRest = 0.1;   // %, below it the propeller stands still

}  // namespace

int LeverTarget(std::int32_t lever)
{
    return kLeverOffset - lever;
}

float ThrustLaw(float throttle, float staticThrust, float axialSpeed, float pitchSpeed)
{
    if (double(throttle) < NearZero) return 0.0f;
    // Standing still or moving backwards along the thrust line: static thrust.
    if (double(axialSpeed) < NearZero) return staticThrust;
    if (axialSpeed > pitchSpeed) return 0.0f;
    // Reached only with 0 < axialSpeed <= pitchSpeed.
    return float((1.0 - double(axialSpeed) / double(pitchSpeed)) * double(staticThrust));
}

ThrustLine ThrustLineOf(const Parameters& p, const BodyState& b)
{
    const double angle = double(b.Pitch0) + double(p.ThrustAngle);
    return {std::cos(angle), std::sin(angle)};
}

void ThrottleLag(StepQuantities& q, std::int32_t lever)
{
    const int target = LeverTarget(lever);  // %, 0 .. 100
    q.Throttle = float(double(q.Throttle) + (double(target) - double(q.Throttle)) / kLagDivisor);
}

void PropulsionAt(const Parameters& p, const BodyState& b, const ThrustLine& line, StepQuantities& q)
{
    q.ThrottleK = float(double(q.Throttle) / 100.0);
    q.StaticThrust = float(double(p.MaxThrust) * double(q.ThrottleK));
    // rev/s at this throttle x metres per revolution
    q.PitchSpeed = float(double(p.MotorRps) * double(p.Voltage) * double(p.PropPitch) * double(q.ThrottleK));

    // CG velocity along the thrust line; the pitch rate plays no part.
    q.AxialSpeed = float(line.cos * double(b.Vx0) + line.sin * double(b.Vy0));

    q.Thrust = ThrustLaw(q.Throttle, q.StaticThrust, q.AxialSpeed, q.PitchSpeed);
}

void TurnPropeller(Simulation& s)
{
    StepQuantities& q = s.step;
    if (s.laws.power != &kDesignedPower) {
        // The chain's rpm, slowed for the eye as the designed animation is
        // (its full throttle turns about 48 rad/s), and only while started.
        const double rpm = s.run.Started ? double(q.Rpm) : 0.0;
        if (rpm <= 0) return;
        q.PropAngle = float(double(q.PropAngle) + rpm / 200.0 * double(s.run.Dt));
        return;
    }
    if (double(q.Throttle) < kPropRest) {
        q.PropAngle = float(std::numbers::pi / 2);
    } else {
        q.PropAngle = float(double(q.PropAngle) + (double(q.Throttle) / 3.0 + 15.0) * double(s.run.Dt));
    }
}

}  // namespace airlark
