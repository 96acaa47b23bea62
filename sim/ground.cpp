// The ground's contact is an impulse contact solved on the velocities, in
// sub-steps of the tick, rather than a stiff spring: a spring stiff enough to
// hold a 1.5 m/s touch-down within millimetres rings at hundreds of rad/s and
// needs tens of sub-steps per tick, and it hands its stored energy back as a
// bounce. Here every point that can reach the ground within a sub-step gets a
// normal impulse, never pulling, that lets it just reach the ground (a
// speculative contact: no tunnelling at any speed, no point pushed out, no
// restitution, so no bounce), and the ground a friction impulse bounded by
// the normal ones that only slows the sliding. Both only take energy away.
// The aerodynamic forces, gravity and thrust are held for the tick as the
// step found them.
//
// The impulses are the exact solution of that complementarity problem (the
// velocity-level time-stepping of Stewart and Trinkle, Int. J. Numer. Meth.
// Eng. 39, 1996), not rounds over the points: a model of tiny inertia (the
// stabiliser at the CG) on two points far apart is ill-conditioned (a 3.6 kg
// model of 0.0015 kg*m^2 on its tail wheel and propeller tip 1.8 m apart:
// condition number 22,000), so rounds stopped far from the answer and let a
// wheel sink centimetres or drag the model backwards. Flat ground keeps the
// problem small: every normal acts on the same two freedoms (the climb and
// the pitch rate), so at most two points push, and every point that pushes
// is at the ground, where the friction along it has the same moment about
// the CG (the CG's height times it) whichever point carries it. So the
// solver tries each set of at most two pushing points with the friction
// sticking or sliding either way, a system of at most three equations each,
// and keeps the one that holds every point (the gentlest, should several).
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
constexpr double kRolling = 0.04;       // rolling friction of a model's wheel on a mown strip
constexpr double kSliding = 0.4;        // wood or foam sliding on grass
constexpr double kReachMargin = 0.002;  // m: a point this close counts as reachable
constexpr double kLiftOut = 1e-4;       // m: a point deeper in the ground was put there, not flown there
constexpr double kAtRest = 1e-4;        // m/s: slower, a point on the ground stands (0.1 mm/s)
// m/s: a solved velocity within this of its bound keeps it (the roundings of
// a solve); it lets a point 2e-10 m into the ground in a sub-step.
constexpr double kHeld = 1e-7;
// rad: the most a piece of a sub-step may turn the model, so that its
// points' straight paths keep within 0.7 mm of their arcs 1.6 m out; a
// sub-step at the flight's rate limit turns 0.025 rad. An impulse that spins
// a model of tiny inertia faster splits its sub-step into as many pieces.
constexpr double kTurn = 0.03;
constexpr int kMostPieces = 64;  // 960 rad/s within kTurn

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

// The body's velocity in the plane.
struct Motion {
    double vx = 0, vy = 0;  // m/s
    double w = 0;           // rad/s
};

// One point in contact within a sub-step.
struct Touch {
    double rx, ry;    // m, world axes from the CG
    double gap;       // m, above the ground at the sub-step's start
    double least;     // m/s, the slowest upward speed it may keep: -gap / h, 0 in the ground (never pushed out)
    double mu;        // friction coefficient
    double approach;  // m/s, towards the ground before the impulses
    ContactKind kind;
    double jn = 0;  // N*s, the normal impulse
};

// x = a^-1 b for n <= 3 (b in a's last column) by Cramer's rule; false when
// a is singular against the size of its rows.
bool SolveSmall(std::size_t n, const std::array<std::array<double, 4>, 3>& a, std::array<double, 3>& x)
{
    const auto row = [&](std::size_t r) {
        double sum = 0;
        for (std::size_t c = 0; c < n; ++c) sum += a[r][c] * a[r][c];
        return std::sqrt(sum);
    };
    if (n == 1) {
        if (!(std::fabs(a[0][0]) > 0)) return false;
        x[0] = a[0][1] / a[0][0];
        return true;
    }
    if (n == 2) {
        const double det = a[0][0] * a[1][1] - a[0][1] * a[1][0];
        if (!(std::fabs(det) > 1e-12 * row(0) * row(1))) return false;
        x[0] = (a[0][2] * a[1][1] - a[0][1] * a[1][2]) / det;
        x[1] = (a[0][0] * a[1][2] - a[0][2] * a[1][0]) / det;
        return true;
    }
    // The determinant with column c replaced by b (c = 3: none replaced).
    const auto minor = [&](std::size_t c) {
        const auto at = [&](std::size_t r, std::size_t k) { return k == c ? a[r][3] : a[r][k]; };
        return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
               at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
               at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
    };
    const double det = minor(3);
    if (!(std::fabs(det) > 1e-12 * row(0) * row(1) * row(2))) return false;
    for (std::size_t c = 0; c < 3; ++c) x[c] = minor(c) / det;
    return true;
}

