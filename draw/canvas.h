// A small raster surface over a QImage (Format_RGB32) with the semantics the
// frame and the chart are written against:
// - a line from the pen position to a point leaves that end point unpainted,
//   so a line from a point to itself paints nothing;
// - a polygon is filled by the odd-even rule (pixels whose top-left corner is
//   inside, right and bottom edges exclusive), then outlined with the pen;
// - an ellipse fills the pixels whose centres lie inside the ellipse
//   inscribed in [left, right) x [top, bottom), its rim in the pen colour;
// - no antialiasing; everything is clipped to the picture, and coordinates
//   anywhere in the int32 range cost no more than the visible part.
// Pen and brush persist between calls, as on the platform's canvas.
// A canvas can log what it paints (CanvasLog), with each operation's box:
// two equal logs paint the same pixels, and a frame drawn on black can be
// erased box by box without a full fill.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <QImage>

#include "scene/picture.h"

namespace airlark {

// Colours are written as $00BBGGRR values (red in the low byte).
constexpr QRgb FromBgr(std::uint32_t bgr)
{
    return 0xff000000u | ((bgr & 0xffu) << 16) | (bgr & 0xff00u) | ((bgr >> 16) & 0xffu);
}

// Where one operation's pixels lie: [left, right) x [top, bottom), inside
// the picture; empty when it painted none.
struct CanvasBox {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left; }
    bool operator==(const CanvasBox&) const = default;
};

// Dashed: 18 pixels drawn, 6 left; dotted: 3 and 3, counted from each line's
// start. The gaps take the brush colour while the brush is solid and are left
// untouched while it is clear.
enum class PenStyle { Solid, Dashed, Dotted };
enum class BrushStyle { Solid, Clear };

struct Pen {
    QRgb color = FromBgr(0);
    PenStyle style = PenStyle::Solid;
    std::int32_t width = 1;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    QRgb color = FromBgr(0xffffff);
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const Brush&) const = default;
};

using CanvasPoint = ScreenPoint;

// One painting operation with the pen and brush it was painted with.
struct CanvasOp {
    enum class Kind : std::uint8_t { Rect, Pixel, Line, Polygon, Ellipse };
    Kind kind = Kind::Rect;
    Pen pen;
    Brush brush;
    // Rect and Ellipse: left, top, right, bottom; Pixel: x, y; Line: from, to;
    // Polygon: the first of its points and their count in CanvasLog::points.
    std::int32_t a = 0, b = 0, c = 0, d = 0;
    QRgb color = 0;  // Pixel's own colour
    CanvasBox painted;
    bool operator==(const CanvasOp&) const = default;
};

struct CanvasLog {
    std::vector<CanvasOp> ops;
    std::vector<std::int32_t> points;  // x, y of each polygon point
    bool operator==(const CanvasLog&) const = default;
    // Keeps the storage: a frame's log is refilled every tick.
    void Clear()
    {
        ops.clear();
        points.clear();
    }
};

class Canvas {
public:
    // Draws into image, which must outlive the canvas and stay RGB32 or ARGB32.
    explicit Canvas(QImage& image);

    Pen pen;  // a width w paints w pixels across the line, along its minor axis
    Brush brush;

    // Fills [left, right) x [top, bottom) with the brush (nothing when it is clear).
    void FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    void SetPixel(std::int32_t x, std::int32_t y, QRgb color);
    void MoveTo(std::int32_t x, std::int32_t y);
    // Paints from the pen position up to, not including, (x, y), which becomes the pen position.
    void LineTo(std::int32_t x, std::int32_t y);
    // Closed outline through count points; the pen position does not move.
    void Polygon(const CanvasPoint* pts, std::size_t count);
    // Nothing when right <= left or bottom <= top.
    void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

    CanvasPoint PenPos() const { return pos_; }

    // While a log is set, every painting operation is also written to it.
    void SetLog(CanvasLog* log) { log_ = log; }
    // Gives every pixel the log painted the colour again (not logged; pen,
    // brush and pen position stay), on a picture that was all that colour
    // before the log's painting: an operation's box is filled whole, as its
    // other pixels already have the colour, but a slanted line, whose box is
    // mostly such pixels, is painted again in the colour.
    void Erase(const CanvasLog& log, QRgb color);

private:
    void Bind();
    // Runs body with the log off, pen and brush in color; restores all after.
    template <typename Body>
    void InOneColour(QRgb color, Body body);
    void PaintAgain(const CanvasLog& log, const CanvasOp& op, QRgb color);
    void Log(CanvasOp::Kind kind, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, QRgb color = 0);
    void Painted(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    void Span(std::int64_t y, std::int64_t x0, std::int64_t x1, QRgb color);
    void StrokeSegment(CanvasPoint a, CanvasPoint b);

    QImage* image_;
    CanvasPoint pos_;
    // Bound to the image at the start of every operation.
    QRgb* bits_ = nullptr;
    std::int64_t stride_ = 0, width_ = 0, height_ = 0;
    std::vector<std::int64_t> crossings_;                     // polygon scratch, grown once
    std::vector<std::pair<CanvasPoint, CanvasPoint>> edges_;  // likewise
    CanvasLog* log_ = nullptr;
    std::vector<CanvasPoint> polygon_;  // Erase's scratch
};

}  // namespace airlark
