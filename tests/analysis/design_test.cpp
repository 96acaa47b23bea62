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

// Every shift the bars allow, each set on a Cockpit of its own and analysed
// there: the margin at its equilibrium and whether the lift still grows
// with the angle of attack (below the peak, where the margin is a margin).
struct ShiftSeen {
    int shift;
    double margin;
    bool answers;
};
std::vector<ShiftSeen> EveryShift(const Bars& bars)
{
    const Model present(bars);
    const ShiftRange range = CgShiftRange(present.cockpit.ui().bars);
    std::vector<ShiftSeen> seen;
    for (int shift = range.lo; shift <= range.hi; ++shift) {
        const Analysis a = Analyse(SetupOf(Model(Shifted(bars, present, shift)).sim));
        if (a.trim.found) seen.push_back({shift, a.neutral.staticMargin, a.neutral.normalSlope > 0});
    }
    return seen;
}

// The design's margin against the CG: 29 % where it stands, rising forward to
// 115 %; aft it falls to 17.1 % at -31 mm, then climbs as the equilibrium nears
// the lift's peak (279 % at -46 mm) and jumps beyond it (-249 % at -47 mm).
TEST(Balance, TheAnswerIsTheNearestOverEveryShiftBelowTheLiftsPeak)
{
    struct Row {
        const char* what;
        Bars bars;
    };
    const Row rows[] = {
        {"design", {}},
        {"2 degrees down elevator", {{kElevator, -4}}},
        {"tail-heavy at half throttle", {{Bar::WingX, 80}, {Bar::Throttle, 0}}},
        {"up-thrust at half throttle", {{Bar::ThrustLine, 6}, {Bar::Throttle, 0}}},
    };
    int found = 0, refused = 0, beyond = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Model present(r.bars);
        const std::vector<ShiftSeen> seen = EveryShift(r.bars);
        for (int percent = -100; percent <= 100; percent += 5) {
            const double target = percent / 100.0;
            SCOPED_TRACE(target);
            const BalanceResult b = FindBalance(present.sim, present.cockpit.ui().bars, target);
            const ShiftSeen* nearest = nullptr;
            for (const ShiftSeen& x : seen)
                if (x.answers && (!nearest || std::fabs(x.margin - target) < std::fabs(nearest->margin - target)))
                    nearest = &x;
            ASSERT_NE(nearest, nullptr);
            ASSERT_TRUE(b.nearest);
            EXPECT_EQ(b.nearest->shift, nearest->shift) << b.reason;
            EXPECT_EQ(b.nearest->margin, nearest->margin);
            if (!b.found) {
                ++refused;
                if (b.beyondPeak) ++beyond;
                continue;
            }
            ++found;
            EXPECT_EQ(b.cgShift, nearest->shift);
            EXPECT_EQ(b.staticMargin, nearest->margin);
            double step = 0;
            for (const ShiftSeen& x : seen)
                if (x.answers && std::abs(x.shift - nearest->shift) == 1)
                    step = std::max(step, std::fabs(x.margin - nearest->margin));
            EXPECT_LE(std::fabs(b.staticMargin - target), step);
        }
    }
    // The table holds all three kinds of answer.
    EXPECT_GT(found, 20);
    EXPECT_GT(refused, 20);
    EXPECT_GT(beyond, 5);
}

TEST(Balance, HostileTargetsAreRefusedWithTheirReason)
{
    const Model m({});
    const auto& bars = m.cockpit.ui().bars;
    struct Row {
        double target;  // of the chord
        const char* says;
        const char* nearest;  // in the reason, or none
    };
    const Row rows[] = {
        // Beyond any margin a balance is asked for.
        {2.5, "takes a static margin from -100 to 100 %; 250 % is beyond it", nullptr},
        {2.0, "from -100 to 100 %", nullptr},
        {-2.0, "from -100 to 100 %", nullptr},
        {1e306, "from -100 to 100 %", nullptr},
        {-1.0001, "from -100 to 100 %", nullptr},
        {std::nan(""), "from -100 to 100 %", nullptr},
        // Negative margins read only beyond the lift's peak: named, never found.
        {-0.40, "the figure reads -38.8 % at a shift of -50 mm", "17.1 %, is at a shift of -31 mm"},
        {-0.90, "the figure reads -86.6 % at a shift of -48 mm", "17.1 %, is at a shift of -31 mm"},
        // Within the travel as the neutral point stands, but the margin moves with the trim.
        {0.10, "the margin itself changes with the trim", "17.1 %, is at a shift of -31 mm"},
        // Beyond the travel even so.
        {-0.10, "No CG position the bars allow (shifts from -50 to 150 mm)", "17.1 %, is at a shift of -31 mm"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.target);
        const BalanceResult b = FindBalance(m.sim, bars, r.target);
        EXPECT_FALSE(b.found);
        EXPECT_NE(b.reason.find(r.says), std::string::npos) << b.reason;
        if (r.nearest) {
            EXPECT_NE(b.reason.find(r.nearest), std::string::npos) << b.reason;
        }
    }
}

