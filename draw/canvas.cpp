#include "draw/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace airlark {

namespace {

// Products of two int32-range deltas can pass 2^63 once doubled.
__extension__ typedef __int128 Wide;

// Rounds num / den up; den > 0.
template <typename Int>
Int CeilDiv(Int num, Int den)
{
    return num >= 0 ? (num + den - 1) / den : -((-num) / den);
}

template <typename Int>
std::int64_t Clamp64(Int v, std::int64_t lo, std::int64_t hi)
{
    return v < lo ? lo : v > hi ? hi : std::int64_t(v);
}

struct DashPattern {
    std::int64_t period;
    std::int64_t on;
};

DashPattern PatternOf(PenStyle style)
{
    switch (style) {
    case PenStyle::Dashed: return {24, 18};
    case PenStyle::Dotted: return {6, 3};
    case PenStyle::Solid: break;
    }
    return {1, 1};
}

}  // namespace

Canvas::Canvas(QImage& image) : image_(&image)
{
    crossings_.reserve(64);
    edges_.reserve(64);
}

void Canvas::Bind()
{
    bits_ = reinterpret_cast<QRgb*>(image_->bits());
    stride_ = image_->bytesPerLine() / std::int64_t(sizeof(QRgb));
    width_ = image_->width();
    height_ = image_->height();
}

void Canvas::Log(CanvasOp::Kind kind, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, QRgb color)
{
    if (log_) log_->ops.push_back({kind, pen, brush, a, b, c, d, color, {}});
}

void Canvas::Painted(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    if (!log_ || log_->ops.empty()) return;
    // Clipped to the picture by every caller, so within int32.
    CanvasBox& box = log_->ops.back().painted;
    if (box.Empty()) {
        box = {std::int32_t(left), std::int32_t(top), std::int32_t(right), std::int32_t(bottom)};
        return;
    }
    box.left = std::min(box.left, std::int32_t(left));
    box.top = std::min(box.top, std::int32_t(top));
    box.right = std::max(box.right, std::int32_t(right));
    box.bottom = std::max(box.bottom, std::int32_t(bottom));
}

void Canvas::Erase(const CanvasLog& log, QRgb color)
{
    InOneColour(color, [&] {
        for (const CanvasOp& op : log.ops) {
            const CanvasBox& box = op.painted;
            if (box.Empty()) continue;
            // Filling a box costs far less per pixel than painting a line or
            // a polygon's rows again, but a slanted line's box is mostly
            // pixels it never touched: such a line is painted again.
            const std::int64_t w = box.right - box.left, h = box.bottom - box.top;
            if (op.kind == CanvasOp::Kind::Line && w * h > std::max<std::int64_t>(64, 4 * std::max(w, h))) {
                PaintAgain(log, op, color);
                continue;
            }
            for (std::int64_t y = box.top; y < box.bottom; ++y) {
                QRgb* row = bits_ + y * stride_;
                std::fill(row + box.left, row + box.right, color);
            }
        }
    });
}

template <typename Body>
void Canvas::InOneColour(QRgb color, Body body)
{
    CanvasLog* const keptLog = std::exchange(log_, nullptr);
    const Pen keptPen = pen;
    const Brush keptBrush = brush;
    const CanvasPoint keptPos = pos_;
    pen.color = brush.color = color;
    Bind();
    body();
    pen = keptPen;
    brush = keptBrush;
    pos_ = keptPos;
    log_ = keptLog;
}

void Canvas::PaintAgain(const CanvasLog& log, const CanvasOp& op, QRgb color)
{
    pen = op.pen;
    brush = op.brush;
    pen.color = brush.color = color;
    switch (op.kind) {
    case CanvasOp::Kind::Rect: FillRect(op.a, op.b, op.c, op.d); break;
    case CanvasOp::Kind::Pixel: Span(op.b, op.a, std::int64_t(op.a) + 1, color); break;
    case CanvasOp::Kind::Line: StrokeSegment({op.a, op.b}, {op.c, op.d}); break;
    case CanvasOp::Kind::Polygon: {
        polygon_.resize(std::size_t(op.b));
        for (std::size_t i = 0; i < polygon_.size(); ++i)
            polygon_[i] = {log.points[std::size_t(op.a) + 2 * i], log.points[std::size_t(op.a) + 2 * i + 1]};
        Polygon(polygon_.data(), polygon_.size());
        break;
    }
    case CanvasOp::Kind::Ellipse: Ellipse(op.a, op.b, op.c, op.d); break;
    }
}

