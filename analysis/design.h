// From analysis to design: what to change for a wanted margin or speed, how
// the figures run as one control moves, and the glide polar. Every setup
// tried is made by moving bars of a private Cockpit on a copy of the
// simulation, so the bars' own handlers turn positions into parameters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/stability.h"
#include "cockpit/controls.h"

namespace airlark::analysis {

// A copy of the simulation whose bars are moved one by one.
class Probe {
public:
    Probe(const Simulation& s, const BarPositions& bars);
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // The bar's handler runs even when the position is the present one.
    void Set(Bar bar, std::int32_t position);
    std::int32_t Position(Bar bar) const { return bars_[bar]; }
    Setup setup() const { return SetupOf(sim_); }

private:
    Simulation sim_;
    Cockpit cockpit_;
    BarPositions bars_;
};

// The number the bar's box shows at a position (degrees, %, mm, g).
double BoxValue(Bar bar, std::int32_t position);

// Where the CG sits for a modeller: the wing's lift acts 30 % of its chord
// behind the leading edge (as the picture draws the wing), the chord is the
// mean chord of the rectangular wing.
struct Balancing {
    double cgPercent = 0;         // CG behind the leading edge, % of the chord
    double neutralPercent = 0;    // the neutral point the same way
    double meanChord = 0;         // m
    double tailVolume = 0;        // stab area x arm / (wing area x chord)
    double cgForwardPercent = 0;  // CG for a 15 % margin
    double cgAftPercent = 0;      // CG for a 5 % margin
};
Balancing BalancingOf(const Setup& setup, const NeutralPoint& np);

// The CG shifts (mm, positive forward) the three x bars' ranges allow.
struct ShiftRange {
    int lo = 0, hi = 0;
};

// The CG moved by a whole number of millimetres (every x position shifted
// by the same amount) for the static margin nearest the target.
struct BalanceResult {
    bool found = false;
    std::string reason;                            // when not found
    int cgShift = 0;                               // mm, positive forward: every x position decreases by it
    std::int32_t wingX = 0, stabX = 0, propX = 0;  // mm, the new positions
    double staticMargin = 0;                       // reached, of the wing chord
    // Found or not, for a refusal in the caller's own words: the shifts the
    // bars allow and the one whose margin came nearest the target.
    ShiftRange range;
    int nearestShift = 0;
    double nearestMargin = 0;
};
BalanceResult FindBalance(const Simulation& s, const BarPositions& bars, double targetMargin);

ShiftRange CgShiftRange(const BarPositions& bars);
// Moves the three x bars of a probe by a CG shift from the given positions.
void ShiftCg(Probe& probe, const BarPositions& bars, int shift);

// The elevator position whose equilibrium at the present throttle flies
// nearest the target speed (m/s).
struct SpeedTrim {
    bool found = false;
    std::string reason;
    std::int32_t elevator = 0;  // bar position
    double elevatorDeg = 0;
    Trim trim;
    // Found or not: the slowest and fastest trimmed speeds the search met
    // (none when no elevator position had an equilibrium).
    std::optional<double> slowest, fastest;
};
SpeedTrim FindElevatorForSpeed(const Simulation& s, const BarPositions& bars, double speed);

// Every elevator position with an equilibrium at the present throttle,
// elevator from most up to most down; best glide and least sink by index.
struct PolarPoint {
    std::int32_t elevator = 0;
    double elevatorDeg = 0;
    double speed = 0;  // m/s
    double sink = 0;   // m/s, positive descending
    double liftToDrag = 0;
    Trim trim;
    // Every mode about the equilibrium decays: the model holds it by itself;
    // otherwise it is a point a pilot must hold.
    bool stable = false;
};
struct Polar {
    std::vector<PolarPoint> rows;
    std::optional<std::size_t> bestGlide, minSink;
};
Polar GlidePolar(const Simulation& s, const BarPositions& bars);

// The controls a sweep can run; cg is the CG shift of FindBalance.
struct SweepParameter {
    const char* name;
    std::optional<Bar> bar;  // none for cg
};
const std::vector<SweepParameter>& SweepParameters();
const SweepParameter* SweepParameterNamed(std::string_view name);

struct SweepRow {
    double value = 0;  // the value actually used: each asked value rounds to the nearest bar step
    Analysis analysis;
};
struct Sweep {
    bool ok = false;
    std::string error;  // a value beyond the control's range
    std::vector<SweepRow> rows;
};
// n values evenly from `from` to `to` (n >= 1; one value: `from`).
Sweep RunSweep(const Simulation& s, const BarPositions& bars, const SweepParameter& parameter, double from, double to,
               int n);

}  // namespace airlark::analysis