// The impulses of one sub-step. With every pushing point at the ground (y =
// 0), a normal impulse j at a point rx from the CG changes the climb by j / m
// and the pitch rate by j rx / I; the friction impulse f along the ground,
// the CG's height H above it, changes the speed by f / m and the pitch rate
// by f H / I, and the ground's points slide at vx + w H.
class Impulses {
public:
    Impulses(double mass, double inertia, double height) : invM_(1 / mass), invI_(1 / inertia), height_(height) {}

    // The velocity after the impulses from `v` before them, every touch
    // moving up at least at its least speed; sets each touch's jn.
    Motion Solve(const Motion& v, Touch* touch, std::size_t n) const
    {
        if (Holds(v, touch, n)) {
            for (std::size_t i = 0; i < n; ++i) touch[i].jn = 0;
            return v;
        }
        Best best;
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = a; b < n; ++b)
                for (int mode : {0, -1, 1}) Try(v, touch, n, a, b, mode, best);
        // Should no friction mode hold every point (rounding at a mode's
        // edge), the frictionless answer does: it always exists.
        for (std::size_t a = 0; a < n && !best.found; ++a)
            for (std::size_t b = a; b < n; ++b) Try(v, touch, n, a, b, 2, best);
        for (std::size_t i = 0; i < n; ++i) touch[i].jn = 0;
        if (!best.found) return v;  // only under rounding past every mode: the step's limits still hold
        touch[best.a].jn += best.j[0];
        if (best.b != best.a) touch[best.b].jn += best.j[1];
        return best.v;
    }

private:
    struct Best {
        bool found = false;
        double total = 0;  // N*s, the normal impulses' sum: the gentlest answer is kept
        Motion v;
        std::size_t a = 0, b = 0;
        std::array<double, 2> j{};
    };

    static double Up(const Motion& v, const Touch& t) { return v.vy + v.w * t.rx; }
    double Slip(const Motion& v) const { return v.vx + v.w * height_; }

    static bool Holds(const Motion& v, const Touch* touch, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            if (Up(v, touch[i]) < touch[i].least - kHeld) return false;
        return true;
    }

    // Points a and b (one point when equal) push and meet their least speed
    // exactly; mode -1 and 1 slide the friction at its bound in that
    // direction, 0 sticks the ground's points, 2 is no friction.
    void Try(const Motion& v, const Touch* touch, std::size_t n, std::size_t a, std::size_t b, int mode,
             Best& best) const
    {
        const std::size_t at[2] = {a, b};
        const std::size_t pushing = a == b ? 1 : 2;
        const bool stick = mode == 0;
        const double sign = mode == 2 ? 0.0 : double(mode);
        // Each unknown's effect on (vx, vy, w): a normal impulse carries a
        // sliding friction of sign mu times it, a sticking friction is its own unknown.
        std::array<Motion, 3> unit;
        for (std::size_t k = 0; k < pushing; ++k) {
            const Touch& t = touch[at[k]];
            const double f = stick ? 0.0 : sign * t.mu;
            unit[k] = {f * invM_, invM_, (t.rx + f * height_) * invI_};
        }
        const std::size_t size = pushing + (stick ? 1 : 0);
        if (stick) unit[pushing] = {invM_, 0, height_ * invI_};
        std::array<std::array<double, 4>, 3> m{};
        for (std::size_t r = 0; r < pushing; ++r) {
            for (std::size_t c = 0; c < size; ++c) m[r][c] = Up(unit[c], touch[at[r]]);
            m[r][size] = touch[at[r]].least - Up(v, touch[at[r]]);
        }
        if (stick) {
            for (std::size_t c = 0; c < size; ++c) m[pushing][c] = Slip(unit[c]);
            m[pushing][size] = -Slip(v);
        }
        std::array<double, 3> j{};
        if (!SolveSmall(size, m, j)) return;
        const double loose = kHeld / invM_;  // N*s: the impulses' share of the same rounding
        double total = 0, bound = 0;
        for (std::size_t k = 0; k < pushing; ++k) {
            if (j[k] < -loose) return;  // the ground never pulls
            j[k] = std::max(j[k], 0.0);
            total += j[k];
            bound += touch[at[k]].mu * j[k];
        }
        if (best.found && total >= best.total) return;
        Motion after = v;
        for (std::size_t c = 0; c < size; ++c) {
            after.vx += j[c] * unit[c].vx;
            after.vy += j[c] * unit[c].vy;
            after.w += j[c] * unit[c].w;
        }
        // Friction within its bound while it sticks, against the sliding while it slides.
        if (stick && std::fabs(j[pushing]) > bound + loose) return;
        if (!stick && sign * Slip(after) > kHeld) return;
        if (!Holds(after, touch, n)) return;
        best = {true, total, after, a, b, {j[0], j[1]}};
    }

    double invM_, invI_, height_;
};