void Canvas::Span(std::int64_t y, std::int64_t x0, std::int64_t x1, QRgb color)
{
    if (y < 0 || y >= height_) return;
    x0 = std::max<std::int64_t>(x0, 0);
    x1 = std::min(x1, width_);
    if (x0 >= x1) return;
    QRgb* row = bits_ + y * stride_;
    std::fill(row + x0, row + x1, color);
    Painted(x0, y, x1, y + 1);
}

void Canvas::FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    Log(CanvasOp::Kind::Rect, left, top, right, bottom);
    if (brush.style == BrushStyle::Clear) return;
    Bind();
    const std::int64_t y0 = std::max<std::int64_t>(top, 0);
    const std::int64_t y1 = std::min<std::int64_t>(bottom, height_);
    for (std::int64_t y = y0; y < y1; ++y) Span(y, left, right, brush.color);
}

void Canvas::SetPixel(std::int32_t x, std::int32_t y, QRgb color)
{
    Log(CanvasOp::Kind::Pixel, x, y, 0, 0, color);
    Bind();
    Span(y, x, std::int64_t(x) + 1, color);
}

void Canvas::MoveTo(std::int32_t x, std::int32_t y)
{
    pos_ = {x, y};
}

void Canvas::LineTo(std::int32_t x, std::int32_t y)
{
    Log(CanvasOp::Kind::Line, pos_.x, pos_.y, x, y);
    Bind();
    StrokeSegment(pos_, {x, y});
    pos_ = {x, y};
}

