// The simulation's variables, grouped by kind. Every real value is a float in
// SI units unless noted; formulas are evaluated in double from the stored
// floats and stored back as float. The 0 set is the body state at the start
// of a step, the 1 set the state the step produces; UpdateNU commits 1 -> 0.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace airlark {

// x forward, y up, metres, in the frame of the table the point belongs to.
struct ModelPoint {
    float x = 0;
    float y = 0;
};

struct RunControl {
    bool Started = false;  // Start pressed and Stop not: thrust and gravity act
    bool Busy = false;     // a tick is being processed
    bool Paused = false;   // ticks go on without stepping the flight; Stop clears it
    float Dt = 0;          // s of simulated time per tick
};

struct BodyState {
    float X0 = 0, Y0 = 0;    // m, CG position at step start
    float Pitch0 = 0;        // rad
    float Vx0 = 0, Vy0 = 0;  // m/s
    float Omega0 = 0;        // rad/s
    float X1 = 0, Y1 = 0;    // m, after the step
    float Pitch1 = 0;        // rad, kept in [-pi, pi]
    float Vx1 = 0, Vy1 = 0;  // m/s
    float Omega1 = 0;        // rad/s
};

// Recomputed by every step; kept so later stages of the same tick can read them.
struct StepQuantities {
    float StabWX = 0, StabWY = 0;                                      // m, stabiliser point from the CG, world axes
    float WingWX = 0, WingWY = 0;                                      // m, wing point from the CG, world axes
    float WingVx = 0, WingVy = 0, WingSpeed = 0;                       // m/s
    float StabVx = 0, StabVy = 0, StabSpeed = 0;                       // m/s
    float WingPathAngle = 0, StabPathAngle = 0;                        // rad
    float Alpha = 0;                                                   // rad; scratch: wing, then stabiliser
    float Cx = 0, Cy = 0;                                              // scratch: wing, then stabiliser
    float WingDragX = 0, WingDragY = 0, WingLiftX = 0, WingLiftY = 0;  // N
    float StabDragX = 0, StabDragY = 0, StabLiftX = 0, StabLiftY = 0;  // N
    float Fx = 0, Fy = 0;                                              // N
    float Mz = 0;                                                      // N*m
    float Ax = 0, Ay = 0;                                              // m/s^2
    float Eps = 0;                                                     // rad/s^2
    float Throttle = 0;                                                // %, lagged; carried from tick to tick
    float ThrottleK = 0;                                               // Throttle / 100
    float StaticThrust = 0;                                            // N
    float PitchSpeed = 0;                                              // m/s
    float AxialSpeed = 0;                                              // m/s
    float Thrust = 0;                                                  // N
    // The electric power system's figures (sim/electric); the designed
    // propulsion leaves them 0.
    float Rpm = 0;             // rev/min
    float StaticRpm = 0;       // rev/min standing still: the static thrust's,
    float StaticDuty = -1;     // found at this duty
    float StaticDepth = 0;     // and this depth of discharge
    float FullThrust = 0;      // N, full throttle standing still: the gauge's full scale
    float FullRpm = 0;         // rev/min then
    float FullDepth = 0;       // at this depth of discharge
    float MotorCurrent = 0;    // A
    float BatteryCurrent = 0;  // A
    float BatteryVoltage = 0;  // V under load
    float ShaftPower = 0;      // W, the propeller's
    float PropAngle = 0;       // rad, propeller animation; carried, never wrapped
    float Gravity = 0;         // m/s^2
};

// A wing's section, as the textbook laws know it (sim/textbook_laws.h); the
// designed laws have one law for every wing.
enum class Airfoil : std::uint8_t { Symmetric, ClarkY, CamberedPlate };

struct Parameters {
    bool operator==(const Parameters&) const = default;

    float PropX = 0, PropY = 0;         // m, body frame
    float WingX = 0, WingY = 0;         // m, body frame
    float StabX = 0, StabY = 0;         // m, body frame
    float WingAngle = 0;                // rad, incidence
    float ElevatorAngle = 0;            // rad, whole stabiliser setting
    float ThrustAngle = 0;              // rad
    float Mass = 0;                     // kg
    float Inertia = 0;                  // kg*m^2
    float WingSpan = 0, WingChord = 0;  // m
    float WingArea = 0;                 // m^2
    float WingAR = 0;
    float StabSpan = 0, StabChord = 0;  // m
    float StabArea = 0;                 // m^2
    float WingStallAngle = 0;           // rad
    float StabStallAngle = 0;           // rad
    float Voltage = 0;                  // V
    float MotorRps = 0;                 // rev/s per volt (kV / 60)
    float PropPitch = 0;                // m
    float MaxThrust = 0;                // N
    float Rho = 0;                      // kg/m^3
    // The planform and the body as only the textbook laws read them.
    float WingTaper = 1, StabTaper = 1;  // tip chord / root chord; the chord above is the mean, S / b
    Airfoil WingAirfoil = Airfoil::Symmetric;
    float FuselageWidth = 0.06f;  // m; 0 leaves the fuselage's moment out
    // The electric power system's (sim/electric); the designed propulsion
    // reads Voltage, MotorRps, PropPitch and MaxThrust instead.
    std::int32_t Cells = 2;         // in series
    float Capacity = 7920;          // A*s (2200 mAh)
    float CellResistance = 0.011f;  // ohm per cell
    float MotorRm = 0.117f;         // ohm
    float MotorIo = 0.5f;           // A, no-load current
    std::int32_t Prop = 3;          // kPropellerNames[Prop - 1]
    float MotorMaxCurrent = 0;      // A, the maker's limit; 0 none given (only warned of)
    float BatteryMaxC = 0;          // C, the pack's continuous limit; 0 none given
};

