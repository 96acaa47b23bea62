// The script language's named form: every control a script can move, by a
// name saying what it sets, a bar's value in the unit its number box shows
// ("12 throttle 60", "40 elevator -2.5"). The one table of these names; the
// reader, the writer, airlark-trace --list-controls and the manual follow it.
// The numbered form ("12 ScrollBar5 -10") stays, for scripts and recordings
// written before the names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cockpit/control_ids.h"
#include "cockpit/controls.h"

namespace airlark {

// What follows a name on its line.
enum class NamedValue : std::uint8_t {
    None,    // a click
    Units,   // a bar's value in its box's unit; without a box, the position itself
    Switch,  // 0 or 1
    Camera,  // static or following
    Tenths,  // an air or airfield control's value in m/s, m or degrees, to 0.1
    Whole,   // an air or airfield control's whole number (a seed, mm)
};

struct ScriptName {
    std::string_view name;
    ControlKind kind;
    int number;  // K of the numbered form; 0 for the camera, chosen by its value
    NamedValue value;
    std::string_view unit;  // of a bar's value, as the box's caption says it
};

inline constexpr std::array<ScriptName, 65> kScriptNames{{
    {"throttle", ControlKind::ScrollBar, Number(Bar::Throttle), NamedValue::Units, "%"},
    {"elevator", ControlKind::ScrollBar, Number(Bar::Elevator), NamedValue::Units, "degrees, nose up < 0"},
    {"incidence", ControlKind::ScrollBar, Number(Bar::WingIncidence), NamedValue::Units, "degrees"},
    {"thrust_line", ControlKind::ScrollBar, Number(Bar::ThrustLine), NamedValue::Units, "degrees"},
    {"prop_x", ControlKind::ScrollBar, Number(Bar::PropX), NamedValue::Units, "mm"},
    {"prop_y", ControlKind::ScrollBar, Number(Bar::PropY), NamedValue::Units, "mm"},
    {"wing_x", ControlKind::ScrollBar, Number(Bar::WingX), NamedValue::Units, "mm"},
    {"wing_y", ControlKind::ScrollBar, Number(Bar::WingY), NamedValue::Units, "mm"},
    {"stab_x", ControlKind::ScrollBar, Number(Bar::StabX), NamedValue::Units, "mm"},
    {"stab_y", ControlKind::ScrollBar, Number(Bar::StabY), NamedValue::Units, "mm"},
    {"zoom", ControlKind::ScrollBar, Number(Bar::Zoom), NamedValue::Units, "px/m"},
    {"slow_down", ControlKind::ScrollBar, Number(Bar::SlowDown), NamedValue::Units, "1/s (a tick's step)"},
    {"wing_span", ControlKind::ScrollBar, Number(Bar::WingSpan), NamedValue::Units, "mm"},
    {"stab_span", ControlKind::ScrollBar, Number(Bar::StabSpan), NamedValue::Units, "mm"},
    {"wing_chord", ControlKind::ScrollBar, Number(Bar::WingChord), NamedValue::Units, "mm"},
    {"stab_chord", ControlKind::ScrollBar, Number(Bar::StabChord), NamedValue::Units, "mm"},
    {"mass", ControlKind::ScrollBar, Number(Bar::Mass), NamedValue::Units, "g"},
    {"voltage", ControlKind::ScrollBar, Number(Bar::Voltage), NamedValue::Units, "V"},
    {"motor_kv", ControlKind::ScrollBar, Number(Bar::MotorKv), NamedValue::Units, "rpm/V"},
    {"prop_pitch", ControlKind::ScrollBar, Number(Bar::PropPitch), NamedValue::Units, "inches"},
    {"static_thrust", ControlKind::ScrollBar, Number(Bar::StaticThrust), NamedValue::Units, "g"},
    {"start", ControlKind::Button, Number(Button::Start), NamedValue::None, ""},
    {"stop", ControlKind::Button, Number(Button::Stop), NamedValue::None, ""},
    {"about", ControlKind::Button, Number(Button::About), NamedValue::None, ""},
    {"zero_incidence", ControlKind::Button, Number(Button::ZeroIncidence), NamedValue::None, ""},
    {"zero_thrust_line", ControlKind::Button, Number(Button::ZeroThrustLine), NamedValue::None, ""},
    {"zero_prop_x", ControlKind::Button, Number(Button::ZeroPropX), NamedValue::None, ""},
    {"zero_prop_y", ControlKind::Button, Number(Button::ZeroPropY), NamedValue::None, ""},
    {"zero_elevator", ControlKind::Button, Number(Button::ZeroElevator), NamedValue::None, ""},
    {"reset_stab_x", ControlKind::Button, Number(Button::ResetStabX), NamedValue::None, ""},
    {"zero_wing_x", ControlKind::Button, Number(Button::ZeroWingX), NamedValue::None, ""},
    {"zero_stab_y", ControlKind::Button, Number(Button::ZeroStabY), NamedValue::None, ""},
    {"zero_wing_y", ControlKind::Button, Number(Button::ZeroWingY), NamedValue::None, ""},
    {"settings", ControlKind::Button, Number(Button::Settings), NamedValue::None, ""},
    {"axis", ControlKind::CheckBox, Number(Check::Axis), NamedValue::Switch, ""},
    {"gravity", ControlKind::CheckBox, Number(Check::Gravity), NamedValue::Switch, ""},
    {"osd", ControlKind::CheckBox, Number(Check::Osd), NamedValue::Switch, ""},
    {"vectors", ControlKind::CheckBox, Number(Check::Vectors), NamedValue::Switch, ""},
    {"camera", ControlKind::RadioButton, 0, NamedValue::Camera, ""},
    {"pause", ControlKind::Pause, 0, NamedValue::None, ""},
    {"start_trimmed", ControlKind::StartTrimmed, 0, NamedValue::None, ""},
    {"wind", ControlKind::Air, Number(Air::Wind), NamedValue::Tenths, "m/s, headwind > 0"},
    {"gust_amplitude", ControlKind::Air, Number(Air::GustAmplitude), NamedValue::Tenths, "m/s, up > 0"},
    {"gust_length", ControlKind::Air, Number(Air::GustLength), NamedValue::Tenths, "m"},
    {"gust", ControlKind::Air, Number(Air::Gust), NamedValue::None, ""},
    {"turbulence", ControlKind::Air, Number(Air::Turbulence), NamedValue::Tenths, "m/s rms, 0 = still"},
    {"turbulence_seed", ControlKind::Air, Number(Air::TurbulenceSeed), NamedValue::Whole, ""},
    {"wind_profile", ControlKind::Air, Number(Air::WindProfile), NamedValue::Switch, ""},
    {"thermal1_x", ControlKind::Air, Number(Air::Thermal1X), NamedValue::Tenths, "m"},
    {"thermal1_speed", ControlKind::Air, Number(Air::Thermal1Speed), NamedValue::Tenths, "m/s, 0 = none"},
    {"thermal1_radius", ControlKind::Air, Number(Air::Thermal1Radius), NamedValue::Tenths, "m"},
    {"thermal2_x", ControlKind::Air, Number(Air::Thermal2X), NamedValue::Tenths, "m"},
    {"thermal2_speed", ControlKind::Air, Number(Air::Thermal2Speed), NamedValue::Tenths, "m/s, 0 = none"},
    {"thermal2_radius", ControlKind::Air, Number(Air::Thermal2Radius), NamedValue::Tenths, "m"},
    {"thermal3_x", ControlKind::Air, Number(Air::Thermal3X), NamedValue::Tenths, "m"},
    {"thermal3_speed", ControlKind::Air, Number(Air::Thermal3Speed), NamedValue::Tenths, "m/s, 0 = none"},
    {"thermal3_radius", ControlKind::Air, Number(Air::Thermal3Radius), NamedValue::Tenths, "m"},
    {"airfield", ControlKind::Field, Number(Field::Airfield), NamedValue::Switch, ""},
    {"launch_hand", ControlKind::Field, Number(Field::HandLaunch), NamedValue::None, ""},
    {"launch_speed", ControlKind::Field, Number(Field::LaunchSpeed), NamedValue::Tenths, "m/s"},
    {"launch_angle", ControlKind::Field, Number(Field::LaunchAngle), NamedValue::Tenths, "degrees, climbing > 0"},
    {"main_wheel_x", ControlKind::Field, Number(Field::MainWheelX), NamedValue::Whole, "mm"},
    {"main_wheel_y", ControlKind::Field, Number(Field::MainWheelY), NamedValue::Whole, "mm"},
    {"tail_wheel_x", ControlKind::Field, Number(Field::TailWheelX), NamedValue::Whole, "mm"},
    {"tail_wheel_y", ControlKind::Field, Number(Field::TailWheelY), NamedValue::Whole, "mm"},
}};

// The camera's values and the radio button each clicks.
struct CameraWord {
    std::string_view word;
    int radio;  // K of RadioButtonK
};
inline constexpr std::array<CameraWord, 2> kCameraWords{{
    {"static", Number(Radio::StaticCamera)},
    {"following", Number(Radio::FollowingCamera)},
}};

// null: no such name.
const ScriptName* ScriptNameOf(std::string_view name);
// The name of a control as the numbered form gives it; null: it has none.
const ScriptName* ScriptNameOf(ControlKind kind, int number);

// How a bar's value in its unit is its position: the bar's number box, or
// for a bar without one (zoom, slow-down) the position itself.
BoxOfBar UnitsOfBar(int bar);

// A bar position in the bar's unit, as a script writes it: "60", "-2.5",
// "6" (whole values without a decimal), '.' as the separator. A position
// beyond the bar's range is written as the end the bar clamps it to.
std::string UnitsText(int bar, std::int64_t position);

// A bar's step in its unit: "1" or "0.5".
std::string_view StepText(int bar);

// A bar's range in its unit, lower end first: "0 .. 100".
std::string RangeText(int bar);

// Tenths as a script writes them: "5", "-2.5".
std::string TenthsText(std::int64_t tenths);
// An air or airfield control's range in its unit: "-15 .. 15" (tenths
// written as such, whole numbers as they are).
std::string ValueRangeText(ControlKind kind, int number);

}  // namespace airlark
