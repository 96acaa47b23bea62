#include "draw/field.h"

#include <array>
#include <string>

#include "draw/palette.h"
#include "scene/field_view.h"
#include "scene/rounding.h"
#include "scene/saturate.h"
#include "sim/air.h"
#include "sim/ground.h"

namespace airlark {

using namespace palette;

namespace {

constexpr std::int32_t kRunwayDepth = 6;  // px, the runway's strip under the surface
constexpr std::int32_t kTick = 8;         // px, a mark's tick down from the surface
constexpr std::int32_t kCell = 2;         // px, a digit's cell: digits are 3 x 5 cells

// 3 x 5 digits, a row per entry, the high bit the left cell.
constexpr std::array<std::array<std::uint8_t, 5>, 11> kGlyphs{{
    {7, 5, 5, 5, 7},  // 0
    {2, 6, 2, 2, 7},  // 1
    {7, 1, 7, 4, 7},  // 2
    {7, 1, 3, 1, 7},  // 3
    {5, 5, 7, 1, 1},  // 4
    {7, 4, 7, 1, 7},  // 5
    {7, 4, 7, 5, 7},  // 6
    {7, 1, 1, 2, 2},  // 7
    {7, 5, 7, 5, 7},  // 8
    {7, 5, 7, 1, 7},  // 9
    {0, 0, 7, 0, 0},  // minus
}};

// The number centred on column x, its top at row y, in the brush's colour;
// each run of lit cells in a row is one rectangle.
void DrawNumber(Canvas& c, std::int64_t number, std::int32_t x, std::int32_t y)
{
    const std::string text = std::to_string(number);
    constexpr std::int32_t advance = 4 * kCell;
    std::int32_t left = SubSat(x, std::int32_t(text.size()) * advance / 2);
    for (const char ch : text) {
        const auto& glyph = kGlyphs[ch == '-' ? 10 : std::size_t(ch - '0')];
        for (std::int32_t row = 0; row < 5; ++row) {
            const std::uint8_t bits = glyph[std::size_t(row)];
            std::int32_t cell = 0;
            while (cell < 3) {
                if (!(bits & (4 >> cell))) {
                    ++cell;
                    continue;
                }
                std::int32_t end = cell;
                while (end < 3 && (bits & (4 >> end))) ++end;
                const std::int32_t top = AddSat(y, row * kCell);
                c.FillRect(AddSat(left, cell * kCell), top, AddSat(left, end * kCell), AddSat(top, kCell));
                cell = end;
            }
        }
        left = AddSat(left, advance);
    }
}

// Leaves the canvas's pen and brush as it found them, so the designed
// drawing after it paints with what it always did.
class KeepTools {
public:
    explicit KeepTools(Canvas& c) : c_(c), pen_(c.pen), brush_(c.brush) {}
    ~KeepTools()
    {
        c_.pen = pen_;
        c_.brush = brush_;
    }
    KeepTools(const KeepTools&) = delete;
    KeepTools& operator=(const KeepTools&) = delete;

private:
    Canvas& c_;
    Pen pen_;
    Brush brush_;
};

}  // namespace

void DrawThermals(Canvas& canvas, const Simulation& s, const Picture& pic, bool following, std::int32_t w,
                  std::int32_t h)
{
    if (following) return;
    const WorldView v = ViewOf(s, pic, false, w, h);
    const std::int32_t bottom = s.field.Airfield ? v.Row(0) : h;  // down to the ground
    const KeepTools keep(canvas);
    canvas.brush = Brush{kThermal, BrushStyle::Solid};
    for (const Thermal& t : s.air.Thermals) {
        Thermal drawn = t;
        drawn.Radius = DrawnThermalRadius(s, t);  // the standard's air: Allen's r2 at the model's height
        const Column col = ThermalColumn(drawn, v);
        if (!col.Empty()) canvas.FillRect(col.left, 0, col.right, bottom);
    }
}

void DrawGround(Canvas& canvas, const Simulation& s, const Picture& pic, bool following, std::int32_t w, std::int32_t h)
{
    if (!s.field.Airfield) return;
    const WorldView v = ViewOf(s, pic, following, w, h);
    const std::int32_t row = v.Row(0);
    Canvas& c = canvas;
    const KeepTools keep(c);
    c.pen = Pen{};
    c.brush = Brush{};
    c.brush.color = kGround;
    c.FillRect(0, AddSat(row, 1), w, h);
    c.brush.color = kRunway;
    const std::int32_t start = v.Column(double(kThresholdX));
    const std::int32_t end = v.Column(double(kThresholdX) + double(kRunwayLength));
    c.FillRect(start, AddSat(row, 1), end, AddSat(row, 1 + kRunwayDepth));
    c.pen.color = kHorizon;
    c.MoveTo(0, row);
    c.LineTo(w, row);

    const MarkRange marks = VisibleMarks(v, w);
    c.pen.color = kMark;
    c.brush.color = kMark;
    for (std::int64_t n = marks.first; n <= marks.last; ++n) {
        const std::int32_t x = v.Column(MarkX(n));
        c.MoveTo(x, AddSat(row, 1));
        c.LineTo(x, AddSat(row, 1 + kTick));
        DrawNumber(c, n * std::int64_t(kMarkSpacing), x, AddSat(row, 3 + kTick));
    }
}

void DrawWheels(Canvas& canvas, const Simulation& s, const Picture& pic, bool following, std::int32_t w, std::int32_t h)
{
    if (!s.field.Airfield) return;
    const WorldView v = ViewOf(s, pic, following, w, h);
    Canvas& c = canvas;
    const KeepTools keep(c);
    c.pen = Pen{};
    c.brush = Brush{};
    c.pen.color = kLeg;
    c.brush.color = kWheel;
    for (const bool main : {true, false}) {
        const WheelPicture p = WheelOf(s, v, main);
        c.MoveTo(p.legTop.x, p.legTop.y);
        c.LineTo(p.centre.x, p.centre.y);
        c.Ellipse(SubSat(p.centre.x, p.radius), SubSat(p.centre.y, p.radius), AddSat(p.centre.x, p.radius),
                  AddSat(p.centre.y, p.radius));
    }
}

}  // namespace airlark
