// A plot of a few series of points in x and y, drawn with QPainter: axes
// with round-number marks, joined curves or loose dots, labelled marks, the
// present value's line, and the left half shaded (a root locus's stable
// side). Hovering names the nearest point, a click hands it on.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace airlark {

class XyPlot : public QWidget {
    Q_OBJECT
public:
    struct Series {
        std::vector<QPointF> points;  // a non-finite y leaves a gap
        QColor colour;
        std::vector<QColor> pointColours;  // empty: every point in the series' colour
        bool joined = true;
        // Where the curve jumps: the points before each are not joined to
        // it, and the jump is marked between them.
        std::vector<std::size_t> jumps;
    };
    struct Mark {
        QPointF at;
        QString label;  // beside the mark
        QColor colour;
        bool legend = false;  // the label in the legend at the top right rather than beside the mark
    };

    explicit XyPlot(QWidget* parent = nullptr);

    void SetAxes(const QString& x, const QString& y);
    void SetSeries(std::vector<Series> series);
    void SetMarks(std::vector<Mark> marks);
    void SetPresentX(std::optional<double> x);     // a dashed vertical line
    void SetShadeLeftHalf(bool on);                // x < 0 shaded, the axes through the origin
    void SetDownward(bool on);                     // y grows downward
    void SetLine(std::optional<QPointF> through);  // a thin line from the origin through a point
    void SetMessage(const QString& text);          // shown instead of an empty plot
    // The curves' names in the legend, each with a stroke of its colour.
    void SetLegend(std::vector<std::pair<QString, QColor>> curves);
    // The values shown (x, y, width, height), the rest clipped; none: all of them.
    void SetView(std::optional<QRectF> view);
    // The least span of the y axis fitted to the data: a figure that barely
    // moves is drawn flat, not magnified into its rounding.
    void SetLeastSpan(double y);
    // Beside the jumps' marks, in the legend.
    void SetJumpLabel(const QString& text);

    // The values shown now (x, y, width, height).
    const QRectF& range() const { return range_; }
    // The axis' marks, each value with its label, as they are drawn.
    struct Tick {
        double value;
        QString label;
    };
    std::vector<Tick> Ticks(Qt::Orientation axis) const;
    // The runs of a series' points the curve joins, first and last index:
    // broken by non-finite values and by its jumps.
    std::vector<std::pair<std::size_t, std::size_t>> Runs(std::size_t series) const;

    // Named with the point nearest the cursor; clicked with the nearest to a click.
    std::function<QString(std::size_t series, std::size_t index)> hoverText;
    std::function<void(std::size_t series, std::size_t index)> clicked;

    // Where a value is drawn in the widget at its present size.
    QPoint PixelOf(QPointF value) const;
    const QString& hoverShown() const { return hoverShown_; }
    const std::vector<Series>& series() const { return series_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Hit {
        std::size_t series, index;
    };
    std::optional<Hit> Nearest(QPoint at) const;
    QRect Area() const;  // the plot's rectangle inside the axes' labels
    void Fit();          // the ranges from the data

    std::vector<Series> series_;
    std::vector<Mark> marks_;
    std::optional<double> presentX_;
    std::optional<QPointF> line_;
    std::optional<QRectF> view_;
    std::vector<std::pair<QString, QColor>> legend_;
    bool shadeLeft_ = false;
    bool downward_ = false;
    double leastSpan_ = 0;
    QString xAxis_, yAxis_, message_, jumpLabel_;
    QRectF range_{0, 0, 1, 1};  // x, y, width, height in values
    QString hoverShown_;
    QPoint hoverAt_;
};

}  // namespace airlark
