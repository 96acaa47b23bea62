#include "propulsion.h"

#include <cmath>
#include <numbers>

#include "aero_laws.h"

namespace airlark {

namespace {

constexpr int kLeverOffset = 50;       // top of the bar (-50) is 100 %
constexpr double kLagDivisor = 20;     // per tick, independent of Dt
constexpr double kPropRest = 0.1;      // %, below it the propeller stands still
constexpr double kBladeHalf = 0.087;   // m

}  // namespace

float ThrustLaw(float throttle, float staticThrust, float axialSpeed, float pitchSpeed)
{
    if (double(throttle) < NearZero) return 0.0f;
    // Standing still or moving backwards along the thrust line: static thrust.
    if (double(axialSpeed) < NearZero) return staticThrust;
    if (axialSpeed > pitchSpeed) return 0.0f;
    // Reached only with 0 < axialSpeed <= pitchSpeed.
    return float((1.0 - double(axialSpeed) / double(pitchSpeed)) * double(staticThrust));
}

ThrustLine ThrustLineOf(const Simulation& s)
{
    const double angle = double(s.body.Pitch0) + double(s.par.ThrustAngle);
    return {std::cos(angle), std::sin(angle)};
}

void Propulsion(Simulation& s, const ThrustLine& line)
{
    StepQuantities& q = s.step;
    const Parameters& p = s.par;
    const BodyState& b = s.body;

    const int lever = kLeverOffset - s.in.ThrottleLever;  // %, 0 .. 100
    q.Throttle = float(double(q.Throttle) + (double(lever) - double(q.Throttle)) / kLagDivisor);
    q.ThrottleK = float(double(q.Throttle) / 100.0);
    q.StaticThrust = float(double(p.MaxThrust) * double(q.ThrottleK));
    // rev/s at this throttle x metres per revolution
    q.PitchSpeed = float(double(p.MotorRps) * double(p.Voltage) * double(p.PropPitch) * double(q.ThrottleK));

    // CG velocity along the thrust line; the pitch rate plays no part.
    q.AxialSpeed = float(line.cos * double(b.Vx0) + line.sin * double(b.Vy0));

    q.Thrust = ThrustLaw(q.Throttle, q.StaticThrust, q.AxialSpeed, q.PitchSpeed);

    if (double(q.Throttle) < kPropRest) {
        q.PropAngle = float(std::numbers::pi / 2);
    } else {
        q.PropAngle = float(double(q.PropAngle) + (double(q.Throttle) / 3.0 + 15.0) * double(s.run.Dt));
    }

    // Blade tips, points 2 and 5: the blade seen edge-on pulses in length.
    s.pic.PropPts[1].y = float(std::fabs(std::sin(double(q.PropAngle))) * kBladeHalf);
    s.pic.PropPts[4].y = -s.pic.PropPts[1].y;
}

}  // namespace airlark