// The air each step meets, found by sim/air before the forces from the air's
// motion and where the model is: what the controls set is in Parameters and
// AirMotion, this is what one step computes from them.
struct AirAtModel {
    bool operator==(const AirAtModel&) const = default;

    // m/s, world axes: the air's velocity at the CG, which the thrust takes
    // the body's velocity relative to. Zero in still air.
    float AirVx = 0, AirVy = 0;
    // m/s, the air's velocity at each surface's point: thermals, gusts and
    // turbulence differ along the model. Zero in still air.
    float WingAirVx = 0, WingAirVy = 0;
    float StabAirVx = 0, StabAirVy = 0;
    // For laws that read them (the designed laws do not): m, the wing's
    // point above the ground, infinite off the airfield; and the wing's lift
    // coefficient the air now at the stabiliser carries from when it passed
    // the wing, when WashLagged (else the wing's lift now, as in a steady flight).
    float WingHeight = std::numeric_limits<float>::infinity();
    bool WashLagged = false;
    float WashCl = 0;
};

// The two controls the step reads directly rather than through a variable.
struct FlightInputs {
    std::int32_t ThrottleLever = 50;  // the throttle lever's position, -50 (100 %) .. 50 (0 %)
    bool GravityTicked = true;        // the gravity box
};

// What the step's three readout points saw, for the labels, the gauge and
// the chart's marks (scene/readout_marks turns them into pixels).
struct Readouts {
    bool Recorded = false;  // a step has recorded them; until then the gauge stands full, as designed
    // Group A, right after propulsion (thrust before the run-state gate).
    float Throttle = 0, ThrottleK = 0, StaticThrust = 0;
    float PitchSpeed = 0, AxialSpeed = 0, Thrust = 0;
    float MaxThrust = 0;  // N, the static thrust at full throttle the step flew with: the gauge's full scale
    // Group B: the wing's folded angle of attack, rad, and its coefficients there.
    float WingAlpha = 0;
    float WingCl = 0, WingCd = 0;  // lift, drag
    // Group C, at the end of the step.
    float WingSpeed = 0, Vy0 = 0, WingPathAngle = 0;
    bool Stalled = false;  // the stall label shown
    // The electric power system's, right after propulsion; no current flows
    // unless started.
    bool Electric = false;
    float Rpm = 0, Current = 0, BatteryVoltage = 0;  // rev/min, A from the battery, V
    float MotorCurrent = 0;                          // A
    float PowerIn = 0, PowerOut = 0;                 // W, electric from the battery and the propeller's shaft
    float UsedMah = 0;                               // mAh drawn
    float CapacityMah = 0;
    bool CutOff = false;  // the controller has lowered its limit
};

// A rising column of air. In the standard's air (AirModel::Standard) its
// strength is the day's convective velocity w*, and the height shapes it;
// in the earlier air a Gaussian core, the same at every height.
struct Thermal {
    float X = 0;          // m, the column's axis along the flight's axis
    float CoreSpeed = 0;  // m/s: w* (the earlier air: upward at the axis); 0 is no thermal
    float Radius = 10;    // m, the earlier air's core radius
};

// The laws of the air a flight flies. A recording states the one it was
// flown with; one that does not was flown before the standard's air.
enum class AirModel : std::uint8_t {
    // v1.6.3's: Dryden filters of fixed scales (L_u 50 m, L_w 3.5 m, sigma_u
    // = sigma_w), a Gaussian thermal the same at every height.
    Earlier = 1,
    // MIL-F-8785C's low-altitude Dryden turbulence, scaled by the height;
    // Allen's updraft (NASA/TM-2006-214382).
    Standard = 2,
};

