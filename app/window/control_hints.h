// What each control of the main window sets, with its unit: the tooltips,
// read from the controls' rows (cockpit/control_table.h).
// Russian source texts in the context "TForm1"; the number boxes say what
// their bar says, and how to type a value.
#pragma once

#include <QString>
#include <span>

#include "app/window/design.h"
#include "cockpit/control_table.h"

namespace airlark::design {

struct ControlHint {
    Control control;
    const char* text;
};

// Every bar, check box, radio button and the buttons without a design hint.
std::span<const ControlHint> ControlHints();

// A reset button and the bar it puts back: the bar's hint goes under the
// button's design hint ("Установить в 0").
struct ResetHint {
    Button button;
    Bar bar;
};
std::span<const ResetHint> ResetHints();

// The line each number box adds under its bar's hint.
extern const char* const kTypeValueHint;

// A control's hint (its row's) in the window's language; empty: none.
QString HintOf(ControlKind kind, int number);
inline QString HintOf(Air air)
{
    return HintOf(ControlKind::Air, Number(air));
}
inline QString HintOf(Field field)
{
    return HintOf(ControlKind::Field, Number(field));
}
inline QString HintOf(Balance balance)
{
    return HintOf(ControlKind::Balance, Number(balance));
}

}  // namespace airlark::design
