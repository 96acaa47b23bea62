#include "app/views/xy_plot.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace airlark {

namespace {

constexpr int kLeft = 64, kRight = 16, kTop = 22, kBottom = 40;  // px around the plot
constexpr int kPick = 10;                                        // px: how near a point the mouse must be
constexpr int kDot = 3;                                          // px radius

const QColor kGrid(225, 225, 225);
const QColor kAxis(90, 90, 90);
const QColor kStable(225, 245, 228);
const QColor kPresent(120, 120, 120);
const QColor kJump(230, 120, 0);

// The least span of any axis: with marks to 4 places, every label differs.
constexpr double kLeastSpan = 1e-3;

// Round steps for the marks: 1, 2 or 5 times a power of ten, about five to a span.
double StepFor(double span)
{
    if (!(span > 0)) return 1;
    const double rough = span / 8;
    const double ten = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * ten >= rough) return m * ten;
    return 10 * ten;
}

QString MarkText(double v, double step)
{
    const int decimals = std::clamp(int(-std::floor(std::log10(step))), 0, 4);
    QString s = QString::number(v, 'f', decimals);
    if (s.toDouble() == 0) s = QString::number(0.0, 'f', decimals);
    return s;
}

}  // namespace

XyPlot::XyPlot(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(360, 260);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void XyPlot::SetAxes(const QString& x, const QString& y)
{
    xAxis_ = x;
    yAxis_ = y;
    update();
}

void XyPlot::SetSeries(std::vector<Series> series)
{
    series_ = std::move(series);
    Fit();
}

void XyPlot::SetMarks(std::vector<Mark> marks)
{
    marks_ = std::move(marks);
    Fit();
}

void XyPlot::SetPresentX(std::optional<double> x)
{
    presentX_ = x;
    Fit();
}

void XyPlot::SetShadeLeftHalf(bool on)
{
    shadeLeft_ = on;
    Fit();
}

void XyPlot::SetDownward(bool on)
{
    downward_ = on;
    update();
}

void XyPlot::SetLine(std::optional<QPointF> through)
{
    line_ = through;
    update();
}

void XyPlot::SetMessage(const QString& text)
{
    message_ = text;
    update();
}

void XyPlot::SetLegend(std::vector<std::pair<QString, QColor>> curves)
{
    legend_ = std::move(curves);
    update();
}

void XyPlot::SetView(std::optional<QRectF> view)
{
    view_ = view;
    Fit();
}

void XyPlot::SetLeastSpan(double y)
{
    leastSpan_ = y;
    Fit();
}

void XyPlot::SetJumpLabel(const QString& text)
{
    jumpLabel_ = text;
    update();
}

void XyPlot::Fit()
{
    if (view_) {
        range_ = *view_;
        update();
        return;
    }
    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
    const auto take = [&](QPointF p, bool withY) {
        if (!std::isfinite(p.x())) return;
        if (withY && !std::isfinite(p.y())) return;
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        if (!withY) return;
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    };
    for (const Series& s : series_)
        for (const QPointF& p : s.points) take(p, true);
    for (const Mark& m : marks_) take(m.at, true);
    if (presentX_) take({*presentX_, 0}, false);
    if (shadeLeft_ && x0 <= x1) take({0, 0}, true);  // the origin in sight: the stable side's edge
    if (x0 > x1) x0 = 0, x1 = 1;
    if (y0 > y1) y0 = 0, y1 = 1;
    // A little air around, and never a span of nothing: at least `least`,
    // about the middle.
    const auto widen = [](double& lo, double& hi, double least) {
        const double span = hi - lo;
        const double pad = span > 0 ? span * 0.06 : std::max(std::fabs(lo) * 0.1, 0.5);
        lo -= pad;
        hi += pad;
        least = std::max({least, kLeastSpan, (std::fabs(lo) + std::fabs(hi)) * 1e-6});
        if (hi - lo >= least) return;
        const double middle = (lo + hi) / 2;
        lo = middle - least / 2;
        hi = middle + least / 2;
    };
    widen(x0, x1, 0);
    widen(y0, y1, leastSpan_);
    range_ = QRectF(x0, y0, x1 - x0, y1 - y0);
    update();
}

std::vector<XyPlot::Tick> XyPlot::Ticks(Qt::Orientation axis) const
{
    const bool x = axis == Qt::Horizontal;
    const double lo = x ? range_.left() : range_.top(), hi = x ? range_.right() : range_.bottom();
    const double step = StepFor(hi - lo);
    std::vector<Tick> ticks;
    for (double v = std::ceil(lo / step) * step; v <= hi; v += step) ticks.push_back({v, MarkText(v, step)});
    return ticks;
}

std::vector<std::pair<std::size_t, std::size_t>> XyPlot::Runs(std::size_t series) const
{
    const Series& s = series_.at(series);
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    bool open = false;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        const QPointF& v = s.points[i];
        if (!std::isfinite(v.x()) || !std::isfinite(v.y())) {
            open = false;
            continue;
        }
        if (open && std::find(s.jumps.begin(), s.jumps.end(), i) == s.jumps.end())
            runs.back().second = i;
        else
            runs.emplace_back(i, i);
        open = true;
    }
    return runs;
}

