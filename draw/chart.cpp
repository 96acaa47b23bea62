#include "draw/chart.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <numbers>

#include "draw/canvas.h"
#include "draw/palette.h"
#include "scene/rounding.h"
#include "sim/laws.h"

namespace airlark {

using namespace palette;

namespace {

constexpr int kPxPerUnit = 50;  // chart pixels per unit of coefficient

constexpr std::size_t kSamples = 361;  // one a degree, -180 .. 180

// The wing's coefficients at each whole degree, from the flight's laws.
std::array<SurfaceCoefficients, kSamples> Samples(const Laws& laws, const Parameters& p)
{
    std::array<SurfaceCoefficients, kSamples> out;
    for (std::size_t k = 0; k < kSamples; ++k) {
        const float a = float(double(std::int32_t(k) - 180) * std::numbers::pi / 180.0);
        out[k] = WingCoefficients(laws, p, a);
    }
    return out;
}

// Draws one curve as a polyline through the samples, starting off the left
// edge on the zero line.
template <class Coefficient>
void Curve(Canvas& c, QRgb color, const std::array<SurfaceCoefficients, kSamples>& samples, Coefficient coeff)
{
    const std::int32_t zero = kCurvesHeight / 2;
    c.pen.color = color;
    c.MoveTo(-100, zero);
    for (std::size_t k = 0; k < kSamples; ++k) {
        const float value = coeff(samples[k]);
        c.LineTo(std::int32_t(k), zero - RoundHalfEven(double(kPxPerUnit) * double(value)));
    }
}

// A tiny pixel font, independent of installed fonts. Rows top to bottom,
// '#' is ink; all glyphs share the top row, the comma hangs below the digits.
struct Glyph {
    char ch;
    const char* rows[7];
};

constexpr Glyph kGlyphs[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "#.#", "###"}},
    {'1', {".#.", "##.", ".#.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "..#", "###", "#..", "###"}},
    {'3', {"###", "..#", "###", "..#", "..#", "###"}},
    {'4', {"#.#", "#.#", "#.#", "###", "..#", "..#"}},
    {'5', {"###", "#..", "###", "..#", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "#.#", "###"}},
    {'7', {"###", "..#", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "#.#", "###"}},
    {'9', {"###", "#.#", "###", "..#", "..#", "###"}},
    {'-', {"...", "...", "###", "...", "...", "..."}},
    {',', {".", ".", ".", ".", ".", "#", "#"}},
    {'d', {"##", "##"}},  // degree sign
    {'C', {".###", "#...", "#...", "#...", "#...", "#...", ".###"}},
    {'y', {"#.#", "#.#", ".##", "..#", "##."}},
    {'x', {"#.#", ".#.", "#.#"}},
};

const Glyph* Find(char ch)
{
    for (const Glyph& g : kGlyphs)
        if (g.ch == ch) return &g;
    return nullptr;
}

int GlyphWidth(const Glyph& g)
{
    return int(std::strlen(g.rows[0]));
}

int TextWidth(const char* text)
{
    int w = 0;
    for (const char* p = text; *p; ++p) w += GlyphWidth(*Find(*p)) + (p[1] ? 1 : 0);
    return w;
}

// Draws text with its left edge at x and its top row at y; one blank column between glyphs.
void Text(Canvas& c, int x, int y, const char* text, QRgb color)
{
    for (const char* p = text; *p; ++p) {
        const Glyph& g = *Find(*p);
        for (int r = 0; r < 7 && g.rows[r]; ++r)
            for (int col = 0; g.rows[r][col]; ++col)
                if (g.rows[r][col] == '#') c.SetPixel(x + col, y + r, color);
        x += GlyphWidth(g) + 1;
    }
}

// Two pixels drawn, two left out, from the first point on.
void DashedGridLine(Canvas& c, int x0, int y0, int x1, int y1)
{
    const int dx = x1 > x0 ? 1 : 0;
    const int dy = y1 > y0 ? 1 : 0;
    for (int k = 0; x0 + k * dx <= x1 && y0 + k * dy <= y1; ++k)
        if (k % 4 < 2) c.SetPixel(x0 + k * dx, y0 + k * dy, kGrid);
}

}  // namespace

QImage CxCyDraw(const Laws& laws, const Parameters& p)
{
    QImage bitmap(kCurvesWidth, kCurvesHeight, QImage::Format_RGB32);
    Canvas c(bitmap);
    c.brush.color = kBlack;
    c.FillRect(0, 0, kCurvesWidth, kCurvesHeight);
    // The flight's own laws and float stores, so each marker sits on its curve.
    const std::array<SurfaceCoefficients, kSamples> samples = Samples(laws, p);
    Curve(c, kLift, samples, [](const SurfaceCoefficients& k) { return k.Cl; });
    Curve(c, kDrag, samples, [](const SurfaceCoefficients& k) { return k.Cd; });
    return bitmap;
}

QImage ChartBackground()
{
    // Angle 0 at x = 189, one pixel per degree; coefficient 0 at y = 84, 50 px per unit.
    constexpr int kZeroX = 189, kZeroY = 84;
    constexpr int kLeft = kZeroX - 180, kRight = kZeroX + 180;
    QImage image(kBackgroundWidth, kBackgroundHeight, QImage::Format_RGB32);
    image.fill(kBlack);
    Canvas c(image);

    for (int deg = -180; deg <= 180; deg += 45)
        if (deg != 0) DashedGridLine(c, kZeroX + deg, 3, kZeroX + deg, 165);
    for (int y : {9, 34, 59, 109, 134, 159}) DashedGridLine(c, kLeft, y, kRight, y);

    c.pen.color = kWhite;
    c.MoveTo(kLeft, kZeroY);
    c.LineTo(kRight + 1, kZeroY);
    for (int deg = -180; deg <= 180; deg += 45) {
        c.SetPixel(kZeroX + deg, kZeroY - 1, kWhite);
        c.SetPixel(kZeroX + deg, kZeroY + 1, kWhite);
    }
    c.MoveTo(kZeroX, 0);
    c.LineTo(kZeroX, kBackgroundHeight);
    for (int y = 4; y <= 164; y += 5) {  // one tick per 0.1
        c.MoveTo(kZeroX - 1, y);
        c.LineTo(kZeroX + 2, y);
    }

    // Angle labels centred under their ticks, just below the axis; "0" left of the vertical axis.
    constexpr int kLabelTop = kZeroY + 3;
    const struct {
        int deg;
        const char* text;
    } angles[] = {
        {-180, "-180d"}, {-135, "-135d"}, {-90, "-90d"}, {-45, "-45d"},
        {45, "45d"},     {90, "90d"},     {135, "135d"}, {180, "180d"},
    };
    for (const auto& a : angles) Text(c, kZeroX + a.deg - TextWidth(a.text) / 2, kLabelTop, a.text, kWhite);
    constexpr int kLabelRight = kZeroX - 3;  // right-aligned labels end at x = 186
    Text(c, kLabelRight + 1 - TextWidth("0"), kLabelTop, "0", kWhite);
    const struct {
        int y;
        const char* text;
    } coefficients[] = {
        {9, "1,5"}, {34, "1,0"}, {59, "0,5"}, {109, "-0,5"}, {134, "-1,0"}, {159, "-1,5"},
    };
    for (const auto& k : coefficients) Text(c, kLabelRight + 1 - TextWidth(k.text), k.y - 3, k.text, kWhite);

    // Legend in the curves' colours.
    Text(c, 223, 13, "C", kLift);
    Text(c, 228, 17, "y", kLift);
    Text(c, 254, 13, "C", kDrag);
    Text(c, 259, 17, "x", kDrag);
    return image;
}

QImage BlackAsTransparent(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0x00ffffffu) == 0) row[x] = 0;
    }
    return out;
}

}  // namespace airlark
