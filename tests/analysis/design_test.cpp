// The design searches proved against the flight: each answer is set on a
// real Cockpit and analysed or flown there, never checked by its own sums.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/design.h"
#include "analysis/stability.h"
#include "cockpit/controls.h"
#include "sim/flight.h"

namespace airlark::analysis {
namespace {

constexpr Bar kElevator = Bar::Elevator;
constexpr int kTenSeconds = 1000;  // ticks at the design's 100 per second

using Bars = std::vector<std::pair<Bar, std::int32_t>>;

// The design's model with some bars moved, flown by the real step.
struct Model {
    explicit Model(const Bars& bars)
    {
        cockpit.FormCreate();
        for (auto [k, p] : bars) cockpit.MoveBar(k, p);
    }

    void Fly(int ticks)
    {
        for (int i = 0; i < ticks; ++i) {
            CalcPhysics(sim);
            UpdateNU(sim);
        }
    }

    double Speed() const { return std::hypot(double(sim.body.Vx0), double(sim.body.Vy0)); }
    double Margin() const { return Analyse(SetupOf(sim)).neutral.staticMargin; }

    Simulation sim;
    Cockpit cockpit{sim, '.', FindSteadyFlight};
};

Bars With(Bars bars, std::initializer_list<std::pair<Bar, std::int32_t>> more)
{
    bars.insert(bars.end(), more);
    return bars;
}

// The three x bars moved as a CG shift would move them.
Bars Shifted(const Bars& bars, const Model& m, int shift)
{
    const auto& ui = m.cockpit.ui().bars;
    return With(bars, {{Bar::PropX, ui[Bar::PropX] - shift},
                       {Bar::WingX, ui[Bar::WingX] - shift},
                       {Bar::StabX, ui[Bar::StabX] - shift}});
}

TEST(Balance, TheMovedSetupHasTheMarginAskedWithinOneStep)
{
    struct Row {
        const char* what;
        Bars bars;
        double target;  // of the chord
    };
    const Row rows[] = {
        {"2 degrees down elevator, 10 %", {{kElevator, -4}}, 0.10},
        {"3 degrees down elevator, 5 %", {{kElevator, -6}}, 0.05},
        {"design elevator, 25 %", {}, 0.25},
        {"heavy with a long tail, 12 %", {{kElevator, -6}, {Bar::StabX, -700}, {Bar::Mass, 1100}}, 0.12},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Model present(r.bars);
        const BalanceResult b = FindBalance(present.sim, present.cockpit.ui().bars, r.target);
        ASSERT_TRUE(b.found) << b.reason;
        const Model moved(Shifted(r.bars, present, b.cgShift));
        EXPECT_EQ(moved.cockpit.ui().bar(Bar::WingX), b.wingX);
        EXPECT_EQ(moved.cockpit.ui().bar(Bar::StabX), b.stabX);
        EXPECT_EQ(moved.cockpit.ui().bar(Bar::PropX), b.propX);
        const double reached = moved.Margin();
        EXPECT_EQ(reached, b.staticMargin);
        double step = 0;
        for (const int d : {-1, 1})
            step = std::max(step, std::fabs(Model(Shifted(r.bars, present, b.cgShift + d)).Margin() - reached));
        EXPECT_LE(std::fabs(reached - r.target), step) << "reached " << reached << ", one step " << step;
    }
}

TEST(Balance, RefusesWithTheNearestWhenTheBarsCannotReach)
{
    // At the design's slow trim the CG going aft drives the equilibrium to
    // the stall, where the margin rises again: 10 % is out of reach.
    const Model m({});
    const BalanceResult b = FindBalance(m.sim, m.cockpit.ui().bars, 0.10);
    EXPECT_FALSE(b.found);
    EXPECT_NE(b.reason.find("nearest"), std::string::npos) << b.reason;
    // A margin beyond any the bars allow, forward.
    const BalanceResult far = FindBalance(m.sim, m.cockpit.ui().bars, 5.0);
    EXPECT_FALSE(far.found);
    EXPECT_NE(far.reason.find("-50 to 150 mm"), std::string::npos) << far.reason;
}

// The speed after ten seconds of a trimmed start at that elevator.
double FlownSpeed(const Bars& bars, std::int32_t elevator)
{
    Model m(With(bars, {{kElevator, elevator}}));
    EXPECT_TRUE(m.cockpit.StartTrimmed());
    m.Fly(kTenSeconds);
    return m.Speed();
}

TEST(TrimSpeed, StartTrimmedFliesTheSpeedAskedWithinOneStep)
{
    struct Row {
        const char* what;
        Bars bars;
        double speed;
    };
    const Row rows[] = {
        {"design glide, 7 m/s", {}, 7},
        {"design glide, 12.5 m/s", {}, 12.5},
        {"climb at 50 %, 9 m/s", {{Bar::Throttle, 0}}, 9},
        {"full throttle, 15 m/s", {{Bar::Throttle, -50}}, 15},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Model present(r.bars);
        const SpeedTrim t = FindElevatorForSpeed(present.sim, present.cockpit.ui().bars, r.speed);
        ASSERT_TRUE(t.found) << t.reason;
        const double flown = FlownSpeed(r.bars, t.elevator);
        double step = 0;
        for (const std::int32_t p : {t.elevator - 1, t.elevator + 1})
            step = std::max(step, std::fabs(FlownSpeed(r.bars, p) - flown));
        EXPECT_LE(std::fabs(flown - r.speed), step) << "flown " << flown << " m/s, one step " << step;
    }
}

TEST(TrimSpeed, NamesTheReachableSpeedsWhenNoneIsNear)
{
    const Model m({});
    for (const double v : {2.0, 60.0}) {
        const SpeedTrim t = FindElevatorForSpeed(m.sim, m.cockpit.ui().bars, v);
        EXPECT_FALSE(t.found);
        EXPECT_NE(t.reason.find("trimmed speeds run from"), std::string::npos) << t.reason;
    }
}

TEST(Polar, EveryPointSampledIsAGlideTheFlightHoldsForTenSeconds)
{
    const Model present({});
    const Polar polar = GlidePolar(present.sim, present.cockpit.ui().bars);
    ASSERT_GE(polar.rows.size(), 10u);
    ASSERT_TRUE(polar.bestGlide && polar.minSink);
    std::vector<std::size_t> sample = {*polar.bestGlide, *polar.minSink, 0, polar.rows.size() - 1};
    for (std::size_t i = 3; i < polar.rows.size(); i += 7) sample.push_back(i);
    for (const std::size_t i : sample) {
        const PolarPoint& p = polar.rows[i];
        SCOPED_TRACE(p.elevatorDeg);
        Model m({{kElevator, p.elevator}});
        ASSERT_TRUE(m.cockpit.StartTrimmed());
        double worst = 0;
        for (int k = 0; k < kTenSeconds; ++k) {
            m.Fly(1);
            worst = std::max(worst, std::fabs(m.Speed() - p.speed) / p.speed);
        }
        EXPECT_LT(worst, 1e-2);
        const double vx = m.sim.body.Vx0, sink = -double(m.sim.body.Vy0);
        EXPECT_NEAR(sink, p.sink, 1e-2 * p.speed);
        EXPECT_NEAR(vx / sink, p.liftToDrag, 1e-2 * p.liftToDrag);  // idle: no thrust, L/D is the glide ratio
    }
    // The marks are the extremes of the rows.
    for (const PolarPoint& p : polar.rows) {
        EXPECT_LE(p.liftToDrag, polar.rows[*polar.bestGlide].liftToDrag);
        EXPECT_GE(p.sink, polar.rows[*polar.minSink].sink);
    }
}

TEST(Sweep, EachRowIsTheAnalysisOfItsValueSetOnTheCockpit)
{
    // Present values away from the design, so a value at the design position
    // must still move the bar.
    const Bars present = {{Bar::Mass, 900}, {Bar::WingIncidence, 5}, {kElevator, -2}, {Bar::Throttle, 10}};
    const Model m(present);
    struct Row {
        const char* parameter;
        double from, to;
        int n;
        std::vector<double> used;  // the values each rounds to
        std::vector<Bars> bars;    // the bars they set
    };
    const auto& ui = m.cockpit.ui().bars;
    const Row rows[] = {
        {"mass", 700, 1100, 3, {700, 900, 1100}, {{{Bar::Mass, 700}}, {{Bar::Mass, 900}}, {{Bar::Mass, 1100}}}},
        {"incidence", 3, 4, 2, {3, 4}, {{{Bar::WingIncidence, 3}}, {{Bar::WingIncidence, 4}}}},
        {"elevator", -0.3, 0.7, 2, {-0.5, 0.5}, {{{kElevator, 1}}, {{kElevator, -1}}}},
        {"throttle", 0, 100, 3, {0, 50, 100}, {{{Bar::Throttle, 50}}, {{Bar::Throttle, 0}}, {{Bar::Throttle, -50}}}},
        {"cg",
         -10,
         10.4,
         2,
         {-10, 10},
         {{{Bar::PropX, ui[Bar::PropX] + 10}, {Bar::WingX, ui[Bar::WingX] + 10}, {Bar::StabX, ui[Bar::StabX] + 10}},
          {{Bar::PropX, ui[Bar::PropX] - 10}, {Bar::WingX, ui[Bar::WingX] - 10}, {Bar::StabX, ui[Bar::StabX] - 10}}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.parameter);
        const SweepParameter* parameter = SweepParameterNamed(r.parameter);
        ASSERT_NE(parameter, nullptr);
        const Sweep s = RunSweep(m.sim, ui, *parameter, r.from, r.to, r.n);
        ASSERT_TRUE(s.ok) << s.error;
        ASSERT_EQ(s.rows.size(), r.used.size());
        for (std::size_t i = 0; i < s.rows.size(); ++i) {
            EXPECT_EQ(s.rows[i].value, r.used[i]);
            Bars bars = present;
            bars.insert(bars.end(), r.bars[i].begin(), r.bars[i].end());
            const Model set(bars);
            const Analysis expected = Analyse(SetupOf(set.sim));
            EXPECT_EQ(s.rows[i].analysis.neutral.staticMargin, expected.neutral.staticMargin);
            EXPECT_EQ(s.rows[i].analysis.trim.found, expected.trim.found);
            EXPECT_EQ(s.rows[i].analysis.trim.speed, expected.trim.speed);
            EXPECT_EQ(s.rows[i].analysis.modes.size(), expected.modes.size());
        }
    }
}

TEST(Sweep, RefusesValuesBeyondTheRange)
{
    const Model m({});
    struct Row {
        const char* parameter;
        double from, to;
        const char* error;
    };
    const Row rows[] = {
        {"mass", 10, 100, "mass runs from 30 to 4000"},
        {"throttle", 0, 101, "throttle runs from 0 to 100"},
        {"cg", -60, 0, "cg runs from -50 to 150 mm"},
    };
    for (const Row& r : rows) {
        const Sweep s = RunSweep(m.sim, m.cockpit.ui().bars, *SweepParameterNamed(r.parameter), r.from, r.to, 5);
        EXPECT_FALSE(s.ok);
        EXPECT_NE(s.error.find(r.error), std::string::npos) << s.error;
        EXPECT_TRUE(s.rows.empty());
    }
    EXPECT_EQ(SweepParameterNamed("stab_y"), nullptr);
}

}  // namespace
}  // namespace airlark::analysis
