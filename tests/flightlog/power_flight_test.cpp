// The electric power system by what the flight does, through the script's
// names: static thrust against the cell count and the throttle, thrust
// against airspeed as the UIUC tables say, a windmilling propeller braking
// a dive, and a full-throttle climb draining the pack.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/power_table.h"
#include "analysis/stability.h"
#include "flightlog/headless.h"
#include "flightlog/script.h"
#include "scene/readout_marks.h"
#include "sim/electric.h"

namespace airlark {
namespace {

// Flies the script from start-up, calling `each` after every tick.
void Fly(const std::string& script, std::int64_t ticks,
         const std::function<void(std::int64_t, const Simulation&)>& each = {})
{
    std::vector<ScriptEvent> events;
    const auto error = ReadScript(script, events);
    ASSERT_FALSE(error) << error->message;
    FlyHeadless(events, ticks, '.', [&](std::int64_t t, const Simulation& s, const Cockpit&) {
        if (each) each(t, s);
        return true;
    });
}

// A 2212-class 920 Kv motor and a 9x6E on a 3S pack (a test may set another).
const std::string kPowerSet = "0 power electric\n0 motor_kv 920\n0 prop apce_9x6\n0 cells 3\n";

// The thrust the standing model's propeller would give once the throttle
// has caught up with the lever, N; the readouts before Start show it.
double StandingThrust(const std::string& extra)
{
    double thrust = 0;
    Fly(kPowerSet + extra, 300, [&](std::int64_t, const Simulation& s) { thrust = s.readout.Thrust; });
    return thrust;
}

TEST(PowerFlight, StaticThrustGrowsAboutAsTheSquareOfTheVoltage)
{
    const double two = StandingThrust("0 cells 2\n0 throttle 100\n");
    const double three = StandingThrust("0 cells 3\n0 throttle 100\n");
    const double four = StandingThrust("0 cells 4\n0 throttle 100\n");
    std::cout << "static thrust 2S " << two << " N, 3S " << three << " N, 4S " << four << " N\n";
    // n grows about as the voltage and T as n^2, less what the resistances
    // take as the current grows: T ~ V^k, k a little under 2 (the measured
    // 4, 7.5 and 11.5 N of 2S, 3S and 4S packs give k = 1.5).
    for (const double k : {std::log(four / two) / std::log(2.0), std::log(three / two) / std::log(1.5)}) {
        EXPECT_GE(k, 1.5);
        EXPECT_LE(k, 2.0);
    }
}

TEST(PowerFlight, HalfThrottleGivesAQuarterToTwoFifthsOfFullStaticThrust)
{
    const double full = StandingThrust("0 throttle 100\n");
    const double half = StandingThrust("0 throttle 50\n");
    std::cout << "half throttle " << half << " N of " << full << " N\n";
    EXPECT_GE(half / full, 0.25);
    EXPECT_LE(half / full, 0.40);
    // The gauge's full scale is the chain's full static thrust, not the designed bar's.
    Fly(kPowerSet + "0 throttle 100\n", 300, [](std::int64_t t, const Simulation& s) {
        if (t == 300) {
            EXPECT_NEAR(GaugeOf(s.readout).Height, 130, 1);
        }
    });
}

// The table's own CT at the solved rpm and J: the run of the nearest rpm,
// linear in J between its rows, from the file as published.
double TableCt(double rpm, double J)
{
    double best = 1e9, ct = 0;
    const Propeller& prop = PropellerOf(2);
    for (const Propeller::Curve& c : prop.curves) {
        if (std::fabs(c.rpm - rpm) >= best) continue;
        best = std::fabs(c.rpm - rpm);
        for (std::size_t k = 1; k + 1 < c.points.size(); ++k)
            if (c.points[k].J <= J && J <= c.points[k + 1].J)
                ct = c.points[k].CT +
                     (c.points[k + 1].CT - c.points[k].CT) * (J - c.points[k].J) / (c.points[k + 1].J - c.points[k].J);
    }
    return ct;
}

// A headwind gives the standing model's propeller its airspeed: the thrust
// falls with it, and at a measured J it is the table's CT rho n^2 D^4.
TEST(PowerFlight, ThrustFallsWithAirspeedAsTheTableSays)
{
    double before = 1e9, standing = 0;
    for (const int wind : {0, 5, 10, 15}) {
        double thrust = 0, rpm = 0, axial = 0, statics = 0;
        Fly(kPowerSet + "0 throttle 60\n0 wind " + std::to_string(wind) + "\n", 300,
            [&](std::int64_t, const Simulation& s) {
                thrust = s.readout.Thrust;
                rpm = s.step.Rpm;
                axial = s.readout.AxialSpeed;
                statics = s.readout.StaticThrust;
            });
        EXPECT_LT(thrust, before) << wind;
        // "Fупор" is the chain's static thrust at this throttle, whatever the airspeed.
        if (wind == 0) standing = thrust;
        EXPECT_NEAR(statics, standing, 1e-4 * standing) << wind;
        before = thrust;
        if (wind < 10) continue;
        const double n = rpm / 60, D = 9 * 0.0254, J = axial / (n * D);
        const double table = TableCt(rpm, J) * 1.225 * n * n * std::pow(D, 4);
        std::cout << wind << " m/s: " << rpm << " rpm, J " << J << ", thrust " << thrust << " N, table " << table
                  << " N\n";
        // Against the nearest measured run only: the chain interpolates between
        // runs in rpm, and the nearest lies a few hundred rpm away (3.7 % at 15 m/s).
        EXPECT_NEAR(thrust, table, 0.05 * table) << wind;
    }
}

// A steep dive at a fifth of the throttle: past the speed where the
// propeller's thrust is zero it windmills and brakes.
TEST(PowerFlight, ADiveBeyondZeroThrustBrakes)
{
    double fastestPulling = 0, brakingAt = 0, leastThrust = 0;
    Fly(kPowerSet + "0 throttle 20\n0 elevator 8\n0 start\n", 600, [&](std::int64_t, const Simulation& s) {
        if (!s.run.Started) return;
        const double thrust = s.step.Thrust, axial = s.step.AxialSpeed;
        if (thrust > 0) fastestPulling = std::max(fastestPulling, axial);
        if (thrust < leastThrust) {
            leastThrust = thrust;
            brakingAt = axial;
        }
    });
    std::cout << "pulling up to " << fastestPulling << " m/s; " << leastThrust << " N at " << brakingAt << " m/s\n";
    EXPECT_LT(leastThrust, -0.1);
    EXPECT_GT(brakingAt, fastestPulling);
}

// Full throttle on a small pack: the charge runs out, the voltage sags, the
// controller cuts softly and the climb rate falls.
TEST(PowerFlight, AFullThrottleClimbDrainsThePack)
{
    // A heavy model, so full throttle climbs steadily rather than loops; the
    // climb rate is each 10 s's mean.
    std::vector<double> voltage, climb, used;
    double sum = 0;
    bool cut = false;
    Fly(kPowerSet + "0 capacity 300\n0 mass 1500\n0 throttle 100\n0 start\n", 12000,
        [&](std::int64_t t, const Simulation& s) {
            sum += s.body.Vy0;
            if (t % 1000 != 0) return;
            voltage.push_back(s.readout.BatteryVoltage);
            climb.push_back(sum / 1000);
            sum = 0;
            used.push_back(s.readout.UsedMah);
            cut = cut || s.readout.CutOff;
        });
    for (std::size_t i = 0; i < voltage.size(); ++i)
        std::cout << (i + 1) * 10 << " s: " << voltage[i] << " V, climb " << climb[i] << " m/s, " << used[i]
                  << " mAh\n";
    EXPECT_TRUE(cut);
    EXPECT_LT(voltage.back(), voltage.front() - 1.0);
    EXPECT_GT(climb[2], climb[7] + 0.5);  // 30 s against 80 s: the sag
    EXPECT_LT(climb.back(), 0);           // after the cut-off
    EXPECT_GT(used.back(), 290);
}

// No current flows before Start nor after Stop, and the pack keeps its charge.
TEST(PowerFlight, NoCurrentBeforeStartNorAfterStop)
{
    double before = -1, after = -1, usedAtStop = 0, usedLater = 0;
    Fly(kPowerSet + "0 throttle 100\n200 start\n400 stop\n", 600, [&](std::int64_t t, const Simulation& s) {
        if (t == 199) before = s.readout.Current + s.power.Used + s.readout.Rpm;
        if (t == 401) usedAtStop = s.power.Used;
        if (t == 600) {
            after = s.readout.Current + s.readout.Rpm;
            usedLater = s.power.Used;
        }
    });
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 0);
    EXPECT_GT(usedAtStop, 0);
    EXPECT_EQ(usedLater, usedAtStop);
}

// The stability analysis flies the flight's own power system from the
// battery's present state: at half throttle its trim's thrust is the
// chain's, and a pack nine tenths drawn climbs slower than a full one.
TEST(PowerFlight, TheAnalysisUsesThePresentBatteryState)
{
    Simulation sim;
    std::vector<ScriptEvent> events;
    ASSERT_FALSE(ReadScript(kPowerSet + "0 throttle 50\n", events));
    FlyHeadless(events, 1, '.', [&](std::int64_t, const Simulation& s, const Cockpit&) {
        sim = s;
        return true;
    });
    const analysis::Analysis full = analysis::Analyse(analysis::SetupOf(sim));
    sim.power.Used = 0.9 * double(sim.par.Capacity);
    const analysis::Analysis drawn = analysis::Analyse(analysis::SetupOf(sim));
    ASSERT_TRUE(full.trim.found && drawn.trim.found);
    EXPECT_LT(drawn.trim.vy, full.trim.vy - 0.2f);
    // The trim's thrust is the chain's at its speed along the thrust line (the thrust line is the body's here).
    const double along = double(full.trim.vx) * std::cos(double(full.trim.pitch)) +
                         double(full.trim.vy) * std::sin(double(full.trim.pitch));
    sim.power.Used = 0;
    EXPECT_NEAR(full.trim.thrust, SolveChain(sim.par, sim.power, 0.5, along).thrust, 1e-3);
    std::cout << "climb at half throttle: " << full.trim.vy << " m/s on a full pack, " << drawn.trim.vy
              << " m/s nine tenths drawn\n";
}

// The power controls' ends in every combination, with a headwind that makes
// the small propeller windmill: the flight and the pack stay finite.
TEST(PowerFlight, TheControlsEndsFlyFinite)
{
    int flights = 0;
    for (const int cells : {1, 12})
        for (const char* resistances :
             {"0 cell_resistance 0\n0 motor_rm 1\n", "0 cell_resistance 100\n0 motor_rm 2000\n"})
            for (const char* io : {"0 motor_io 0\n", "0 motor_io 10\n"})
                for (const char* kv : {"0 motor_kv 300\n", "0 motor_kv 3000\n"})
                    for (const char* prop : {"apce_8x6", "apce_11x7"}) {
                        const std::string script = "0 power electric\n0 cells " + std::to_string(cells) +
                                                   "\n0 capacity 100\n" + resistances + io + kv + "0 prop " + prop +
                                                   "\n0 throttle 100\n0 start\n300 wind 15\n";
                        SCOPED_TRACE(script);
                        bool finite = true;
                        double used = 0;
                        Fly(script, 1500, [&](std::int64_t, const Simulation& s) {
                            finite = finite && std::isfinite(s.body.X0) && std::isfinite(s.body.Y0) &&
                                     std::isfinite(s.step.Thrust) && std::isfinite(s.step.Rpm) &&
                                     std::isfinite(s.power.Used);
                            used = s.power.Used;
                        });
                        EXPECT_TRUE(finite);
                        EXPECT_TRUE(std::isfinite(used));
                        ++flights;
                    }
    EXPECT_EQ(flights, 32);
}

// The flight on the power set after its first tick, standing.
Simulation StandingPowerSet()
{
    Simulation sim;
    Fly(kPowerSet, 1, [&](std::int64_t, const Simulation& s) { sim = s; });
    return sim;
}

// The power window's bench table is what the standing model's propeller
// gives: its rows at 50 and 100 % are the flight's thrust at those throttles.
TEST(PowerFlight, TheBenchTableIsWhatTheFlightGives)
{
    const Simulation sim = StandingPowerSet();
    const auto table = analysis::StaticTable(sim.par, sim.power, 11);
    ASSERT_EQ(table.size(), 11u);
    EXPECT_NEAR(table[10].thrust, StandingThrust("0 throttle 100\n"), 1e-3 * table[10].thrust);
    EXPECT_NEAR(table[5].thrust, StandingThrust("0 throttle 50\n"), 1e-3 * table[5].thrust);
    EXPECT_GT(table[10].efficiency, 0.5);
    EXPECT_LT(table[10].efficiency, 1.0);
}

// In electric mode the static-thrust and pitch bars are the chain's: greyed,
// their boxes showing what the standing model gives at full throttle and the
// table propeller's pitch; the bars keep their recorded positions, which the
// designed power flies again.
TEST(PowerFlight, TheChainDecidesTheStaticThrustAndPitchBoxes)
{
    const std::string script = kPowerSet + "0 static_thrust 900\n0 prop_pitch 5\n0 throttle 100\n300 power designed\n";
    double chainThrust = 0;
    Fly(script, 302, [&](std::int64_t t, const Simulation& s) {
        if (t == 299) chainThrust = s.readout.StaticThrust;
    });
    std::vector<ScriptEvent> events;
    ASSERT_FALSE(ReadScript(script, events));
    FlyHeadless(events, 302, '.', [&](std::int64_t t, const Simulation& s, const Cockpit& cockpit) {
        const ControlState& ui = cockpit.ui();
        EXPECT_EQ(ui.bar(Bar::StaticThrust), 900);
        EXPECT_EQ(ui.bar(Bar::PropPitch), 10);
        if (t == 299) {
            EXPECT_FALSE(ui.enabled(Bar::StaticThrust));
            EXPECT_FALSE(ui.enabled(Bar::PropPitch));
            EXPECT_NEAR(std::stod(ui.edit(Box::StaticThrust)), chainThrust * 100, 1);  // g
            EXPECT_EQ(ui.edit(Box::PropPitch), "6.0");                                 // the 9x6E's
            EXPECT_TRUE(ui.enabled(Bar::Mass));
        }
        if (t == 302) {
            EXPECT_TRUE(ui.enabled(Bar::StaticThrust));
            EXPECT_TRUE(ui.enabled(Bar::PropPitch));
            EXPECT_EQ(ui.edit(Box::StaticThrust), "900");
            EXPECT_EQ(ui.edit(Box::PropPitch), "5.0");
            EXPECT_NEAR(s.readout.StaticThrust, 9.0, 0.05);  // the designed bar's 900 g, the throttle caught up
        }
        return true;
    });
    EXPECT_GT(chainThrust, 5);
}

// The power window's cruise is where the flight holds its height: started
// trimmed at the whole percent below the cruise's throttle the model sinks,
// at the one above it climbs, and the cruise's current lies between theirs.
TEST(PowerFlight, TheLevelCruiseIsWhereTheTrimmedFlightHoldsItsHeight)
{
    const Simulation sim = StandingPowerSet();
    const std::optional<analysis::Cruise> cruise = analysis::LevelCruise(analysis::SetupOf(sim));
    ASSERT_TRUE(cruise);
    std::cout << "level cruise at " << cruise->throttle << " %, " << cruise->speed << " m/s, " << cruise->current
              << " A\n";
    struct Flown {
        double climb = 0, current = 0, speed = 0;
    };
    const auto fly = [](int throttle) {
        Flown f;
        int ticks = 0;
        Fly(kPowerSet + "0 throttle " + std::to_string(throttle) + "\n1 StartTrimmed\n", 201,
            [&](std::int64_t t, const Simulation& s) {
                if (t < 2) return;
                f.climb += double(s.body.Vy0);
                ++ticks;
                f.current = s.readout.Current;
                f.speed = std::hypot(double(s.body.Vx0), double(s.body.Vy0));
            });
        f.climb /= ticks;
        return f;
    };
    const Flown below = fly(int(std::floor(cruise->throttle)));
    const Flown above = fly(int(std::ceil(cruise->throttle)));
    EXPECT_LT(below.climb, 0);
    EXPECT_GT(above.climb, 0);
    EXPECT_GT(cruise->current, below.current);
    EXPECT_LT(cruise->current, above.current);
    EXPECT_NEAR(cruise->speed, above.speed, 0.02 * cruise->speed);
}

// The makers' current limits, when given, are warned of where the flight's
// currents pass them: the motor's in amperes, the pack's in C of its
// capacity (25 C of 2.2 Ah is 55 A); not given (0), never.
TEST(PowerFlight, TheCurrentLimitsAreWhereTheFlightsCurrentsPassThem)
{
    const auto flown = [](const std::string& limits) {
        Simulation flight;
        Fly(kPowerSet + "0 capacity 2200\n0 throttle 100\n0 start\n" + limits, 50,
            [&](std::int64_t, const Simulation& s) { flight = s; });
        return flight;
    };
    const Simulation free = flown("");
    const double motor = free.readout.MotorCurrent, battery = free.readout.Current;
    std::cout << "full throttle: motor " << motor << " A, battery " << battery << " A\n";
    ASSERT_GT(battery / 2.2, 2);
    const analysis::OverLimits none = analysis::CurrentOverLimits(free.par, motor, battery);
    EXPECT_FALSE(none.motor || none.battery);
    struct Case {
        std::string limits;
        bool motor, battery;
    };
    const Case cases[] = {
        {"0 motor_max_a " + std::to_string(int(std::floor(motor))) + "\n", true, false},
        {"0 motor_max_a " + std::to_string(int(std::ceil(motor))) + "\n", false, false},
        {"0 battery_max_c " + std::to_string(int(std::floor(battery / 2.2))) + "\n", false, true},
        {"0 battery_max_c " + std::to_string(int(std::ceil(battery / 2.2))) + "\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limits);
        const Simulation s = flown(c.limits);
        EXPECT_EQ(s.readout.MotorCurrent, float(motor));  // only warned of: the flight is the same
        const analysis::OverLimits over = analysis::CurrentOverLimits(s.par, s.readout.MotorCurrent, s.readout.Current);
        EXPECT_EQ(over.motor, c.motor);
        EXPECT_EQ(over.battery, c.battery);
    }
    // The bench table marks its rows alike: idle draws nothing past any limit.
    Parameters limited = free.par;
    for (const double limit : {1.0, 300.0}) {
        limited.MotorMaxCurrent = float(limit);
        const auto table = analysis::StaticTable(limited, PowerState{}, 2);
        EXPECT_FALSE(table[0].overLimit);
        EXPECT_EQ(table[1].overLimit, limit == 1.0);
    }
}

}  // namespace
}  // namespace airlark
