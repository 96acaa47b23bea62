#include "app/views/chord_band.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "draw/palette.h"

namespace airlark {

namespace {

constexpr int kHeight = 26;   // px
constexpr int kChordTop = 6;  // the strip of the chord, between the markers' ends
constexpr int kChordBottom = 18;
constexpr double kLimit = 200;  // % of the chord: a CG farther out is drawn at this edge

}  // namespace

ChordBand::ChordBand(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ChordBand::Show(const std::optional<analysis::Balancing>& balancing)
{
    const bool same = balancing_.has_value() == balancing.has_value() &&
                      (!balancing || (balancing_->cgPercent == balancing->cgPercent &&
                                      balancing_->neutralPercent == balancing->neutralPercent));
    balancing_ = balancing;
    if (!same) update();
}

QSize ChordBand::sizeHint() const
{
    return {240, kHeight};
}

QSize ChordBand::minimumSizeHint() const
{
    return {120, kHeight};
}

void ChordBand::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const analysis::Balancing* b = balancing_ ? &*balancing_ : nullptr;
    // The chord, and whatever lies ahead of or behind it, fills the width.
    double lo = 0, hi = 100;
    if (b)
        for (const double v : {b->cgPercent, b->neutralPercent, b->cgForwardPercent, b->cgAftPercent}) {
            lo = std::min(lo, std::max(v, -kLimit));
            hi = std::max(hi, std::min(v, 100 + kLimit));
        }
    const double left = 4, right = width() - 4.0;
    const auto x = [&](double percent) {
        return left + (std::clamp(percent, lo, hi) - lo) / (hi - lo) * (right - left);
    };
    const QColor text = palette().color(QPalette::WindowText);
    p.setPen(QPen(text, 1));
    p.setBrush(palette().color(QPalette::Base));
    p.drawRect(QRectF(x(0), kChordTop, x(100) - x(0), kChordBottom - kChordTop));
    if (!b) return;
    // The band of a 5 to 15 % margin, in the colour the window says "stable" in.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x7f, 0x37, 110));
    p.drawRect(QRectF(x(b->cgForwardPercent), kChordTop, x(b->cgAftPercent) - x(b->cgForwardPercent),
                      kChordBottom - kChordTop));
    // The neutral point in the marker's colour on the model.
    p.setPen(QPen(QColor::fromRgb(palette::kNeutralPoint), 2));
    p.drawLine(QPointF(x(b->neutralPercent), 1), QPointF(x(b->neutralPercent), kHeight - 1));
    // The CG: a line with a triangle under the strip.
    const double cg = x(b->cgPercent);
    p.setPen(QPen(text, 2));
    p.drawLine(QPointF(cg, 1), QPointF(cg, kChordBottom));
    QPainterPath tip;
    tip.moveTo(cg, kChordBottom);
    tip.lineTo(cg - 4, kHeight - 1);
    tip.lineTo(cg + 4, kHeight - 1);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(tip, text);
}

}  // namespace airlark
