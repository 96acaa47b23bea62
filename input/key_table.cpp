#include "input/key_table.h"

namespace airlark::input {

namespace {

// Throttle keys move the lever by 5 %, one bar position per percent.
constexpr int kThrottleStep = 5;

bool Toggle(Cockpit& cockpit, Check check)
{
    const bool ticked = cockpit.ui().checked(check);
    cockpit.Apply(check, !ticked);
    return cockpit.ui().checked(check) != ticked;
}

bool MoveBarBy(Cockpit& cockpit, Bar bar, int step)
{
    return cockpit.Apply(bar, std::int64_t(cockpit.ui().bar(bar)) + step);
}

}  // namespace

bool ApplyKeyAction(Cockpit& cockpit, KeyAction action)
{
    switch (action) {
    // The elevator bar at +p is the elevator at -p/2 degrees, and a negative
    // elevator lifts the nose: the bar's top is nose down, where a pushed
    // stick points.
    case KeyAction::ElevatorNoseDown: return MoveBarBy(cockpit, Bar::Elevator, -1);
    case KeyAction::ElevatorNoseUp: return MoveBarBy(cockpit, Bar::Elevator, +1);
    // The throttle lever's top is full throttle.
    case KeyAction::ThrottleUp: return MoveBarBy(cockpit, Bar::Throttle, -kThrottleStep);
    case KeyAction::ThrottleDown: return MoveBarBy(cockpit, Bar::Throttle, +kThrottleStep);
    case KeyAction::StartOrPause:
        // Start is enabled exactly while the model is stopped.
        if (cockpit.ui().enabled(Button::Start)) return cockpit.Apply(Button::Start);
        // After a crash: Stop puts the model back on the threshold, and it starts again.
        if (cockpit.crashed()) {
            cockpit.Apply(Button::Stop);
            return cockpit.Apply(Button::Start);
        }
        return cockpit.Apply(ControlKind::Pause, 0, 0);
    case KeyAction::Stop: return cockpit.Apply(Button::Stop);
    case KeyAction::StaticCamera: return cockpit.Apply(Radio::StaticCamera);
    case KeyAction::FollowingCamera: return cockpit.Apply(Radio::FollowingCamera);
    case KeyAction::Osd: return Toggle(cockpit, Check::Osd);
    case KeyAction::Vectors: return Toggle(cockpit, Check::Vectors);
    case KeyAction::Gravity: return Toggle(cockpit, Check::Gravity);
    case KeyAction::ThrustAxis: return Toggle(cockpit, Check::Axis);
    case KeyAction::Gust: return cockpit.Apply(Air::Gust);
    case KeyAction::ReplayHold:
    case KeyAction::ReplaySlower:
    case KeyAction::ReplayFaster:
    case KeyAction::ReplayBack:
    case KeyAction::ReplayForward:
    case KeyAction::InstantReplay:
    case KeyAction::KeyList: return false;
    }
    return false;
}

}  // namespace airlark::input
