#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "draw/canvas.h"

namespace airlark {
namespace {

constexpr QRgb kBack = FromBgr(0x0000FF);  // red
constexpr QRgb kPen = FromBgr(0xFFFFFF);
constexpr QRgb kFill = FromBgr(0x00FF00);
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() : image(100, 100, QImage::Format_RGB32), canvas(image)
    {
        image.fill(kBack);
        canvas.pen.color = kPen;
        canvas.brush.color = kFill;
    }

    QRgb At(int x, int y) const { return image.pixel(x, y); }

    int Count(QRgb color) const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == color;
        return n;
    }

    void Line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
    {
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
    }

    QImage image;
    Canvas canvas;
};

TEST(Colours, BgrValuesBecomeRgb)
{
    EXPECT_EQ(FromBgr(0x0000FF), qRgb(255, 0, 0));
    EXPECT_EQ(FromBgr(0xFF8000), qRgb(0, 128, 255));
    EXPECT_EQ(FromBgr(0x70AEAF), qRgb(175, 174, 112));
    EXPECT_EQ(FromBgr(0x00FFFF), qRgb(255, 255, 0));
}

TEST_F(CanvasTest, LineLeavesItsEndPointUnpaintedAndMovesThePen)
{
    Line(10, 10, 15, 10);
    for (int x = 10; x < 15; ++x) EXPECT_EQ(At(x, 10), kPen) << x;
    EXPECT_EQ(At(15, 10), kBack);
    EXPECT_EQ(canvas.PenPos().x, 15);
    EXPECT_EQ(Count(kPen), 5);

    canvas.LineTo(15, 12);  // continues from the end, which it now paints
    EXPECT_EQ(At(15, 10), kPen);
    EXPECT_EQ(At(15, 11), kPen);
    EXPECT_EQ(At(15, 12), kBack);
}

TEST_F(CanvasTest, LineToItselfPaintsNothing)
{
    Line(40, 40, 40, 40);
    EXPECT_EQ(Count(kPen), 0);
}

// The part of a line inside the picture is the same whether or not its ends
// lie outside: compare with the same line drawn well inside a larger picture.
TEST_F(CanvasTest, ClippedLinesMatchTheirUnclippedPixels)
{
    // clang-format off
    const struct { std::int32_t x0, y0, x1, y1, width; PenStyle style; } cases[] = {
        {-50, -30, 150, 80, 1, PenStyle::Solid},
        {-7, 130, 60, -90, 1, PenStyle::Solid},
        {120, 20, -40, 33, 2, PenStyle::Solid},
        {33, -200, 70, 250, 2, PenStyle::Solid},
        {-60, 50, 140, 51, 1, PenStyle::Dashed},
        {-3, -100, 99, 120, 1, PenStyle::Dotted},
        {50, -1, 50, 100, 1, PenStyle::Solid},
    };
    // clang-format on
    constexpr int kPad = 300;
    for (const auto& c : cases) {
        image.fill(kBack);
        QImage big(100 + 2 * kPad, 100 + 2 * kPad, QImage::Format_RGB32);
        big.fill(kBack);
        Canvas wide(big);
        for (Canvas* cv : {&canvas, &wide}) {
            cv->pen = {kPen, c.style, c.width};
            cv->brush.style = BrushStyle::Clear;
        }
        Line(c.x0, c.y0, c.x1, c.y1);
        wide.MoveTo(c.x0 + kPad, c.y0 + kPad);
        wide.LineTo(c.x1 + kPad, c.y1 + kPad);
        EXPECT_EQ(image, big.copy(kPad, kPad, 100, 100)) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
        EXPECT_GT(Count(kPen), 0);
    }
}

