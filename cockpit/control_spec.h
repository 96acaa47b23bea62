// Facts about each control that more than one hand needs.
#pragma once

#include "cockpit/controls.h"

namespace airlark {

// Whether an event shapes the aeroplane rather than flies it: a bar a model
// file keeps, a button that puts such a bar back, the wheels. A reference
// model flying beside keeps its own shape and hears only the other events.
bool ShapesTheModel(ControlKind kind, int number);

}  // namespace airlark
