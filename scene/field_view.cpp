/*
 * Maps world metres to picture pixels for the ground, runway marks, wheels and thermals, and times
 * how long a landing's verdict stays up. ViewOf comes first: it builds a WorldView from the flight
 * and the picture's scale, taking the page from StaticPageOf when the static camera is over the
 * airfield. WheelOf and ThermalColumn project through that view and share its rounding and
 * saturation, while VisibleMarks inverts it. VerdictShow stands apart and keeps state from one
 * Tick to the next.
 */
#include "scene/field_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scene/rounding.h"
#include "scene/saturate.h"
#include "sim/ground.h"

namespace airlark {

namespace {

std::int32_t Clamp32(std::int64_t v)
{
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

// floor(v), held to a range no page count reaches; NaN is page 0.
std::int64_t FloorPage(double v)
{
    // The negated test also catches NaN, which then fails both sign tests and gives 0; casting NaN
    // or an out-of-range double to an integer is undefined.
    if (!(std::fabs(v) < 1e15)) return v > 0 ? std::int64_t(1e15) : v < 0 ? -std::int64_t(1e15) : 0;
    return std::int64_t(std::floor(v));
}

}  // namespace

std::int32_t WorldView::Column(double x) const
{
    return AddSat(RoundHalfEven((x - ox) * scale), cx);
}

std::int32_t WorldView::Row(double y) const
{
    return SubSat(cy, RoundHalfEven((y - oy) * scale));
}

StaticPage StaticPageOf(const Simulation& s, float scalePx, std::int32_t w, std::int32_t h)
{
    if (!s.field.Airfield || w <= 0 || h <= 0) return {};
    const double scale = double(scalePx);
    // Rounded to whole pixels as in ViewOf, so the page is chosen with the same ground offset the
    // picture is drawn with.
    const double ground = double(RoundHalfEven(double(kGroundAboveBottom) * scale));
    return {FloorPage(double(s.body.X1) * scale / double(w)),
            FloorPage((double(s.body.Y1) * scale + ground) / double(h))};
}

WorldView ViewOf(const Simulation& s, const Picture& pic, bool following, std::int32_t w, std::int32_t h)
{
    WorldView v;
    v.scale = double(pic.Scale);
    if (following) {
        v.ox = double(s.body.X1);
        v.oy = double(s.body.Y1);
        v.cx = pic.CenterX;
        v.cy = pic.CenterY;
        return v;
    }
    v.cy = h;
    if (!s.field.Airfield) return v;
    const StaticPage p = StaticPageOf(s, pic.Scale, w, h);
    const std::int64_t ground = RoundHalfEven(double(kGroundAboveBottom) * v.scale);
    // At 100 px/m and w = 800, X1 = 20 gives 2000 / 800 = 2.5, so page 2, cx = -1600 and the CG in
    // column 400.
    v.cx = Clamp32(-p.column * std::int64_t(w));
    v.cy = Clamp32(std::int64_t(h) - ground + p.row * std::int64_t(h));
    return v;
}

double MarkX(std::int64_t number)
{
    return double(kThresholdX) + double(number) * double(kMarkSpacing);
}

MarkRange VisibleMarks(const WorldView& v, std::int32_t w)
{
    if (!(v.scale > 0)) return {};
    // The picture's columns in metres, a mark's number wide on either side for its label.
    const double left = v.ox + (double(-v.cx) - 40.0) / v.scale;
    const double right = v.ox + (double(w - v.cx) + 40.0) / v.scale;
    const double first = std::ceil((left - double(kThresholdX)) / double(kMarkSpacing));
    const double last = std::floor((right - double(kThresholdX)) / double(kMarkSpacing));
    // NaN fails these tests too, and both ends are bounded before the integer casts.
    if (!(first <= last) || !(std::fabs(first) < 1e9) || !(std::fabs(last) < 1e9)) return {};
    return {std::int64_t(first), std::int64_t(last)};
}

WheelPicture WheelOf(const Simulation& s, const WorldView& v, bool main)
{
    const FieldState& f = s.field;
    const double wx = double(main ? f.MainWheelX : f.TailWheelX);
    const double wy = double(main ? f.MainWheelY : f.TailWheelY);
    const double r = double(main ? kMainWheelRadius : kTailWheelRadius);
    const double c = std::cos(double(s.body.Pitch1)), sn = std::sin(double(s.body.Pitch1));
    const double x0 = double(s.body.X1), y0 = double(s.body.Y1);
    // Turns a body offset by the pitch about the CG, then projects it.
    const auto world = [&](double bx, double by) { return v(x0 + bx * c - by * sn, y0 + bx * sn + by * c); };
    WheelPicture p;
    p.contact = world(wx, wy);
    p.centre = world(wx, wy + r);
    p.legTop = world(wx, 0);
    // At 20 px/m the tail wheel's 0.012 m rounds to 0, hence the floor of 1.
    p.radius = std::max<std::int32_t>(1, RoundHalfEven(r * v.scale));
    return p;
}

Column ThermalColumn(const Thermal& t, const WorldView& v)
{
    if (t.CoreSpeed == 0) return {};
    return {v.Column(double(t.X) - double(t.Radius)), v.Column(double(t.X) + double(t.Radius))};
}

void VerdictShow::Tick(const FieldState& f, bool started, bool paused)
{
    const bool stepped = started && !paused;
    if (!f.Airfield) {
        shown_ = Verdict::None;
        left_ = 0;
        return;
    }
    // Tested before the touch-down and set again each tick while Crashed holds, so a crash needs
    // no countdown.
    if (f.Crashed) {
        shown_ = Verdict::Crash;
        sink_ = f.TouchdownSink;
        left_ = 0;
        return;
    }
    // The ground judges a touch-down itself: a skip on the roll or a bounce
    // meets the ground again without one, and shows nothing new.
    if (stepped && f.TouchedDown && f.LastVerdict != Verdict::None) {
        shown_ = f.LastVerdict;
        sink_ = f.TouchdownSink;
        // This tick returns before the countdown below, so the words clear on the 300th flown tick
        // after it.
        left_ = kVerdictTicks;
        return;
    }
    // A crash ends when the flight starts again; a landing's words fade with
    // time, or go with the flight when Stop puts the model back on its wheels.
    if (shown_ == Verdict::Crash || !started) {
        shown_ = Verdict::None;
        left_ = 0;
    }
    // Paused ticks leave the count as it is.
    if (stepped && left_ > 0 && --left_ == 0) shown_ = Verdict::None;
}

}  // namespace airlark
