#include "scene/cameras.h"

#include <cmath>

#include "scene/field_view.h"
#include "scene/outlines.h"
#include "scene/rounding.h"
#include "scene/saturate.h"

namespace airlark {

namespace {

// Turns model points by one angle; cos and sin are taken once per table.
struct Turn {
    explicit Turn(double angle) : c(std::cos(angle)), s(std::sin(angle)) {}
    double X(ModelPoint p) const { return double(p.x) * c - double(p.y) * s; }
    double Y(ModelPoint p) const { return double(p.x) * s + double(p.y) * c; }
    double c, s;
};

// An offset (u, v) in metres becomes a pixel: the scaled offset is rounded on
// its own and the integer centre added after, so a scaled offset ending in
// exactly one half goes to the even neighbour whatever the centre.
struct Projector {
    double scale;
    std::int32_t cx, cy;
    ScreenPoint operator()(double u, double v) const
    {
        return {AddSat(RoundHalfEven(u * scale), cx), SubSat(cy, RoundHalfEven(v * scale))};
    }
};

template <std::size_t N>
void ProjectTable(std::array<ScreenPoint, N>& dst, const std::array<ModelPoint, N>& src, double ox, double oy,
                  const Turn& t, const Projector& proj)
{
    for (std::size_t i = 0; i < N; ++i) dst[i] = proj(ox + t.X(src[i]), oy + t.Y(src[i]));
}

// Outlines and vector ends around the CG at (x0, y0) metres: (0, 0) for the
// following camera, the world position for the static one. The flight is
// only read; the picture's screen points are written from its tables.
void ProjectModel(const BodyState& b, const StepQuantities& q, const Parameters& p, Picture& pic, double x0, double y0,
                  const Projector& proj)
{
    const Picture& tables = pic;
    const double theta = double(b.Pitch1);
    const Turn body(theta);

    ProjectTable(pic.FuselageScr, FittedFuselage(tables.FuselagePts, p), x0, y0, body, proj);

    const double wingX = x0 + double(q.WingWX);
    const double wingY = y0 + double(q.WingWY);
    ProjectTable(pic.WingScr, tables.WingPts, wingX, wingY, Turn(theta + double(p.WingAngle)), proj);

    const double stabX = x0 + double(q.StabWX);
    const double stabY = y0 + double(q.StabWY);
    ProjectTable(pic.StabScr, tables.StabPts, stabX, stabY, Turn(theta + double(p.ElevatorAngle)), proj);

    // The propeller point is turned here from the body frame; the wing and
    // stabiliser points come already turned from the step.
    const ModelPoint propPoint{p.PropX, p.PropY};
    const double propX = x0 + body.X(propPoint);
    const double propY = y0 + body.Y(propPoint);
    const Turn thrust(theta + double(p.ThrustAngle));
    ProjectTable(pic.PropScr, PropellerAt(tables.PropPts, q.PropAngle), propX, propY, thrust, proj);
    ProjectTable(pic.AxisScr, tables.AxisPts, propX, propY, thrust, proj);

    // 30 N or 30 m/s is drawn one metre long.
    auto tip = [&](double ax, double ay, float vx, float vy) {
        return proj(ax + double(vx) / 30.0, ay + double(vy) / 30.0);
    };
    pic.WingLiftTip = tip(wingX, wingY, q.WingLiftX, q.WingLiftY);
    pic.WingDragTip = tip(wingX, wingY, q.WingDragX, q.WingDragY);
    pic.WingVelTip = tip(wingX, wingY, q.WingVx, q.WingVy);
    pic.WingCenter = proj(wingX, wingY);
    pic.StabLiftTip = tip(stabX, stabY, q.StabLiftX, q.StabLiftY);
    pic.StabDragTip = tip(stabX, stabY, q.StabDragX, q.StabDragY);
    pic.StabVelTip = tip(stabX, stabY, q.StabVx, q.StabVy);
    pic.StabCenter = proj(stabX, stabY);
    pic.NeutralPointScr = proj(x0 + body.X(tables.NeutralPointPt), y0 + body.Y(tables.NeutralPointPt));
}

// One axis of a dot: moved by the step's displacement in pixels, then one
// correction by the picture size (strict comparisons: 0 and size stay).
float ScrollDot(float d, double shift, std::int32_t size)
{
    d = float(double(d) + shift);
    if (double(d) > double(size)) d = float(double(d) - double(size));
    if (d < 0) d = float(double(d) + double(size));
    return d;
}

void ScrollDots(const BodyState& b, float scalePx, Picture& pic, std::int32_t w, std::int32_t h)
{
    const double scale = double(scalePx);
    // Against the motion: forward flight moves the dots left, a climb moves them down.
    const double dx = -((double(b.X1) - double(b.X0)) * scale);
    const double dy = (double(b.Y1) - double(b.Y0)) * scale;
    for (std::size_t i = 0; i < pic.DotPts.size(); ++i) {
        DotPos& d = pic.DotPts[i];
        ScreenPoint& scr = pic.DotScr[i];
        d.x = ScrollDot(d.x, dx, w);
        scr.x = RoundHalfEven(d.x);
        d.y = ScrollDot(d.y, dy, h);
        scr.y = RoundHalfEven(d.y);
    }
}

}  // namespace

void CalcDynamicScreenCoords(const Simulation& s, Picture& pic, std::int32_t w, std::int32_t h, bool panelVisible)
{
    // The settings panel covers the upper right; the model moves below-left of it.
    pic.CenterX = panelVisible ? 300 : w / 2;
    pic.CenterY = panelVisible ? 300 : h / 2;
    ScrollDots(s.body, pic.Scale, pic, w, h);
    ProjectModel(s.body, s.step, s.par, pic, 0.0, 0.0, Projector{double(pic.Scale), pic.CenterX, pic.CenterY});
}

void CalcStaticScreenCoords(const Simulation& s, Picture& pic, std::int32_t h, std::int32_t w)
{
    // World x = 0 is column 0, world y = 0 is row h, just below the picture;
    // over the airfield the page's corner instead.
    const WorldView v = ViewOf(s, pic, false, w, h);
    ProjectModel(s.body, s.step, s.par, pic, double(s.body.X1), double(s.body.Y1),
                 Projector{double(pic.Scale), v.cx, v.cy});
}

void CalcBesideScreenCoords(const Simulation& other, const Simulation& present, const Picture& shown, bool following,
                            std::int32_t h, Picture& out, std::int32_t w)
{
    const double scale = double(shown.Scale);
    if (following) {
        // The camera follows the present CG: the other sits at its offset from it.
        const double x0 = double(other.body.X1) - double(present.body.X1);
        const double y0 = double(other.body.Y1) - double(present.body.Y1);
        ProjectModel(other.body, other.step, other.par, out, x0, y0, Projector{scale, shown.CenterX, shown.CenterY});
    } else {
        const WorldView v = ViewOf(present, shown, false, w, h);  // the present flight's page
        ProjectModel(other.body, other.step, other.par, out, double(other.body.X1), double(other.body.Y1),
                     Projector{scale, v.cx, v.cy});
    }
}

}  // namespace airlark
