#include "analysis/power_table.h"

#include <algorithm>

#include "analysis/laws_at.h"
#include "sim/electric.h"

namespace airlark::analysis {

namespace {

PowerRow RowAt(const Parameters& p, const PowerState& state, double throttle, double airspeed)
{
    const ChainPoint x = SolveChain(p, state, throttle / 100, airspeed);
    PowerRow r;
    r.throttle = throttle;
    r.airspeed = airspeed;
    r.thrust = x.thrust;
    r.rpm = x.rpm;
    r.current = x.batteryCurrent;
    r.batteryVoltage = x.batteryVoltage;
    r.powerIn = x.batteryCurrent * x.batteryVoltage;
    r.powerOut = x.torque * x.omega;
    r.efficiency = r.powerIn > 0 ? std::max(0.0, r.powerOut / r.powerIn) : 0;
    r.cutOff = x.batteryCurrent > 0 && x.cellVoltage < kCutOffCellVoltage;
    const OverLimits over = CurrentOverLimits(p, x.motorCurrent, x.batteryCurrent);
    r.overLimit = over.motor || over.battery;
    return r;
}

}  // namespace

std::vector<PowerRow> StaticTable(const Parameters& p, const PowerState& state, int points)
{
    std::vector<PowerRow> rows;
    for (int i = 0; i < points; ++i) rows.push_back(RowAt(p, state, 100.0 * i / std::max(1, points - 1), 0));
    return rows;
}

std::vector<PowerRow> AirspeedTable(const Parameters& p, const PowerState& state, double topSpeed, int points)
{
    std::vector<PowerRow> rows;
    for (int i = 0; i < points; ++i) rows.push_back(RowAt(p, state, 100, topSpeed * i / std::max(1, points - 1)));
    return rows;
}

double MinutesLeft(const Parameters& p, const PowerState& state, double current)
{
    if (current <= 0) return -1;
    return std::max(0.0, double(p.Capacity) - state.Used) / current / 60;
}

OverLimits CurrentOverLimits(const Parameters& p, double motorCurrent, double batteryCurrent)
{
    const double batteryMax = double(p.BatteryMaxC) * double(p.Capacity) / 3600;  // C x Ah
    return {p.MotorMaxCurrent > 0 && motorCurrent > double(p.MotorMaxCurrent),
            p.BatteryMaxC > 0 && batteryCurrent > batteryMax};
}

std::optional<Cruise> LevelCruise(Setup setup)
{
    // The climb rate grows with the throttle; where nothing trims (forces
    // outweighing gravity) counts as climbing.
    const auto climbs = [&setup](double throttle) {
        setup.throttle = float(throttle);
        const Trim t = FindTrim(setup);
        return !t.found || t.vy > 0;
    };
    if (!climbs(100)) return std::nullopt;
    double lo = 0, hi = 100;
    if (climbs(lo)) return std::nullopt;  // climbing gliding: no cruise to find
    while (hi - lo > 0.05) {
        const double mid = (lo + hi) / 2;
        (climbs(mid) ? hi : lo) = mid;
    }
    setup.throttle = float((lo + hi) / 2);
    const Trim t = FindTrim(setup);
    if (!t.found) return std::nullopt;
    LawsAt laws(setup);
    const StepQuantities& q = laws.At(t.vx, t.vy, t.pitch, 0, true);
    return Cruise{double(setup.throttle), t.speed, double(q.BatteryCurrent)};
}

}  // namespace airlark::analysis