// The air's own motion as the wind, gust, turbulence and thermal controls set
// it, with the gust's and the turbulence's state, which the step moves on
// (sim/air); what the air does at the model each step is AirAtModel. The
// model's nose points along +x at start and it flies that way, so a headwind
// is air moving along -x: Wind > 0 blows at -Wind (with the profile on, at
// the wind's height), before gusts, turbulence and thermals add theirs.
inline constexpr float kFirstThermalX = 150;       // m: beyond the runway's end, clear of a take-off
inline constexpr float kEarlierFirstThermalX = 7;  // m: where the earlier air put it, over the runway
struct AirMotion {
    float Wind = 0;                    // m/s, headwind > 0, tailwind < 0
    float GustAmplitude = 2;           // m/s, the gust's peak upward air speed; < 0 blows down
    float GustLength = 20;             // m, along the flight path
    float GustTravelled = 0;           // m, the model's travel through the air into the gust
    bool GustOn = false;               // a gust is being flown through
    bool WindProfile = false;          // the wind grows with height above the ground
    float Turbulence = 0;              // m/s, each random gust component's rms; 0 is none
    std::uint32_t TurbulenceSeed = 1;  // picks the random sequence
    std::array<Thermal, 3> Thermals{{{kFirstThermalX, 0, 10}, {40, 0, 10}, {80, 0, 10}}};
    AirModel Model = AirModel::Standard;
    float ThermalZi = 1400;    // m, the mixing layer's depth, every thermal's
    bool ThermalSink = false;  // the air between the thermals sinks, so the day carries no net mass up

    // The turbulence's whole state, so a replay flies the same air: the
    // generator (PCG32: state and stream), the Dryden filters' states in
    // units of the rms (u: one stage; w: two, the second order's), and the
    // last samples with the travel through the air between them, from
    // which a surface behind the CG takes what the CG met earlier.
    std::uint64_t RandomState = 0, RandomStream = 1;
    float TurbU = 0;                   // the horizontal component / rms
    float TurbW1 = 0, TurbW2 = 0;      // the vertical filter's two stages
    std::int32_t PastNewest = 0;       // index of the newest sample
    std::array<float, 64> PastStep{};  // m, travel from the sample before to this one
    std::array<float, 64> PastU{};     // m/s
    std::array<float, 64> PastW{};     // m/s
};

// How the last touch-down went.
enum class Verdict : std::uint8_t { None, Gentle, Firm, Crash };

// The airfield: ground at y = 0 and what the model touches it with. The
// wheels' points are in the body frame from the CG, like the outlines.
struct FieldState {
    bool Airfield = false;
    float MainWheelX = 0.06f, MainWheelY = -0.12f;   // m
    float TailWheelX = -0.58f, TailWheelY = -0.03f;  // m
    float LaunchSpeed = 7;                           // m/s, a hand launch's airspeed
    float LaunchAngle = 0.17453292f;                 // rad, its climb angle (10 degrees)
    bool OnGround = false;                           // a point of the model touched the ground in the last step
    bool Crashed = false;                            // the flight ended on the ground; the model lies still
    Verdict LastVerdict = Verdict::None;
    float TouchdownSink = 0;   // m/s, the last touch-down's sink
    bool TouchedDown = false;  // the last step judged a touch-down (LastVerdict is its verdict)
    float SinceContact = 0;    // s since a point last touched; airborne from kAirborneTime on
    float LiftOffSpeed = 0;    // m/s, the CG's airspeed in the last step with contact: once airborne, at lift-off
    float LiftOffPitch = 0;    // rad, the pitch then
};

// The state of the power system that is part of the flight, as the
// turbulence's generator is (an electric system's battery charge); the
// designed propulsion has none.
struct PowerState {
    bool operator==(const PowerState&) const = default;
    double Used = 0;      // A*s drawn from the battery; Start charges it full
    float Limit = 1;      // the controller's output limit, lowered by its cut-off
    bool CutOff = false;  // a cell fell under the cut-off under load
};

// The state of the aerodynamic laws that is part of the flight: the wing's
// lift coefficient as the air at the stabiliser carries it, lagging behind
// the wing's by the air's travel from wing to tail. Set from the first step
// a set with state flies; Stop clears it.
struct AeroState {
    bool operator==(const AeroState&) const = default;
    bool Lagging = false;
    float WashCl = 0;
};

// The laws a flight obeys (sim/laws.h): its aerodynamics and its power
// system, chosen per flight like the airfield. Both designed by default.
struct Aerodynamics;
struct PowerSystem;
extern const Aerodynamics kDesignedAerodynamics;
extern const PowerSystem kDesignedPower;
struct Laws {
    bool operator==(const Laws&) const = default;
    const Aerodynamics* aerodynamics = &kDesignedAerodynamics;
    const PowerSystem* power = &kDesignedPower;
};

struct Simulation {
    RunControl run;
    BodyState body;
    StepQuantities step;
    Parameters par;
    FlightInputs in;
    Readouts readout;
    AirMotion air;
    AirAtModel airAt;
    FieldState field;
    Laws laws;
    PowerState power;
    AeroState aero;
};

}  // namespace airlark
