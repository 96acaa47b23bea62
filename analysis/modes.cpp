// Dynamic modes: the flight (vx, vy, pitch, pitch rate) linearised around a
// state by central differences of the flight model's own accelerations,
//     d/dt (vx, vy, pitch, q) = (Ax, Ay, q, Eps),
// and the eigenvalues of that matrix named as a pilot knows them.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <Eigen/Eigenvalues>

#include "analysis/laws_at.h"
#include "analysis/stability.h"
#include "sim/angles.h"

namespace airlark::analysis {

namespace {

constexpr double kLn2 = std::numbers::ln2;

Eigen::Vector4d Rates(LawsAt& laws, const Eigen::Vector4d& x)
{
    const StepQuantities& q = laws.At(x[0], x[1], x[2], x[3], true);
    return {q.Ax, q.Ay, laws.body().Omega0, q.Eps};
}

// The state as the floats hold it, in the order of the rates.
Eigen::Vector4d Stored(const BodyState& b)
{
    return {b.Vx0, b.Vy0, b.Pitch0, b.Omega0};
}

Mode Named(ModeKind kind, std::complex<double> root)
{
    Mode m;
    m.kind = kind;
    m.real = root.real();
    m.imag = std::fabs(root.imag());
    if (m.imag > 0) {
        m.period = 2 * kPi / m.imag;
        m.dampingRatio = -m.real / std::abs(root);
    }
    if (m.real < 0) m.halfTime = kLn2 / -m.real;
    if (m.real > 0) m.doubleTime = kLn2 / m.real;
    return m;
}

}  // namespace

const char* NameOf(ModeKind kind)
{
    switch (kind) {
    case ModeKind::ShortPeriod: return "short_period";
    case ModeKind::Phugoid: return "phugoid";
    case ModeKind::Oscillation: return "oscillation";
    case ModeKind::Subsidence: return "subsidence";
    case ModeKind::Divergence: return "divergence";
    }
    return "";
}

std::vector<Mode> ModesAt(const Setup& setup, const FlightState& state)
{
    LawsAt laws(setup);
    const Eigen::Vector4d x0(state.vx, state.vy, state.pitch, 0);
    const double speed = std::max(1.0, std::hypot(double(state.vx), double(state.vy)));
    const Eigen::Vector4d step(1e-3 * speed, 1e-3 * speed, 1e-3, 1e-3);

    Eigen::Matrix4d a;
    for (int j = 0; j < 4; ++j) {
        Eigen::Vector4d up = x0, down = x0;
        up[j] += step[j];
        down[j] -= step[j];
        const Eigen::Vector4d rUp = Rates(laws, up);
        const double xUp = Stored(laws.body())[j];
        const Eigen::Vector4d rDown = Rates(laws, down);
        const double xDown = Stored(laws.body())[j];
        a.col(j) = (rUp - rDown) / (xUp - xDown);  // the step the floats really made
    }

    const Eigen::EigenSolver<Eigen::Matrix4d> solver(a, false);
    const Eigen::Vector4cd roots = solver.eigenvalues();

    std::vector<Mode> pairs, reals;
    for (int i = 0; i < 4; ++i) {
        const std::complex<double> r = roots[i];
        if (std::fabs(r.imag()) > 1e-9 * std::max(1.0, std::abs(r))) {
            if (r.imag() > 0) pairs.push_back(Named(ModeKind::Oscillation, r));
        } else {
            reals.push_back(Named(r.real() > 0 ? ModeKind::Divergence : ModeKind::Subsidence, {r.real(), 0}));
        }
    }
    std::sort(pairs.begin(), pairs.end(), [](const Mode& l, const Mode& r) { return *l.period < *r.period; });
    std::sort(reals.begin(), reals.end(), [](const Mode& l, const Mode& r) { return l.real < r.real; });
    if (pairs.size() == 2) {
        pairs[0].kind = ModeKind::ShortPeriod;
        pairs[1].kind = ModeKind::Phugoid;
    }
    pairs.insert(pairs.end(), reals.begin(), reals.end());
    return pairs;
}

}  // namespace airlark::analysis
