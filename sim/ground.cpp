// The ground's contact is an impulse contact solved on the velocities, in
// sub-steps of the tick, rather than a stiff spring: a spring stiff enough to
// hold a 1.5 m/s touch-down within millimetres rings at hundreds of rad/s and
// needs tens of sub-steps per tick, and it hands its stored energy back as a
// bounce. Here every point that can reach the ground within a sub-step gets a
// normal impulse, never pulling, that lets it just reach the ground (a
// speculative contact: no tunnelling at any speed, no point pushed out, no
// restitution, so no bounce), and a friction impulse bounded by the normal
// one that only slows the point's sliding. Both only take energy away. The
// aerodynamic forces, gravity and thrust are held for the tick as the step
// found them.
#include "sim/ground.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "sim/angles.h"
#include "sim/flight.h"
#include "sim/outline.h"
#include "sim/propulsion.h"

namespace airlark {

namespace {

constexpr int kSubSteps = 5;            // 2 ms at the designed tick: 2 cm of a 10 m/s roll, 3 mm of a 1.5 m/s sink
constexpr int kIterations = 32;         // rounds over the points at most; they end once the impulses agree
constexpr double kRolling = 0.04;       // rolling friction of a model's wheel on a mown strip
constexpr double kSliding = 0.4;        // wood or foam sliding on grass
constexpr double kReachMargin = 0.002;  // m: a point this close counts as reachable
constexpr double kLiftOut = 1e-4;       // m: a point deeper in the ground was put there, not flown there
constexpr double kSettled = 1e-9;       // N*s: a round changing the impulses less has converged
constexpr double kAtRest = 1e-4;        // m/s: slower, a point on the ground stands (0.1 mm/s)

struct Turn {
    explicit Turn(double angle) : c(std::cos(angle)), s(std::sin(angle)) {}
    double X(double x, double y) const { return c * x - s * y; }
    double Y(double x, double y) const { return s * x + c * y; }
    double c, s;
};

// A point of the frame turned by `angle` about (ox, oy), into the body frame.
ModelPoint Placed(float ox, float oy, const Turn& t, ModelPoint q)
{
    return {float(double(ox) + t.X(double(q.x), double(q.y))), float(double(oy) + t.Y(double(q.x), double(q.y)))};
}

struct Reach {
    double lowest = 0;  // m, the lowest point's height
    double radius = 0;  // m, the farthest point from the CG
};

Reach ReachOf(const std::array<ContactPoint, kContactCount>& points, double y, double pitch)
{
    const Turn t(pitch);
    Reach r{1e30, 0};
    for (const ContactPoint& p : points) {
        r.lowest = std::min(r.lowest, y + t.Y(double(p.at.x), double(p.at.y)));
        r.radius = std::max(r.radius, std::sqrt(double(p.at.x) * p.at.x + double(p.at.y) * p.at.y));
    }
    return r;
}

Verdict VerdictOfSink(double sink)
{
    if (sink <= double(kGentleSink)) return Verdict::Gentle;
    if (sink <= double(kFirmSink)) return Verdict::Firm;
    return Verdict::Crash;
}

// One point in contact within a sub-step.
struct Touch {
    double rx, ry;    // m, world axes from the CG
    double gap;       // m, above the ground at the sub-step's start
    double mn, mt;    // effective mass along the normal and along the ground
    double mu;        // friction coefficient
    double approach;  // m/s, towards the ground before the impulses
    double jn = 0, jt = 0;
    ContactKind kind;
};

}  // namespace

std::array<ContactPoint, kContactCount> ContactPointsOf(const Parameters& p, const FieldState& f)
{
    const std::array<ModelPoint, 14> body = FittedFuselage(kFuselageOutline, p);
    const Turn wing(double(p.WingAngle)), stab(double(p.ElevatorAngle)), thrust(double(p.ThrustAngle));
    const ModelPoint tipUp{0, float(kBladeHalf)}, tipDown{0, float(-kBladeHalf)};
    return {{
        {{f.MainWheelX, f.MainWheelY}, ContactKind::Wheel},
        {{f.TailWheelX, f.TailWheelY}, ContactKind::Wheel},
        {body[kFuselageTailEnd], ContactKind::Skid},
        {body[kFuselageBellyBack], ContactKind::Skid},
        {body[kFuselageBellyFront], ContactKind::Skid},
        {body[kFuselageNose], ContactKind::Strike},
        {Placed(p.WingX, p.WingY, wing, kWingOutline[kWingLeadingEdge]), ContactKind::Strike},
        {Placed(p.WingX, p.WingY, wing, kWingOutline[kWingTrailingEdge]), ContactKind::Strike},
        {Placed(p.StabX, p.StabY, stab, kStabOutline[2]), ContactKind::Strike},  // the plate's underside, back
        {Placed(p.StabX, p.StabY, stab, kStabOutline[3]), ContactKind::Strike},  // and front
        {Placed(p.PropX, p.PropY, thrust, tipUp), ContactKind::Strike},
        {Placed(p.PropX, p.PropY, thrust, tipDown), ContactKind::Strike},
        {Placed(p.PropX, p.PropY, thrust, {0, 0}), ContactKind::Strike},  // the spinner
    }};
}

float GroundPitch(const FieldState& f)
{
    // sin(pitch) (mx - tx) + cos(pitch) (my - ty) = 0: both wheels at one
    // height, the model upright (a "tail" wheel ahead of the main wheels is a
    // nose wheel). Wheels one above the other stand it level, on the lower.
    double dx = double(f.MainWheelX) - double(f.TailWheelX), dy = double(f.TailWheelY) - double(f.MainWheelY);
    if (dx < 0) {
        dx = -dx;
        dy = -dy;
    }
    return dx > 0 ? float(std::atan2(dy, dx)) : 0.0f;
}

void StandAtThreshold(Simulation& s)
{
    BodyState& b = s.body;
    FieldState& f = s.field;
    const float pitch = GroundPitch(f);
    const Turn t{double(pitch)};
    const double wheels = -t.Y(double(f.MainWheelX), double(f.MainWheelY));
    // A point below the wheels' line lifts the model onto that point.
    const double lowest = ReachOf(ContactPointsOf(s.par, f), 0.0, double(pitch)).lowest;
    b.X0 = kThresholdX;
    b.Y0 = float(std::max(wheels, -lowest));
    b.Pitch0 = pitch;
    b.Vx0 = 0;
    b.Vy0 = 0;
    b.Omega0 = 0;
    HoldStill(b);
    RotateSurfaceOffsets(s, pitch);
    f.OnGround = true;
    f.Crashed = false;
    f.TouchedDown = false;
    f.SinceContact = 0;
}

void SetAirfield(Simulation& s, bool on)
{
    s.field.Airfield = on;
    if (s.run.Started) {
        // A flight under way flies on, the ground appearing beneath it: its first touch is a landing.
        if (on) s.field.SinceContact = kAirborneTime;
        return;
    }
    if (on) {
        StandAtThreshold(s);
        return;
    }
    BodyState& b = s.body;
    b = BodyState{};
    b.X0 = kStartX;
    b.Y0 = kStartY;
    HoldStill(b);
    RotateSurfaceOffsets(s, 0);
}

void WheelsMoved(Simulation& s)
{
    if (s.field.Airfield && !s.run.Started) StandAtThreshold(s);
}

void LaunchFromHand(Simulation& s)
{
    BodyState& b = s.body;
    const FieldState& f = s.field;
    const double angle = f.LaunchAngle, speed = f.LaunchSpeed;
    b.X0 = kThresholdX;
    b.Y0 = kLaunchHeight;
    // The launch speed is through the air: the air's own velocity is added.
    b.Vx0 = float(speed * std::cos(angle) + double(s.airAt.AirVx));
    b.Vy0 = float(speed * std::sin(angle) + double(s.airAt.AirVy));
    b.Pitch0 = f.LaunchAngle;
    b.Omega0 = 0;
    HoldStill(b);
    RotateSurfaceOffsets(s, b.Pitch0);
    s.field.Crashed = false;
    s.field.OnGround = false;
    s.field.TouchedDown = false;
    s.field.SinceContact = kAirborneTime;  // out of the hand: the first touch is a landing
    s.run.Paused = false;
    StartRun(s);
}

float HeightAboveGround(const Simulation& s)
{
    const double c = std::cos(double(s.body.Pitch0)), sn = std::sin(double(s.body.Pitch0));
    const FieldState& f = s.field;
    const double main = sn * double(f.MainWheelX) + c * double(f.MainWheelY);
    const double tail = sn * double(f.TailWheelX) + c * double(f.TailWheelY);
    return float(double(s.body.Y0) + std::min(main, tail));
}

float LowestPointHeight(const Simulation& s)
{
    return float(ReachOf(ContactPointsOf(s.par, s.field), double(s.body.Y0), double(s.body.Pitch0)).lowest);
}

bool GroundStep(Simulation& s)
{
    BodyState& b = s.body;
    FieldState& f = s.field;
    const StepQuantities& q = s.step;
    f.TouchedDown = false;
    if (!s.run.Started) {
        // Unstarted the model stands on its wheels at the threshold, and
        // settles again when a bar moves a wing, the stabiliser or the
        // propeller below them.
        StandAtThreshold(s);
        return true;
    }
    const double dt = s.run.Dt;
    const std::array<ContactPoint, kContactCount> points = ContactPointsOf(s.par, f);
    const Reach reach = ReachOf(points, double(b.Y0), double(b.Pitch0));
    // How far any point can fall in this step: the CG's fall and the turn's.
    const double fall = (std::fabs(double(b.Vy0)) + std::fabs(double(b.Omega0)) * reach.radius) * dt +
                        (std::fabs(double(q.Ay)) + std::fabs(double(q.Eps)) * reach.radius) * dt * dt;
    if (reach.lowest > fall + kReachMargin) {
        f.OnGround = false;
        f.SinceContact = float(double(f.SinceContact) + dt);
        return false;
    }

    // Reciprocals once: the rounds over the points are a chain of dependent
    // operations, and a division is several times a multiplication's latency.
    const double invM = 1 / double(s.par.Mass), invI = 1 / double(s.par.Inertia);
    const double h = dt / kSubSteps;
    double x = b.X0, y = b.Y0, pitch = b.Pitch0, vx = b.Vx0, vy = b.Vy0, w = b.Omega0;
    // A point put into the ground from outside (a trimmed start on the runway,
    // a wheel lowered while standing) is lifted out at once; the contact
    // itself never pushes a point out, so it never leaves one this deep.
    if (reach.lowest < -kLiftOut) y -= reach.lowest;
    bool touched = false, crashed = false;
    double sinceContact = f.SinceContact;
    for (int k = 0; k < kSubSteps && !crashed; ++k) {
        // Held within the flight's limits on the way too, so no sub-step turns
        // the model so far that its points' straight paths miss their arcs.
        vx = std::clamp(vx + double(q.Ax) * h, -kVelocityLimit, kVelocityLimit);
        vy = std::clamp(vy + double(q.Ay) * h, -kVelocityLimit, kVelocityLimit);
        w = std::clamp(w + double(q.Eps) * h, -kRateLimit, kRateLimit);
        const Turn t(pitch);
        std::array<Touch, kContactCount> touch;
        std::size_t n = 0;
        std::uint32_t taken = 0;  // bit i: points[i] is in touch
        const auto take = [&](std::size_t i, double rx, double ry, double gap) {
            const double mu = points[i].kind == ContactKind::Wheel ? kRolling : kSliding;
            touch[n++] = {
                rx, ry, gap,           1 / (invM + rx * rx * invI), 1 / (invM + ry * ry * invI), mu, -(vy + w * rx),
                0,  0,  points[i].kind};
            taken |= 1u << i;
        };
        const double near = (std::fabs(vy) + std::fabs(w) * reach.radius) * h + kReachMargin;
        std::array<double, kContactCount> rxs, rys;
        for (std::size_t i = 0; i < kContactCount; ++i) {
            const ModelPoint at = points[i].at;
            rxs[i] = t.X(double(at.x), double(at.y));
            rys[i] = t.Y(double(at.x), double(at.y));
            if (y + rys[i] <= near) take(i, rxs[i], rys[i], y + rys[i]);
        }
        const double sink = -vy;
        const double invH = 1 / h;
        const auto solve = [&] {
            for (int it = 0; it < kIterations; ++it) {
                double change = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    Touch& c = touch[i];
                    // Normal: the point may just reach the ground by the sub-step's end, never rise off it by a push.
                    const double target = c.gap > 0 ? -c.gap * invH : 0.0;
                    const double jn = std::max(0.0, c.jn + (target - (vy + w * c.rx)) * c.mn);
                    const double dn = jn - c.jn;
                    c.jn = jn;
                    vy += dn * invM;
                    w += dn * c.rx * invI;
                    // Along the ground: towards no sliding, within mu times the normal impulse.
                    const double limit = c.mu * c.jn;
                    const double jt = std::clamp(c.jt - (vx - w * c.ry) * c.mt, -limit, limit);
                    const double dt2 = jt - c.jt;
                    c.jt = jt;
                    vx += dt2 * invM;
                    w -= dt2 * c.ry * invI;
                    change = std::max(change, std::fabs(dn) + std::fabs(dt2));
                }
                if (change < kSettled) break;  // the points agree: further rounds change nothing that shows
            }
        };
        if (n > 0) solve();
        // A hard strike can swing another point down faster than it was
        // reckoned near: it joins, and the points are solved again.
        for (int pass = 0; pass < 2 && n > 0; ++pass) {
            const std::size_t before = n;
            for (std::size_t i = 0; i < kContactCount; ++i)
                if (!(taken & (1u << i)) && y + rys[i] + (vy + w * rxs[i]) * h < 0) take(i, rxs[i], rys[i], y + rys[i]);
            if (n == before) break;
            solve();
        }
        bool here = false;
        for (std::size_t i = 0; i < n; ++i) {
            const Touch& c = touch[i];
            if (c.jn <= 0) continue;
            here = true;
            if (c.kind == ContactKind::Strike && c.approach > double(kStrikeSpeed)) crashed = true;
        }
        if (here && !touched && sinceContact >= double(kAirborneTime)) {
            // A touch-down after flying: judged by the CG's sink as it met the ground.
            f.TouchedDown = true;
            f.TouchdownSink = float(sink);
            f.LastVerdict = VerdictOfSink(sink);
            if (f.LastVerdict == Verdict::Crash) crashed = true;
        }
        if (crashed && !f.TouchedDown) {
            f.TouchedDown = true;
            f.TouchdownSink = float(sink);
        }
        if (crashed) f.LastVerdict = Verdict::Crash;
        touched = touched || here;
        sinceContact = here ? 0.0 : sinceContact + h;
        x += vx * h;
        y += vy * h;
        pitch += w * h;
    }
    if (crashed) {
        // It lies where it hit: the flight holds until Stop.
        vx = vy = w = 0;
        f.Crashed = true;
        s.run.Paused = true;
    } else if (touched && std::hypot(vx, vy) + std::fabs(w) * reach.radius < kAtRest) {
        // Friction holds a model this slow: it stands, rather than creeping on
        // the impulses' last roundings (which would point its airflow anywhere).
        vx = vy = w = 0;
    }
    b.X1 = float(x);
    b.Y1 = float(y);
    b.Pitch1 = float(pitch);
    b.Vx1 = float(vx);
    b.Vy1 = float(vy);
    b.Omega1 = float(w);
    KeepWithinLimits(b);  // the flight's own limits hold on the ground too
    f.OnGround = touched;
    f.SinceContact = float(sinceContact);
    if (touched) {
        f.LiftOffSpeed = float(std::hypot(vx - double(s.airAt.AirVx), vy - double(s.airAt.AirVy)));
        f.LiftOffPitch = b.Pitch1;
    }
    return true;
}

}  // namespace airlark
