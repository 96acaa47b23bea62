#include "draw/ghost.h"

#include "draw/draw_trail.h"
#include "draw/palette.h"
#include "scene/cameras.h"
#include "scene/outlines.h"

namespace airlark {

namespace {

// Only the rim: what lies below shows through.
template <std::size_t N>
void Rim(Canvas& c, const std::array<ScreenPoint, N>& pts)
{
    c.Polygon(pts.data(), N);
}

}  // namespace

void DrawGhost(Canvas& canvas, const Simulation& present, const Picture& shown, const GhostScene& ghost, bool following,
               std::int32_t h)
{
    const Simulation& g = *ghost.sim;
    if (ghost.trail) {
        const ModelPoint end{g.body.X1, g.body.Y1};
        DrawTrailOf(canvas, present, shown, *ghost.trail, following, h, palette::kGhostTrail,
                    ghost.trail->ReachesCommitted() ? &end : nullptr);
    }
    Picture points;  // the ghost's pixels, from the outline tables
    FillOutlineTables(points);
    CalcBesideScreenCoords(g, present, shown, following, h, points);
    const Brush brush = canvas.brush;
    canvas.brush.style = BrushStyle::Clear;
    canvas.pen.color = palette::kGhost;
    Rim(canvas, points.FuselageScr);
    Rim(canvas, points.PropScr);
    Rim(canvas, points.StabScr);
    Rim(canvas, points.WingScr);
    canvas.brush = brush;
}

}  // namespace airlark
