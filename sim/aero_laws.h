// Closed-form aerodynamic laws over the whole circle of angles of attack.
// Arguments are stored floats; each law is evaluated in double and its result
// is what the caller stores as float. Shared by the step and the chart.
#pragma once

namespace airlark {

// Below it a throttle, an axial speed or the wing point's speed counts as zero.
inline constexpr double NearZero = 2.9e-38;

enum class Surface { Wing, Stabiliser };

// Direction of motion of a surface point, rad in [-pi, pi]. A standing point
// has path angle 0: the wing stands when speed < NearZero, the stabiliser
// only when speed is exactly 0.
float PathAngle(float vx, float vy, float speed, Surface surface);

// The angle less a whole multiple of pi (quotient truncated toward zero).
float NormaliseAlpha(float alpha);

// Stalled exactly when s <= |alpha| <= pi - s.
bool IsStalled(float alpha, float stallAngle);

struct LiftCoefficient {
    float Cy = 0;
    bool Stalled = false;
};

LiftCoefficient WingCy(float alpha, float wingStallAngle);
// Profile drag stored as float, then the induced drag cy^2 / pi / AR added.
float WingCx(float alpha, float cy, float wingAR);
LiftCoefficient StabCy(float alpha, float stabStallAngle);
float StabCx(float alpha);

}  // namespace airlark
