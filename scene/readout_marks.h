// The step's readings as the form shows them in pixels: the thrust gauge
// (Shape1, in window client coordinates) and the chart's two marks. Computed
// from the readouts the step recorded, whenever they are shown or written.
#pragma once

#include <cstdint>

#include "sim/state.h"

namespace airlark {

// Shape1: 130 px for the full static thrust, its bottom at client y 138.
struct Gauge {
    std::int32_t Height = 130;  // px
    std::int32_t Top = 8;       // px, window client y
};
// The gauge for the thrust before the run-state gate; before any step, full.
Gauge GaugeOf(const Readouts& r);

// The wing's coefficients on the chart, 50 px per unit, rounded half to even.
struct ChartMarks {
    std::int32_t Cx = 0;  // drag
    std::int32_t Cy = 0;  // lift
};
ChartMarks ChartMarksOf(const Readouts& r);

}  // namespace airlark