// Two shifts equally near: the forward one, the design's fast trim at +47 mm
// rather than -44 mm, near the lift's peak.
TEST(Balance, OfTwoEquallyNearShiftsTheForwardOne)
{
    const Model m({});
    const std::vector<ShiftSeen> seen = EveryShift({});
    const auto at = [&](int shift) {
        return std::find_if(seen.begin(), seen.end(), [&](const ShiftSeen& x) { return x.shift == shift; })->margin;
    };
    const double target = (at(-44) + at(47)) / 2;
    for (const ShiftSeen& x : seen)
        if (x.answers && x.shift != -44 && x.shift != 47) {
            ASSERT_GT(std::fabs(x.margin - target), std::fabs(at(47) - target)) << x.shift;
        }
    const BalanceResult b = FindBalance(m.sim, m.cockpit.ui().bars, target);
    ASSERT_TRUE(b.found) << b.reason;
    EXPECT_EQ(b.cgShift, 47);
}

// The speed after ten seconds of a trimmed start at that elevator.
double FlownSpeed(const Bars& bars, std::int32_t elevator)
{
    Model m(With(bars, {{kElevator, elevator}}));
    EXPECT_TRUE(m.cockpit.StartTrimmed());
    m.Fly(kTenSeconds);
    return m.Speed();
}

TEST(TrimSpeed, StartTrimmedFliesTheSpeedAskedWithinTheTolerance)
{
    struct Row {
        const char* what;
        Bars bars;
        double speed;
    };
    const Row rows[] = {
        {"design glide, 7 m/s", {}, 7},
        {"design glide, 12 m/s", {}, 12},
        {"design glide at the elevator's last step, 27.8 m/s", {}, 27.8},
        {"climb at 50 %, 8.8 m/s", {{Bar::Throttle, 0}}, 8.8},
        {"full throttle, 16 m/s", {{Bar::Throttle, -50}}, 16},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Model present(r.bars);
        const SpeedTrim t = FindElevatorForSpeed(present.sim, present.cockpit.ui().bars, r.speed);
        ASSERT_TRUE(t.found) << t.reason;
        EXPECT_EQ(t.tolerance, std::max(0.02 * r.speed, 0.2));
        EXPECT_LE(std::fabs(t.trim.speed - r.speed), t.tolerance);
        const double flown = FlownSpeed(r.bars, t.elevator);
        EXPECT_LE(std::fabs(flown - r.speed), t.tolerance + 0.01 * r.speed) << "flown " << flown << " m/s";
    }
}

// Every elevator step's equilibrium, each on a Cockpit of its own.
struct StepSeen {
    std::int32_t elevator;
    double speed, alpha;
};
std::vector<StepSeen> EveryStep(const Bars& bars)
{
    std::vector<StepSeen> seen;
    const BarRange& range = BarRangeOf(kElevator);
    for (std::int32_t p = range.min; p <= range.max; ++p) {
        const Trim t = Analyse(SetupOf(Model(With(bars, {{kElevator, p}})).sim)).trim;
        if (t.found) seen.push_back({p, t.speed, std::fabs(t.wingAlpha)});
    }
    return seen;
}

