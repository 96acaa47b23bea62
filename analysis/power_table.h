// The electric power system on the bench, like a maker's test table: the
// chain (sim/electric) solved at each throttle standing still, and at full
// throttle against the airspeed, from the battery's present state.
#pragma once

#include <optional>
#include <vector>

#include "analysis/stability.h"
#include "sim/state.h"

namespace airlark::analysis {

struct PowerRow {
    double throttle = 0;  // %
    double airspeed = 0;  // m/s along the thrust line
    double thrust = 0;    // N
    double rpm = 0;
    double current = 0;         // A from the battery
    double batteryVoltage = 0;  // V under load
    double powerIn = 0;         // W, electric from the battery
    double powerOut = 0;        // W, the propeller's shaft
    double efficiency = 0;      // powerOut / powerIn; 0 without current
    bool cutOff = false;        // a cell under the controller's cut-off at this load
    bool overLimit = false;     // a current past a maker's limit given (CurrentOverLimits)
};

// `points` throttles from 0 to 100 %, standing still.
std::vector<PowerRow> StaticTable(const Parameters& p, const PowerState& state, int points);
// Full throttle at `points` airspeeds from 0 to `topSpeed` m/s.
std::vector<PowerRow> AirspeedTable(const Parameters& p, const PowerState& state, double topSpeed, int points);

// Minutes the charge left lasts at `current` A; none (negative) without current.
double MinutesLeft(const Parameters& p, const PowerState& state, double current);

// The makers' limits the currents exceed, when given (par.MotorMaxCurrent,
// par.BatteryMaxC times the capacity).
struct OverLimits {
    bool motor = false, battery = false;
};
OverLimits CurrentOverLimits(const Parameters& p, double motorCurrent, double batteryCurrent);

// The level cruise: the throttle at which the setup trims to level flight
// (FindTrim's climb rate zero, by bisection to 0.05 %), with its airspeed and
// the battery current the chain draws there, from the battery's present
// state. None when even full throttle sinks or nothing trims.
struct Cruise {
    double throttle = 0;  // %
    double speed = 0;     // m/s through the air
    double current = 0;   // A from the battery
};
std::optional<Cruise> LevelCruise(Setup setup);

}  // namespace airlark::analysis
