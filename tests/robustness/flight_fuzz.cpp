/*
 * Flies a simulated model through seeded random user actions, one frame at a time, and checks the
 * physics, readouts and picture of each frame. FlyRandomFlight draws events and applies them to
 * the cockpit, then calls Flight::Tick, which runs the step, the checked camera and the commit in
 * that order. The checks sit between these steps because the static camera may change X1 and Y1,
 * and the commit overwrites the 0 set. A Checker keeps the first failure of a tick, and the flight
 * goes on after it. Events are recorded up to the first failing tick, so that ReplayScript can
 * write them out as a script.
 */
#include "tests/robustness/flight_fuzz.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <sstream>
#include <utility>

#include "cockpit/controls.h"
#include "scene/cameras.h"
#include "scene/outlines.h"
#include "scene/readout_marks.h"
#include "scene/rounding.h"
#include "scene/static_world.h"
#include "sim/flight.h"

namespace airlark::robust {

namespace {

constexpr std::int32_t W = kPictureWidth;
constexpr std::int32_t H = kPictureHeight;
constexpr double kPi = std::numbers::pi;
// The speed limit holds for Vx and Vy separately, so the speed along a diagonal may reach about
// 141. The pitch rate limit, 4 pi or about 12.57 rad/s, is two turns a second.
constexpr double kVelocityLimit = 100;
constexpr double kRateLimit = 4 * kPi;
// Largest size accepted for X1 and Y1. It is well below the largest float, about 3.4e38, so a
// position that passes is still finite.
constexpr double kPositionGuard = 1.7e37;

// xoshiro256** seeded by splitmix64: the same draws on every platform and
// standard library, so a seed names one flight everywhere.
class Random {
public:
    // Four successive splitmix64 outputs fill the state. Its mixing maps different inputs to
    // different outputs, so at most one word can be zero. The generator needs this, since from an
    // all-zero state it would return zero for ever; seed 0 is therefore as good as another.
    explicit Random(std::uint64_t seed)
    {
        for (auto& w : s_) {
            seed += 0x9e3779b97f4a7c15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            w = z ^ (z >> 31);
        }
    }

