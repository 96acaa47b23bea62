// The electric power system: a battery, a controller, a brushless motor and
// a propeller, from measured data (data/power), solved each tick.
//
// battery: cells in series; a cell's rest voltage by its depth of discharge
//   from a measured 1C discharge of a 2250 mAh LiPo cell (the 1C voltage plus
//   2.25 A x 11 mOhm); under load V = cells x rest - I_battery x cells x R_cell.
// controller: duty = the lagged throttle x its limit; V_motor = duty x V;
//   I_battery = duty x I_motor. Under 3.0 V a cell under load, it lowers its
//   limit softly, as controllers' low-voltage cut-off does.
// motor: M. Drela, "First-Order DC Electric Motor Model" (MIT, 2007):
//   omega = Kv (V_motor - I Rm), Q = (I - Io) / Kv, Kv in rad/s per volt.
// propeller: the UIUC Propeller Data Site's tables (Brandt and Selig, AIAA
//   2011-1255): T = CT rho n^2 D^4, P = CP rho n^3 D^5, J = V / (n D).
//
// The rpm is where the motor's torque equals the propeller's, found each
// tick: quasi-steady. A 2212-class motor with a 9-inch propeller spins up
// with a time constant I_rotor / (dQ/domega) of about 20-40 ms, a few ticks;
// the airframe's motions take seconds, so the rotor's lag would not show in
// the flight while its stiff equation would need sub-steps.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "sim/state.h"

namespace airlark {

// The propellers' table names, in the order of the prop control's values (1 ..).
inline constexpr std::array<std::string_view, 6> kPropellerNames = {"apce_8x6",  "apce_9x6",  "apce_9x4.5",
                                                                    "apce_10x5", "apce_10x7", "apce_11x7"};

struct PropCoefficients {
    double CT = 0, CP = 0;
};

// One propeller's measured tables, as the model reads them.
struct Propeller {
    struct Point {
        double J = 0, CT = 0, CP = 0;
    };
    // The wind-tunnel runs at about the same rpm (within 150 rpm), their
    // points sorted by J, J = 0 from the static test at the curve's rpm.
    struct Curve {
        double rpm = 0;
        std::vector<Point> points;
    };
    struct Static {
        double rpm = 0, CT = 0, CP = 0;
    };
    std::string_view name;
    double diameter = 0;          // m
    double d4 = 0, d5 = 0;        // m^4, m^5: the diameter's powers the coefficients take
    double pitch = 0;             // m
    std::vector<Curve> curves;    // by rpm
    std::vector<Static> statics;  // by rpm

    // The coefficients at advance ratio J and rpm: linear in J along each
    // curve, beyond its last J along the line of its last two points (a
    // windmilling propeller brakes), J < 0 as 0; linear in rpm between the
    // curves, the nearest curve outside them. Near J = 0 the static test at
    // this very rpm takes over from the curves' J = 0, fading out at their
    // first measured J, so every static point holds too.
    PropCoefficients At(double J, double rpm) const;
};

// The six propellers, read once from the embedded tables, in kPropellerNames' order.
const std::vector<Propeller>& Propellers();
// The prop control's value (1 ..) to its propeller; out of range, the first.
const Propeller& PropellerOf(std::int32_t prop);

// Whitespace-separated numbers of a table, one vector a line; the first
// (header) line skipped, and any line that is not all numbers.
std::vector<std::vector<double>> ParseTable(std::string_view text);

// V, a cell's rest voltage at a depth of discharge (0 full, 1 the rated
// capacity drawn); beyond the last row along its last two.
double RestCellVoltage(double depth);

inline constexpr double kCutOffCellVoltage = 3.0;  // V a cell under load

// The chain at one state.
struct ChainPoint {
    double duty = 0;                                // 0 .. 1
    double omega = 0, rpm = 0;                      // rad/s, rev/min
    double motorVoltage = 0, motorCurrent = 0;      // V, A
    double batteryVoltage = 0, batteryCurrent = 0;  // V under load, A
    double cellVoltage = 0;                         // V, one cell under load
    double thrust = 0, torque = 0;                  // N, N*m
    double J = 0;
    PropCoefficients c;
};

// Solves the chain for the throttle fraction (0..1) and the airspeed along
// the thrust line, from the battery's state. guessRpm: where to look first
// (the last tick's rpm; 0: none), which only saves work: the balance found
// is the same to 1e-12.
ChainPoint SolveChain(const Parameters& p, const PowerState& state, double throttleK, double axialSpeed,
                      double guessRpm = 0);

// The propeller's shaft torque at omega, N*m (the balance SolveChain meets).
double PropellerTorque(const Parameters& p, double omega, double axialSpeed);

// The step's part: draws the charge of the tick's battery current and runs
// the controller's cut-off.
void AdvanceBattery(const Parameters& p, const StepQuantities& q, double dt, PowerState& state);

extern const PowerSystem kElectricPower;

}  // namespace airlark
