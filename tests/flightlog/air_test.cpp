// The moving air, proved by flights: a steady wind changes the ground speed
// and not the flight through the air, a gust's disturbance dies away as the
// phugoid's damping says, and a recorded flight in moving air replays exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/stability.h"
#include "flightlog/headless.h"
#include "flightlog/script.h"

namespace airlark {
namespace {

constexpr std::int64_t kTicksPerSecond = 100;  // the design step of 1/100 s

// m/s, the CG's speed through the air.
double Airspeed(const Simulation& s)
{
    return std::hypot(double(s.body.Vx0) + double(s.air.Wind), double(s.body.Vy0) - double(s.par.AirVy));
}

std::vector<ScriptEvent> Script(std::string_view text)
{
    std::vector<ScriptEvent> events;
    EXPECT_FALSE(ReadScript(text, events).has_value()) << text;
    return events;
}

struct Sample {
    double airspeed, groundVx;
};

std::vector<Sample> Fly(std::string_view script, std::int64_t ticks)
{
    std::vector<Sample> out;
    EXPECT_TRUE(FlyHeadless(Script(script), ticks, '.', [&](std::int64_t, const Simulation& s, const Cockpit&) {
        out.push_back({Airspeed(s), double(s.body.Vx0)});
        return true;
    }));
    return out;
}

TEST(Air, SteadyWindMovesTheGroundSpeedNotTheAirspeed)
{
    const std::int64_t ticks = 10 * kTicksPerSecond;
    const std::vector<Sample> still = Fly("0 start_trimmed\n", ticks);
    ASSERT_EQ(std::int64_t(still.size()), ticks);
    ASSERT_GT(still.front().airspeed, 1.0);  // the design setup has an equilibrium to start in
    struct Case {
        std::string_view text;
        double wind;
    };
    for (const Case c : {Case{"5", 5.0}, Case{"-5", -5.0}, Case{"12.5", 12.5}}) {
        const double wind = c.wind;
        SCOPED_TRACE(testing::Message() << "headwind " << wind << " m/s");
        const std::string script = "0 wind " + std::string(c.text) + "\n0 start_trimmed\n";
        const std::vector<Sample> windy = Fly(script, ticks);
        ASSERT_EQ(windy.size(), still.size());
        double worstAir = 0, worstGround = 0;
        for (std::size_t i = 0; i < still.size(); ++i) {
            worstAir = std::max(worstAir, std::fabs(windy[i].airspeed - still[i].airspeed));
            worstGround = std::max(worstGround, std::fabs(windy[i].groundVx - (still[i].groundVx - wind)));
        }
        EXPECT_LT(worstAir, 1e-3);
        EXPECT_LT(worstGround, 1e-3);
    }
}

// After a gust the speed's swing dies away: over the same stretch one phugoid
// period later its peak is smaller by exp(sigma T), sigma the phugoid's
// (negative) real part. The gust also stirs the short period, but that dies
// within a second, long before the first window opens.
TEST(Air, GustResponseDecaysAsThePhugoidPredicts)
{
    Simulation design;
    Cockpit cockpit(design, '.', analysis::FindSteadyFlight);
    cockpit.FormCreate();
    const analysis::Analysis a = analysis::Analyse(analysis::SetupOf(design));
    ASSERT_TRUE(a.trim.found);
    const auto phugoid = std::find_if(a.modes.begin(), a.modes.end(),
                                      [](const analysis::Mode& m) { return m.kind == analysis::ModeKind::Phugoid; });
    ASSERT_NE(phugoid, a.modes.end());
    ASSERT_LT(phugoid->real, 0);
    const double period = *phugoid->period;
    const auto periodTicks = std::int64_t(std::lround(period * double(kTicksPerSecond)));

    const std::int64_t fired = kTicksPerSecond;
    const std::int64_t firstWindow = fired + 5 * kTicksPerSecond;  // the 20 m gust passed, the short period gone
    const std::int64_t ticks = firstWindow + 2 * periodTicks;
    const std::vector<Sample> flown = Fly("0 start_trimmed\n" + std::to_string(fired) + " gust\n", ticks);
    ASSERT_EQ(std::int64_t(flown.size()), ticks);
    const double trimmed = flown[std::size_t(fired - 1)].airspeed;

    auto peak = [&](std::int64_t from) {
        double worst = 0;
        for (std::int64_t t = from; t < from + periodTicks; ++t)
            worst = std::max(worst, std::fabs(flown[std::size_t(t)].airspeed - trimmed));
        return worst;
    };
    const double first = peak(firstWindow);
    const double second = peak(firstWindow + periodTicks);
    ASSERT_GT(first, 1e-2);  // the gust did disturb the flight
    const double predicted = std::exp(phugoid->real * period);
    // The linear model's envelope holds to a few percent at this small swing;
    // 10 % leaves room for the peaks falling between ticks and the nonlinearity.
    EXPECT_NEAR(second / first, predicted, 0.10 * predicted) << "first " << first << " second " << second;
}

// The recorder's path: every event heard at the Cockpit's door, written in
// the named form, read back and flown again gives the same state bit for bit.
TEST(Air, RecordedFlightInMovingAirReplaysExactly)
{
    const std::string script =
        "0 wind 7.5\n0 gust_amplitude -3.5\n0 gust_length 12\n0 start_trimmed\n150 gust\n300 wind -4\n320 gust\n";
    const std::int64_t ticks = 800;
    std::vector<ScriptEvent> heard;
    std::vector<BodyState> first;
    std::int64_t at = 0;
    ASSERT_TRUE(FlyHeadless(
        Script(script), ticks, '.',
        [&](std::int64_t run, const Simulation& s, const Cockpit&) {
            at = run;
            first.push_back(s.body);
            return true;
        },
        [&](Cockpit& c) {
            c.AddApplyListener([&](ControlKind kind, int number, std::int64_t value) {
                if (auto e = ScriptEventOf(at, kind, number, value)) heard.push_back(*e);
            });
        }));
    ASSERT_EQ(heard.size(), 7u);
    std::string recorded;
    for (const ScriptEvent& e : heard) AppendEvent(recorded, e, ScriptForm::Named);
    EXPECT_NE(recorded.find("wind -4"), std::string::npos) << recorded;

    std::size_t i = 0;
    bool same = true;
    ASSERT_TRUE(FlyHeadless(Script(recorded), ticks, '.', [&](std::int64_t, const Simulation& s, const Cockpit&) {
        same = same && std::memcmp(&s.body, &first[i++], sizeof(BodyState)) == 0;
        return true;
    }));
    EXPECT_TRUE(same) << recorded;

    // And the air did something: the same flight in still air goes elsewhere.
    std::vector<BodyState> still;
    ASSERT_TRUE(
        FlyHeadless(Script("0 start_trimmed\n"), ticks, '.', [&](std::int64_t, const Simulation& s, const Cockpit&) {
            still.push_back(s.body);
            return true;
        }));
    EXPECT_NE(std::memcmp(&still.back(), &first.back(), sizeof(BodyState)), 0);
}

}  // namespace
}  // namespace airlark
