// The standard's air (AirModel::Standard), against the published forms
// written out here, not taken from sim/air: MIL-F-8785C's low-altitude
// Dryden turbulence (sec. 3.7.2.3) and Allen's updraft (NASA/TM-2006-214382).
// The turbulence has its intensities and its correlations over an hour at
// 7 m, and over the airfield its scales follow the height; a thermal's core
// has the report's peak at each height and none at the ground, the sink
// balances it, and high in the layer a ring sinks round it. A take-off with
// every thermal on at its place does not strike.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "flightlog/flight.h"
#include "flightlog/headless.h"
#include "flightlog/script.h"
#include "sim/air.h"
#include "sim/ground.h"

namespace airlark {
namespace {

constexpr double kFoot = 0.3048;  // m

// MIL-F-8785C, low altitude, h in feet within 10 .. 1000 ft.
struct Standard {
    double lengthU, lengthW, ratio;  // m, m, sigma_u / sigma_w
};
Standard Mil8785C(double metres)
{
    const double h = std::min(std::max(metres / kFoot, 10.0), 1000.0);
    return {h / std::pow(0.177 + 0.000823 * h, 1.2) * kFoot, h * kFoot, 1.0 / std::pow(0.177 + 0.000823 * h, 0.4)};
}

std::vector<ScriptEvent> Script(std::string_view text)
{
    std::vector<ScriptEvent> events;
    EXPECT_FALSE(ReadScript(text, events).has_value()) << text;
    return events;
}

double Mean(const std::vector<double>& v)
{
    double m = 0;
    for (double x : v) m += x;
    return m / double(v.size());
}

double Rms(const std::vector<double>& v)
{
    const double m = Mean(v);
    double sq = 0;
    for (double x : v) sq += (x - m) * (x - m);
    return std::sqrt(sq / double(v.size()));
}

// The correlation at `lag` samples, over the variance.
double Correlation(const std::vector<double>& v, std::size_t lag)
{
    const double m = Mean(v);
    double c0 = 0, c = 0;
    for (double x : v) c0 += (x - m) * (x - m);
    for (std::size_t i = 0; i + lag < v.size(); ++i) c += (v[i] - m) * (v[i + lag] - m);
    return (c / double(v.size() - lag)) / (c0 / double(v.size()));
}

// The Dryden forms' correlations at a distance x: u's exp(-x / L_u), w's
// (the second-order vertical form) exp(-x / L_w) (1 - x / (2 L_w)).
double CorrelationU(double x, double lengthU)
{
    return std::exp(-x / lengthU);
}
double CorrelationW(double x, double lengthW)
{
    return std::exp(-x / lengthW) * (1.0 - x / (2.0 * lengthW));
}

// An hour of trimmed gliding in 1 m/s turbulence with the airfield off: the
// air is taken at 7 m whatever the model's height in the wrapped picture.
TEST(StandardAir, DrydenAt7mOverAnHour)
{
    const std::int64_t ticks = 3600 * 100;
    const double sigma = 1.2;
    std::vector<double> u, w;
    double travelled = 0;
    u.reserve(std::size_t(ticks));
    w.reserve(std::size_t(ticks));
    ASSERT_TRUE(FlyHeadless(Script("0 turbulence 1.2\n0 turbulence_seed 3\n0 start_trimmed\n"), ticks, '.',
                            [&](std::int64_t, const Simulation& s, const Cockpit&) {
                                u.push_back(double(s.airAt.AirVx));
                                w.push_back(double(s.airAt.AirVy));
                                travelled += std::hypot(double(s.body.Vx0) - double(s.airAt.AirVx),
                                                        double(s.body.Vy0) - double(s.airAt.AirVy)) /
                                             100.0;
                                return true;
                            }));
    ASSERT_EQ(std::int64_t(u.size()), ticks);
    const double perTick = travelled / double(ticks);
    ASSERT_GT(perTick, 0.03);
    const Standard at7 = Mil8785C(7);
    EXPECT_NEAR(at7.ratio, 1.92, 0.005);  // the figure, from the form
    EXPECT_NEAR(at7.lengthW, 7.0, 1e-12);
    EXPECT_NEAR(Rms(w), sigma, 0.05 * sigma);
    EXPECT_NEAR(Rms(u) / Rms(w), 1.92, 0.06 * 1.92);
    const auto lag = [perTick](double metres) { return std::size_t(std::lround(metres / perTick)); };
    EXPECT_NEAR(Correlation(w, lag(at7.lengthW)), CorrelationW(at7.lengthW, at7.lengthW), 0.04);
    EXPECT_NEAR(CorrelationW(at7.lengthW, at7.lengthW), std::exp(-1.0) / 2.0, 1e-12);
    EXPECT_NEAR(Correlation(w, lag(2 * at7.lengthW)), 0.0, 0.04);
    EXPECT_NEAR(Correlation(u, lag(at7.lengthU)), CorrelationU(at7.lengthU, at7.lengthU), 0.06);
}

// Over the airfield the scales and the spread follow the CG's height above
// the ground, bounded below at the form's 10 ft: the air driven past a CG
// held at each height at 20 m/s for two hours.
TEST(StandardAir, OverTheAirfieldTheScalesFollowTheHeight)
{
    for (const double height : {1.0, 30.0}) {
        SCOPED_TRACE(height);
        Simulation s;
        s.field.Airfield = true;
        s.body.X0 = -1e4;  // no thermal near
        s.body.Y0 = float(height);
        s.body.Vx0 = 20;
        s.run.Dt = 0.01f;
        s.air.Turbulence = 1;
        s.air.TurbulenceSeed = 11;
        SeedTurbulence(s.air, height);
        std::vector<double> u, w;
        double travelled = 0;
        const std::size_t steps = 2 * 3600 * 100;
        u.reserve(steps);
        w.reserve(steps);
        for (std::size_t i = 0; i < steps; ++i) {
            SetAirVelocity(s);
            u.push_back(double(s.airAt.AirVx));
            w.push_back(double(s.airAt.AirVy));
            travelled += (double(s.body.Vx0) - double(s.airAt.AirVx)) * double(s.run.Dt);
            AdvanceAir(s);
        }
        const double perStep = travelled / double(steps);
        const Standard at = Mil8785C(height);
        const auto lag = [perStep](double metres) { return std::size_t(std::lround(metres / perStep)); };
        EXPECT_NEAR(Rms(w), 1.0, 0.05);
        EXPECT_NEAR(Rms(u) / Rms(w), at.ratio, 0.06 * at.ratio);
        EXPECT_NEAR(Correlation(w, lag(at.lengthW)), std::exp(-1.0) / 2.0, 0.04);
        EXPECT_NEAR(Correlation(w, lag(2 * at.lengthW)), 0.0, 0.04);
        EXPECT_NEAR(Correlation(u, lag(at.lengthU)), std::exp(-1.0), 0.06);
    }
    // The form's scales at the heights a model flies, and beyond its range.
    for (const double height : {0.5, 3.048, 7.0, 30.0, 100.0, 500.0}) {
        const Standard want = Mil8785C(height);
        const DrydenScales got = LowAltitudeDryden(height);
        EXPECT_NEAR(got.lengthU, want.lengthU, 1e-9 * want.lengthU) << height;
        EXPECT_NEAR(got.lengthW, want.lengthW, 1e-9 * want.lengthW) << height;
        EXPECT_NEAR(got.sigmaRatio, want.ratio, 1e-9) << height;
    }
}

// Allen's report, written out: the mean updraft, the radii and the peak.
struct Allen {
    double mean, r2, r1, peak, rbar;
};
Allen AllenAt(double wStar, double z, double zi)
{
    const double zz = z / zi;
    const double rbar = 0.102 * std::pow(zz, 1.0 / 3.0) * (1 - 0.25 * zz) * zi;
    const double r2 = std::max(10.0, rbar);
    const double r1 = (r2 < 600 ? 0.0011 * r2 + 0.14 : 0.8) * r2;
    const double mean = wStar * std::pow(zz, 1.0 / 3.0) * (1 - 1.1 * zz);
    return {mean, r2, r1, 3 * mean * (std::pow(r2, 3) - r2 * r2 * r1) / (std::pow(r2, 3) - std::pow(r1, 3)), rbar};
}

// The air's vertical speed a CG meets at (x, height) over the airfield.
double UpAt(Simulation& s, double x, double height)
{
    s.body.X0 = float(x);
    s.body.Y0 = float(height);
    SetAirVelocity(s);
    return double(s.airAt.AirVy);
}

Simulation OneThermal(double wStar, double zi, bool sink)
{
    Simulation s;
    s.field.Airfield = true;
    s.air.Thermals[0] = {200, float(wStar), 10};
    s.air.ThermalZi = float(zi);
    s.air.ThermalSink = sink;
    return s;
}

TEST(StandardAir, AThermalsCoreHasAllensPeakAtEachHeightAndNoneAtTheGround)
{
    for (const double wStar : {1.5, 3.0}) {
        Simulation s = OneThermal(wStar, 1400, false);
        for (const double z : {1.3, 7.0, 30.0, 100.0}) {
            const double want = AllenAt(wStar, z, 1400).peak;
            EXPECT_NEAR(UpAt(s, 200, z), want, 0.01 * want) << wStar << " m/s at " << z << " m";
        }
        EXPECT_EQ(UpAt(s, 200, 0), 0.0);
        EXPECT_EQ(UpAt(s, 200, -0.05), 0.0);
        EXPECT_LT(UpAt(s, 200, 1e-4), 0.1 * AllenAt(wStar, 1.3, 1400).peak);
        // Weaker downwards all the way to the ground.
        for (double z = 0.02; z < 100; z *= 1.5) EXPECT_LT(UpAt(s, 200, z), UpAt(s, 200, z * 1.5)) << z;
    }
    // A realistic day at the heights a model flies: under a metre a second at 7 m.
    Simulation s = OneThermal(2.5, 1400, false);
    EXPECT_LT(UpAt(s, 200, 7), 1.1);
    // The column is drawn as wide as the report's r2.
    s.body.Y0 = 30;
    EXPECT_NEAR(DrawnThermalRadius(s, s.air.Thermals[0]), AllenAt(2.5, 30, 1400).r2, 1e-3);
}

// With the sink on, the air over the area the report gives each updraft (N =
// 0.6 A / (zi rbar)) carries no net mass up: within 5 % of the updraft's own.
TEST(StandardAir, TheEnvironmentalSinkBalancesTheUpdraft)
{
    const double wStar = 2.5, zi = 1400;
    for (const double z : {7.0, 30.0, 100.0}) {
        SCOPED_TRACE(z);
        Simulation sinking = OneThermal(wStar, zi, true);
        Simulation plain = OneThermal(wStar, zi, false);
        const Allen a = AllenAt(wStar, z, zi);
        const double area = zi * a.rbar / 0.6;
        const double reach = std::sqrt(area / std::numbers::pi);
        double net = 0, own = 0;
        const double dr = reach / 20000;
        for (double r = dr / 2; r < reach; r += dr) {
            const double ring = 2 * std::numbers::pi * r * dr;
            net += UpAt(sinking, 200 + r, z) * ring;
            own += std::max(0.0, UpAt(plain, 200 + r, z)) * ring;
        }
        // The bell carries about the flux of the trapezoid the report fits it to, At w.
        EXPECT_NEAR(own, std::numbers::pi * a.rbar * a.rbar * a.mean, 0.10 * own);
        EXPECT_LT(std::fabs(net), 0.05 * own) << net << " of " << own;
        // Far from the thermal the air sinks near the report's estimate for the trapezoid, -At w / (A - At).
        const double share = std::numbers::pi * a.rbar * a.rbar / area;
        const double estimate = -share * a.mean / (1 - share);
        EXPECT_NEAR(UpAt(sinking, 200 + 2 * reach, z), estimate, 0.15 * std::fabs(estimate));
        EXPECT_EQ(UpAt(plain, 200 + 2 * reach, z), 0.0);
    }
}

// High in the layer (z / zi 0.7) a ring sinks round the updraft, at the
// report's swd (pi / 6) sin(pi r / r2) w for r1 < r < 2 r2.
TEST(StandardAir, HighInTheLayerARingSinksRoundTheUpdraft)
{
    const double zi = 200, z = 140, wStar = 2;
    Simulation s = OneThermal(wStar, zi, false);
    const Allen a = AllenAt(wStar, z, zi);
    const double swd = 2.5 * (z / zi - 0.5);
    for (const double rr2 : {1.3, 1.5, 1.8}) {
        const double want = swd * std::numbers::pi / 6 * std::sin(std::numbers::pi * rr2) * a.mean;
        EXPECT_NEAR(UpAt(s, 200 + rr2 * a.r2, z), want, 0.01 * std::fabs(want)) << rr2;
    }
    EXPECT_EQ(UpAt(s, 200 + 2.1 * a.r2, z), 0.0);
}

// The design model's full-throttle take-off with every thermal switched on
// at its place, on a strong day: the first stands beyond the runway now, so
// nothing throws the model onto its propeller. The earlier air's first
// thermal stood over the threshold.
TEST(StandardAir, ATakeOffWithEveryThermalOnDoesNotStrike)
{
    const std::string script =
        "0 airfield 1\n0 thermal1_speed 3\n0 thermal2_speed 3\n0 thermal3_speed 3\n"
        "1 start\n1 throttle 100\n100 elevator -3\n";
    bool crashed = false;
    double highest = 0;
    ASSERT_TRUE(FlyHeadless(Script(script), 1500, '.', [&](std::int64_t, const Simulation& s, const Cockpit&) {
        crashed = crashed || s.field.Crashed;
        highest = std::max(highest, double(HeightAboveGround(s)));
        return true;
    }));
    EXPECT_FALSE(crashed);
    EXPECT_GT(highest, 5.0);
    const AirMotion design;
    for (const Thermal& t : design.Thermals) EXPECT_EQ(t.CoreSpeed, 0.0f);           // off until switched on
    EXPECT_GT(double(design.Thermals[0].X) - AllenAt(3, 30, 1400).r2, 2.0 + 100.0);  // clear of the runway
}

// A flight in the earlier air keeps its first thermal where earlier builds
// had it, over the runway, so an earlier recording that switched it on
// without moving it flies as it flew; through restarts too.
TEST(StandardAir, TheEarlierAirKeepsItsFirstThermalWhereItStood)
{
    Flight flight('.');
    flight.cockpit().FormCreate();
    const auto firstAt = [&] {
        EXPECT_EQ(flight.cockpit().ui().air(Air::Thermal1X) / 10.0, double(flight.sim().air.Thermals[0].X));
        return double(flight.sim().air.Thermals[0].X);
    };
    EXPECT_EQ(firstAt(), 150.0);
    flight.cockpit().SetAirModel(AirModel::Earlier);
    EXPECT_EQ(firstAt(), 7.0);
    flight.cockpit().Apply(Air::Thermal1Speed, 25);
    flight.Restart();
    EXPECT_EQ(flight.sim().air.Model, AirModel::Earlier);
    EXPECT_EQ(firstAt(), 7.0);
    flight.cockpit().SetAirModel(AirModel::Standard);
    EXPECT_EQ(firstAt(), 150.0);
}

}  // namespace
}  // namespace airlark