// Pixel k (0 <= k < n, n the longer extent) of a line lies k steps along the
// major axis and floor((2k * minor extent + n) / 2n) along the minor one. Only
// the steps whose pixels can reach the picture are walked, starting with the
// exact error term, so a far end point costs nothing extra.
void Canvas::StrokeSegment(CanvasPoint a, CanvasPoint b)
{
    const std::int64_t dx = std::int64_t(b.x) - a.x;
    const std::int64_t dy = std::int64_t(b.y) - a.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t dMa = xMajor ? dx : dy;
    const std::int64_t dMi = xMajor ? dy : dx;
    const std::int64_t n = std::llabs(dMa);
    const std::int64_t aMi = std::llabs(dMi);
    if (n == 0) return;  // the end point is never painted
    const std::int64_t ma = xMajor ? a.x : a.y;
    const std::int64_t mi = xMajor ? a.y : a.x;
    const std::int64_t sMa = dMa < 0 ? -1 : 1;
    const std::int64_t sMi = dMi < 0 ? -1 : 1;
    const std::int64_t limMa = xMajor ? width_ : height_;
    const std::int64_t limMi = xMajor ? height_ : width_;
    const std::int64_t w = std::clamp<std::int64_t>(pen.width, 1, 4096);
    const std::int64_t offLo = -(w - 1) / 2;
    const std::int64_t offHi = w / 2;

    // Steps whose major coordinate is inside.
    std::int64_t k0 = 0, k1 = n;
    if (sMa > 0) {
        k0 = std::max(k0, -ma);
        k1 = std::min(k1, limMa - ma);
    } else {
        k0 = std::max(k0, ma - (limMa - 1));
        k1 = std::min(k1, ma + 1);
    }
    // Minor offsets q(k) that can still reach a row (column) inside.
    const std::int64_t qMin = sMi > 0 ? -offHi - mi : mi - limMi + offLo + 1;
    const std::int64_t qMax = sMi > 0 ? limMi - offLo - 1 - mi : mi + offHi;
    // The first step's minor offset q and error term r, in integers wide
    // enough for the operands: 64 bits for lines near the picture, else 128.
    std::int64_t q = 0, r = 0;
    const auto start = [&](auto zero) {
        using Int = decltype(zero);
        if (aMi == 0) {
            if (qMin > 0 || qMax < 0) return false;
        } else {
            // q(k) >= Q from k = ceil((2nQ - n) / (2 aMi)) on.
            const Int twoN = Int(2) * n;
            const Int twoA = Int(2) * aMi;
            k0 = std::max(k0, Clamp64(CeilDiv<Int>(twoN * qMin - n, twoA), 0, n));
            k1 = std::min(k1, Clamp64(CeilDiv<Int>(twoN * (Int(qMax) + 1) - n, twoA), 0, n));
        }
        if (k0 >= k1) return false;
        const Int num = Int(2) * k0 * aMi + n;
        q = std::int64_t(num / (Int(2) * n));
        r = std::int64_t(num % (Int(2) * n));
        return true;
    };
    const auto inside = [&](CanvasPoint p) { return p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_; };
    constexpr std::int64_t kNarrow = std::int64_t(1) << 29;
    const bool narrow = n < kNarrow && aMi < kNarrow && qMin > -kNarrow && qMax < kNarrow;
    if (w == 1 && inside(a) && inside(b)) {
        r = n;  // wholly inside: every step, from q = 0 (num = n, below 2n)
    } else if (!(narrow ? start(std::int64_t(0)) : start(Wide(0)))) {
        return;
    }
    if (pen.style == PenStyle::Solid && w == 1) {
        // The common thin solid line, straight into the bits.
        std::uint64_t major = std::uint64_t(ma + sMa * k0);
        std::uint64_t minor = std::uint64_t(mi + sMi * q);
        const std::uint64_t stepMajor = std::uint64_t(sMa), stepMinor = std::uint64_t(sMi);
        std::int64_t firstX = -1, firstY = 0, lastX = -1, lastY = 0;  // the walk is monotone: these bound it
        for (std::int64_t k = k0; k < k1; ++k) {
            // The clipping above keeps every pixel inside; unsigned wrap-around catches a stray one.
            if (major < std::uint64_t(limMa) && minor < std::uint64_t(limMi)) {
                lastX = std::int64_t(xMajor ? major : minor);
                lastY = std::int64_t(xMajor ? minor : major);
                bits_[lastY * stride_ + lastX] = pen.color;
                if (firstX < 0) firstX = lastX, firstY = lastY;
            }
            major += stepMajor;
            r += 2 * aMi;
            if (r >= 2 * n) {
                r -= 2 * n;
                minor += stepMinor;
            }
        }
        if (firstX >= 0)
            Painted(std::min(firstX, lastX), std::min(firstY, lastY), std::max(firstX, lastX) + 1,
                    std::max(firstY, lastY) + 1);
        return;
    }
    const DashPattern dash = PatternOf(pen.style);
    const bool gapsPainted = brush.style == BrushStyle::Solid;
    for (std::int64_t k = k0; k < k1; ++k) {
        const bool on = k % dash.period < dash.on;
        if (on || gapsPainted) {
            const QRgb color = on ? pen.color : brush.color;
            const std::int64_t major = ma + sMa * k;
            const std::int64_t minor = mi + sMi * q;
            for (std::int64_t off = offLo; off <= offHi; ++off) {
                if (xMajor)
                    Span(minor + off, major, major + 1, color);
                else
                    Span(major, minor + off, minor + off + 1, color);
            }
        }
        r += 2 * aMi;
        if (r >= 2 * n) {
            r -= 2 * n;
            ++q;
        }
    }
}

