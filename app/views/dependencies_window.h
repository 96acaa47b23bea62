// "Вид → Зависимости": how the figures run as one control moves. Three
// pages: the analysis swept over a parameter's range (a click applies a
// point through the Cockpit), the root locus of the modes over the same
// sweep, and the glide polar over the elevator's range (with the pinned
// model's beside it). The shown page follows the setup live; hidden, the
// window costs the tick nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "analysis/design.h"
#include "analysis/stability.h"
#include "app/window/flight_link.h"
#include "app/window/tool_window.h"
#include "models/model.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace airlark {

class XyPlot;

// The glide polar at idle or at the lever's present position, each row
// with whether the model holds it by itself (analysis::PolarPoint::stable).
analysis::Polar PolarAt(const Simulation& s, const BarPositions& bars, bool presentThrottle);

// Another model's polar, flown with the inputs of s.
analysis::Polar ReferencePolar(const Simulation& s, const BarPositions& bars, const models::Model& reference,
                               bool presentThrottle);

// The range a sweep opens with: the whole range of a short bar, a sensible
// part around the present value of a long one, in the box's units (cg: mm
// of shift, forward positive).
struct SweepRange {
    double from = 0, to = 0;
};
SweepRange DefaultSweepRange(const analysis::SweepParameter& parameter, const BarPositions& bars);
SweepRange SweepLimits(const analysis::SweepParameter& parameter, const BarPositions& bars);

class DependenciesWindow : public ToolWindow {
    Q_OBJECT
public:
    enum Page { kSweepPage, kLocusPage, kPolarPage };
    static constexpr int kSweepPoints = 51;

    DependenciesWindow(const FlightLink& flight, ToolHost& host);

    void Retranslate() override;

    // The pinned model, whose polar the polar page draws beside the model's; none: only the model's.
    void Compare(const std::optional<models::Model>& reference);

    // Computes the shown page again if the setup changed since; the ticks
    // call it once each.
    void Update();

    // The sweep's parameter by its index in SweepParameters(), and its range.
    void ChooseParameter(std::size_t index);
    void SetRange(double from, double to);
    void ShowPage(Page page);
    void UsePresentThrottle(bool on);

    // What a click on the sweep's point does: its value set on the bars.
    void ApplyRow(std::size_t row);

    const analysis::Sweep& sweep() const { return sweep_; }
    const analysis::SweepParameter& parameter() const;
    double presentValue() const;  // the parameter's value now
    const analysis::Polar& polar() const { return polar_; }
    const std::optional<analysis::Polar>& referencePolar() const { return referencePolar_; }
    XyPlot& sweepPlot() { return *sweepPlot_; }
    XyPlot& locusPlot() { return *locusPlot_; }
    XyPlot& polarPlot() { return *polarPlot_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildWidgets();
    void FillQuantities();
    void ResetRange();
    void ShowSweep();  // the sweep and locus plots from sweep_
    void ShowPolar();

    FlightLink flight_;
    std::optional<models::Model> pinned_;

    // What the pages were computed for.
    struct SweepKey {
        bool operator==(const SweepKey&) const = default;
        analysis::Setup setup;
        BarPositions bars;
        std::size_t parameter = 0;
        double from = 0, to = 0;
    };
    struct PolarKey {
        bool operator==(const PolarKey&) const = default;
        analysis::Setup setup;
        BarPositions bars;
        bool presentThrottle = false;
        std::optional<models::Model> reference;
    };
    struct ReferenceKey {
        bool operator==(const ReferenceKey&) const = default;
        std::optional<models::Model> reference;
        std::int32_t lever = 0;  // 0 at idle: the lever's position does not count
        bool gravity = true;
        bool presentThrottle = false;
    };
    std::optional<SweepKey> swept_;
    std::optional<ReferenceKey> referenced_;
    std::optional<PolarKey> polared_;
    std::size_t parameter_ = 0;
    analysis::Sweep sweep_;
    analysis::Analysis present_;  // of the setup now
    double presentValue_ = 0;
    analysis::Polar polar_;
    std::optional<analysis::Polar> referencePolar_;
    // Which point of the locus is which: the row and the mode.
    struct Root {
        std::size_t row, mode;
    };
    std::vector<Root> roots_;

    QTabWidget* tabs_ = nullptr;
    QWidget* sweepControls_ = nullptr;
    QLabel* parameterLabel_ = nullptr;
    QComboBox* parameterBox_ = nullptr;
    QLabel* rangeLabel_ = nullptr;
    QDoubleSpinBox* from_ = nullptr;
    QDoubleSpinBox* to_ = nullptr;
    QPushButton* resetRange_ = nullptr;
    QLabel* quantityLabel_ = nullptr;
    QComboBox* quantityBox_ = nullptr;
    QLabel* sweepHint_ = nullptr;
    QLabel* locusHint_ = nullptr;
    QCheckBox* throttleBox_ = nullptr;
    QLabel* polarFigures_ = nullptr;
    XyPlot* sweepPlot_ = nullptr;
    XyPlot* locusPlot_ = nullptr;
    XyPlot* polarPlot_ = nullptr;
    bool filling_ = false;  // the boxes set by the code, not by a hand
    bool ranged_ = false;   // a range chosen: the first showing picks one about the present value
};

}  // namespace airlark
