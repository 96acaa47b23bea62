#include "sim/aero_laws.h"

#include <cmath>

#include "sim/angles.h"

namespace airlark {

namespace {

// ArcCos through atan2 so that an argument of exactly +-1 stays exact.
double ArcCos(double x)
{
    return std::atan2(std::sqrt((1.0 + x) * (1.0 - x)), x);
}

}  // namespace

float PathAngle(float vx, float vy, float speed, Surface surface)
{
    // The wing stands below NearZero; the stabiliser only at exactly zero.
    const bool standing = surface == Surface::Wing ? double(speed) < NearZero : speed == 0.0f;
    if (standing) return 0.0f;
    // speed >= |vx| always (rounding is monotone), so the argument stays in [-1, 1].
    const double a = ArcCos(double(vx) / double(speed));
    return float(vy > 0.0f ? a : -a);
}

float NormaliseAlpha(float alpha)
{
    // Folding by pi, not 2 pi: every law repeats every pi. The quotient stays
    // in double so that no angle, however large, meets an integer conversion.
    // Within (-pi, pi) the quotient truncates to zero (no float below pi
    // divides to 1), so the angle is its own result.
    if (std::fabs(double(alpha)) < kPi) return alpha;
    const double k = std::trunc(double(alpha) / kPi);
    return float(double(alpha) - k * kPi);
}

bool IsStalled(float alpha, float stallAngle)
{
    const double a = alpha;
    const double s = stallAngle;
    if (s - kPi > a) return false;
    if (kPi - s < a) return false;  // tail-first at a small angle: attached again
    if (a <= -s) return true;
    if (a >= s) return true;
    return false;
}

LiftCoefficient WingCy(float alpha, float wingStallAngle)
{
    const bool stalled = IsStalled(alpha, wingStallAngle);
    const double a = alpha;
    return {float(stalled ? 1.2 * std::sin(2.0 * a) : 1.6 * std::sin(6.0 * a)), stalled};
}

float WingCx(float alpha, float cy, float wingAR)
{
    const float profile = float(0.6 * std::sin(2.0 * (double(alpha) - kPi / 4.0)) + 0.65);
    const double c = cy;
    return float(double(profile) + c * c / kPi / double(wingAR));
}

LiftCoefficient StabCy(float alpha, float stabStallAngle)
{
    const bool stalled = IsStalled(alpha, stabStallAngle);
    const double a = alpha;
    return {float(stalled ? 1.2 * std::sin(2.0 * a) : 0.9 * std::sin(6.0 * a)), stalled};
}

float StabCx(float alpha)
{
    return float(0.5 * std::sin(2.0 * (double(alpha) - kPi / 4.0)) + 0.55);
}

}  // namespace airlark
