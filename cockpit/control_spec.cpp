#include "cockpit/control_spec.h"

namespace airlark {

bool ShapesTheModel(ControlKind kind, int number)
{
    switch (kind) {
    case ControlKind::ScrollBar:
        switch (Bar(number)) {
        case Bar::Throttle:
        case Bar::Elevator:
        case Bar::Zoom:
        case Bar::SlowDown: return false;
        default: return number >= 1 && number <= kBarCount;
        }
    case ControlKind::Button:
        switch (Button(number)) {
        case Button::ZeroIncidence:
        case Button::ZeroThrustLine:
        case Button::ZeroPropX:
        case Button::ZeroPropY:
        case Button::ResetStabX:
        case Button::ZeroWingX:
        case Button::ZeroStabY:
        case Button::ZeroWingY: return true;
        default: return false;
        }
    case ControlKind::Field:
        switch (Field(number)) {
        case Field::MainWheelX:
        case Field::MainWheelY:
        case Field::TailWheelX:
        case Field::TailWheelY: return true;
        default: return false;
        }
    default: return false;
    }
}

}  // namespace airlark