// Thin solid lines take a quicker walk; it paints the very pixels of the
// general one (a dashed pen whose gaps the brush fills in the pen's colour),
// near the picture and far out, where the arithmetic needs 128 bits.
TEST_F(CanvasTest, ThinSolidLinesPaintTheGeneralWalksPixels)
{
    std::uint64_t seed = 7;
    const auto next = [&](std::int64_t span) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        return std::int32_t(std::int64_t(seed >> 33) % (2 * span + 1) - span);
    };
    QImage general(100, 100, QImage::Format_RGB32);
    Canvas walk(general);
    walk.pen = {kPen, PenStyle::Dashed, 1};
    walk.brush = {kPen, BrushStyle::Solid};
    for (int i = 0; i < 3000; ++i) {
        const std::int64_t span = i % 3 == 0 ? 160 : i % 3 == 1 ? 5000 : std::int64_t(kMax);
        const std::int32_t x0 = next(span), y0 = next(span), x1 = next(span), y1 = next(span);
        image.fill(kBack);
        general.fill(kBack);
        Line(x0, y0, x1, y1);
        walk.MoveTo(x0, y0);
        walk.LineTo(x1, y1);
        ASSERT_EQ(image, general) << x0 << "," << y0 << " -> " << x1 << "," << y1;
    }
}

TEST_F(CanvasTest, FarEndPointsAreClippedQuickly)
{
    Line(kMin, kMin, kMax, kMax);  // slope exactly 1
    for (int i = 0; i < 100; ++i) EXPECT_EQ(At(i, i), kPen) << i;
    EXPECT_EQ(Count(kPen), 100);

    image.fill(kBack);
    Line(20, 5, kMin, 5);
    EXPECT_EQ(Count(kPen), 21);
    image.fill(kBack);
    Line(kMax, kMax, kMax, kMin);  // wholly outside
    EXPECT_EQ(Count(kPen), 0);
}

TEST_F(CanvasTest, DashedAndDottedGapsTakeTheBrushOnlyWhileItIsSolid)
{
    // clang-format off
    const struct { PenStyle style; BrushStyle brush; int on, off; } cases[] = {
        {PenStyle::Dashed, BrushStyle::Clear, 18, 6},
        {PenStyle::Dashed, BrushStyle::Solid, 18, 6},
        {PenStyle::Dotted, BrushStyle::Clear, 3, 3},
        {PenStyle::Dotted, BrushStyle::Solid, 3, 3},
    };
    // clang-format on
    for (const auto& c : cases) {
        image.fill(kBack);
        canvas.pen.style = c.style;
        canvas.brush.style = c.brush;
        Line(0, 50, 99, 50);
        const QRgb gap = c.brush == BrushStyle::Solid ? kFill : kBack;
        for (int x = 0; x < 99; ++x) ASSERT_EQ(At(x, 50), x % (c.on + c.off) < c.on ? kPen : gap) << x;
    }
}

TEST_F(CanvasTest, TwoPixelPenCoversTheNextRowOrColumn)
{
    canvas.pen.width = 2;
    Line(10, 20, 30, 20);
    Line(60, 10, 60, 30);
    EXPECT_EQ(At(15, 20), kPen);
    EXPECT_EQ(At(15, 21), kPen);
    EXPECT_EQ(At(15, 19), kBack);
    EXPECT_EQ(At(60, 15), kPen);
    EXPECT_EQ(At(61, 15), kPen);
    EXPECT_EQ(Count(kPen), 2 * 20 + 2 * 20);
}

