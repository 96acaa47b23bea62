#include "app/views/flight_plots.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "cockpit/readout_format.h"
#include "scene/plot_trace.h"
#include "sim/angles.h"
#include "sim/flight.h"

namespace airlark {

namespace {

constexpr double kSpan = 60;         // s of simulated time shown
constexpr double kSpacing = 0.0095;  // s: a sample per 10 ms tick, fewer in slow motion
constexpr int kRepaintMs = 40;       // at most 25 repaints a second

// Layout of the area, in pixels.
constexpr int kLeft = 58;      // room for the left axis labels
constexpr int kRight = 50;     // room for the thrust axis labels
constexpr int kCaption = 15;   // the caption line above each plot
constexpr int kGap = 6;        // between plots
constexpr int kTimeAxis = 18;  // below the last plot

const QColor kLine(20, 60, 160);
const QColor kSecondLine(200, 70, 20);
const QColor kGridColour(225, 225, 225);
const QColor kCursorColour(120, 120, 120);

struct Series {
    const char* name;
    const char* unit;
    PlotValue value;
    double minSpan;     // the vertical range never shrinks below this
    double period = 0;  // an angle's full turn, where it wraps; 0: no wrap
    // The range always shown, 0 .. full: the throttle's 0 .. 100 %; full 0:
    // fitted to the samples, from zero if fromZero.
    double full = 0;
    bool fromZero = false;
};

// kPlotValues serves both as the size of the per-value arrays and as the mark of an absent series,
// so a second series must be tested against it before it indexes anything.
struct Strip {
    Series first;
    Series second;  // value kPlotValues: none
};

// Names and units marked for translation, translated where they are shown.
constexpr Series kNone{"", "", kPlotValues, 0};
constexpr double kTurn = 360;  // deg
constexpr Strip kStrips[] = {
    {{QT_TRANSLATE_NOOP("airlark::PlotArea", "Высота над точкой старта"), QT_TRANSLATE_NOOP("airlark::PlotArea", "м"),
      kHeight, 1},
     kNone},
    {{QT_TRANSLATE_NOOP("airlark::PlotArea", "Скорость"), QT_TRANSLATE_NOOP("airlark::PlotArea", "м/с"), kAirspeed, 1,
      0, 0, true},
     kNone},
    {{QT_TRANSLATE_NOOP("airlark::PlotArea", "Скороподъёмность"), QT_TRANSLATE_NOOP("airlark::PlotArea", "м/с"), kClimb,
      1},
     kNone},
    {{QT_TRANSLATE_NOOP("airlark::PlotArea", "Угол атаки крыла"), QT_TRANSLATE_NOOP("airlark::PlotArea", "°"), kAlpha,
      2, kTurn},
     kNone},
    {{QT_TRANSLATE_NOOP("airlark::PlotArea", "Тангаж"), QT_TRANSLATE_NOOP("airlark::PlotArea", "°"), kPitch, 2, kTurn},
     kNone},
    {{QT_TRANSLATE_NOOP("airlark::PlotArea", "Газ"), QT_TRANSLATE_NOOP("airlark::PlotArea", "%"), kThrottle, 10, 0,
      100},
     {QT_TRANSLATE_NOOP("airlark::PlotArea", "тяга"), QT_TRANSLATE_NOOP("airlark::PlotArea", "г"), kThrust, 100, 0, 0,
      true}},
    {{QT_TRANSLATE_NOOP("airlark::PlotArea", "Руль высоты"), QT_TRANSLATE_NOOP("airlark::PlotArea", "°"), kElevator, 2},
     kNone},
};
constexpr int kStripCount = int(std::size(kStrips));

// The sample at or after time t (the last one if none).
std::size_t SampleAt(const PlotHistory& h, double t)
{
    // The history must not be empty, or size() - 1 wraps around; Paint asks only after checking.
    // The halving relies on times in ascending order, and hi starts at the last sample, which is
    // why a t beyond the end yields that one.
    std::size_t lo = 0, hi = h.size() - 1;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (h.time_of(mid) < t)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// One curve as it is drawn: its scale and its trace.
struct Curve {
    double lo = 0, rowsPerUnit = 0;
    int bottom = 0;  // row of lo
    QRgb colour = 0;
    double period = 0;
    PlotTrace trace;
};

// The vertical range over lo .. hi, never narrower than minSpan.
PlotArea::Range RangeOf(double lo, double hi, const Series& series)
{
    if (series.full > 0) return {0, series.full};
    if (series.fromZero) lo = std::min(lo, 0.0), hi = std::max(hi, 0.0);
    const double minSpan = series.minSpan;
    if (!std::isfinite(lo) || !std::isfinite(hi)) return {-minSpan / 2, minSpan / 2};
    const double mid = (lo + hi) / 2;
    const double half = std::max(hi - lo, minSpan) / 2 * 1.08;  // a little air above and below
    if (series.fromZero && lo >= 0) return {0, mid + half};     // no air below the zero
    // A wrapped angle within its one turn, -180 .. 180°.
    if (series.period > 0) return {std::max(mid - half, -series.period / 2), std::min(mid + half, series.period / 2)};
    return {mid - half, mid + half};
}

}  // namespace

// Converts to the units named in kStrips, so that Paint can print and scale the stored numbers as
// they are. The height comes from an accumulator that must already have been fed this tick.
PlotSample PlotSampleOf(const Simulation& s, const HeightAboveStart& height)
{
    PlotSample p{};
    p[kHeight] = float(height.metres());
    p[kAirspeed] = s.step.WingSpeed;
    p[kClimb] = s.readout.Vy0;
    p[kAlpha] = float(Degrees(s.readout.WingAlpha));
    p[kPitch] = float(Degrees(s.body.Pitch0));
    p[kThrottle] = s.step.Throttle;
    p[kThrust] = float(Grams(s.step.Thrust));
    p[kElevator] = float(Degrees(s.par.ElevatorAngle));
    return p;
}

PlotArea::PlotArea(char decimal, QWidget* parent) : QWidget(parent), decimal_(decimal)
{
    setObjectName("PlotArea");
    // Without tracking, Qt sends move events only while a button is held, and the cursor would not
    // follow a plain hover.
    setMouseTracking(true);
    // Qt no longer clears the ground before a paint, so each path through Paint has to cover the
    // whole area: the white fill when too small, the image otherwise.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The 7 is the number of strips, written out: a new row in kStrips needs it raised too. At
    // this height each strip gets 48 px, of which 27 are left for the plot.
    setMinimumSize(420, 7 * 48 + kTimeAxis);
}

// The history is not owned and must outlive its use here; null is allowed and draws empty plots.
void PlotArea::SetHistory(const PlotHistory* history)
{
    history_ = history;
    update();
}

void PlotArea::SetCursorX(int x)
{
    cursorX_ = x;
    update();
}

void PlotArea::mouseMoveEvent(QMouseEvent* event)
{
    SetCursorX(event->position().toPoint().x());
}

void PlotArea::leaveEvent(QEvent*)
{
    // Any x outside the plots means no cursor; -1 is left of them at every size.
    SetCursorX(-1);
}

void PlotArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Paint(p, size());
}

void PlotArea::Paint(QPainter& p, QSize size)
{
    // Too small for plots: nothing but the ground (the pixels below stay inside).
    if (size.width() < kLeft + kRight + 60 || size.height() < kTimeAxis + kStripCount * (kCaption + kGap + 8)) {
        p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        return;
    }
    const int x0 = kLeft;
    const int w = size.width() - kLeft - kRight;
    const int stripHeight = (size.height() - kTimeAxis) / kStripCount;
    const int plotHeight = stripHeight - kCaption - kGap;
    const int axisTop = kStripCount * stripHeight;
    const QFontMetrics fm = p.fontMetrics();

    const PlotHistory* h = history_;
    const bool any = h && h->size() > 0;
    const double tEnd = any ? h->time_of(h->size() - 1) : 0;
    const double tStart = tEnd - kSpan;
    const std::size_t from = any ? SampleAt(*h, tStart) : 0;
    const double cursorTime = tStart + double(cursorX_ - x0) / w * kSpan;
    const bool cursor = any && cursorX_ >= x0 && cursorX_ < x0 + w;
    // No values where the cursor stands before the first sample.
    const bool values = any && (!cursor || cursorTime >= h->time_of(from));
    const std::size_t shownAt = !any ? 0 : cursor ? SampleAt(*h, cursorTime) : h->size() - 1;
    const auto text = [&](double v) { return QString::fromStdString(FormatReadout(v, decimal_)); };

    if (image_.size() != size) image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(Qt::white);
    {
        QPainter grid(&image_);
        grid.setPen(kGridColour);
        for (int s = 0; s < kStripCount; ++s) {
            const int top = s * stripHeight + kCaption;
            for (int k = 0; k <= 6; ++k) grid.drawLine(x0 + w * k / 6, top, x0 + w * k / 6, top + plotHeight);
            grid.drawRect(x0, top, w - 1, plotHeight - 1);
        }
    }
    std::array<Range, kPlotValues>& ranges = ranges_;
    ranges = {};
    if (any) {
        // One pass over the samples for every value's range.
        std::array<double, kPlotValues> lo{}, hi{};
        for (std::size_t v = 0; v < kPlotValues; ++v) lo[v] = hi[v] = (*h)[from][v];
        for (std::size_t i = from + 1; i < h->size(); ++i) {
            const PlotSample& sample = (*h)[i];
            for (std::size_t v = 0; v < kPlotValues; ++v) {
                lo[v] = std::min(lo[v], double(sample[v]));
                hi[v] = std::max(hi[v], double(sample[v]));
            }
        }
        // One pass to draw every curve straight into the pixels: a vertical
        // span per pixel column, from the column before's last value over
        // this column's values.
        std::array<Curve, kPlotValues> curves{};
        for (int s = 0; s < kStripCount; ++s) {
            for (const Series* series : {&kStrips[s].first, &kStrips[s].second}) {
                const PlotValue v = series->value;
                if (v == kPlotValues) continue;
                const Range r = ranges[v] = RangeOf(lo[v], hi[v], *series);
                const QColor colour = series == &kStrips[s].second ? kSecondLine : kLine;
                curves[v] = {r.lo,
                             (plotHeight - 1) / (r.hi - r.lo),
                             s * stripHeight + kCaption + plotHeight - 1,
                             colour.rgb(),
                             series->period,
                             {}};
            }
        }
        const auto row = [&](const Curve& c, float v) {
            const double f =
                std::isfinite(v) ? std::clamp((double(v) - c.lo) * c.rowsPerUnit, 0.0, plotHeight - 1.0) : 0.0;
            return c.bottom - int(f + 0.5);
        };
        QRgb* bits = reinterpret_cast<QRgb*>(image_.bits());
        const std::ptrdiff_t stride = image_.bytesPerLine() / std::ptrdiff_t(sizeof(QRgb));
        const auto paint = [&](const Curve& c) {
            return [&, colour = c.colour](int column, RowSpan span) {
                for (int y = span.lo; y <= span.hi; ++y) bits[y * stride + x0 + column] = colour;
            };
        };
        const double perSecond = w / kSpan;
        const auto columnOf = [&](std::size_t i) {
            return std::clamp(int((h->time_of(i) - tStart) * perSecond), 0, w - 1);
        };
        for (std::size_t v = 0; v < kPlotValues; ++v)
            curves[v].trace.Begin(columnOf(from), row(curves[v], (*h)[from][v]));
        for (std::size_t i = from + 1; i < h->size(); ++i) {
            const int column = columnOf(i);
            const PlotSample& before = (*h)[i - 1];
            const PlotSample& sample = (*h)[i];
            for (std::size_t v = 0; v < kPlotValues; ++v) {
                Curve& curve = curves[v];
                curve.trace.Add(column, row(curve, sample[v]), Joined(before[v], sample[v], curve.period),
                                paint(curve));
            }
        }
        for (const Curve& curve : curves) curve.trace.End(paint(curve));
    }
    p.drawImage(0, 0, image_);

    // The captions with the values at the cursor (or the newest), and each
    // plot's range: the first series' at the left, the second's at the right.
    for (int s = 0; s < kStripCount; ++s) {
        const int top = s * stripHeight + kCaption;
        QString caption;
        for (const Series* series : {&kStrips[s].first, &kStrips[s].second}) {
            if (series->value == kPlotValues) continue;
            const bool second = series == &kStrips[s].second;
            if (!caption.isEmpty()) caption += QStringLiteral(",   ");
            caption += tr(series->name);
            if (values) caption += QStringLiteral(": ") + text((*h)[shownAt][series->value]);
            caption += QStringLiteral(" ") + tr(series->unit);
            if (!any) continue;
            const Range& r = ranges[series->value];
            p.setPen(second ? kSecondLine : kLine);
            const int labelX = second ? x0 + w + 4 : 2;
            const int labelW = (second ? kRight : kLeft) - 6;
            const int align = (second ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
            p.drawText(QRect(labelX, top - 2, labelW, fm.height()), align, text(r.hi));
            p.drawText(QRect(labelX, top + plotHeight - fm.height() + 2, labelW, fm.height()), align, text(r.lo));
        }
        p.setPen(Qt::black);
        p.drawText(QRect(x0, s * stripHeight, w, kCaption), Qt::AlignLeft | Qt::AlignVCenter, caption);
    }

    // The time axis: seconds before the newest sample. The cursor's time
    // stands on it too, and a mark's label in its way gives way to it.
    const auto boxOf = [&](int x, const QString& label, int pad) {
        const int width = fm.horizontalAdvance(label) + 2 * pad;
        return QRect(std::clamp(x - width / 2, 0, std::max(0, size.width() - width)), axisTop, width, kTimeAxis);
    };
    timeAxis_.clear();
    if (cursor) {
        const QString label = tr("%1 с").arg(text((values ? h->time_of(shownAt) : cursorTime) - tEnd));
        timeAxis_.push_back({boxOf(cursorX_, label, 3), label});
    }
    for (int k = 0; k <= 6; ++k) {
        const QString label = k == 6 ? tr("0 с") : QString::number(-10 * (6 - k));  // s
        const QRect box = boxOf(x0 + w * k / 6, label, 2);
        if (!cursor || !box.intersects(timeAxis_.front().box)) timeAxis_.push_back({box, label});
    }
    p.setPen(Qt::black);
    for (std::size_t i = cursor ? 1 : 0; i < timeAxis_.size(); ++i)
        p.drawText(timeAxis_[i].box, Qt::AlignCenter, timeAxis_[i].text);
    if (cursor) {
        p.setPen(kCursorColour);
        // Through the plots, not over their captions.
        for (int s = 0; s < kStripCount; ++s) {
            const int top = s * stripHeight + kCaption;
            p.drawLine(cursorX_, top, cursorX_, top + plotHeight - 1);
        }
        p.drawText(timeAxis_.front().box, Qt::AlignCenter, timeAxis_.front().text);
    }
}

FlightPlots::FlightPlots(const FlightLink& flight, ToolHost& host)
    : ToolWindow(host, "FlightPlots"), sim_(flight.sim()), history_(kSpan, kSpacing), shown_(kSpan, kSpacing)
{
    area_ = new PlotArea(flight.decimal(), this);
    area_->SetHistory(&history_);
    freeze_ = new QPushButton(this);
    freeze_->setObjectName("FreezeButton");
    freeze_->setCheckable(true);
    connect(freeze_, &QPushButton::toggled, this, &FlightPlots::SetFrozen);
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->addWidget(freeze_);
    top->addWidget(hint_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(area_, 1);
    resize(760, 640);

    repaint_ = new QTimer(this);
    repaint_->setInterval(kRepaintMs);
    connect(repaint_, &QTimer::timeout, this, [this] {
        if (!fresh_ || frozen_) return;
        fresh_ = false;
        area_->update();
    });

    action()->setObjectName("actionPlots");

    // Sampled from start-up, shown or not: opening the window shows the last minute.
    flight.AfterTick([this] { AfterTick(); });
    Retranslate();
}

void FlightPlots::Retranslate()
{
    SetTitle(tr("Графики"));
    hint_->setText(tr("Последние 60 с полёта. Наведите мышь, чтобы увидеть значения в любой момент."));
    freeze_->setText(frozen_ ? tr("Продолжить") : tr("Заморозить"));
}

void FlightPlots::AfterTick()
{
    time_ += FrameSeconds(sim_);
    // Before PlotSampleOf, which reads the height from it.
    height_.Add(sim_);
    // With |= a tick whose sample is not taken cannot clear a repaint still owed for an earlier
    // one; Offer is called on every tick either way.
    fresh_ |= history_.Offer(time_, PlotSampleOf(sim_, height_));
}

void FlightPlots::SetFrozen(bool frozen)
{
    frozen_ = frozen;
    // A full copy, because history_ goes on changing with each tick and would move the picture
    // under the cursor.
    if (frozen) shown_ = history_;
    area_->SetHistory(frozen ? &shown_ : &history_);
    // SetFrozen can also be called from code, so the button is brought into line here; blocked, it
    // does not call back into this slot.
    const QSignalBlocker blocker(freeze_);
    freeze_->setChecked(frozen);
    Retranslate();
}

void FlightPlots::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    repaint_->start();
}

void FlightPlots::hideEvent(QHideEvent* event)
{
    ToolWindow::hideEvent(event);
    repaint_->stop();
}

}  // namespace airlark
