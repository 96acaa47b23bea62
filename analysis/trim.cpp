// The equilibrium. With the pitch rate 0 the forces in the body frame
// depend only on the speed V and the body's angle of attack a, and the moment
// Mz(a, V) not on the path angle at all. So the body is turned by a against an
// airflow along +x: the forces found there (without gravity) are the ones
// along and across the path, and the path angle g follows from
//     along = W sin g,  across = W cos g   (W the weight),
// which needs |F(a, V)| = W. For each a that fixes V (the balance speed,
// several with thrust); the trim is a root of Mz(a, V(a)). The unstalled range
// of a is scanned, and each sign change of the moment along a branch of
// balance speeds is solved by a damped Newton step from inside its bracket
// (or, should Newton stray, by narrowing the bracket). So every root the scan
// separates is found, and when there is none the scan tells why in words.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/laws_at.h"
#include "analysis/stability.h"
#include "sim/angles.h"
#include "sim/false_position.h"
#include "sim/flight.h"

namespace airlark::analysis {

namespace {

constexpr double kSpeedLimit = 100;                               // m/s per component, as the step keeps it
constexpr double kSearchTop = kSpeedLimit * std::numbers::sqrt2;  // no faster speed keeps both components
constexpr int kAngleGrid = 13;                                    // angles of attack scanned over the unstalled range
constexpr int kFineColumns = 3;                                   // more between two where the balances change fast
constexpr int kSpeedGrid = 8;                                     // speeds scanned from the top down at each
constexpr double kSpeedStep = 2.7;  // ratio of neighbouring speeds: 141 m/s down to 0.13 m/s
constexpr double kBandShares[] = {0.9, 0.6, 0.3, 0, -0.3, -0.6, -0.9};  // along / W sampled at least
constexpr double kBandCover = 0.15;                                     // a sample this near a share (in W) covers it
constexpr int kBandIterations = 4;
constexpr std::size_t kMaxSamples = kSpeedGrid + std::size(kBandShares) * kBandIterations;
constexpr std::size_t kMaxBalances = 8;  // speeds kept per angle, fastest first
constexpr double kNearStep = 1.3;        // in V^2, the first bracket around a guessed speed, cubed to widen
constexpr int kNearWidenings = 4;
constexpr double kEdge = 1e-4;             // rad kept clear of the stall and of +-90 degrees
constexpr double kAngleTolerance = 1e-7;   // rad
constexpr double kSameAngle = 1e-6;        // rad: equilibria this close in angle of attack tie
constexpr double kRootTolerance = 1e-4;    // of W and of W x chord: more is a jump, not a root
constexpr double kWeightTolerance = 3e-7;  // of W: a few float roundings of the forces
constexpr double kScanTolerance = 1e-4;    // of W: the scan only brackets; Newton finishes
constexpr int kMaxIterations = 60;
constexpr int kNewtonIterations = 8;
constexpr double kNewtonTurn = 1e-5;       // rad, for the Jacobian
constexpr double kNewtonStretch = 1e-5;    // of V^2, for the Jacobian
constexpr double kMomentTolerance = 1e-6;  // of W x wing chord

// Forces along and across the airflow and the moment, the body turned by a.
struct Balance {
    double along = 0;   // N
    double across = 0;  // N
    double moment = 0;  // N*m
};

Balance Air(LawsAt& laws, double a, double v)
{
    const StepQuantities& q = laws.At(v, 0, a, 0, false);
    return {q.Fx, q.Fy, q.Mz};
}

template <class F>
double Refine(F&& f, double x0, double f0, double x1, double f1, double xTolerance, double fTolerance,
              int maxIterations = kMaxIterations)
{
    return FalsePosition(f, x0, f0, x1, f1, xTolerance, fTolerance, maxIterations);
}

// A speed at which the forces at angle of attack a weigh exactly W.
struct BalanceSpeed {
    double v = 0;
    Balance air;
};

// |F(a, V)| - W as a function of u = V^2, in which the air forces are linear:
// without thrust the first interpolation is exact.
struct Excess {
    LawsAt& laws;
    double a;
    double weight;
    Balance air;