    // The result is taken from s_[1] before the state moves on, and t keeps the old s_[1] for the
    // later xor. The order of the xors is part of the generator: swapping two of them gives other
    // draws, and old seeds would then name other flights.
    std::uint64_t Next()
    {
        const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

    // 0 .. n-1 (n > 0); the modulo's bias is negligible for the small n drawn here.
    std::int64_t Below(std::int64_t n) { return std::int64_t(Next() % std::uint64_t(n)); }

    // Both ends are included: Between(4, 12) draws one of nine values. hi must not be below lo,
    // and hi - lo + 1 must fit in 64 bits, so the extreme integers come from a table in
    // BarPosition instead.
    std::int64_t Between(std::int64_t lo, std::int64_t hi) { return lo + Below(hi - lo + 1); }
    // Below(100) gives 0 to 99, so 0 percent never holds and 100 always does. Either way one draw
    // is used up, which keeps the later draws in step.
    bool Chance(int percent) { return Below(100) < percent; }

private:
    // k must be 1 to 63: with 0 the right shift would be by 64 bits, which is undefined for this
    // type.
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::array<std::uint64_t, 4> s_{};
};

// Builds the control's name for a replay script line, such as ScrollBar5 for bar 5. The question
// mark is reached only by a kind outside the four enumerators.
std::string ControlName(const FlightEvent& e)
{
    switch (e.kind) {
    case EventKind::Bar: return "ScrollBar" + std::to_string(e.number);
    case EventKind::Button: return "Button" + std::to_string(e.number);
    case EventKind::Check: return "CheckBox" + std::to_string(e.number);
    case EventKind::Radio: return "RadioButton" + std::to_string(e.number);
    }
    return "?";
}

// Bar positions: the ends and the middle often, anywhere in the range, and
// now and then far outside it (the bar clamps).
std::int64_t BarPosition(Random& rnd, int k)
{
    const BarRange& b = BarRangeOf(Bar(k));
    // The thresholds are cumulative: 22% each for the lower and upper end, 6% the design value, 6%
    // the middle, 4% one step inside an end, 32% anywhere in the range and 8% outside it.
    const std::int64_t r = rnd.Below(100);
    if (r < 22) return b.min;
    if (r < 44) return b.max;
    if (r < 50) return b.design;
    if (r < 56) return (std::int64_t(b.min) + b.max) / 2;
    if (r < 60) return rnd.Chance(50) ? b.min + 1 : b.max - 1;
    if (r < 92) return rnd.Between(b.min, b.max);
    static constexpr std::int64_t outside[] = {std::numeric_limits<std::int64_t>::min(),
                                               std::numeric_limits<std::int64_t>::max(),
                                               std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max(),
                                               -1'000'000'000'000,
                                               1'000'000'000'000};
    // Eight equally likely picks, so each comes up in about 1% of positions. 0 to 5 index the
    // table; 6 and 7 lie one step past an end, where an off-by-one in the clamping would show.
    const std::int64_t pick = rnd.Below(8);
    if (pick == 6) return std::int64_t(b.min) - 1;
    if (pick == 7) return std::int64_t(b.max) + 1;
    return outside[pick];
}

// Appends one user action (or two, for Start and Stop within one tick).
void DrawEvents(Random& rnd, std::int64_t tick, std::vector<FlightEvent>& out)
{
    // The events of one call carry the same tick, so their order in the vector is the order they
    // are applied in. Buttons and radio buttons leave the value at 0.
    const auto add = [&](EventKind kind, int number, std::int64_t value = 0) {
        out.push_back({tick, kind, number, value});
    };
    // Start is drawn twice as often as Stop, 8% against 4%, so that flights spend more of their
    // ticks running. New kinds of action must take their share from these cumulative thresholds.
    const std::int64_t r = rnd.Below(100);
    if (r < 45) {
        const int k = int(rnd.Between(1, kBarCount));
        add(EventKind::Bar, k, BarPosition(rnd, k));
    } else if (r < 53) {
        add(EventKind::Button, int(rnd.Between(4, 12)));  // the reset buttons
    } else if (r < 61) {
        add(EventKind::Button, 1);  // Start
    } else if (r < 65) {
        add(EventKind::Button, 2);  // Stop
    } else if (r < 68) {
        const bool startFirst = rnd.Chance(50);  // both before one tick, in either order
        add(EventKind::Button, startFirst ? 1 : 2);
        add(EventKind::Button, startFirst ? 2 : 1);
    } else if (r < 74) {
        add(EventKind::Check, 2, rnd.Below(2));  // gravity
    } else if (r < 78) {
        static constexpr int others[] = {1, 3, 4};
        add(EventKind::Check, others[rnd.Below(3)], rnd.Below(2));
    } else if (r < 86) {
        add(EventKind::Radio, int(rnd.Between(1, 2)));  // camera
    } else if (r < 90) {
        add(EventKind::Button, 13);  // settings panel
    } else if (r < 91) {
        add(EventKind::Button, 3);  // About
    } else {
        // The flight's own levers: slow motion, throttle, elevator.
        static constexpr int levers[] = {12, 12, 5, 5, 6};
        const int k = levers[rnd.Below(5)];
        add(EventKind::Bar, k, BarPosition(rnd, k));
    }
}

void Apply(Cockpit& c, const FlightEvent& e)
{
    switch (e.kind) {
    // By number, as a script's numbered form reaches the controls.
    case EventKind::Bar: c.Apply(ControlKind::ScrollBar, e.number, e.value); break;
    case EventKind::Button: c.Apply(ControlKind::Button, e.number, 0); break;
    // A check box takes any nonzero value as ticked. Buttons and radio buttons have no value to
    // pass on, so 0 is sent.
    case EventKind::Check: c.Apply(ControlKind::CheckBox, e.number, e.value != 0); break;
    case EventKind::Radio: c.Apply(ControlKind::RadioButton, e.number, 0); break;
    }
}

// Collects the first failed check of a tick.
class Checker {
public:
    // Later failures of the tick are dropped, as they often follow from the first. The order of
    // the checks in Tick therefore decides which one is reported.
    void Fail(const std::string& what)
    {
        if (failure_.empty()) failure_ = what;
    }
    void Expect(bool ok, const char* what)
    {
        if (!ok) Fail(what);
    }
    // Floats are widened to double before they get here, which keeps NaN and infinity as they are
    // and cannot create them.
    void Finite(const char* name, double v)
    {
        if (!std::isfinite(v)) Fail(std::string(name) + " is not finite");
    }
    const std::string& failure() const { return failure_; }

private:
    std::string failure_;
};

// The expression itself becomes the name in the message, as in "b.X0 is not finite", so the local
// names b, q, p and r in the callers show up in failures.
#define AIRLARK_FINITE(c, v) (c).Finite(#v, double(v))

// Lists the fields by hand, so a new floating-point field in the state is covered only once it has
// a line here.
void CheckAllFinite(Checker& c, const Simulation& s)
{
    const BodyState& b = s.body;
    const StepQuantities& q = s.step;
    const Parameters& p = s.par;
    const Readouts& r = s.readout;
    AIRLARK_FINITE(c, b.X0);
    AIRLARK_FINITE(c, b.Y0);
    AIRLARK_FINITE(c, b.Pitch0);
    AIRLARK_FINITE(c, b.Vx0);
    AIRLARK_FINITE(c, b.Vy0);
    AIRLARK_FINITE(c, b.Omega0);
    AIRLARK_FINITE(c, b.X1);
    AIRLARK_FINITE(c, b.Y1);
    AIRLARK_FINITE(c, b.Pitch1);
    AIRLARK_FINITE(c, b.Vx1);
    AIRLARK_FINITE(c, b.Vy1);
    AIRLARK_FINITE(c, b.Omega1);
    AIRLARK_FINITE(c, q.StabWX);
    AIRLARK_FINITE(c, q.StabWY);
    AIRLARK_FINITE(c, q.WingWX);
    AIRLARK_FINITE(c, q.WingWY);
    AIRLARK_FINITE(c, q.WingVx);
    AIRLARK_FINITE(c, q.WingVy);
    AIRLARK_FINITE(c, q.WingSpeed);
    AIRLARK_FINITE(c, q.StabVx);
    AIRLARK_FINITE(c, q.StabVy);
    AIRLARK_FINITE(c, q.StabSpeed);
    AIRLARK_FINITE(c, q.WingPathAngle);
    AIRLARK_FINITE(c, q.StabPathAngle);
    AIRLARK_FINITE(c, q.Alpha);
    AIRLARK_FINITE(c, q.Cx);
    AIRLARK_FINITE(c, q.Cy);
    AIRLARK_FINITE(c, q.WingDragX);
    AIRLARK_FINITE(c, q.WingDragY);
    AIRLARK_FINITE(c, q.WingLiftX);
    AIRLARK_FINITE(c, q.WingLiftY);
    AIRLARK_FINITE(c, q.StabDragX);
    AIRLARK_FINITE(c, q.StabDragY);
    AIRLARK_FINITE(c, q.StabLiftX);
    AIRLARK_FINITE(c, q.StabLiftY);
    AIRLARK_FINITE(c, q.Fx);
    AIRLARK_FINITE(c, q.Fy);
    AIRLARK_FINITE(c, q.Mz);
    AIRLARK_FINITE(c, q.Ax);
    AIRLARK_FINITE(c, q.Ay);
    AIRLARK_FINITE(c, q.Eps);
    AIRLARK_FINITE(c, q.Throttle);
    AIRLARK_FINITE(c, q.ThrottleK);
    AIRLARK_FINITE(c, q.StaticThrust);
    AIRLARK_FINITE(c, q.PitchSpeed);
    AIRLARK_FINITE(c, q.AxialSpeed);
    AIRLARK_FINITE(c, q.Thrust);
    AIRLARK_FINITE(c, q.PropAngle);
    AIRLARK_FINITE(c, q.Gravity);
    AIRLARK_FINITE(c, p.PropX);
    AIRLARK_FINITE(c, p.PropY);
    AIRLARK_FINITE(c, p.WingX);
    AIRLARK_FINITE(c, p.WingY);
    AIRLARK_FINITE(c, p.StabX);
    AIRLARK_FINITE(c, p.StabY);
    AIRLARK_FINITE(c, p.WingAngle);
    AIRLARK_FINITE(c, p.ElevatorAngle);
    AIRLARK_FINITE(c, p.ThrustAngle);
    AIRLARK_FINITE(c, p.Mass);
    AIRLARK_FINITE(c, p.Inertia);
    AIRLARK_FINITE(c, p.WingSpan);
    AIRLARK_FINITE(c, p.WingChord);
    AIRLARK_FINITE(c, p.WingArea);
    AIRLARK_FINITE(c, p.WingAR);
    AIRLARK_FINITE(c, p.StabSpan);
    AIRLARK_FINITE(c, p.StabChord);
    AIRLARK_FINITE(c, p.StabArea);
    AIRLARK_FINITE(c, p.WingStallAngle);
    AIRLARK_FINITE(c, p.StabStallAngle);
    AIRLARK_FINITE(c, p.Voltage);
    AIRLARK_FINITE(c, p.MotorRps);
    AIRLARK_FINITE(c, p.PropPitch);
    AIRLARK_FINITE(c, p.MaxThrust);
    AIRLARK_FINITE(c, p.Rho);
    AIRLARK_FINITE(c, s.run.Dt);
    AIRLARK_FINITE(c, r.Throttle);
    AIRLARK_FINITE(c, r.ThrottleK);
    AIRLARK_FINITE(c, r.StaticThrust);
    AIRLARK_FINITE(c, r.PitchSpeed);
    AIRLARK_FINITE(c, r.AxialSpeed);
    AIRLARK_FINITE(c, r.Thrust);
    AIRLARK_FINITE(c, r.WingAlpha);
    AIRLARK_FINITE(c, r.WingSpeed);
    AIRLARK_FINITE(c, r.Vy0);
    AIRLARK_FINITE(c, r.WingPathAngle);
    AIRLARK_FINITE(c, r.WingCl);
    AIRLARK_FINITE(c, r.WingCd);
}

void CheckAllFinite(Checker& c, const Picture& pic)
{
    AIRLARK_FINITE(c, pic.Scale);
    for (const DotPos& d : pic.DotPts) {
        AIRLARK_FINITE(c, d.x);
        AIRLARK_FINITE(c, d.y);
    }
}

#undef AIRLARK_FINITE

// A rate after its limit: the new value within the limit, or (refused) the
// start-of-step value. Returns whether the step was refused.
bool CheckRate(Checker& c, const char* name, float got, float start, float acceleration, double dt, double limit)
{
    // Repeats the step's arithmetic in double with one rounding to float at the end, because the
    // result is compared exactly. For example, start 99.9, acceleration 20 and dt 0.01 give about
    // 100.1, beyond a limit of 100, so the rate must still be 99.9.
    const float candidate = float(double(acceleration) * dt + double(start));
    // Written as a negated <= so that a NaN or infinite candidate counts as refused, which a plain
    // > would miss for NaN.
    const bool refused = !(std::fabs(double(candidate)) <= limit);
    if (refused ? got != start : got != candidate)
        c.Fail(std::string(name) + " is not the step's value or its refusal");
    // Checked apart from the comparison above, since a refused step keeps the start value and that
    // one must lie within the limit too.
    if (!(std::fabs(double(got)) <= limit)) c.Fail(std::string(name) + " is beyond its limit");
    return refused;
}

double Length(double x, double y)
{
    return std::hypot(x, y);
}

// Distance of the farthest outline point from the table's own origin. Turning the outline does not
// change it, so one bound serves at any pitch.
template <std::size_t N>
double Reach(const std::array<ModelPoint, N>& pts)
{
    double r = 0;
    for (const ModelPoint& p : pts) r = std::max(r, Length(p.x, p.y));
    return r;
}

// Every point of a table lies within `radius` metres of the reference, which
// sits at (refX, refY) on the screen: no overflow, no wild pixel.
template <std::size_t N>
void CheckNear(Checker& c, const char* name, const std::array<ScreenPoint, N>& pts, double refX, double refY,
               double radiusPx)
{
    // radiusPx is in pixels; callers multiply metres by the scale. Each axis is compared on its
    // own, so the area is a square around the reference, with one pixel more for rounding. The
    // negated comparisons also fail on a NaN reference or radius.
    for (const ScreenPoint& p : pts)
        if (!(std::fabs(double(p.x) - refX) <= radiusPx + 1) || !(std::fabs(double(p.y) - refY) <= radiusPx + 1))
            c.Fail(std::string(name) + " projected beyond the model's reach");
}

void CheckPoint(Checker& c, const char* name, ScreenPoint p, double refX, double refY, double radiusPx)
{
    CheckNear(c, name, std::array<ScreenPoint, 1>{p}, refX, refY, radiusPx);
}

// Outlines around the CG's screen position (cgX, cgY), and each vector
// within its length of the surface's own projected centre.
void CheckProjection(Checker& c, const Simulation& s, const Picture& pic, double cgX, double cgY)
{
    const StepQuantities& q = s.step;
    const Parameters& p = s.par;
    const double scale = pic.Scale;
    // Each bound below is the distance from the CG to a part's centre plus the reach of its
    // outline about that centre. A wing 0.1 m from the CG with a reach of 0.15 m, at 200 pixels
    // per metre, must stay within 50 pixels, plus the one CheckNear adds.
    const double wing = Length(q.WingWX, q.WingWY);
    const double stab = Length(q.StabWX, q.StabWY);
    const double prop = Length(p.PropX, p.PropY);
    // The fuselage reaches out to a stabiliser or wing moved off the design.
    CheckNear(c, "FuselageScr", pic.FuselageScr, cgX, cgY, (Reach(pic.FuselagePts) + std::max(stab, wing)) * scale);
    CheckNear(c, "WingScr", pic.WingScr, cgX, cgY, (wing + Reach(pic.WingPts)) * scale);
    CheckNear(c, "StabScr", pic.StabScr, cgX, cgY, (stab + Reach(pic.StabPts)) * scale);
    CheckNear(c, "PropScr", pic.PropScr, cgX, cgY, (prop + Reach(pic.PropPts)) * scale);
    CheckNear(c, "AxisScr", pic.AxisScr, cgX, cgY, (prop + Reach(pic.AxisPts)) * scale);
    CheckPoint(c, "WingCenter", pic.WingCenter, cgX, cgY, wing * scale);
    CheckPoint(c, "StabCenter", pic.StabCenter, cgX, cgY, stab * scale);
    // Vectors are drawn at a thirtieth of a metre per unit: a lift of 3 at 200 pixels per metre is
    // 20 pixels long. The extra pixel here joins the one in CheckNear, as both the tip and the
    // centre it is measured from are rounded.
    const auto tip = [&](const char* name, ScreenPoint t, ScreenPoint centre, float vx, float vy) {
        CheckPoint(c, name, t, centre.x, centre.y, Length(vx, vy) / 30.0 * scale + 1);
    };
    tip("WingLiftTip", pic.WingLiftTip, pic.WingCenter, q.WingLiftX, q.WingLiftY);
    tip("WingDragTip", pic.WingDragTip, pic.WingCenter, q.WingDragX, q.WingDragY);
    tip("WingVelTip", pic.WingVelTip, pic.WingCenter, q.WingVx, q.WingVy);
    tip("StabLiftTip", pic.StabLiftTip, pic.StabCenter, q.StabLiftX, q.StabLiftY);
    tip("StabDragTip", pic.StabDragTip, pic.StabCenter, q.StabDragX, q.StabDragY);
    tip("StabVelTip", pic.StabVelTip, pic.StabCenter, q.StabVx, q.StabVy);
}

struct Flight {
    // One seed feeds both the generator and the scatter of the dots, so it fixes the whole flight.
    // The outline tables are filled here because the reach bounds in CheckProjection are computed
    // from them.
    Flight(std::uint64_t seed, const DrawHook& drawHook) : cockpit(sim, ','), rnd(seed), draw(drawHook)
    {
        cockpit.FormCreate();
        FillOutlineTables(pic);
        ScatterDots(pic, W, H, seed);
    }

