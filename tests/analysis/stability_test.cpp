// The analysis proved against the flight itself: what it predicts is flown
// by the real step.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/laws_at.h"
#include "analysis/stability.h"
#include "cockpit/controls.h"
#include "sim/flight.h"

namespace airlark::analysis {
namespace {

struct Event {
    ControlKind kind;
    int number;
    std::int64_t value;
};
using Events = std::vector<Event>;

Event Move(Bar bar, std::int64_t position)
{
    return {ControlKind::ScrollBar, Number(bar), position};
}

// The design's model with some controls moved, flown by the real step.
struct Model {
    explicit Model(const Events& events)
    {
        cockpit.FormCreate();
        for (const Event& e : events) cockpit.Apply(e.kind, e.number, e.value);
    }

    void Fly(int ticks)
    {
        for (int i = 0; i < ticks; ++i) {
            CalcPhysics(sim);
            UpdateNU(sim);
        }
    }

    double Speed() const { return std::hypot(double(sim.body.Vx0), double(sim.body.Vy0)); }

    Simulation sim;
    Cockpit cockpit{sim, '.', FindSteadyFlight};
};

bool AllFinite(const Analysis& a)
{
    const Trim& t = a.trim;
    std::vector<double> v = {t.vx,
                             t.vy,
                             t.pitch,
                             t.speed,
                             t.pathAngle,
                             t.wingAlpha,
                             t.thrust,
                             t.liftToDrag,
                             a.neutral.position,
                             a.neutral.staticMargin,
                             a.neutral.stiffness};
    for (const Mode& m : a.modes) {
        v.insert(v.end(), {m.real, m.imag});
        for (const std::optional<double>& o : {m.period, m.dampingRatio, m.halfTime, m.doubleTime})
            if (o) v.push_back(*o);
    }
    return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

TEST(Trim, TrimmedFlightStaysSteadyInTheRealStep)
{
    struct Row {
        const char* what;
        Events events;
    };
    const Row rows[] = {
        {"design glide", {}},
        {"powered climb at 50 %", {Move(Bar::Throttle, 0)}},
        {"full throttle with 5 degrees of down-thrust", {Move(Bar::Throttle, -50), Move(Bar::ThrustLine, -5)}},
        {"short tail near neutral stability", {Move(Bar::StabX, -250), Move(Bar::WingX, 22), Move(Bar::Elevator, -6)}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Model m(r.events);
        const Analysis a = Analyse(SetupOf(m.sim));
        ASSERT_TRUE(a.trim.found) << Sentence(a.trim.reason);
        ASSERT_TRUE(m.cockpit.Apply(ControlKind::StartTrimmed, 0, 0));
        ASSERT_EQ(m.sim.body.Vx0, a.trim.vx);
        const double v0 = m.Speed();
        double worstSpeed = 0, worstRate = 0;
        for (int i = 0; i < 1000; ++i) {
            m.Fly(1);
            worstSpeed = std::max(worstSpeed, std::fabs(m.Speed() - v0) / v0);
            worstRate = std::max(worstRate, std::fabs(double(m.sim.body.Omega0)));
        }
        EXPECT_LT(worstSpeed, 1e-3);
        EXPECT_LT(worstRate, 1e-3);
    }
    // The last row is what it claims to be.
    EXPECT_LT(Analyse(SetupOf(Model(rows[3].events).sim)).neutral.staticMargin, 0.05);
}

// Times at which x(t) - mean crosses zero upwards, interpolated between ticks.
std::vector<double> UpwardCrossings(const std::vector<double>& x, double mean, double dt)
{
    std::vector<double> times;
    for (std::size_t i = 1; i < x.size(); ++i) {
        const double a = x[i - 1] - mean, b = x[i] - mean;
        if (a < 0 && b >= 0) times.push_back((double(i - 1) + a / (a - b)) * dt);
    }
    return times;
}

TEST(Modes, PhugoidPeriodIsTheFlownOne)
{
    Model m({});
    const Analysis a = Analyse(SetupOf(m.sim));
    ASSERT_GE(a.modes.size(), 2u);
    ASSERT_EQ(a.modes[1].kind, ModeKind::Phugoid);
    const double predicted = *a.modes[1].period;

    // A short pull on the elevator from the trimmed glide; the short period
    // dies within a second, the phugoid swings the speed for long after.
    m.cockpit.StartTrimmed();
    const double trimSpeed = m.Speed();
    m.cockpit.MoveBar(Bar::Elevator, -4);
    m.Fly(20);
    m.cockpit.MoveBar(Bar::Elevator, 0);
    m.Fly(200);
    std::vector<double> speeds;
    for (int i = 0; i < 3000; ++i) {
        m.Fly(1);
        speeds.push_back(m.Speed());
    }
    const std::vector<double> up = UpwardCrossings(speeds, trimSpeed, double(m.sim.run.Dt));
    ASSERT_GE(up.size(), 4u);
    const double flown = (up[3] - up[0]) / 3;
    EXPECT_NEAR(flown, predicted, 0.02 * predicted) << "flown " << flown << " s, predicted " << predicted << " s";
}

TEST(NeutralPoint, StiffnessVanishesWhenTheSurfacesMoveByTheMargin)
{
    // The design; powered with the thrust line tilted up; a long tail.
    for (const Events& events : {Events{}, Events{Move(Bar::Throttle, -20), Move(Bar::ThrustLine, 10)},
                                 Events{Move(Bar::StabX, -700), Move(Bar::WingX, -40)}}) {
        Model m(events);
        const analysis::Setup setup = SetupOf(m.sim);
        const Trim t = FindTrim(setup);
        ASSERT_TRUE(t.found);
        const FlightState at{t.vx, t.vy, t.pitch};
        const NeutralPoint np = NeutralPointAt(setup, at);
        ASSERT_LT(np.stiffness, 0);

        // Moving wing, stabiliser and propeller together by the margin
        // (margin x chord = -position) puts the neutral point on the CG.
        analysis::Setup moved = setup;
        const double by = np.staticMargin * double(setup.par.WingChord);
        for (float* x : {&moved.par.WingX, &moved.par.StabX, &moved.par.PropX}) *x = float(double(*x) + by);
        EXPECT_LT(std::fabs(NeutralPointAt(moved, at).stiffness), 1e-3 * std::fabs(np.stiffness));
    }
}

TEST(NeutralPoint, MarginFallsAsTheWingMovesForward)
{
    // The wing carries most of the lift: moving it forward moves the neutral
    // point forward, past the CG in the end.
    double previous = INFINITY;
    for (const int wingX : {-60, -30, 0, 30, 60}) {
        SCOPED_TRACE(wingX);
        const Analysis a = Analyse(SetupOf(Model({Move(Bar::WingX, wingX)}).sim));
        ASSERT_TRUE(a.neutral.atTrim);
        EXPECT_LT(a.neutral.staticMargin, previous);
        previous = a.neutral.staticMargin;
        EXPECT_EQ(a.neutral.staticMargin < 0, wingX == 60);
    }
}

TEST(Modes, AnUnstableSetupDivergesAndItsFlightDeparts)
{
    struct Row {
        const char* what;
        Events events;
        bool stable;
    };
    const Row rows[] = {
        {"design", {}, true},
        {"wing 60 mm ahead of the CG", {Move(Bar::WingX, 60)}, false},
        {"tail-heavy short tail", {Move(Bar::StabX, -250), Move(Bar::WingX, 30), Move(Bar::Elevator, -8)}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Model m(r.events);
        const Analysis a = Analyse(SetupOf(m.sim));
        ASSERT_TRUE(a.trim.found);
        const bool growing = std::any_of(a.modes.begin(), a.modes.end(), [](const Mode& mode) {
            return mode.kind == ModeKind::Divergence || (mode.dampingRatio && *mode.dampingRatio < 0);
        });
        EXPECT_EQ(growing, !r.stable);
        EXPECT_EQ(a.neutral.staticMargin > 0, r.stable);

        // A nudge of the elevator for one tick, then hands off for 10 s.
        m.cockpit.StartTrimmed();
        const double v0 = m.Speed();
        const float pitch0 = m.sim.body.Pitch0;
        m.cockpit.MoveBar(Bar::Elevator, m.cockpit.ui().bar(Bar::Elevator) - 1);
        m.Fly(1);
        m.cockpit.MoveBar(Bar::Elevator, m.cockpit.ui().bar(Bar::Elevator) + 1);
        m.Fly(1000);
        const bool departed =
            std::fabs(m.Speed() - v0) > 0.1 * v0 || std::fabs(double(m.sim.body.Pitch0) - double(pitch0)) > 0.2;
        EXPECT_EQ(departed, !r.stable);
    }
}

// Random setups, as a user could make them with the bars: every equilibrium
// found is one of the real step, and no figure is ever NaN or infinite.
TEST(Trim, EveryEquilibriumFoundIsOneOfTheStep)
{
    std::mt19937 random(7);
    int found = 0;
    for (int i = 0; i < 300; ++i) {
        Events events;
        for (const BarRange& r : kBars) {
            if (r.id == Bar::Zoom || r.id == Bar::SlowDown) continue;  // the view's, not the model's
            if (random() % 3 != 0) continue;
            events.push_back(Move(r.id, std::uniform_int_distribution<int>(r.min, r.max)(random)));
        }
        Model m(events);
        const Analysis a = Analyse(SetupOf(m.sim));
        ASSERT_TRUE(AllFinite(a)) << i;
        if (!a.trim.found) {
            EXPECT_NE(a.trim.reason, NoTrim::None) << i;
            continue;
        }
        ++found;
        m.cockpit.StartTrimmed();
        CalcPhysics(m.sim);
        const StepQuantities& q = m.sim.step;
        const Parameters& p = m.sim.par;
        const double weight = double(p.Mass) * 9.8;
        EXPECT_LT(std::hypot(double(q.Fx), double(q.Fy)), 1e-3 * weight) << i;
        EXPECT_LT(std::fabs(double(q.Mz)), 1e-3 * weight * double(p.WingChord)) << i;
        EXPECT_FALSE(m.sim.readout.Stalled) << i;
    }
    EXPECT_GT(found, 150);  // the sample is not all hopeless setups
}

// Every equilibrium of a setup found the slow way, by the step's own forces:
// at body angles against the airflow 0.002 rad apart, every speed where the
// forces weigh as much as the model (a grid of speeds, then bisection); where
// a branch of such speeds changes the moment's sign between two angles, the
// angle bisected. Only upright, unstalled flights within the speed limit.
struct Equilibrium {
    double angle = 0, speed = 0, wingAlpha = 0;
    SteadyFlight state;
};
std::vector<Equilibrium> EquilibriaOf(const Setup& setup)
{
    LawsAt laws(setup);
    const double weight = double(setup.par.Mass) * double(setup.gravity);
    const auto excess = [&](double a, double v) {
        const StepQuantities& q = laws.At(v, 0, a, 0, false);
        return std::hypot(double(q.Fx), double(q.Fy)) - weight;
    };
    const auto balances = [&](double a) {  // slowest first
        std::vector<double> speeds;
        constexpr int kSpeeds = 300;
        double v0 = 0.2, e0 = excess(a, v0);
        for (int j = 1; j <= kSpeeds; ++j) {
            double v1 = 0.2 * std::pow(142 / 0.2, double(j) / kSpeeds), e1 = excess(a, v1);
            if ((e0 < 0) != (e1 < 0)) {
                double lo = v0, hi = v1, eLo = e0;
                for (int k = 0; k < 60; ++k) {
                    const double m = (lo + hi) / 2, em = excess(a, m);
                    ((em < 0) == (eLo < 0) ? lo : hi) = m;
                    if ((em < 0) == (eLo < 0)) eLo = em;
                }
                speeds.push_back(lo);
            }
            v0 = v1;
            e0 = e1;
        }
        return speeds;
    };
    const auto moment = [&](double a, std::size_t branch) {
        const std::vector<double> v = balances(a);
        return branch < v.size() ? std::optional(double(laws.At(v[branch], 0, a, 0, false).Mz)) : std::nullopt;
    };
    std::vector<Equilibrium> found;
    std::vector<double> before;
    for (double a0 = -0.6, a1 = a0 + 0.002; a1 <= 0.6; a0 = a1, a1 += 0.002) {
        const std::vector<double> at0 = balances(a0), at1 = balances(a1);
        if (at0.size() != at1.size()) continue;
        for (std::size_t b = 0; b < at0.size(); ++b) {
            std::optional<double> m0 = moment(a0, b), m1 = moment(a1, b);
            if (!m0 || !m1 || (*m0 < 0) == (*m1 < 0)) continue;
            double lo = a0, hi = a1;
            for (int k = 0; k < 40; ++k) {
                const double mid = (lo + hi) / 2;
                const std::optional<double> mm = moment(mid, b);
                if (!mm) break;
                ((*mm < 0) == (*m0 < 0) ? lo : hi) = mid;
            }
            const double v = balances(lo)[b];
            const StepQuantities& q = laws.At(v, 0, lo, 0, false);
            if (!(q.Fy > 0)) continue;  // upside down
            const double g = std::atan2(double(q.Fx), double(q.Fy));
            Equilibrium e{lo, v, 0, {float(v * std::cos(g)), float(v * std::sin(g)), float(g + lo)}};
            if (std::fabs(e.state.Vx) > 100 || std::fabs(e.state.Vy) > 100) continue;
            laws.At(e.state.Vx, e.state.Vy, e.state.Pitch, 0, true);
            if (laws.seen().Stalled) continue;
            e.wingAlpha = laws.seen().WingAlpha;
            found.push_back(e);
        }
    }
    return found;
}

// Of several equilibria the analysis keeps the one at the smallest wing angle
// of attack, and at the same angle the faster. Both setups here have two,
// each a flight the real step holds; the one kept is the rule's.
TEST(Trim, OfSeveralEquilibriaTheSmallestAngleOfAttackThenTheFaster)
{
    struct Row {
        const char* what;
        Events events;
        bool sameAngle;  // the two share one angle: the speed decides
    };
    const Row rows[] = {
        // A broad wing high above the CG: the moment balances twice below
        // the stall, at 10.6 and 23.6 degrees, the steeper flying faster.
        {"a broad wing 236 mm above the CG at -7 degrees",
         {Move(Bar::WingIncidence, -7), Move(Bar::WingChord, 337), Move(Bar::WingY, 236)},
         false},
        // Thrust through the CG leaves the moment to the air alone, which
        // balances at one angle whatever the speed: hanging on the propeller
        // below 1 m/s, and flying.
        {"full throttle, the thrust line through the CG", {Move(Bar::Throttle, -50)}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Model m(r.events);
        const analysis::Setup setup = SetupOf(m.sim);
        const std::vector<Equilibrium> all = EquilibriaOf(setup);
        ASSERT_GE(all.size(), 2u);
        for (const Equilibrium& e : all) {
            Model flown(r.events);
            ASSERT_TRUE(flown.cockpit.Apply(ControlKind::Button, Number(Button::Start), 0));
            EnterSteadyFlight(flown.sim, e.state);
            CalcPhysics(flown.sim);
            const StepQuantities& q = flown.sim.step;
            const double weight = double(flown.sim.par.Mass) * 9.8;
            EXPECT_LT(std::hypot(double(q.Fx), double(q.Fy)), 1e-3 * weight) << e.speed;
            EXPECT_LT(std::fabs(double(q.Mz)), 1e-3 * weight * double(flown.sim.par.WingChord)) << e.speed;
        }
        const auto slowest =
            std::min_element(all.begin(), all.end(), [](auto& a, auto& b) { return a.speed < b.speed; });
        const auto fastest =
            std::max_element(all.begin(), all.end(), [](auto& a, auto& b) { return a.speed < b.speed; });
        const auto least = std::min_element(
            all.begin(), all.end(), [](auto& a, auto& b) { return std::fabs(a.wingAlpha) < std::fabs(b.wingAlpha); });
        if (r.sameAngle) {
            EXPECT_NEAR(slowest->angle, fastest->angle, 1e-3);
            EXPECT_LT(slowest->speed, 0.5 * fastest->speed);
        } else {
            EXPECT_GT(std::fabs(fastest->wingAlpha) - std::fabs(least->wingAlpha), 0.1);  // the faster is the steeper
        }
        const Equilibrium& kept = r.sameAngle ? *fastest : *least;
        const Trim t = FindTrim(setup);
        ASSERT_TRUE(t.found) << Sentence(t.reason);
        EXPECT_NEAR(t.wingAlpha, kept.wingAlpha, 1e-3);
        EXPECT_NEAR(t.speed, kept.speed, 1e-3 * kept.speed);
    }
}

TEST(Trim, SetupsWithoutEquilibriumSayWhy)
{
    struct Row {
        const char* what;
        Events events;
        NoTrim reason;
    };
    const Row rows[] = {
        {"gravity off", {{ControlKind::CheckBox, 2, 0}}, NoTrim::GravityOff},
        {"stabiliser set 40 degrees down", {Move(Bar::Elevator, 80)}, NoTrim::NoseUpEverywhere},
        {"stabiliser set 40 degrees up", {Move(Bar::Elevator, -80)}, NoTrim::NoseDownEverywhere},
        {"wing 100 mm ahead of the CG", {Move(Bar::WingX, 100)}, NoTrim::NoseUpEverywhere},
        {"surfaces of a square millimetre, 4 kg",
         {Move(Bar::WingSpan, 1), Move(Bar::WingChord, 1), Move(Bar::StabSpan, 1), Move(Bar::StabChord, 1),
          Move(Bar::Mass, 4000)},
         NoTrim::SpeedLimit},
        {"15 N of thrust on 700 g",
         {Move(Bar::Throttle, -50), Move(Bar::StaticThrust, 1500)},
         NoTrim::ForcesExceedWeight},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Analysis a = Analyse(SetupOf(Model(r.events).sim));
        EXPECT_FALSE(a.trim.found);
        EXPECT_EQ(a.trim.reason, r.reason) << Sentence(a.trim.reason);
        EXPECT_NE(std::string(Sentence(a.trim.reason)), "");
        EXPECT_TRUE(a.modes.empty());
        EXPECT_FALSE(a.neutral.atTrim);
        EXPECT_TRUE(AllFinite(a));
    }
}

}  // namespace
}  // namespace airlark::analysis
