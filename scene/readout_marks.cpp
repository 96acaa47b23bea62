#include "scene/readout_marks.h"

#include "scene/rounding.h"

namespace airlark {

namespace {

constexpr std::int32_t kGaugeFull = 130;    // px
constexpr std::int32_t kGaugeBottom = 138;  // px, window client y
constexpr double kChartScale = 50;          // marks per unit coefficient

}  // namespace

Gauge GaugeOf(const Readouts& r)
{
    if (!r.Recorded) return {};
    Gauge g;
    g.Height = RoundHalfEven(double(kGaugeFull) * double(r.Thrust) / double(r.MaxThrust));
    g.Top = RoundHalfEven(double(kGaugeBottom) - double(g.Height));  // exact, saturated
    return g;
}

ChartMarks ChartMarksOf(const Readouts& r)
{
    return {RoundHalfEven(double(r.WingCd) * kChartScale), RoundHalfEven(double(r.WingCl) * kChartScale)};
}

}  // namespace airlark