    // One frame as the window runs it, with every check; "" when all held.
    std::string Tick(Coverage& cov)
    {
        Checker c;
        BodyState& b = sim.body;
        // Copied before the step, since CheckRate and the pitch estimate need the values the step
        // started from.
        const BodyState start = b;
        const std::array<DotPos, 100> dotsBefore = pic.DotPts;
        // Read once for the whole tick. If both or neither were set, this check fails, and the two
        // camera blocks below still run just as the flags say.
        const bool following = cockpit.followingCamera();
        const bool fixed = cockpit.staticCamera();
        c.Expect(following != fixed, "not exactly one camera checked");

        sim.run.Busy = true;
        CalcPhysics(sim);
        // Kept because WrapWorld may move X1 and Y1; the camera checks compare against these to
        // see whether a camera changed them.
        const float x1Step = b.X1, y1Step = b.Y1;
        const double dt = sim.run.Dt;
        const StepQuantities& q = sim.step;

        // Limits of the step, judged before any camera moves X1, Y1.
        const bool refusedVx = CheckRate(c, "Vx1", b.Vx1, start.Vx0, q.Ax, dt, kVelocityLimit);
        const bool refusedVy = CheckRate(c, "Vy1", b.Vy1, start.Vy0, q.Ay, dt, kVelocityLimit);
        cov.refusedV += refusedVx || refusedVy;
        cov.refusedOmega += CheckRate(c, "Omega1", b.Omega1, start.Omega0, q.Eps, dt, kRateLimit);
        // The pitch before any wrapping, used just to count coverage. A start of 3.0 rad at 10
        // rad/s with dt 0.02 gives 3.2, which is past pi and counts as a wrap. Beyond 3 pi, taking
        // off a single turn is not enough; from a start within pi at the rate limit, dt 0.01 adds
        // only 0.126 rad, so getting there takes a huge angular acceleration.
        const double rawPitch = (double(start.Omega0) * dt + double(start.Pitch0)) + dt * dt * double(q.Eps) / 2.0;
        cov.pitchWraps += std::fabs(double(float(rawPitch))) > kPi;
        cov.fullTurns += std::fabs(double(float(rawPitch))) > 3 * kPi;
        // The float nearest to pi is larger than the double, so a bound in double would reject a
        // pitch that was rounded to exactly this value.
        const float pi = float(kPi);  // a hair above pi
        c.Expect(b.Pitch1 >= -pi && b.Pitch1 <= pi, "Pitch1 outside [-pi, pi]");
        c.Expect(std::fabs(double(b.X1)) <= kPositionGuard, "X1 beyond the position guard");
        c.Expect(std::fabs(double(b.Y1)) <= kPositionGuard, "Y1 beyond the position guard");

        // Propulsion, the gate and the readouts.
        const Readouts& r = sim.readout;
        c.Expect(q.Throttle >= 0 && q.Throttle <= 100, "Throttle outside 0 .. 100 %");
        c.Expect(r.Thrust >= 0 && r.Thrust <= q.StaticThrust, "Thrust outside 0 .. StaticThrust");
        // While not started, thrust and gravity must be exactly 0, whatever the gravity box says.
        // Once started, gravity is 9.8f or 0 by the box, compared without tolerance.
        c.Expect(sim.run.Started || q.Thrust == 0, "thrust while not started");
        c.Expect(sim.run.Started ? q.Gravity == (sim.in.GravityTicked ? 9.8f : 0.0f) : q.Gravity == 0,
                 "Gravity disagrees with the run state and its box");
        const Gauge gauge = GaugeOf(r);
        const ChartMarks marks = ChartMarksOf(r);
        c.Expect(gauge.Height >= 0 && gauge.Height <= 130, "gauge outside 0 .. 130");
        // The gauge stands on y 138 and grows upwards: empty its top is at 138, full at 138 - 130
        // = 8.
        c.Expect(gauge.Top == 138 - gauge.Height, "gauge top is not 138 - height");
        c.Expect(marks.Cy >= -80 && marks.Cy <= 80, "CyMark outside -80 .. 80");
        // Profile drag 0.05 .. 1.25 plus the induced drag of |Cy| <= 1.6.
        const double cxMax = 50.0 * (1.25 + 1.6 * 1.6 / kPi / double(sim.par.WingAR)) + 1;
        // Marks are 50 per unit of coefficient. With an aspect ratio of 6 the induced part is 2.56
        // / pi / 6, about 0.136, so the top is 50 * 1.386 + 1, about 70.3. At the low end 50 *
        // 0.05 is 2.5, which may round down to 2.
        c.Expect(marks.Cx >= 2 && double(marks.Cx) <= cxMax, "CxMark outside its range");
        cov.stalled += r.Stalled;
        cov.fullGauge += gauge.Height == 130;

        // Taken from the cockpit after the tick's events were applied and before either camera
        // projects, so a zoom change shows in this same frame.
        pic.Scale = cockpit.scale();
        if (following) {
            CalcDynamicScreenCoords(sim, pic, W, H, cockpit.ui().panelVisible);
            const std::int32_t cx = cockpit.ui().panelVisible ? 300 : W / 2;
            const std::int32_t cy = cockpit.ui().panelVisible ? 300 : H / 2;
            c.Expect(pic.CenterX == cx && pic.CenterY == cy, "CenterX, CenterY not the picture's centre");
            c.Expect(b.X1 == x1Step && b.Y1 == y1Step, "the following camera moved the CG");
            CheckProjection(c, sim, pic, cx, cy);
            // A step may move the world by more than the picture (the position is
            // not limited like the speed), and the dots are corrected by one
            // picture size per frame: they may stray, but stay numbers.
            for (std::size_t i = 0; i < pic.DotPts.size(); ++i) {
                const DotPos d = pic.DotPts[i];
                // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Another rounding
                // rule would fail here on such dots.
                c.Expect(pic.DotScr[i].x == RoundHalfEven(d.x) && pic.DotScr[i].y == RoundHalfEven(d.y),
                         "DotScr is not the rounded dot");
            }
            // The hook runs before the commit, so it sees the new values in the 1 set and the
            // previous ones still in the 0 set. The last argument tells it which camera drew.
            if (draw) draw(sim, pic, cockpit.ui(), true);
        }
        if (fixed) {
            ++cov.staticTicks;
            // The wrap must come before the projection, which works from the wrapped X1 and Y1.
            // UpdateNU then commits them, so the next step starts from the wrapped position.
            WrapWorld(sim.body, StaticWorld(pic.Scale, W, H));
            CalcStaticScreenCoords(sim, pic, H);
            cov.worldWraps += b.X1 != x1Step || b.Y1 != y1Step;
            const double scale = pic.Scale;
            c.Expect(double(b.X1) >= 0 && double(b.X1) * scale <= W, "the wrap left X1 outside the window");
            c.Expect(double(b.Y1) >= 0 && double(b.Y1) * scale <= H, "the wrap left Y1 outside the window");
            // Screen y runs downwards while Y1 runs upwards, hence H minus the height in pixels.
            CheckProjection(c, sim, pic, double(b.X1) * scale, H - double(b.Y1) * scale);
            for (std::size_t i = 0; i < dotsBefore.size(); ++i)
                c.Expect(pic.DotPts[i].x == dotsBefore[i].x && pic.DotPts[i].y == dotsBefore[i].y,
                         "the static camera moved a dot");
            if (draw) draw(sim, pic, cockpit.ui(), false);
        }

        UpdateNU(sim);
        sim.run.Busy = false;
        // Exact comparison is right, as the values are plain copies. It also fails on NaN, which
        // is not equal to itself.
        c.Expect(b.X0 == b.X1 && b.Y0 == b.Y1 && b.Pitch0 == b.Pitch1 && b.Vx0 == b.Vx1 && b.Vy0 == b.Vy1 &&
                     b.Omega0 == b.Omega1,
                 "UpdateNU did not commit the 1 set");
        CheckAllFinite(c, sim);
        CheckAllFinite(c, pic);

        cov.running += sim.run.Started;
        // The f suffix matters: 0.01f is slightly less than 0.01, so a step time stored as the
        // float 0.01 is not counted as slow motion.
        cov.slowMotion += dt < 0.01f;
        return c.failure();
    }

