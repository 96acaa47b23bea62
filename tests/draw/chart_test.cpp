#include <gtest/gtest.h>

#include "draw/chart.h"
#include "sim/flight.h"

namespace airlark {
namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGrey = qRgb(99, 99, 99);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 128, 255);

Parameters Defaults()
{
    Simulation s;
    SetStartupValues(s);
    return s.par;
}

struct ChartPixel {
    const char* what;
    int x, y;
    QRgb color;
};

void ExpectPixels(const QImage& image, const ChartPixel* begin, const ChartPixel* end)
{
    for (const ChartPixel* p = begin; p != end; ++p) EXPECT_EQ(image.pixel(p->x, p->y), p->color) << p->what;
}

TEST(CoefficientCurves, SamplesLandWhereTheWingLawsPutThem)
{
    const QImage curves = CxCyDraw(Laws{}, Defaults());
    ASSERT_EQ(curves.size(), QSize(361, 169));
    const ChartPixel cases[] = {
        {"lift at 0", 180, 84, kRed},
        {"drag at 0: 0.050000001 x 50 rounds to 3", 180, 81, kBlue},
        {"drag at -90: 62.5 to even", 90, 22, kBlue},
        {"drag at 90", 270, 22, kBlue},
        {"lift at -90", 90, 84, kRed},
        {"lift top at 15", 195, 4, kRed},
        {"lift bottom at -15", 165, 164, kRed},
        {"lift at 24, unstalled", 204, 37, kRed},
        {"lift at 25, stalled", 205, 38, kRed},
        {"drag at 24", 204, 70, kBlue},
        {"drag at 25", 205, 69, kBlue},
        {"the run-in from the left edge", 0, 84, kRed},
        {"background", 300, 150, kBlack},
    };
    ExpectPixels(curves, std::begin(cases), std::end(cases));
}

TEST(CoefficientCurves, HalvedSpanRaisesDragWhereLiftIsNotZero)
{
    Parameters p = Defaults();
    const QImage before = CxCyDraw(Laws{}, p);
    p.WingSpan = 0.63f;
    p.WingAR = float(double(p.WingSpan) / double(p.WingChord));
    const QImage after = CxCyDraw(Laws{}, p);
    EXPECT_EQ(before.pixel(195, 72), kBlue);
    EXPECT_NE(before.pixel(195, 66), kBlue);
    EXPECT_EQ(after.pixel(195, 66), kBlue);
    EXPECT_EQ(after.pixel(180, 81), kBlue);  // no lift, no induced drag
    // The lift curve does not move.
    for (int x = 0; x < 361; ++x)
        for (int y = 0; y < 169; ++y)
            if (before.pixel(x, y) == kRed) {
                ASSERT_TRUE(after.pixel(x, y) == kRed || after.pixel(x, y) == kBlue) << x << "," << y;
            }
}

TEST(ChartBackground, AxesTicksGridAndLegendWhereTheyBelong)
{
    const QImage bg = ChartBackground();
    ASSERT_EQ(bg.size(), QSize(379, 169));
    const ChartPixel cases[] = {
        {"horizontal axis, -180", 9, 84, kWhite},
        {"horizontal axis, +180", 369, 84, kWhite},
        {"past the axis end", 370, 84, kBlack},
        {"tick above -135", 54, 83, kWhite},
        {"tick below -135", 54, 85, kWhite},
        {"no tick between", 60, 83, kBlack},
        {"vertical axis top", 189, 0, kWhite},
        {"vertical axis bottom", 189, 168, kWhite},
        {"coefficient tick at 1.6", 188, 4, kWhite},
        {"coefficient tick right end", 190, 164, kWhite},
        {"between ticks", 190, 6, kBlack},
        {"vertical grid drawn", 54, 3, kGrey},
        {"vertical grid drawn", 54, 4, kGrey},
        {"vertical grid left out", 54, 5, kBlack},
        {"vertical grid left out", 54, 6, kBlack},
        {"vertical grid end", 54, 165, kBlack},
        {"vertical grid past its end", 54, 166, kBlack},
        {"horizontal grid 1.5", 9, 9, kGrey},
        {"horizontal grid gap", 11, 9, kBlack},
        {"horizontal grid -1.5", 234, 159, kGrey},
        {"no grid at 0 degrees", 189, 3, kWhite},
        {"Cy legend, C", 223, 16, kRed},
        {"Cx legend, C", 254, 16, kBlue},
    };
    ExpectPixels(bg, std::begin(cases), std::end(cases));

    // Labels: white under each angle tick, and right of x = 186 none at all.
    auto whiteIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += bg.pixel(x, y) == kWhite;
        return n;
    };
    for (int x : {9, 54, 99, 144, 234, 279, 324, 369}) EXPECT_GT(whiteIn(x - 3, 87, x + 3, 92), 3) << x;
    EXPECT_GT(whiteIn(183, 87, 187, 92), 3) << "0";
    for (int y : {9, 34, 59, 109, 134, 159}) {
        EXPECT_GT(whiteIn(172, y - 3, 186, y + 3), 8) << y;
        EXPECT_EQ(whiteIn(187, y - 3, 187, y + 3), 0) << y;
    }
    // Legend extents: Cy reaches y = 21, Cx stops at y = 19.
    EXPECT_EQ(bg.pixel(228, 21), kRed);
    for (int x = 254; x <= 261; ++x) EXPECT_EQ(bg.pixel(x, 20), kBlack) << x;
}

TEST(ChartLayers, BlackBecomesFullyTransparent)
{
    QImage src(3, 1, QImage::Format_RGB32);
    src.setPixel(0, 0, kBlack);
    src.setPixel(1, 0, kRed);
    src.setPixel(2, 0, kGrey);
    const QImage out = BlackAsTransparent(src);
    EXPECT_EQ(out.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(out.pixel(0, 0), 0u);
    EXPECT_EQ(out.pixel(1, 0), kRed);
    EXPECT_EQ(out.pixel(2, 0), kGrey);
}

}  // namespace
}  // namespace airlark
