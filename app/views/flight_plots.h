// "Вид → Графики": time plots of the last 60 s of flight, live. Each tick
// only adds one sample to a ring (the plots never hold the tick up); the
// window repaints at most 25 times a second, drawing each plot column by
// column (the lowest and highest value of the samples a pixel column covers),
// so a redraw costs the same whatever the number of samples.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include "app/window/flight_link.h"
#include "app/window/tool_window.h"
#include "scene/height_above_start.h"
#include "scene/recent_past.h"
#include "sim/state.h"

class QAction;
class QLabel;
class QPushButton;
class QTimer;

namespace airlark {

// What one tick shows: the committed state and the step's figures.
enum PlotValue {  // no "::" here: lupdate would lose the namespace
    kHeight,      // m, the CG's height above the start point
    kAirspeed,    // m/s, the wing point's
    kClimb,       // m/s, as "Скороподъёмность" shows it
    kAlpha,       // deg, the wing's angle of attack
    kPitch,       // deg
    kThrottle,    // %, lagged
    kThrust,      // g, as the thrust gauge reads it
    kElevator,    // deg
    kPlotValues
};
using PlotSample = std::array<float, kPlotValues>;
PlotSample PlotSampleOf(const Simulation& s, const HeightAboveStart& height);

using PlotHistory = RecentPast<PlotSample>;

// The plots themselves: a passive painter of a history, with a cursor.
class PlotArea : public QWidget {
    Q_OBJECT
public:
    explicit PlotArea(char decimal, QWidget* parent = nullptr);

    void SetHistory(const PlotHistory* history);
    const PlotHistory* history() const { return history_; }
    // Paints the whole area into p (the widget's own paint and the bench).
    void Paint(QPainter& p, QSize size);

    // The cursor at widget x, or none (negative): the values at its time are shown.
    void SetCursorX(int x);

    // The texts the last Paint put on the time axis: the cursor's time first
    // (when there is a cursor), then the marks' labels it left standing.
    struct AxisText {
        QRect box;
        QString text;
    };
    const std::vector<AxisText>& timeAxis() const { return timeAxis_; }
    // Each value's range the last Paint drew it over, bottom to top.
    struct Range {
        double lo = 0, hi = 0;
    };
    const std::array<Range, kPlotValues>& ranges() const { return ranges_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const PlotHistory* history_ = nullptr;
    char decimal_;
    int cursorX_ = -1;
    QImage image_;  // the grid and the curves, reused
    std::vector<AxisText> timeAxis_;
    std::array<Range, kPlotValues> ranges_{};
};

class FlightPlots : public ToolWindow {
    Q_OBJECT
public:
    // A tool window of the host's; it samples every tick from now on.
    FlightPlots(const FlightLink& flight, ToolHost& host);

    const PlotHistory& history() const { return history_; }
    PlotArea& area() { return *area_; }
    bool frozen() const { return frozen_; }
    void SetFrozen(bool frozen);

    void Retranslate() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void AfterTick();

    const Simulation& sim_;
    double time_ = 0;  // s of simulated time since start-up
    HeightAboveStart height_;
    PlotHistory history_;
    PlotHistory shown_;  // a copy of the history while frozen
    PlotArea* area_ = nullptr;
    QPushButton* freeze_ = nullptr;
    QLabel* hint_ = nullptr;
    QTimer* repaint_ = nullptr;
    bool frozen_ = false;
    bool fresh_ = false;  // samples added since the last repaint
};

}  // namespace airlark