    // The simulation must stay declared before the cockpit: members are built in this order, and
    // the cockpit's constructor is given the simulation.
    Simulation sim;
    Picture pic;
    Cockpit cockpit;
    Random rnd;
    // A reference, so the caller's hook must outlive the flight.
    const DrawHook& draw;
};

}  // namespace

// Sums the counters of several flights. A new counter needs a line here and one in Text, or it is
// lost from the totals or the report.
void Coverage::Add(const Coverage& o)
{
    running += o.running;
    staticTicks += o.staticTicks;
    refusedV += o.refusedV;
    refusedOmega += o.refusedOmega;
    pitchWraps += o.pitchWraps;
    fullTurns += o.fullTurns;
    worldWraps += o.worldWraps;
    stalled += o.stalled;
    fullGauge += o.fullGauge;
    slowMotion += o.slowMotion;
    events += o.events;
}

std::string Coverage::Text() const
{
    std::ostringstream s;
    s << "events " << events << ", ticks started " << running << ", static camera " << staticTicks << ", slow motion "
      << slowMotion << ", stalled " << stalled << ", full gauge " << fullGauge << ", refused speed " << refusedV
      << ", refused pitch rate " << refusedOmega << ", pitch wraps " << pitchWraps << " (from beyond 3 pi " << fullTurns
      << "), world wraps " << worldWraps;
    return s.str();
}

FlightResult FlyRandomFlight(std::uint64_t seed, std::int64_t ticks, const DrawHook& draw,
                             const std::vector<FlightEvent>& opening)
{
    FlightResult res;
    res.seed = seed;
    Flight f(seed, draw);
    // Opening events are moved to tick 0 whatever tick they carry, and are recorded for the replay
    // but not counted in the coverage.
    for (FlightEvent e : opening) {
        e.tick = 0;
        Apply(f.cockpit, e);
        res.events.push_back(e);
    }
    Random& rnd = f.rnd;

    // Quiet stretches and bursts: the mean gap between actions changes now and then.
    static constexpr std::int64_t kGaps[] = {1, 10, 100, 1000};
    std::int64_t meanGap = kGaps[1];
    std::int64_t next = rnd.Chance(50) ? 0 : rnd.Below(10);  // sometimes before the first tick
    std::vector<FlightEvent> drawn;

    for (std::int64_t t = 0; t < ticks; ++t) {
        // next is never behind t, so no action is skipped. The gap is 0 to 2 * meanGap - 1,
        // averaging half a tick under meanGap: for 10 it is 0 to 19, and for 1 it is 0 or 1, which
        // often puts several bursts into one tick.
        while (next == t) {
            drawn.clear();
            const std::int64_t burst = rnd.Chance(20) ? rnd.Between(2, 5) : 1;
            for (std::int64_t i = 0; i < burst; ++i) DrawEvents(rnd, t, drawn);
            for (const FlightEvent& e : drawn) {
                Apply(f.cockpit, e);
                ++res.coverage.events;
                // Events are applied before the tick is checked, so those of the first failing
                // tick are still recorded. Later ones are left out, as the replay stops there.
                if (res.failedTicks == 0) res.events.push_back(e);
            }
            if (rnd.Chance(10)) meanGap = kGaps[rnd.Below(4)];
            next = t + rnd.Below(2 * meanGap);  // a gap of 0 adds another burst to this tick
        }
        const std::string failure = f.Tick(res.coverage);
        ++res.ticks;
        if (!failure.empty()) {
            if (res.failedTicks == 0) {
                // Counted from 1, so it is also the number of ticks a replay must run to include
                // the failure: a failure at t = 0 gives 1. ReplayScript takes 0 to mean that
                // nothing failed.
                res.firstFailedTick = t + 1;
                res.firstFailure = failure;
            }
            ++res.failedTicks;
        }
    }
    const BodyState& b = f.sim.body;
    res.final = {b.X0, b.Y0, b.Pitch0, b.Vx0, b.Vy0, b.Omega0};
    return res;
}

std::string ReplayScript(const FlightResult& r)
{
    std::ostringstream s;
    s << "# Random flight, seed " << r.seed << ".\n";
    if (r.firstFailedTick > 0)
        s << "# First failed check at tick " << r.firstFailedTick << ": " << r.firstFailure << ".\n"
          << "# Replay: airlark-trace --ticks " << r.firstFailedTick << " <this file>\n";
    // Bars and check boxes get their value after the name, as in "0 ScrollBar5 100"; buttons and
    // radio buttons end at the name. Lines keep the recorded order, which matters within a tick.
    for (const FlightEvent& e : r.events) {
        s << e.tick << ' ' << ControlName(e);
        if (e.kind == EventKind::Bar || e.kind == EventKind::Check) s << ' ' << e.value;
        s << '\n';
    }
    return s.str();
}

std::string WriteReplayScript(const FlightResult& r, const std::string& dir)
{
    // The name holds just the seed, so a second script for the same seed in the same directory
    // replaces the first. The directory must exist, as fopen does not create it.
    const std::string path = dir + "/random-flight-" + std::to_string(r.seed) + ".trace";
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return "";
    const std::string text = ReplayScript(r);
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result counts too, since buffered text may fail to reach the disk only at this point. An
    // empty string tells the caller that no complete script was written.
    return std::fclose(f) == 0 && ok ? path : "";
}

}  // namespace airlark::robust