// The design at idle trims from 5.74 m/s (elevator -12 degrees) to 27.8 m/s at
// its last step with an equilibrium, 3 degrees down, the one before giving
// 20 m/s: 35 m/s counted as found at 27.8, 3 m/s told a range up to 10.
TEST(TrimSpeed, ASpeedBeyondTheToleranceIsRefusedWithTheRangeOverEveryStep)
{
    const Model m({});
    const std::vector<StepSeen> seen = EveryStep({});
    double slowest = HUGE_VAL, fastest = -HUGE_VAL;
    for (const StepSeen& x : seen) {
        slowest = std::min(slowest, x.speed);
        fastest = std::max(fastest, x.speed);
    }
    EXPECT_NEAR(slowest, 5.74, 0.005);
    EXPECT_NEAR(fastest, 27.77, 0.005);
    struct Row {
        double speed;
        const char* says;
    };
    const Row rows[] = {
        {35, "No elevator position trims near 35 m/s"},
        {28.4, "No elevator position trims near 28.4 m/s"},
        {3, "No elevator position trims near 3 m/s"},
        {5.5, "No elevator position trims near 5.5 m/s"},
        // Between two steps: the nearest below and above.
        {12.5, "the nearest trim at 12 m/s (elevator 1.0 degrees) and 13.6 m/s (1.5 degrees)"},
        {24, "the nearest trim at 20 m/s (elevator 2.5 degrees) and 27.8 m/s (3.0 degrees)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.speed);
        const SpeedTrim t = FindElevatorForSpeed(m.sim, m.cockpit.ui().bars, r.speed);
        EXPECT_FALSE(t.found);
        EXPECT_NE(t.reason.find(r.says), std::string::npos) << t.reason;
        EXPECT_NE(t.reason.find("over every elevator step the trimmed speeds run from 5.74 to 27.8 m/s"),
                  std::string::npos)
            << t.reason;
        ASSERT_TRUE(t.slowest && t.fastest);
        EXPECT_EQ(*t.slowest, slowest);
        EXPECT_EQ(*t.fastest, fastest);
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
    // Without gravity no step has an equilibrium.
    Model weightless({});
    weightless.cockpit.Apply(Check::Gravity, false);
    const SpeedTrim none = FindElevatorForSpeed(weightless.sim, weightless.cockpit.ui().bars, 10);
    EXPECT_FALSE(none.found);
    EXPECT_FALSE(none.slowest);
    EXPECT_EQ(none.reason, "No elevator position gives an equilibrium at this throttle.");
}

// Near the slowest trim two steps fly about the same speed, one either side
// of the lift's peak: of two equally near, the smaller angle of attack.
TEST(TrimSpeed, OfTwoEquallyNearStepsTheSmallerAngleOfAttack)
{
    const Model m({});
    const std::vector<StepSeen> seen = EveryStep({});
    const auto at = [&](std::int32_t p) {
        return *std::find_if(seen.begin(), seen.end(), [&](const StepSeen& x) { return x.elevator == p; });
    };
    const StepSeen front = at(20), back = at(28);  // elevator 10 and 14 degrees up
    ASSERT_LT(front.alpha, back.alpha);
    const double speed = (front.speed + back.speed) / 2;
    for (const StepSeen& x : seen)
        if (x.elevator != front.elevator && x.elevator != back.elevator) {
            ASSERT_GT(std::fabs(x.speed - speed), std::fabs(front.speed - speed)) << x.elevator;
        }
    const SpeedTrim t = FindElevatorForSpeed(m.sim, m.cockpit.ui().bars, speed);
    ASSERT_TRUE(t.found) << t.reason;
    EXPECT_EQ(t.elevator, front.elevator);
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
        // Half a millimetre beyond the travel rounds to a shift beyond it: -51 and 151 mm.
        {"cg", -50.5, 0, "cg runs from -50 to 150 mm"},
        {"cg", 0, 150.5, "cg runs from -50 to 150 mm"},
        {"cg", -50.000001, 150, "cg runs from -50 to 150 mm"},
        {"elevator", -40.1, 0, "elevator runs from -40.0 to 40.0"},
    };
    for (const Row& r : rows) {
        const Sweep s = RunSweep(m.sim, m.cockpit.ui().bars, *SweepParameterNamed(r.parameter), r.from, r.to, 5);
        EXPECT_FALSE(s.ok);
        EXPECT_NE(s.error.find(r.error), std::string::npos) << s.error;
        EXPECT_TRUE(s.rows.empty());
    }
    EXPECT_EQ(SweepParameterNamed("stab_y"), nullptr);
    // The travel's own ends are taken, and every row's setup is the shift it names.
    const Sweep ends = RunSweep(m.sim, m.cockpit.ui().bars, *SweepParameterNamed("cg"), -50, 150, 3);
    ASSERT_TRUE(ends.ok) << ends.error;
    ASSERT_EQ(ends.rows.size(), 3u);
    EXPECT_EQ(ends.rows[0].value, -50);
    EXPECT_EQ(ends.rows[2].value, 150);
    for (const auto& [row, shift] : {std::pair{0, -50}, {2, 150}})
        EXPECT_EQ(ends.rows[std::size_t(row)].analysis.neutral.staticMargin, Model(Shifted({}, m, shift)).Margin());
}

}  // namespace
}  // namespace airlark::analysis
