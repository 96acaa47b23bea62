// The script language's named form: every control a script can move, by a
// name saying what it sets, a bar's value in the unit its number box shows
// ("12 throttle 60", "40 elevator -2.5"). The names are the controls' rows'
// (cockpit/control_table.h); the reader, the writer, airlark-trace
// --list-controls and the manual follow them.
// The numbered form ("12 ScrollBar5 -10") stays, for scripts and recordings
// written before the names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cockpit/control_ids.h"
#include "cockpit/control_table.h"
#include "cockpit/controls.h"

namespace airlark {

// What follows a name on its line.
using NamedValue = ValueForm;

struct ScriptName {
    std::string_view name;
    ControlKind kind;
    int number;  // K of the numbered form; 0 for the camera, chosen by its value
    NamedValue value;
    std::string_view unit;  // of a bar's value, as the box's caption says it
};

namespace names {

// The first row of each name, in the table's order.
constexpr bool FirstOfItsName(const ControlRow& row)
{
    if (row.script.empty()) return false;
    for (const ControlRow& c : kControls) {
        if (&c == &row) return true;
        if (c.script == row.script) return false;
    }
    return false;
}

constexpr int kNameCount = CountOf(FirstOfItsName);

constexpr std::array<ScriptName, kNameCount> Names()
{
    std::array<ScriptName, kNameCount> out{};
    std::size_t n = 0;
    for (const ControlRow& c : kControls)
        if (FirstOfItsName(c)) out[n++] = {c.script, c.kind, c.choice.empty() ? c.number : 0, c.form, c.unit};
    return out;
}

constexpr int kCameraWordCount = CountOf([](const ControlRow& c) { return !c.choice.empty(); });

}  // namespace names

// Every name a script can say, in the order of kControls.
inline constexpr std::array<ScriptName, names::kNameCount> kScriptNames = names::Names();

// The camera's values and the radio button each clicks.
struct CameraWord {
    std::string_view word;
    int radio;  // K of RadioButtonK
};

namespace names {

constexpr std::array<CameraWord, kCameraWordCount> CameraWords()
{
    std::array<CameraWord, kCameraWordCount> out{};
    std::size_t n = 0;
    for (const ControlRow& c : kControls)
        if (!c.choice.empty()) out[n++] = {c.choice, c.number};
    return out;
}

}  // namespace names

inline constexpr std::array<CameraWord, names::kCameraWordCount> kCameraWords = names::CameraWords();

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