// What the ground did over one piece of a sub-step.
struct Piece {
    Motion after;
    std::array<Touch, kContactCount> touch;
    std::size_t n = 0;
};

// The impulses over `step` seconds on the model at height y and `pitch`,
// moving at `free`: every point that can reach the ground in the step.
Piece ContactsOver(const std::array<ContactPoint, kContactCount>& points, const Parameters& p, double radius, double y,
                   double pitch, const Motion& free, double step)
{
    Piece r;
    const Turn t(pitch);
    std::uint32_t taken = 0;  // bit i: points[i] is in touch
    std::array<double, kContactCount> rxs, rys;
    const auto take = [&](std::size_t i, const Motion& now) {
        const double gap = y + rys[i];
        const double mu = points[i].kind == ContactKind::Wheel ? kRolling : kSliding;
        // The point may just reach the ground by the step's end, never rise off it by a push.
        r.touch[r.n++] = {rxs[i],        rys[i], gap, gap > 0 ? -gap / step : 0.0, mu, -(now.vy + now.w * rxs[i]),
                          points[i].kind};
        taken |= 1u << i;
    };
    const double near = (std::fabs(free.vy) + std::fabs(free.w) * radius) * step + kReachMargin;
    for (std::size_t i = 0; i < kContactCount; ++i) {
        const ModelPoint at = points[i].at;
        rxs[i] = t.X(double(at.x), double(at.y));
        rys[i] = t.Y(double(at.x), double(at.y));
        if (y + rys[i] <= near) take(i, free);
    }
    r.after = free;
    if (r.n == 0) return r;
    const Impulses impulses(double(p.Mass), double(p.Inertia), y);
    r.after = impulses.Solve(free, r.touch.data(), r.n);
    // A hard strike can swing another point down faster than it was
    // reckoned near: it joins, and the points are solved again.
    for (std::size_t pass = 0; pass < kContactCount; ++pass) {
        const std::size_t before = r.n;
        for (std::size_t i = 0; i < kContactCount; ++i)
            if (!(taken & (1u << i)) && y + rys[i] + (r.after.vy + r.after.w * rxs[i]) * step < 0) take(i, r.after);
        if (r.n == before) break;
        r.after = impulses.Solve(free, r.touch.data(), r.n);
    }
    return r;
}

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

    const double h = dt / kSubSteps;
    double x = b.X0, y = b.Y0, pitch = b.Pitch0, vx = b.Vx0, vy = b.Vy0, w = b.Omega0;
    // A point put into the ground from outside (a trimmed start on the runway,
    // a wheel lowered while standing) is lifted out at once; the contact
    // itself never pushes a point out, so it never leaves one this deep.
    if (reach.lowest < -kLiftOut) y -= reach.lowest;
    bool touched = false, crashed = false;
    double sinceContact = f.SinceContact;
    for (int k = 0; k < kSubSteps && !crashed; ++k) {
        int pieces = 1;
        for (int part = 0; part < pieces && !crashed; ++part) {
            // Held within the flight's limits on the way too, so that only an
            // impulse turns a sub-step so far that its points' straight paths miss their arcs.
            const auto freeOver = [&](double step) {
                return Motion{std::clamp(vx + double(q.Ax) * step, -kVelocityLimit, kVelocityLimit),
                              std::clamp(vy + double(q.Ay) * step, -kVelocityLimit, kVelocityLimit),
                              std::clamp(w + double(q.Eps) * step, -kRateLimit, kRateLimit)};
            };
            double step = h / pieces;
            Motion free = freeOver(step);
            Piece piece = ContactsOver(points, s.par, reach.radius, y, pitch, free, step);
            if (pieces == 1 && std::fabs(piece.after.w) * h > kTurn) {
                // An impulse spun the model faster than the sub-step can follow: it goes in pieces.
                pieces = int(std::min(double(kMostPieces), std::ceil(std::fabs(piece.after.w) * h / kTurn)));
                step = h / pieces;
                free = freeOver(step);
                piece = ContactsOver(points, s.par, reach.radius, y, pitch, free, step);
            }
            vx = piece.after.vx;
            vy = piece.after.vy;
            w = piece.after.w;
            const double sink = -free.vy;
            bool here = false;
            for (std::size_t i = 0; i < piece.n; ++i) {
                const Touch& c = piece.touch[i];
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
            sinceContact = here ? 0.0 : sinceContact + step;
            x += vx * step;
            y += vy * step;
            pitch += w * step;
        }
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