QRect XyPlot::Area() const
{
    return QRect(kLeft, kTop, std::max(1, width() - kLeft - kRight), std::max(1, height() - kTop - kBottom));
}

QPoint XyPlot::PixelOf(QPointF v) const
{
    const QRect a = Area();
    const double fx = (v.x() - range_.left()) / range_.width();
    double fy = (v.y() - range_.top()) / range_.height();
    if (!downward_) fy = 1 - fy;
    return QPoint(a.left() + int(std::lround(fx * (a.width() - 1))), a.top() + int(std::lround(fy * (a.height() - 1))));
}

std::optional<XyPlot::Hit> XyPlot::Nearest(QPoint at) const
{
    std::optional<Hit> best;
    int bestDistance = kPick * kPick + 1;
    for (std::size_t s = 0; s < series_.size(); ++s)
        for (std::size_t i = 0; i < series_[s].points.size(); ++i) {
            const QPointF& v = series_[s].points[i];
            if (!std::isfinite(v.x()) || !std::isfinite(v.y()) || !Area().contains(PixelOf(v))) continue;
            const QPoint d = PixelOf(v) - at;
            const int distance = d.x() * d.x() + d.y() * d.y();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = Hit{s, i};
            }
        }
    return best;
}

void XyPlot::mouseMoveEvent(QMouseEvent* event)
{
    hoverAt_ = event->position().toPoint();
    const std::optional<Hit> hit = Nearest(hoverAt_);
    const QString text = hit && hoverText ? hoverText(hit->series, hit->index) : QString();
    if (text != hoverShown_) {
        hoverShown_ = text;
        update();
    }
}

void XyPlot::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !clicked) return;
    if (const std::optional<Hit> hit = Nearest(event->position().toPoint())) clicked(hit->series, hit->index);
}

void XyPlot::leaveEvent(QEvent*)
{
    if (hoverShown_.isEmpty()) return;
    hoverShown_.clear();
    update();
}

void XyPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QRect a = Area();
    const QFontMetrics fm = p.fontMetrics();

    if (shadeLeft_) {
        const int zero = std::clamp(PixelOf({0, 0}).x(), a.left(), a.right() + 1);
        p.fillRect(QRect(a.left(), a.top(), zero - a.left(), a.height()), kStable);
    }

    // The marks on both axes, with the grid through them.
    for (const Tick& t : Ticks(Qt::Horizontal)) {
        const int px = PixelOf({t.value, 0}).x();
        p.setPen(kGrid);
        p.drawLine(px, a.top(), px, a.bottom());
        p.setPen(kAxis);
        p.drawText(QRect(px - 40, a.bottom() + 2, 80, fm.height()), Qt::AlignHCenter | Qt::AlignTop, t.label);
    }
    for (const Tick& t : Ticks(Qt::Vertical)) {
        const int py = PixelOf({0, t.value}).y();
        p.setPen(kGrid);
        p.drawLine(a.left(), py, a.right(), py);
        p.setPen(kAxis);
        p.drawText(QRect(0, py - fm.height() / 2, kLeft - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter, t.label);
    }
    p.setPen(kAxis);
    p.drawRect(a.adjusted(0, 0, -1, -1));
    if (shadeLeft_) {
        const QPoint origin = PixelOf({0, 0});
        if (origin.x() >= a.left() && origin.x() <= a.right()) p.drawLine(origin.x(), a.top(), origin.x(), a.bottom());
        if (origin.y() >= a.top() && origin.y() <= a.bottom()) p.drawLine(a.left(), origin.y(), a.right(), origin.y());
    }
    p.drawText(QRect(kLeft, height() - fm.height() - 2, a.width(), fm.height()), Qt::AlignHCenter, xAxis_);
    p.drawText(QRect(4, 2, width() - 8, fm.height()), Qt::AlignLeft | Qt::AlignTop, yAxis_);

    p.setClipRect(a);
    p.setRenderHint(QPainter::Antialiasing);
    if (line_) {
        p.setPen(QPen(kPresent, 1, Qt::DotLine));
        p.drawLine(PixelOf({0, 0}), PixelOf(*line_ * 3));
    }
    if (presentX_) {
        const int px = PixelOf({*presentX_, 0}).x();
        p.setPen(QPen(kPresent, 1, Qt::DashLine));
        p.drawLine(px, a.top(), px, a.bottom());
    }
    bool jumped = false;
    for (std::size_t k = 0; k < series_.size(); ++k) {
        const Series& s = series_[k];
        // A jump: a dotted line between the two points, the curve not through it.
        p.setPen(QPen(kJump, 1.5, Qt::DotLine));
        for (const std::size_t i : s.jumps) {
            if (i == 0 || i >= s.points.size()) continue;
            const int px = (PixelOf(s.points[i - 1]).x() + PixelOf(s.points[i]).x()) / 2;
            p.drawLine(px, a.top(), px, a.bottom());
            jumped = true;
        }
        if (s.joined) {
            QPainterPath path;
            for (const auto& [first, last] : Runs(k)) {
                path.moveTo(PixelOf(s.points[first]));
                for (std::size_t i = first + 1; i <= last; ++i) path.lineTo(PixelOf(s.points[i]));
            }
            p.setPen(QPen(s.colour, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
        p.setPen(Qt::NoPen);
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            const QPointF& v = s.points[i];
            if (!std::isfinite(v.x()) || !std::isfinite(v.y())) continue;
            p.setBrush(i < s.pointColours.size() ? s.pointColours[i] : s.colour);
            p.drawEllipse(PixelOf(v), s.joined ? 2 : kDot, s.joined ? 2 : kDot);
        }
    }
    int legendRow = 0;
    for (const Mark& m : marks_) {
        const QPoint at = PixelOf(m.at);
        p.setPen(QPen(m.colour, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, 6, 6);
        if (m.label.isEmpty()) continue;
        const int w = fm.horizontalAdvance(m.label) + 4;
        if (m.legend) {
            // Stacked in the top right corner, each with its ring.
            const int y = a.top() + 6 + legendRow++ * (fm.height() + 4);
            const int x = a.right() - 8 - w;
            p.drawEllipse(QPoint(x - 10, y + fm.height() / 2), 5, 5);
            p.setPen(m.colour);
            p.drawText(QRect(x, y, w, fm.height()), Qt::AlignLeft, m.label);
            continue;
        }
        // Beside the mark, inside the plot.
        int x = at.x() + 9;
        if (x + w > a.right()) x = at.x() - 9 - w;
        p.setPen(m.colour);
        p.drawText(QRect(x, at.y() - fm.height() - 2, w, fm.height()), Qt::AlignLeft, m.label);
    }
    if (jumped && !jumpLabel_.isEmpty()) {
        const int w = fm.horizontalAdvance(jumpLabel_) + 4;
        const int y = a.top() + 6 + legendRow++ * (fm.height() + 4);
        const int x = a.right() - 8 - w;
        p.setPen(QPen(kJump, 1.5, Qt::DotLine));
        p.drawLine(x - 10, y, x - 10, y + fm.height());
        p.setPen(kJump);
        p.drawText(QRect(x, y, w, fm.height()), Qt::AlignLeft, jumpLabel_);
    }
    for (const auto& [name, colour] : legend_) {
        const int w = fm.horizontalAdvance(name) + 4;
        const int y = a.top() + 6 + legendRow++ * (fm.height() + 4);
        const int x = a.right() - 8 - w;
        p.setPen(QPen(colour, 2));
        p.drawLine(x - 16, y + fm.height() / 2, x - 4, y + fm.height() / 2);
        p.drawText(QRect(x, y, w, fm.height()), Qt::AlignLeft, name);
    }
    p.setClipping(false);

    if (!message_.isEmpty()) {
        p.setPen(Qt::black);
        p.drawText(a.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, message_);
    }
    if (!hoverShown_.isEmpty()) {
        // Beside the cursor, inside the plot.
        QRect box =
            fm.boundingRect(QRect(0, 0, a.width() - 12, a.height()), Qt::AlignLeft | Qt::TextWordWrap, hoverShown_)
                .adjusted(-4, -2, 4, 2);
        box.moveTopLeft(hoverAt_ + QPoint(12, 12));
        if (box.right() > a.right()) box.moveRight(hoverAt_.x() - 12);
        if (box.bottom() > a.bottom()) box.moveBottom(hoverAt_.y() - 12);
        box.moveLeft(std::max(box.left(), a.left()));
        box.moveTop(std::max(box.top(), a.top()));
        p.setPen(kAxis);
        p.setBrush(QColor(255, 255, 230));
        p.drawRect(box);
        p.setPen(Qt::black);
        p.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::TextWordWrap, hoverShown_);
    }
}

}  // namespace airlark
