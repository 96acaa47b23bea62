// Every control of the window named by what it sets or shows. The value of
// each name is the control's number on the designed form (ScrollBar5 is
// Bar::Throttle), which stored scripts, recordings and the form's object
// names keep using; code outside this file and the script reader's numbered
// form says the name, never the number.
#pragma once

#include <string>

namespace airlark {

// Scroll bars. Positions are in the bar's own steps; each bar's row in
// kControls (cockpit/control_table.h) gives its range.
enum class Bar : int {
    PropX = 1,          // propeller x, mm
    PropY = 2,          // propeller y, mm, top is higher
    WingIncidence = 3,  // degrees
    ThrustLine = 4,     // thrust-line tilt, degrees
    Throttle = 5,       // lever, -50..50, top is full throttle
    Elevator = 6,       // half-degrees, top is nose down (position +p is РВ -p/2 degrees)
    Zoom = 7,           // following camera, px/m
    WingX = 8,          // mm
    StabX = 9,          // mm
    StabY = 10,         // mm, top is higher
    WingY = 11,         // mm, top is higher
    SlowDown = 12,      // the step is 1 / position seconds
    WingSpan = 13,      // mm
    StabSpan = 14,      // mm
    WingChord = 15,     // mm
    StabChord = 16,     // mm
    Mass = 17,          // g
    Voltage = 18,       // V
    MotorKv = 19,       // rpm per volt
    PropPitch = 20,     // half-inches
    StaticThrust = 21,  // g on the scales
};

// The number boxes beside the bars (EditK); the bar's row names its box.
enum class Box : int {
    WingIncidence = 1,
    ThrustLine = 2,
    PropX = 3,
    PropY = 4,
    Throttle = 5,
    Elevator = 6,
    StabX = 7,
    WingX = 8,
    StabY = 9,
    WingY = 10,
    WingSpan = 11,
    StabSpan = 12,
    Mass = 13,
    WingChord = 14,
    StabChord = 15,
    Voltage = 16,
    MotorKv = 17,
    PropPitch = 18,
    StaticThrust = 19,
};

enum class Button : int {
    Start = 1,
    Stop = 2,
    About = 3,
    ZeroIncidence = 4,
    ZeroThrustLine = 5,
    ZeroPropX = 6,
    ZeroPropY = 7,
    ZeroElevator = 8,
    ResetStabX = 9,  // back to -510 mm
    ZeroWingX = 10,
    ZeroStabY = 11,
    ZeroWingY = 12,
    Settings = 13,  // shows and hides the settings panel
};

enum class Check : int {
    Axis = 1,  // draws the axis line; no handler
    Gravity = 2,
    Osd = 3,      // the readouts over the picture
    Vectors = 4,  // "Силы и скорости": force and speed arrows
};

enum class Radio : int {
    StaticCamera = 1,
    FollowingCamera = 2,
    Profile = 3,  // the wing profile page's only choice
};

enum class Label : int {
    ThrottleUnit = 1,  // "газа (%)"
    IncidenceCaption = 2,
    ThrustLineCaption = 3,
    PropXCaption = 4,
    PropYCaption = 5,
    ElevatorCaption = 6,
    ZoomCaption = 7,
    Speed = 8,  // on-screen readouts from here ...
    Stall = 9,
    AngleOfAttack = 10,
    StabXCaption = 11,
    ThrustGrams = 12,  // beside the thrust gauge
    ClimbRate = 13,
    GlideAngle = 14,
    PositionsCaption = 15,
    ThrottleReadout = 16,
    ThrottleK = 17,
    StaticThrust = 18,
    PitchSpeed = 19,
    AxialSpeed = 20,
    Thrust = 21,           // ... to here
    ThrottleCaption = 22,  // "Ручка"
    SlowDownCaption = 23,
    SpanCaption = 24,
    WingAreaSquare = 25,  // the "2" of dm²
    WingCaption = 26,
    WingArea = 27,  // dm²
    MassCaption = 28,
    WingLoading = 29,  // g/dm²
    StabArea = 30,     // dm²
    StabCaption = 31,
    ChordCaption = 32,
    AreaCaption = 33,
    WingLoadingSquare = 34,
    VoltageCaption = 35,
    VoltUnit = 36,
    KvCaption = 37,
    KvUnitTop = 38,
    PitchCaption = 39,
    InchUnit = 40,
    MaxThrustCaption = 41,
    GramUnit = 42,
    WingXCaption = 43,
    StabYCaption = 44,
    WingYCaption = 45,
    KvUnitBottom = 46,
    StabAspectRatio = 47,
    WingAspectRatio = 48,
    OnScalesCaption = 49,
    AspectRatioCaption = 50,
};

// The moving air: no widget on the designed form, so numbered apart from it
// (scripts say AirK). Values are tenths of the unit (m/s, m), except the
// seed's (a whole number) and the profile's (0|1).
enum class Air : int {
    Wind = 1,            // headwind > 0 (air against the direction the model flies at start)
    GustAmplitude = 2,   // upward > 0
    GustLength = 3,      // along the flight path
    Gust = 4,            // fires one gust; no value
    Turbulence = 5,      // intensity: each gust component's rms; 0 is none
    TurbulenceSeed = 6,  // whole number: the turbulence's random sequence
    WindProfile = 7,     // 0|1: the wind grows with height near the ground
    Thermal1X = 8,       // m along the flight's axis
    Thermal1Speed = 9,   // m/s, the core's upward speed; 0 is no thermal
    Thermal1Radius = 10,
    Thermal2X = 11,
    Thermal2Speed = 12,
    Thermal2Radius = 13,
    Thermal3X = 14,
    Thermal3Speed = 15,
    Thermal3Radius = 16,
    ThermalZi = 17,    // m, the mixing layer's depth: every thermal's height scale
    ThermalSink = 18,  // 0|1: the air between the thermals sinks, balancing them
};

// The airfield: no widget on the designed form either (scripts say FieldK).
// Values are whole numbers: 0|1, tenths of m/s and of a degree, mm.
enum class Field : int {
    Airfield = 1,     // 0|1: ground at y = 0, the model on its wheels at the threshold
    HandLaunch = 2,   // a hand launch now; no value
    LaunchSpeed = 3,  // tenths of m/s
    LaunchAngle = 4,  // tenths of a degree, climbing > 0
    MainWheelX = 5,   // mm from the CG, body frame: the main wheels' contact point
    MainWheelY = 6,
    TailWheelX = 7,  // the tail wheel's (or skid's)
    TailWheelY = 8,
};

// The balancing as a modeller measures it: no widget on the designed form
// ("Полёт → Центровка…"; scripts say BalanceK). Values in whole mm.
enum class Balance : int {
    CgFromLeadingEdge = 1,  // puts the CG this far behind the wing's leading edge (a CG shift)
};

constexpr int Number(Balance c)
{
    return int(c);
}

// The aerodynamics: no widget on the designed form (scripts say AeroK).
enum class Aero : int {
    Laws = 1,           // 0 designed, 1 textbook (sim/laws.h)
    FuselageWidth = 2,  // mm; the textbook laws' fuselage moment, 0 none
    WingTaper = 3,      // % : the wing's tip chord of its root chord (the chord bar is the mean)
    StabTaper = 4,      // % : the stabiliser's
    Airfoil = 5,        // the wing's section: 0 symmetric, 1 Clark Y, 2 cambered plate
};

// The power system: no widget on the designed form either (scripts say
// PowerK). System and Prop take a word (their value its place among the
// row's words); the rest whole numbers or tenths of their unit.
enum class Power : int {
    System = 1,      // designed|electric: the straight-line law or the battery, controller, motor and propeller
    Cells = 2,       // in series
    Capacity = 3,    // mAh
    CellResistance,  // tenths of a milliohm per cell
    MotorRm,         // milliohms, the winding's
    MotorIo,         // tenths of an ampere, the no-load current
    Prop,            // the propeller's table
    MotorMaxA,       // A, the motor's current limit; 0 none given
    BatteryMaxC,     // C, the battery's continuous discharge limit; 0 none given
};

constexpr int Number(Bar c)
{
    return int(c);
}
constexpr int Number(Box c)
{
    return int(c);
}
constexpr int Number(Button c)
{
    return int(c);
}
constexpr int Number(Check c)
{
    return int(c);
}
constexpr int Number(Radio c)
{
    return int(c);
}
constexpr int Number(Label c)
{
    return int(c);
}
constexpr int Number(Air c)
{
    return int(c);
}
constexpr int Number(Field c)
{
    return int(c);
}
constexpr int Number(Aero c)
{
    return int(c);
}

constexpr int Number(Power c)
{
    return int(c);
}

// The designed form's object names ("ScrollBar5", "Edit13", ...), which the
// window gives its widgets and the numbered script form uses.
inline std::string ObjectName(Bar c)
{
    return "ScrollBar" + std::to_string(Number(c));
}
inline std::string ObjectName(Box c)
{
    return "Edit" + std::to_string(Number(c));
}
inline std::string ObjectName(Button c)
{
    return "Button" + std::to_string(Number(c));
}
inline std::string ObjectName(Check c)
{
    return "CheckBox" + std::to_string(Number(c));
}
inline std::string ObjectName(Radio c)
{
    return "RadioButton" + std::to_string(Number(c));
}
inline std::string ObjectName(Label c)
{
    return "Label" + std::to_string(Number(c));
}

}  // namespace airlark
