#include "draw/draw_scene.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "draw/draw_trail.h"
#include "draw/field.h"
#include "draw/palette.h"
#include "scene/readout_marks.h"
#include "scene/rounding.h"
#include "scene/saturate.h"
#include "scene/static_world.h"
#include "sim/aero_laws.h"

namespace airlark {

using namespace palette;

namespace {

// The marker's zero line and zero-degree column, from the picture's right and bottom edges.
constexpr std::int32_t kMarkerFromRight = 196;
constexpr std::int32_t kMarkerFromBottom = 93;

template <std::size_t N>
void Outline(Canvas& c, QRgb pen, QRgb brush, const std::array<ScreenPoint, N>& pts)
{
    c.pen.color = pen;
    c.brush.color = brush;
    c.Polygon(pts.data(), N);
}

void Line(Canvas& c, ScreenPoint from, ScreenPoint to)
{
    c.MoveTo(from.x, from.y);
    c.LineTo(to.x, to.y);
}

// Dashed and dotted lines are drawn with a clear brush so their gaps show
// what lies below; the pen and brush are left solid afterwards.
void PatternedLine(Canvas& c, PenStyle style, ScreenPoint from, ScreenPoint to)
{
    c.pen.style = style;
    c.brush.style = BrushStyle::Clear;
    Line(c, from, to);
    c.pen.style = PenStyle::Solid;
    c.brush.style = BrushStyle::Solid;
}

// A rectangle holding every box of the log; empty when it painted nothing.
QRect Bounds(const CanvasLog& log)
{
    QRect r;
    for (const CanvasOp& op : log.ops) {
        const CanvasBox& b = op.painted;
        if (!b.Empty()) r |= QRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
    }
    return r;
}

}  // namespace

float ChartMarkerDegrees(const Simulation& s)
{
    float alpha = float(double(s.body.Pitch0) + double(s.par.WingAngle) - double(s.step.WingPathAngle));
    alpha = NormaliseAlpha(alpha);
    return float(double(alpha) * 180.0 / std::numbers::pi);
}

FlightPicture::FlightPicture() : image_(kPictureWidth, kPictureHeight, QImage::Format_RGB32), canvas_(image_)
{
    image_.fill(kBlack);
}

void FlightPicture::DrawScene(const Simulation& s, const Picture& pic, const DrawFlags& flags)
{
    Canvas& c = canvas_;

    // The picture is black but where the last frame painted: black that
    // again rather than the whole picture.
    c.brush.color = kBlack;
    c.Erase(shown_, kBlack);
    drawing_.Clear();
    c.SetLog(&drawing_);
    const std::int32_t w = image_.width(), h = image_.height();
    DrawThermals(c, s, pic, flags.following, w, h);
    for (const ScreenPoint& d : pic.DotScr) c.SetPixel(d.x, d.y, kDot);
    c.pen.color = kDot;
    if (flags.following) DrawStreaks(s, pic);
    DrawGround(c, s, pic, flags.following, w, h);
    if (flags.trail) DrawTrail(c, s, pic, *flags.trail, flags.following, image_.height());
    if (flags.ghost) DrawGhost(c, s, pic, *flags.ghost, flags.following, image_.height());
    DrawWheels(c, s, pic, flags.following, w, h);
    DrawSilhouette(pic);
    if (flags.following) {
        c.pen.color = kBlack;
        c.brush.color = kCgBrush;
        const std::int32_t r = RoundHalfEven(0.008 * double(pic.Scale));
        const std::int32_t cx = pic.CenterX, cy = pic.CenterY;
        c.Ellipse(SubSat(cx, r), SubSat(cy, r), AddSat(cx, r), AddSat(cy, r));
    }
    if (flags.axis) {
        c.pen.color = kLift;
        PatternedLine(c, PenStyle::Dashed, pic.AxisScr[0], pic.AxisScr[1]);
    }
    if (flags.osd) DrawChartMarker(s);
    if (flags.vectors) DrawVectors(pic);
    if (flags.neutralPoint) DrawNeutralPoint(pic);
    c.SetLog(nullptr);

    changed_ = drawing_ == shown_ ? QRect() : Bounds(shown_) | Bounds(drawing_);
    std::swap(shown_, drawing_);
}

// Each streak is the way the model covers in 0.01 s, pointing against the flight.
void FlightPicture::DrawStreaks(const Simulation& s, const Picture& pic)
{
    const double scale = double(pic.Scale);
    const std::int32_t dx = RoundHalfEven(0.01 * double(s.body.Vx1) * scale);
    const std::int32_t dy = RoundHalfEven(0.01 * double(s.body.Vy1) * scale);
    for (const ScreenPoint& d : pic.DotScr) {
        canvas_.MoveTo(d.x, d.y);
        canvas_.LineTo(SubSat(d.x, dx), AddSat(d.y, dy));
    }
}

// Later outlines cover earlier ones: the wing lies over everything.
void FlightPicture::DrawSilhouette(const Picture& pic)
{
    Outline(canvas_, kFuselagePen, kFuselageBrush, pic.FuselageScr);
    Outline(canvas_, kPropeller, kPropeller, pic.PropScr);
    Outline(canvas_, kWhite, kWhite, pic.StabScr);
    Outline(canvas_, kWhite, kWhite, pic.WingScr);
}

// The wing's present angle of attack on the chart: a drop line from the zero
// line and a disc on each curve, at the wing's coefficients the step read.
void FlightPicture::DrawChartMarker(const Simulation& s)
{
    const ChartMarks marks = ChartMarksOf(s.readout);
    const std::int32_t x = AddSat(TruncSat(double(ChartMarkerDegrees(s))), image_.width() - kMarkerFromRight);
    const std::int32_t y0 = image_.height() - kMarkerFromBottom;
    auto marker = [&](std::int32_t mark, QRgb color) {
        const std::int32_t y = SubSat(y0, mark);
        canvas_.pen.color = kDropLine;
        canvas_.MoveTo(x, y0);
        canvas_.LineTo(x, y);
        canvas_.pen.color = color;
        canvas_.brush.color = color;
        canvas_.Ellipse(SubSat(x, 2), SubSat(y, 2), AddSat(x, 3), AddSat(y, 2));
    };
    marker(marks.Cy, kLiftMarker);
    marker(marks.Cx, kDragMarker);
}

// Lift runs from its tip into the point of application, drag continues out
// of it; the velocity is dotted. Wing first, then stabiliser.
void FlightPicture::DrawVectors(const Picture& pic)
{
    Canvas& c = canvas_;
    auto surface = [&](ScreenPoint liftTip, ScreenPoint center, ScreenPoint dragTip, ScreenPoint velTip) {
        c.pen.color = kLift;
        c.pen.width = 2;
        Line(c, liftTip, center);
        c.pen.color = kDrag;
        c.LineTo(dragTip.x, dragTip.y);
        c.pen.color = kVelocity;
        c.pen.width = 1;
        PatternedLine(c, PenStyle::Dotted, center, velTip);
    };
    surface(pic.WingLiftTip, pic.WingCenter, pic.WingDragTip, pic.WingVelTip);
    surface(pic.StabLiftTip, pic.StabCenter, pic.StabDragTip, pic.StabVelTip);
}

// A small diamond over everything, in a colour nothing else in the picture uses.
void FlightPicture::DrawNeutralPoint(const Picture& pic)
{
    constexpr std::int32_t r = 5;  // px
    const std::int32_t x = pic.NeutralPointScr.x, y = pic.NeutralPointScr.y;
    const CanvasPoint diamond[] = {{SubSat(x, r), y}, {x, SubSat(y, r)}, {AddSat(x, r), y}, {x, AddSat(y, r)}};
    canvas_.pen.color = kBlack;
    canvas_.brush.color = kNeutralPoint;
    canvas_.Polygon(diamond, std::size(diamond));
}

}  // namespace airlark