    double operator()(double u)
    {
        air = Air(laws, a, std::sqrt(u));
        return std::hypot(air.along, air.across) - weight;
    }
};

// tolerance: of the weight.
BalanceSpeed RefineSpeed(Excess& excess, double u0, double e0, double u1, double e1,
                         double tolerance = kWeightTolerance)
{
    const double u = Refine(excess, u0, e0, u1, e1, 1e-9 * std::max(u0, u1), tolerance * excess.weight);
    return {std::sqrt(u), excess.air};
}

// Every balance speed at angle of attack a that the samples separate,
// fastest first. Thrust can make several: a slow climb on the propeller and
// a fast dive where it no longer pulls.
struct SpeedScan {
    std::array<BalanceSpeed, kMaxBalances> speeds;
    std::size_t count = 0;
    bool tooWeak = false;  // even at the top speed the forces fall short
};

SpeedScan FindBalanceSpeeds(LawsAt& laws, double a, double weight)
{
    struct Sample {
        double u;  // V^2
        Balance air;
        double excess;
    };
    std::array<Sample, kMaxSamples> samples;  // by speed, slowest first
    std::size_t n = 0;
    Excess excess{laws, a, weight, {}};
    const auto take = [&](double u) {
        const double e = excess(u);
        std::size_t i = n++;
        for (; i > 0 && samples[i - 1].u > u; --i) samples[i] = samples[i - 1];
        samples[i] = {u, excess.air, e};
        return samples[i];
    };

    double u = kSearchTop * kSearchTop;
    SpeedScan out;
    out.tooWeak = take(u).excess < 0;
    for (int j = 1; j < kSpeedGrid; ++j) take(u /= kSpeedStep * kSpeedStep);

    // Every balance lies where |along| <= W, a band the grid steps over when
    // it is narrow (a light model on strong thrust). The force along the path
    // falls as the speed grows (drag grows, thrust never does), so a speed
    // for any value of it in the band lies between two samples.
    for (const double share : kBandShares) {
        const double target = share * weight;
        std::size_t above = n;  // the fastest sample still above the target
        bool covered = false;
        for (std::size_t i = 0; i < n; ++i) {
            covered |= std::fabs(samples[i].air.along - target) < kBandCover * weight;
            if (samples[i].air.along > target) above = i;
        }
        if (covered || above + 1 >= n) continue;
        const Sample lo = samples[above], hi = samples[above + 1];
        Refine([&](double x) { return take(x).air.along - target; }, lo.u, lo.air.along - target, hi.u,
               hi.air.along - target, 0.0, kBandCover * weight, kBandIterations);
    }

    for (std::size_t i = n - 1; i > 0; --i) {
        const Sample& hi = samples[i];
        const Sample& lo = samples[i - 1];
        if ((lo.excess < 0) != (hi.excess < 0) && out.count < out.speeds.size())
            out.speeds[out.count++] = RefineSpeed(excess, lo.u, lo.excess, hi.u, hi.excess, kScanTolerance);
    }
    return out;
}

// The balance speed near a guess: the nearest sign change found by widening
// a bracket around it.
std::optional<BalanceSpeed> FindBalanceSpeedNear(LawsAt& laws, double a, double guess, double weight)
{
    Excess excess{laws, a, weight, {}};
    double step = kNearStep;
    double lo = guess * guess / step, hi = guess * guess * step;
    double eLo = excess(lo), eHi = excess(hi);
    for (int i = 0; (eLo < 0) == (eHi < 0); ++i) {
        if (i == kNearWidenings) return std::nullopt;
        step = step * step * step;
        lo /= step;
        hi *= step;
        eLo = excess(lo);
        eHi = excess(hi);
    }
    return RefineSpeed(excess, lo, eLo, hi, eHi);
}

// Damped Newton on (a, V^2) for |F| = W and Mz = 0 from a start inside the
// bracket [lo, hi] of a; nothing when it leaves the bracket or stalls. The
// Jacobian comes from forward differences of the forces.
std::optional<std::pair<double, BalanceSpeed>> NewtonRoot(LawsAt& laws, double a, double v, double lo, double hi,
                                                          double weight, double momentScale)
{
    double u = v * v;
    for (int i = 0; i < kNewtonIterations; ++i) {
        const double speed = std::sqrt(u);
        const Balance b = Air(laws, a, speed);
        const double r0 = std::hypot(b.along, b.across) - weight, r1 = b.moment;
        if (std::fabs(r0) <= kWeightTolerance * weight && std::fabs(r1) <= kMomentTolerance * momentScale)
            return std::pair{a, BalanceSpeed{speed, b}};
        const double da = kNewtonTurn, du = kNewtonStretch * u;
        const Balance ba = Air(laws, a + da, speed), bu = Air(laws, a, std::sqrt(u + du));
        const double j00 = (std::hypot(ba.along, ba.across) - weight - r0) / da;
        const double j01 = (std::hypot(bu.along, bu.across) - weight - r0) / du;
        const double j10 = (ba.moment - r1) / da, j11 = (bu.moment - r1) / du;
        const double det = j00 * j11 - j01 * j10;
        if (!(std::fabs(det) > 0)) return std::nullopt;
        const double stepA = (j11 * r0 - j01 * r1) / det, stepU = (j00 * r1 - j10 * r0) / det;
        // Damped: at most half the bracket in a, and V^2 within a factor of 2.
        const double damp = std::min(
            {1.0, (hi - lo) / 2 / std::max(std::fabs(stepA), 1e-300), u / 2 / std::max(std::fabs(stepU), 1e-300)});
        a -= damp * stepA;
        u -= damp * stepU;
        if (!(a >= lo && a <= hi)) return std::nullopt;
    }
    return std::nullopt;
}

// The lift up (across = W cos g > 0); upside down the path points backwards.
bool Upright(const BalanceSpeed& s)
{
    return s.air.across > 0;
}

// One column of the scan.
struct ScanPoint {
    double a = 0;
    SpeedScan scan;
};

// Between these two angles the balances change fast: the lift turns through
// zero (the path through the vertical), or balances appear or vanish.
bool FastChange(const ScanPoint& c0, const ScanPoint& c1)
{
    if (c0.scan.count != c1.scan.count) return true;
    return c0.scan.count > 0 && Upright(c0.scan.speeds[0]) != Upright(c1.scan.speeds[0]);
}

// Of several equilibria the one at the smallest wing angle of attack; at the
// same angle (a thrust line through the CG balances the moment at one angle
// whatever the speed) the faster: flying, not hanging on the propeller.
bool Better(const Trim& t, const Trim& than)
{
    const double a = std::fabs(t.wingAlpha), b = std::fabs(than.wingAlpha);
    if (std::fabs(a - b) > kSameAngle) return a < b;
    return t.speed > than.speed;
}

// The trim at a root (a, V), or nothing when it breaks the speed limit
// (told by tooFast) or is not a true root but a jump of the moment (where
// the stabiliser stalls, say), which narrowing a bracket also converges to.
std::optional<Trim> TrimAt(LawsAt& laws, double a, const BalanceSpeed& s, double weight, double momentScale,
                           bool& tooFast)
{
    if (!Upright(s)) return std::nullopt;
    if (std::fabs(std::hypot(s.air.along, s.air.across) - weight) > kRootTolerance * weight ||
        std::fabs(s.air.moment) > kRootTolerance * momentScale)
        return std::nullopt;
    const double g = std::atan2(s.air.along / weight, s.air.across / weight);
    Trim t;
    t.found = true;
    t.pathAngle = g;
    const double vx = s.v * std::cos(g), vy = s.v * std::sin(g);
    if (std::fabs(vx) > kSpeedLimit || std::fabs(vy) > kSpeedLimit) {
        tooFast = true;
        return std::nullopt;
    }
    const StepQuantities& q = laws.At(vx, vy, g + a, 0, true);
    const BodyState& b = laws.body();
    if (laws.seen().Stalled) return std::nullopt;
    t.vx = b.Vx0;
    t.vy = b.Vy0;
    t.pitch = b.Pitch0;
    t.speed = std::hypot(double(t.vx), double(t.vy));
    t.wingAlpha = laws.seen().WingAlpha;
    t.thrust = q.Thrust;

    // Lift across the velocity (turned by +90 degrees), drag against it: air alone.
    const StepQuantities& air = laws.At(t.vx, t.vy, t.pitch, 0, false, false);
    const double lift = (-double(air.Fx) * t.vy + double(air.Fy) * t.vx) / t.speed;
    const double drag = -(double(air.Fx) * t.vx + double(air.Fy) * t.vy) / t.speed;
    t.liftToDrag = drag > 0 ? lift / drag : 0;
    return t;
}

}  // namespace

const char* Sentence(NoTrim reason)
{
    switch (reason) {
    case NoTrim::None: return "";
    case NoTrim::GravityOff: return "Gravity is off: without weight there is no straight steady flight to balance.";
    case NoTrim::NoseUpEverywhere:
        return "The moment cannot be balanced below the stall: the model pitches nose up at every unstalled angle of "
               "attack.";
    case NoTrim::NoseDownEverywhere:
        return "The moment cannot be balanced below the stall: the model pitches nose down at every unstalled angle "
               "of attack.";
    case NoTrim::MomentUnbalanced:
        return "The moment cannot be balanced below the stall at a speed that carries the weight.";
    case NoTrim::SpeedLimit: return "The speed limit is reached: the balance would need more than 100 m/s.";
    case NoTrim::ForcesExceedWeight:
        return "Thrust and air outweigh the weight at every speed below the stall: the model keeps accelerating.";
    }
    return "";
}

Trim FindTrim(const Setup& setup)
{
    Trim none;
    if (!(setup.gravity > 0)) {
        none.reason = NoTrim::GravityOff;
        return none;
    }
    const Parameters& p = setup.par;
    const double weight = double(p.Mass) * double(setup.gravity);
    const double momentScale = weight * double(p.WingChord);  // N*m
    LawsAt laws(setup);

    // Body angles of attack with the wing unstalled (|a + incidence| < stall)
    // and the nose facing the airflow (|a| < 90 degrees).
    const double lo = std::max(-double(p.WingStallAngle) - double(p.WingAngle), -kPi / 2) + kEdge;
    const double hi = std::min(double(p.WingStallAngle) - double(p.WingAngle), kPi / 2) - kEdge;

    // A coarse grid of angles, finer where the balances change fast.
    std::vector<ScanPoint> scan;
    scan.reserve(2 * kAngleGrid);
    const auto column = [&](double a) { return ScanPoint{a, FindBalanceSpeeds(laws, a, weight)}; };
    for (int i = 0; i < kAngleGrid; ++i) {
        const ScanPoint next = column(lo + (hi - lo) * i / (kAngleGrid - 1));
        if (!scan.empty() && FastChange(scan.back(), next)) {
            const double from = scan.back().a;
            for (int j = 1; j <= kFineColumns; ++j)
                scan.push_back(column(from + (next.a - from) * j / (kFineColumns + 1)));
        }
        scan.push_back(next);
    }
    bool anyFound = false, anyTooWeak = false, anyNoseUp = false, anyNoseDown = false;
    for (const ScanPoint& s : scan) {
        anyTooWeak |= s.scan.tooWeak;
        for (std::size_t k = 0; k < s.scan.count; ++k) {
            if (!Upright(s.scan.speeds[k])) continue;
            anyFound = true;
            (s.scan.speeds[k].air.moment > 0 ? anyNoseUp : anyNoseDown) = true;
        }
    }

    // Branches of balance speeds pair up between neighbouring angles by their
    // rank from the fastest; a sign change of the moment along one brackets a trim.
    bool tooFast = false;
    std::optional<Trim> best;
    for (std::size_t i = 0; i + 1 < scan.size(); ++i) {
        const ScanPoint& c0 = scan[i];
        const ScanPoint& c1 = scan[i + 1];
        for (std::size_t k = 0; k < std::min(c0.scan.count, c1.scan.count); ++k) {
            const BalanceSpeed& s0 = c0.scan.speeds[k];
            const BalanceSpeed& s1 = c1.scan.speeds[k];
            const double m0 = s0.air.moment, m1 = s1.air.moment;
            if ((m0 <= 0) == (m1 <= 0)) continue;
            // Newton from the interpolated root; if it strays, the bracket is
            // narrowed on the moment along the branch instead.
            const double t = m0 / (m0 - m1);
            std::optional<std::pair<double, BalanceSpeed>> root = NewtonRoot(
                laws, c0.a + t * (c1.a - c0.a), s0.v * std::pow(s1.v / s0.v, t), c0.a, c1.a, weight, momentScale);
            if (!root) {
                std::optional<BalanceSpeed> at;
                double guess = s0.v;
                const auto moment = [&](double a) {
                    // Along the branch the speed changes smoothly: each step starts from the last.
                    at = FindBalanceSpeedNear(laws, a, guess, weight);
                    if (!at) return m1;  // the branch is lost: the bracket's far end stands in
                    guess = at->v;
                    return at->air.moment;
                };
                const double a = Refine(moment, c0.a, m0, c1.a, m1, kAngleTolerance, 0.0);
                if (at) root = std::pair{a, *at};
            }
            if (!root) continue;
            const std::optional<Trim> trim = TrimAt(laws, root->first, root->second, weight, momentScale, tooFast);
            if (trim && (!best || Better(*trim, *best))) best = trim;
        }
    }
    if (best) return *best;

    if (tooFast) {
        none.reason = NoTrim::SpeedLimit;
    } else if (anyFound) {
        none.reason = !anyNoseDown ? NoTrim::NoseUpEverywhere
                      : !anyNoseUp ? NoTrim::NoseDownEverywhere
                                   : NoTrim::MomentUnbalanced;
    } else {
        none.reason = anyTooWeak ? NoTrim::SpeedLimit : NoTrim::ForcesExceedWeight;
    }
    return none;
}

}  // namespace airlark::analysis