// Odd-even fill sampled at the pixels' top-left corners, so right and bottom
// edges are exclusive; the pen's outline then covers the border.
void Canvas::Polygon(const CanvasPoint* pts, std::size_t count)
{
    if (log_) {
        Log(CanvasOp::Kind::Polygon, std::int32_t(log_->points.size()), std::int32_t(count), 0, 0);
        for (std::size_t i = 0; i < count; ++i) {
            log_->points.push_back(pts[i].x);
            log_->points.push_back(pts[i].y);
        }
    }
    if (count == 0) return;
    Bind();
    if (brush.style == BrushStyle::Solid && count >= 3) {
        std::int64_t yTop = pts[0].y, yEnd = pts[0].y;
        for (std::size_t i = 1; i < count; ++i) {
            yTop = std::min<std::int64_t>(yTop, pts[i].y);
            yEnd = std::max<std::int64_t>(yEnd, pts[i].y);
        }
        yTop = std::max<std::int64_t>(yTop, 0);
        yEnd = std::min(yEnd, height_);
        // The edges once, upper end first, horizontal ones left out: every
        // row asks each of them whether it crosses.
        edges_.clear();
        for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
            CanvasPoint p = pts[j];
            CanvasPoint e = pts[i];
            if (p.y == e.y) continue;
            if (p.y > e.y) std::swap(p, e);
            if (e.y <= yTop || p.y >= yEnd) continue;
            edges_.push_back({p, e});
        }
        for (std::int64_t y = yTop; y < yEnd; ++y) {
            crossings_.clear();
            for (const auto& [p, e] : edges_) {
                if (y < p.y || y >= e.y) continue;
                const std::int64_t dx = std::int64_t(e.x) - p.x;
                const std::int64_t dy = std::int64_t(e.y) - p.y;
                // (y - p.y) < dy: the product fits 64 bits while both are below 2^31.
                if (dx > -(std::int64_t(1) << 31) && dx < (std::int64_t(1) << 31) && dy < (std::int64_t(1) << 31))
                    crossings_.push_back(p.x + CeilDiv<std::int64_t>((y - p.y) * dx, dy));
                else
                    crossings_.push_back(p.x + std::int64_t(CeilDiv<Wide>(Wide(y - p.y) * dx, dy)));
            }
            std::sort(crossings_.begin(), crossings_.end());
            for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2)
                Span(y, crossings_[i], crossings_[i + 1], brush.color);
        }
    }
    for (std::size_t i = 0; i < count; ++i) StrokeSegment(pts[i], pts[i + 1 == count ? 0 : i + 1]);
}

void Canvas::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    Log(CanvasOp::Kind::Ellipse, left, top, right, bottom);
    if (right <= left || bottom <= top) return;
    Bind();
    const double cx = (double(left) + double(right)) / 2;
    const double cy = (double(top) + double(bottom)) / 2;
    const double rx = (double(right) - double(left)) / 2;
    const double ry = (double(bottom) - double(top)) / 2;
    // Pixels of row y whose centres lie inside: [first, last].
    auto row = [&](std::int64_t y, std::int64_t& first, std::int64_t& last) {
        if (y < top || y >= bottom) return false;
        const double v = (double(y) + 0.5 - cy) / ry;
        const double t = 1 - v * v;
        if (t < 0) return false;
        const double half = rx * std::sqrt(t);
        first = std::int64_t(std::ceil(cx - half - 0.5));
        last = std::int64_t(std::floor(cx + half - 0.5));
        return first <= last;
    };
    const std::int64_t y0 = std::max<std::int64_t>(top, 0);
    const std::int64_t y1 = std::min<std::int64_t>(bottom, height_);
    for (std::int64_t y = y0; y < y1; ++y) {
        std::int64_t first = 0, last = 0;
        if (!row(y, first, last)) continue;
        // Inside pixels with all four neighbours inside take the brush; the rest are the rim.
        std::int64_t inFirst = first + 1, inEnd = last;
        std::int64_t f = 0, l = 0;
        if (row(y - 1, f, l)) {
            inFirst = std::max(inFirst, f);
            inEnd = std::min(inEnd, l + 1);
        } else {
            inEnd = inFirst;
        }
        if (row(y + 1, f, l)) {
            inFirst = std::max(inFirst, f);
            inEnd = std::min(inEnd, l + 1);
        } else {
            inEnd = inFirst;
        }
        if (inFirst >= inEnd) {
            Span(y, first, last + 1, pen.color);
            continue;
        }
        Span(y, first, inFirst, pen.color);
        Span(y, inEnd, last + 1, pen.color);
        if (brush.style == BrushStyle::Solid) Span(y, inFirst, inEnd, brush.color);
    }
}

}  // namespace airlark
