// The moving air, proved by flights: a steady wind changes the ground speed
// and not the flight through the air, a gust's disturbance dies away as the
// phugoid's damping says, a recorded flight in moving air replays exactly,
// turbulence has its intensity and its spectrum's correlation, a thermal
// lifts a glider and the wind's profile grows with height. Before Start and
// after Stop the air moves no model: it waits at its start point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/stability.h"
#include "flightlog/headless.h"
#include "flightlog/script.h"
#include "sim/air.h"
#include "sim/flight.h"

namespace airlark {
namespace {

constexpr std::int64_t kTicksPerSecond = 100;  // the design step of 1/100 s

// m/s, the CG's speed through the air.
double Airspeed(const Simulation& s)
{
    return std::hypot(double(s.body.Vx0) + double(s.air.Wind), double(s.body.Vy0) - double(s.airAt.AirVy));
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

// Unstarted, the model waits at its start point, level and at rest, in any
// air: wind up to the bar's end, turbulence, a gust fired, a thermal on the
// start point. Start (and "Пуск в равновесии") begins the flight from there;
// after Stop it waits there again. A recording is such a script: one made
// while the air moved the waiting model replays with it standing.
TEST(Air, TheAirMovesNoModelBeforeStartNorAfterStop)
{
    for (const std::string air : {"0 wind 5\n", "0 wind 15\n", "0 wind -15\n", "0 turbulence 5\n",
                                  "0 gust_amplitude 10\n0 gust_length 5\n10 gust\n",
                                  "0 thermal1_x 3\n0 thermal1_speed 5\n0 wind 3\n0 wind_profile 1\n"}) {
        for (const std::string start : {"start", "start_trimmed"}) {
            SCOPED_TRACE(air + start);
            const std::int64_t started = 500, stopped = 800;
            std::int64_t waiting = 0, moved = 0;
            double firstStep = 0;
            ASSERT_TRUE(FlyHeadless(
                Script(air + std::to_string(started) + ' ' + start + '\n' + std::to_string(stopped) + " stop\n"), 1100,
                '.', [&](std::int64_t run, const Simulation& s, const Cockpit&) {
                    const BodyState& b = s.body;
                    const bool still = b.X0 == kStartX && b.Y0 == kStartY && b.Pitch0 == 0 && b.Vx0 == 0 &&
                                       b.Vy0 == 0 && b.Omega0 == 0;
                    if (run <= started || run > stopped) {
                        ++waiting;
                        moved += !still;
                    }
                    if (run == started + 1) firstStep = std::hypot(b.X0 - kStartX, b.Y0 - kStartY);
                    return true;
                }));
            EXPECT_EQ(waiting, 800);
            EXPECT_EQ(moved, 0);
            EXPECT_LT(firstStep, 0.5);  // one step from the start point: a trimmed flight flies 11 cm
        }
    }
}

// The recorder's path again, in turbulence, thermals and the wind's profile,
// with the seed changed and the turbulence switched off and on under way:
// the named recording flies the same rows bit for bit, and another seed
// flies other air.
TEST(Air, TurbulentFlightReplaysExactlyAndItsSeedPicksTheAir)
{
    const auto scriptWithSeed = [](int seed) {
        return "0 turbulence 1.5\n0 turbulence_seed " + std::to_string(seed) +
               "\n0 wind 3\n0 wind_profile 1\n0 thermal1_speed 1.5\n0 start_trimmed\n"
               "250 turbulence_seed 43\n400 turbulence 0\n450 turbulence 0.8\n500 gust\n";
    };
    const std::int64_t ticks = 1500;
    struct Row {
        BodyState body;
        float air[6];
    };
    const auto rowOf = [](const Simulation& s) {
        const AirAtModel& a = s.airAt;
        return Row{s.body, {a.AirVx, a.AirVy, a.WingAirVx, a.WingAirVy, a.StabAirVx, a.StabAirVy}};
    };
    std::vector<ScriptEvent> heard;
    std::vector<Row> first;
    std::int64_t at = 0;
    ASSERT_TRUE(FlyHeadless(
        Script(scriptWithSeed(42)), ticks, '.',
        [&](std::int64_t run, const Simulation& s, const Cockpit&) {
            at = run;
            first.push_back(rowOf(s));
            return true;
        },
        [&](Cockpit& c) {
            c.AddApplyListener([&](ControlKind kind, int number, std::int64_t value) {
                if (auto e = ScriptEventOf(at, kind, number, value)) heard.push_back(*e);
            });
        }));
    std::string recorded;
    for (const ScriptEvent& e : heard) AppendEvent(recorded, e, ScriptForm::Named);
    ASSERT_NE(recorded.find("turbulence_seed 42"), std::string::npos) << recorded;

    const auto fly = [&](const std::string& script) {
        std::vector<Row> rows;
        EXPECT_TRUE(FlyHeadless(Script(script), ticks, '.', [&](std::int64_t, const Simulation& s, const Cockpit&) {
            rows.push_back(rowOf(s));
            return true;
        }));
        return rows;
    };
    const std::vector<Row> again = fly(recorded);
    ASSERT_EQ(again.size(), first.size());
    EXPECT_EQ(std::memcmp(again.data(), first.data(), first.size() * sizeof(Row)), 0) << recorded;

    // Another seed: other air from the first tick on, until the seed is set
    // alike at 250 (the flights have parted by then, so they stay apart).
    // Setting a seed starts its sequence over, whatever ran before.
    std::string reseeded = scriptWithSeed(42);
    reseeded.insert(0, "0 turbulence 2\n0 turbulence_seed 5\n");
    const std::vector<Row> over = fly(reseeded);
    ASSERT_EQ(over.size(), first.size());
    EXPECT_EQ(std::memcmp(over.data(), first.data(), first.size() * sizeof(Row)), 0);

    const std::vector<Row> other = fly(scriptWithSeed(41));
    ASSERT_EQ(other.size(), first.size());
    EXPECT_NE(std::memcmp(&other[0].air, &first[0].air, sizeof(Row::air)), 0);
    EXPECT_NE(std::memcmp(&other.back(), &first.back(), sizeof(Row)), 0);
}

// The correlation at `lag` samples of a series with its mean taken off, over its variance.
double Correlation(const std::vector<double>& v, std::size_t lag)
{
    double mean = 0;
    for (double x : v) mean += x;
    mean /= double(v.size());
    double c0 = 0, c = 0;
    for (std::size_t i = 0; i < v.size(); ++i) c0 += (v[i] - mean) * (v[i] - mean);
    for (std::size_t i = 0; i + lag < v.size(); ++i) c += (v[i] - mean) * (v[i + lag] - mean);
    return (c / double(v.size() - lag)) / (c0 / double(v.size()));
}

double Variance(const std::vector<double>& v)
{
    double mean = 0, sq = 0;
    for (double x : v) mean += x;
    mean /= double(v.size());
    for (double x : v) sq += (x - mean) * (x - mean);
    return sq / double(v.size());
}

// Earlier recordings fly the earlier air (AirModel::Earlier).
void EarlierAir(Cockpit& c)
{
    c.SetAirModel(AirModel::Earlier);
}

// The earlier air: an hour of trimmed gliding in 1 m/s turbulence: both
// components' rms is the intensity, and their correlation one of its fixed
// scale lengths down the path is the Dryden form's, exp(-1) for u and
// exp(-1) / 2 for w.
TEST(Air, TheEarlierTurbulenceHasItsIntensityAndItsScaleOverAnHour)
{
    const std::int64_t ticks = 3600 * kTicksPerSecond;
    std::vector<double> u, w;
    double travelled = 0;
    u.reserve(std::size_t(ticks));
    w.reserve(std::size_t(ticks));
    ASSERT_TRUE(FlyHeadless(
        Script("0 turbulence 1\n0 start_trimmed\n"), ticks, '.',
        [&](std::int64_t, const Simulation& s, const Cockpit&) {
            u.push_back(double(s.airAt.AirVx));
            w.push_back(double(s.airAt.AirVy));
            travelled +=
                std::hypot(double(s.body.Vx0) - double(s.airAt.AirVx), double(s.body.Vy0) - double(s.airAt.AirVy)) /
                double(kTicksPerSecond);
            return true;
        },
        EarlierAir));
    ASSERT_EQ(std::int64_t(u.size()), ticks);
    const double metresPerTick = travelled / double(ticks);
    ASSERT_GT(metresPerTick, 0.03);  // it flew: at least 3 m/s through the air
    EXPECT_NEAR(Variance(u), 1.0, 0.10);
    EXPECT_NEAR(Variance(w), 1.0, 0.10);
    const auto lagU = std::size_t(std::lround(kTurbulenceLengthU / metresPerTick));
    const auto lagW = std::size_t(std::lround(kTurbulenceLengthW / metresPerTick));
    EXPECT_NEAR(Correlation(u, lagU), std::exp(-1.0), 0.08) << lagU << " ticks";
    EXPECT_NEAR(Correlation(w, lagW), std::exp(-1.0) / 2.0, 0.04) << lagW << " ticks";
    // And w's is not u's: at u's lag, w has long forgotten.
    EXPECT_LT(std::fabs(Correlation(w, lagU)), 0.05);
}

// The design model gliding, trimmed, with the throttle shut, under the static
// camera, which wraps it round a picture 14.8 m wide: inside the earlier
// air's thermal of 2.5 m/s at the picture's middle, 10 m across, it gains
// height over a minute; in still air it loses it.
TEST(Air, AGliderClimbsInAnEarlierThermalAndSinksWithout)
{
    struct Case {
        std::string_view script;
        bool climbs;
    };
    for (const Case c : {Case{"0 thermal1_x 7\n0 thermal1_radius 10\n0 thermal1_speed 2.5\n", true},
                         Case{"0 thermal1_x 7\n0 thermal1_radius 10\n", false}}) {
        SCOPED_TRACE(c.script);
        // The height flown, unwrapped: the world wraps the picture's top to its bottom.
        double gained = 0;
        const std::int64_t settled = 10 * kTicksPerSecond;
        ASSERT_TRUE(FlyHeadless(
            Script("0 camera static\n" + std::string(c.script) + "0 start_trimmed\n"), settled + 60 * kTicksPerSecond,
            '.',
            [&](std::int64_t run, const Simulation& s, const Cockpit&) {
                if (run > settled) gained += double(s.body.Vy0) / double(kTicksPerSecond);
                return true;
            },
            EarlierAir));
        if (c.climbs)
            EXPECT_GT(gained, 30.0);  // at least half a metre a second
        else
            EXPECT_LT(gained, -30.0);
    }
}

// The logarithmic profile, flown under the following camera (no wrap): the
// set wind where the CG crosses 10 m climbing, less below, none at the
// ground's roughness; "Пуск в равновесии" at 7 m adds the wind there only.
TEST(Air, TheWindProfileGrowsWithHeight)
{
    const double wind = 6;
    struct Seen {
        double y, air;
    };
    // The air each step met, with the height it met it at: the step's start.
    const auto fly = [](const std::string& script, std::int64_t ticks) {
        std::vector<Seen> seen;
        double y = kStartY;
        EXPECT_TRUE(FlyHeadless(Script(script), ticks, '.', [&](std::int64_t, const Simulation& s, const Cockpit&) {
            seen.push_back({y, -double(s.airAt.AirVx)});
            y = double(s.body.Y0);
            return true;
        }));
        return seen;
    };
    // Climbing at full throttle from 7 m, then gliding down through the ground's level.
    const std::vector<Seen> climb =
        fly("0 camera following\n0 wind 6\n0 wind_profile 1\n0 throttle 100\n0 start_trimmed\n", 20 * kTicksPerSecond);
    const auto at10 = std::find_if(climb.begin(), climb.end(), [](const Seen& s) { return s.y >= 10; });
    ASSERT_NE(at10, climb.end()) << "the model did not reach 10 m";
    EXPECT_NEAR(at10->air, wind, 0.01);
    const std::vector<Seen> glide =
        fly("0 camera following\n0 wind 6\n0 wind_profile 1\n0 start_trimmed\n", 60 * kTicksPerSecond);
    ASSERT_LT(glide.back().y, 0) << "the model did not glide down to the ground's level";
    for (std::size_t i = 1; i < glide.size(); ++i) {
        if (glide[i].y > kRoughnessLength) {
            EXPECT_GT(glide[i].air, 0);
            EXPECT_LT(glide[i].air, wind);
        } else {
            EXPECT_EQ(glide[i].air, 0) << glide[i].y;
        }
        // Down the glide the wind falls off with the height.
        if (glide[i].y < glide[i - 1].y) {
            EXPECT_LE(glide[i].air, glide[i - 1].air);
        }
    }
    // Trimmed at 7 m: the ground speed is the still-air trim's less the wind at 7 m, not the set wind.
    std::vector<double> groundStill, groundWindy;
    FlyHeadless(Script("0 camera following\n0 start_trimmed\n"), 1, '.',
                [&](std::int64_t, const Simulation& s, const Cockpit&) {
                    groundStill.push_back(double(s.body.Vx0));
                    return true;
                });
    FlyHeadless(Script("0 camera following\n0 wind 6\n0 wind_profile 1\n0 start_trimmed\n"), 1, '.',
                [&](std::int64_t, const Simulation& s, const Cockpit&) {
                    groundWindy.push_back(double(s.body.Vx0));
                    return true;
                });
    ASSERT_EQ(groundStill.size(), 1u);
    ASSERT_EQ(groundWindy.size(), 1u);
    const double at7 = wind * std::log(7.0 / kRoughnessLength) / std::log(kWindHeight / kRoughnessLength);
    EXPECT_NEAR(groundStill[0] - groundWindy[0], at7, 2e-3);
}

}  // namespace
}  // namespace airlark
