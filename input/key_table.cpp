#include "input/key_table.h"

namespace airlark::input {

namespace {

// Throttle keys move the lever by 5 %, one bar position per percent.
constexpr int kThrottleStep = 5;

bool Toggle(Cockpit& cockpit, int checkBox)
{
    const bool ticked = cockpit.ui().checked[std::size_t(checkBox)];
    cockpit.Apply(ControlKind::CheckBox, checkBox, ticked ? 0 : 1);
    return cockpit.ui().checked[std::size_t(checkBox)] != ticked;
}

bool MoveBarBy(Cockpit& cockpit, int bar, int step)
{
    return cockpit.Apply(ControlKind::ScrollBar, bar, std::int64_t(cockpit.ui().bar[std::size_t(bar)]) + step);
}

}  // namespace

bool ApplyKeyAction(Cockpit& cockpit, KeyAction action)
{
    switch (action) {
    // Bar 6 at +p is the elevator at -p/2 degrees, and a negative elevator
    // lifts the nose: the bar's top is nose down, where a pushed stick points.
    case KeyAction::ElevatorNoseDown: return MoveBarBy(cockpit, 6, -1);
    case KeyAction::ElevatorNoseUp: return MoveBarBy(cockpit, 6, +1);
    // The throttle lever's top is full throttle.
    case KeyAction::ThrottleUp: return MoveBarBy(cockpit, 5, -kThrottleStep);
    case KeyAction::ThrottleDown: return MoveBarBy(cockpit, 5, +kThrottleStep);
    case KeyAction::StartOrPause:
        // Start is enabled exactly while the model is stopped.
        if (cockpit.ui().buttonEnabled[1]) return cockpit.Apply(ControlKind::Button, 1, 0);
        return cockpit.Apply(ControlKind::Pause, 0, 0);
    case KeyAction::Stop: return cockpit.Apply(ControlKind::Button, 2, 0);
    case KeyAction::StaticCamera: return cockpit.Apply(ControlKind::RadioButton, 1, 0);
    case KeyAction::FollowingCamera: return cockpit.Apply(ControlKind::RadioButton, 2, 0);
    case KeyAction::Osd: return Toggle(cockpit, 3);
    case KeyAction::Vectors: return Toggle(cockpit, 4);
    case KeyAction::Gravity: return Toggle(cockpit, 2);
    case KeyAction::ThrustAxis: return Toggle(cockpit, 1);
    case KeyAction::ReplayHold:
    case KeyAction::ReplaySlower:
    case KeyAction::ReplayFaster:
    case KeyAction::ReplayBack:
    case KeyAction::ReplayForward:
    case KeyAction::KeyList: return false;
    }
    return false;
}

}  // namespace airlark::input
