// The electric power system against the measured data it is built from
// (data/power): every UIUC table point, Drela's motor equations at a solved
// point, the 50 A discharge of the 2250 mAh cell, the charge drawn and the
// controller's cut-off.
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "sim/electric.h"
#include "sim/flight.h"
#include "sim/laws.h"
#include "sim/power_data.h"

namespace airlark {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

std::vector<std::vector<double>> SourceTable(const std::string& file)
{
    std::ifstream in(std::string(AIRLARK_SOURCE_DIR) + "/data/power/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(in.good() || in.eof()) << file;
    return ParseTable(text.str());
}

// The propeller's thrust and shaft power at a table point: rpm r, advance ratio J.
struct Load {
    double thrust, power;
};
Load PropellerAtPoint(const Parameters& p, double rpm, double J)
{
    const double n = rpm / 60;
    const double D = PropellerOf(p.Prop).diameter;
    const double omega = n * kTwoPi;
    const double V = J * n * D;
    const PropCoefficients c = PropellerOf(p.Prop).At(J, rpm);
    return {c.CT * double(p.Rho) * n * n * std::pow(D, 4), PropellerTorque(p, omega, V) * omega};
}

TEST(ElectricData, TheEmbeddedTablesAreTheProjectsFiles)
{
    int files = 0;
    for (const DataFile& f : PowerDataFiles()) {
        std::ifstream in(std::string(AIRLARK_SOURCE_DIR) + "/data/power/" + std::string(f.name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), f.text) << f.name;
        ++files;
    }
    EXPECT_EQ(files, 48);  // 6 static and 41 wind-tunnel runs, the cell's table
}

// Every point of every table, the static tests' and the wind tunnel's, at
// its own rpm: T = CT rho n^2 D^4 and P = CP rho n^3 D^5 within 0.5 %. Where
// two runs at about the same rpm (within 150) measured the same J, the one
// curve goes through their mean, and the point is held to that.
TEST(ElectricData, EveryUiucPointHolds)
{
    struct TablePoint {
        int prop;
        double rpm, J, CT, CP;
        bool isStatic;
    };
    std::vector<TablePoint> all;
    for (const DataFile& f : PowerDataFiles()) {
        const std::string name(f.name);
        if (!name.starts_with("uiuc-vol1/")) continue;
        const std::string file = name.substr(10);
        int prop = 0;
        for (std::size_t i = 0; i < kPropellerNames.size(); ++i)
            if (file.starts_with(std::string(kPropellerNames[i]) + "_")) prop = int(i) + 1;
        ASSERT_NE(prop, 0) << file;
        const bool isStatic = file.find("_static_") != std::string::npos;
        const double runRpm = isStatic ? 0.0 : std::stod(file.substr(file.rfind('_') + 1));
        for (const auto& row : SourceTable(name))
            all.push_back(isStatic ? TablePoint{prop, row[0], 0, row[1], row[2], true}
                                   : TablePoint{prop, runRpm, row[0], row[1], row[2], false});
    }
    Parameters p;
    p.Rho = 1.225f;
    int shared = 0;
    double worstT = 0, worstP = 0;
    for (const TablePoint& t : all) {
        double CT = 0, CP = 0;
        int runs = 0;
        for (const TablePoint& o : all)
            if (o.prop == t.prop && o.isStatic == t.isStatic && o.J == t.J && std::fabs(o.rpm - t.rpm) <= 150 &&
                (!t.isStatic || o.rpm == t.rpm)) {
                CT += o.CT;
                CP += o.CP;
                ++runs;
            }
        CT /= runs;
        CP /= runs;
        if (runs > 1) ++shared;
        p.Prop = t.prop;
        const double D = PropellerOf(t.prop).diameter;
        const double n = t.rpm / 60;
        const Load load = PropellerAtPoint(p, t.rpm, t.J);
        const double T = CT * 1.225 * n * n * std::pow(D, 4);
        const double P = CP * 1.225 * n * n * n * std::pow(D, 5);
        // Relative, or of a tenth of the static figure where a coefficient nears zero.
        const double scaleT = std::max(std::fabs(T), 0.01 * 1.225 * n * n * std::pow(D, 4));
        const double scaleP = std::max(std::fabs(P), 0.005 * 1.225 * n * n * n * std::pow(D, 5));
        worstT = std::max(worstT, std::fabs(load.thrust - T) / scaleT);
        worstP = std::max(worstP, std::fabs(load.power - P) / scaleP);
        EXPECT_NEAR(load.thrust, T, 0.005 * scaleT)
            << kPropellerNames[std::size_t(t.prop - 1)] << " J " << t.J << " rpm " << t.rpm;
        EXPECT_NEAR(load.power, P, 0.005 * scaleP)
            << kPropellerNames[std::size_t(t.prop - 1)] << " J " << t.J << " rpm " << t.rpm;
    }
    EXPECT_GT(all.size(), 700u);
    std::cout << all.size() << " points (" << shared << " measured twice at one J); worst thrust " << worstT * 100
              << " %, power " << worstP * 100 << " %\n";
}

// Beyond the last measured J the coefficients go on along the last two
// points: a windmilling propeller's thrust turns negative.
TEST(ElectricData, BeyondTheTablesTheLineGoesOn)
{
    const Propeller& prop = PropellerOf(2);
    const auto& c = prop.curves.front();
    const auto& a = c.points[c.points.size() - 2];
    const auto& b = c.points.back();
    const double J = b.J + 0.3;
    const double expected = b.CT + (b.CT - a.CT) / (b.J - a.J) * 0.3;
    EXPECT_NEAR(prop.At(J, c.rpm).CT, expected, 1e-12);
    EXPECT_LT(prop.At(J, c.rpm).CT, 0);
}

// Drela's first-order model at a solved point: omega = Kv (V - I Rm) and
// Q = (I - Io) / Kv equal to the propeller's torque, both to 1e-9.
TEST(ElectricData, TheMotorsEquationsHoldAtTheSolvedPoint)
{
    struct Case {
        double throttle, airspeed;
        std::int32_t prop;
    };
    for (const Case c : {Case{1, 0, 2}, Case{0.5, 0, 2}, Case{1, 12, 2}, Case{0.3, 15, 4}, Case{0.8, 25, 6}}) {
        Parameters p;
        p.Rho = 1.225f;
        p.MotorRps = float(920.0 / 60);
        p.Cells = 3;
        p.Prop = c.prop;
        const ChainPoint x = SolveChain(p, PowerState{}, c.throttle, c.airspeed);
        const double kv = double(p.MotorRps) * kTwoPi;
        ASSERT_GT(x.omega, 100);
        EXPECT_NEAR(x.omega, kv * (x.motorVoltage - x.motorCurrent * double(p.MotorRm)), 1e-9 * x.omega);
        const double Qp = PropellerTorque(p, x.omega, c.airspeed);
        EXPECT_NEAR((x.motorCurrent - double(p.MotorIo)) / kv, Qp, 1e-9 * std::fabs(Qp));
        // The controller and the battery: I_b = d I, V_m = d V_b, V_b = E - I_b cells R.
        EXPECT_NEAR(x.batteryCurrent, x.duty * x.motorCurrent, 1e-12);
        EXPECT_NEAR(x.motorVoltage, x.duty * x.batteryVoltage, 1e-12);
        EXPECT_NEAR(x.batteryVoltage, 3 * RestCellVoltage(0) - x.batteryCurrent * 3 * 0.011, 1e-6);
        // Started from a neighbouring tick's rpm, the step's solve finds the same balance.
        for (const double near : {0.98, 1.003}) {
            const ChainPoint warm = SolveChain(p, PowerState{}, c.throttle, c.airspeed, x.rpm * near);
            EXPECT_NEAR(warm.omega, x.omega, 1e-9 * x.omega);
        }
    }
}

// The battery law against the measured 50 A discharge of the 2250 mAh cell
// (the depth table derived from the log): V = rest - 50 A x 11 mOhm.
TEST(ElectricData, TheBatteryLawMeetsTheFiftyAmpereDischarge)
{
    for (const auto& row : SourceTable("battery/lipo-1s-2250mah-voltage-by-depth.csv")) {
        if (row.size() < 6) continue;  // no 50 A figure past 90 %
        const double depth = row[0] / 100;
        const double law = RestCellVoltage(depth) - 50 * 0.011;
        const double measured = row[5];
        const double off = (law - measured) / measured;
        std::cout << "depth " << row[0] << " %: law " << law << " V, log " << measured << " V, " << off * 100 << " %\n";
        if (depth >= 0.35 && depth <= 0.9) {
            EXPECT_NEAR(off, 0, 0.03) << row[0];
        }
    }
}

Simulation ElectricFlight(float throttle)
{
    Simulation s;
    SetStartupValues(s);
    s.laws.power = &kElectricPower;
    s.par.MotorRps = float(920.0 / 60);
    s.par.Cells = 3;
    s.par.Prop = 2;
    s.step.Throttle = throttle;
    s.in.ThrottleLever = std::int32_t(50 - throttle);
    s.in.GravityTicked = false;
    return s;
}

// The charge drawn is the integral of the battery current, and nothing
// flows before Start.
TEST(ElectricData, TheChargeUsedIsTheCurrentsIntegral)
{
    Simulation s = ElectricFlight(100);
    for (int i = 0; i < 100; ++i) {
        CalcPhysics(s);
        UpdateNU(s);
    }
    EXPECT_EQ(s.power.Used, 0);
    EXPECT_EQ(s.readout.Current, 0);
    StartRun(s);
    double integral = 0;
    for (int i = 0; i < 500; ++i) {
        CalcPhysics(s);
        integral += double(s.step.BatteryCurrent) * double(s.run.Dt);
        UpdateNU(s);
    }
    EXPECT_GT(s.step.BatteryCurrent, 5);
    EXPECT_NEAR(s.power.Used, integral, 1e-9 * integral);
    EXPECT_NEAR(s.readout.UsedMah, integral / 3.6, 1e-3);
    StopRun(s);
    const double used = s.power.Used;
    for (int i = 0; i < 100; ++i) {
        CalcPhysics(s);
        UpdateNU(s);
    }
    EXPECT_EQ(s.power.Used, used);
    EXPECT_EQ(s.readout.Current, 0);
}

// A constant 350 W load on a 3S pack: the cut-off comes where the depth table
// puts a loaded cell at 3.0 V, and the charge drawn then is that depth's.
TEST(ElectricData, ConstantPowerEndsAtTheCutOffTheChargeSays)
{
    Parameters p;
    p.Cells = 3;
    const double P = 350, Rb = 3 * 0.011;
    // I from P = (E - I Rb) I.
    const auto currentAt = [&](double E) { return (E - std::sqrt(E * E - 4 * P * Rb)) / (2 * Rb); };
    // The depth the table says: a loaded cell at 3.0 V, the rest voltage from
    // the 1C column plus 2.25 A x 11 mOhm, linear between rows.
    const auto rows = SourceTable("battery/lipo-1s-2250mah-voltage-by-depth.csv");
    double expected = -1;
    for (std::size_t k = 0; k + 1 < rows.size() && expected < 0; ++k) {
        const auto cellAt = [&](std::size_t i) {
            const double E = 3 * (rows[i][2] + 2.25 * 0.011);
            return (E - currentAt(E) * Rb) / 3;
        };
        const double a = cellAt(k), b = cellAt(k + 1);
        if (b < 3.0)
            expected = (rows[k][0] + (rows[k + 1][0] - rows[k][0]) * (a - 3.0) / (a - b)) / 100 * double(p.Capacity);
    }
    ASSERT_GT(expected, 0);
    PowerState state;
    StepQuantities q;
    const double dt = 0.01;
    int ticks = 0;
    while (!state.CutOff && ticks < 1000000) {
        const double E = 3 * RestCellVoltage(state.Used / double(p.Capacity));
        const double I = currentAt(E);
        q.BatteryCurrent = float(I);
        q.BatteryVoltage = float(E - I * Rb);
        AdvanceBattery(p, q, dt, state);
        ++ticks;
    }
    EXPECT_NEAR(state.Used, expected, 0.002 * expected);
    std::cout << "cut-off after " << ticks * dt << " s, " << state.Used / 3.6 << " mAh of " << double(p.Capacity) / 3.6
              << "\n";
    EXPECT_LT(state.Limit, 1);
}

}  // namespace
}  // namespace airlark