TEST_F(CanvasTest, PolygonFillsInsideAndOutlinesEveryEdge)
{
    const CanvasPoint square[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
    canvas.Polygon(square, 4);
    for (int y = 2; y <= 6; ++y)
        for (int x = 2; x <= 6; ++x) {
            const bool rim = x == 2 || x == 6 || y == 2 || y == 6;
            EXPECT_EQ(At(x, y), rim ? kPen : kFill) << x << "," << y;
        }
    EXPECT_EQ(Count(kPen) + Count(kFill), 25);
    EXPECT_EQ(canvas.PenPos().x, 0);  // the pen position stays

    // A clear brush outlines only.
    image.fill(kBack);
    canvas.brush.style = BrushStyle::Clear;
    canvas.Polygon(square, 4);
    EXPECT_EQ(Count(kPen), 16);
    EXPECT_EQ(Count(kFill), 0);
}

TEST_F(CanvasTest, PolygonFillIsOddEven)
{
    // A five-pointed star drawn in one stroke: its centre is crossed twice.
    std::vector<CanvasPoint> star;
    for (int i = 0; i < 5; ++i) {
        const double a = (-90.0 + 144.0 * i) * 3.14159265358979 / 180.0;
        star.push_back(
            {std::int32_t(std::lround(50 + 45 * std::cos(a))), std::int32_t(std::lround(50 + 45 * std::sin(a)))});
    }
    canvas.Polygon(star.data(), star.size());
    EXPECT_EQ(At(50, 50), kBack);  // the pentagon in the middle
    EXPECT_EQ(At(50, 20), kFill);  // the upper point
    EXPECT_EQ(At(20, 42), kFill);  // the left point
}

TEST_F(CanvasTest, PolygonWithFarVerticesFillsTheVisiblePart)
{
    const CanvasPoint big[] = {{10, 10}, {kMax, 10}, {10, kMax}};
    canvas.Polygon(big, 3);
    EXPECT_EQ(At(50, 50), kFill);
    EXPECT_EQ(At(99, 99), kFill);
    EXPECT_EQ(At(5, 50), kBack);
    EXPECT_EQ(At(50, 10), kPen);
    const CanvasPoint away[] = {{kMin, kMin}, {kMin + 5, kMin}, {kMin, kMin + 5}};
    image.fill(kBack);
    canvas.Polygon(away, 3);
    EXPECT_EQ(Count(kBack), 100 * 100);
}

// Rows of a rendered ellipse as text: '#' pen, 'o' brush, '.' untouched.
std::vector<std::string> Rows(const QImage& img, int x0, int y0, int w, int h, QRgb pen, QRgb brush)
{
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + h; ++y) {
        std::string r;
        for (int x = x0; x < x0 + w; ++x) {
            const QRgb c = img.pixel(x, y);
            r += c == pen ? '#' : c == brush ? 'o' : '.';
        }
        rows.push_back(r);
    }
    return rows;
}

TEST_F(CanvasTest, EllipseStaysInsideItsBoxWithRightAndBottomExclusive)
{
    // clang-format off
    const struct { std::int32_t l, t, r, b; std::vector<std::string> rows; } cases[] = {
        // radius 3 around (20, 20): columns and rows 17 .. 22
        {17, 17, 23, 23, {"........", "..####..", ".#oooo#.", ".#oooo#.", ".#oooo#.", ".#oooo#.", "..####..", "........"}},
        // the chart marker's 5 x 4 disc
        {18, 18, 23, 22, {"........", "..###...", ".#ooo#..", ".#ooo#..", "..###...", "........", "........", "........"}},
        // an empty box paints nothing
        {20, 20, 20, 20, {"........", "........", "........", "........", "........", "........", "........", "........"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        image.fill(kBack);
        canvas.Ellipse(c.l, c.t, c.r, c.b);
        EXPECT_EQ(Rows(image, c.l - 1, c.t - 1, 8, 8, kPen, kFill), c.rows)
            << c.l << "," << c.t << "," << c.r << "," << c.b;
    }
}

TEST_F(CanvasTest, EllipseAcrossTheWholeIntRangeCoversThePicture)
{
    canvas.Ellipse(kMin, kMin, kMax, kMax);
    EXPECT_EQ(Count(kFill), 100 * 100);
}

TEST_F(CanvasTest, FillRectAndPixelsAreClipped)
{
    canvas.FillRect(90, 95, 200, 200);
    EXPECT_EQ(Count(kFill), 10 * 5);
    canvas.SetPixel(-1, 5, kPen);
    canvas.SetPixel(100, 5, kPen);
    canvas.SetPixel(kMin, kMax, kPen);
    canvas.SetPixel(0, 99, kPen);
    EXPECT_EQ(Count(kPen), 1);
    canvas.brush.style = BrushStyle::Clear;
    canvas.FillRect(0, 0, 100, 100);
    EXPECT_EQ(Count(kFill), 50);
}

}  // namespace
}  // namespace airlark
