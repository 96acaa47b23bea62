// "Вид → Устойчивость": a tool window beside the design area with the
// stability of the model as it is set up now (neutral point, static margin,
// equilibrium, dynamic modes), the neutral point drawn on the model, and the
// start from the equilibrium ("Полёт → Пуск в равновесии").
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QColor>
#include <QString>
#include <QWidget>

#include "analysis/design.h"
#include "analysis/stability.h"
#include "app/window/flight_link.h"
#include "app/window/tool_window.h"
#include "models/model.h"
#include "scene/height_above_start.h"

class QAction;
class QCheckBox;
class QToolButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace airlark {

class BalanceTools;
class ChordBand;

// A figure with the given places after the separator; never "-0".
QString DecimalText(double v, int decimals, char decimal);

// One analysis as the window shows it. A second column (another model for
// comparison) is one more call.
struct StabilityFigures {
    QString neutralPoint;       // "49,7 мм позади ЦТ"
    bool neutralAtTrim = true;  // false: taken at 10 m/s, the wing at zero angle of attack
    QString margin;             // "29,2 % хорды"
    // Where the CG sits as a modeller measures it; empty unless given a setup.
    QString cgPercent;       // "25,3 % хорды", behind the leading edge
    QString neutralPercent;  // the neutral point the same way
    QString meanChord;       // "200 мм"
    QString tailVolume;      // "0,52"
    QString cgRange;         // the CG for a 15 % to a 5 % margin: "34,6–44,6 % хорды"
    QString verdict;         // "устойчив", "нейтрален", "неустойчив"
    QColor verdictColour;
    QString noTrim;  // why there is no equilibrium; empty when there is one
    QString speed, wingAlpha, pitch, pathAngle, liftToDrag, climbRate;
    QString thrust;  // in grams, as the thrust gauge reads it
    // Over the ground, the trim being relative to the air: the speed along
    // it (the airspeed's horizontal part less the headwind) and the glide's
    // angle with how far it carries for a metre of height.
    QString groundSpeed, groundAngle;
    struct ModeRow {
        QString name, period, damping, time, hint;
    };
    std::vector<ModeRow> modes;
};
StabilityFigures FiguresOf(const analysis::Analysis& a, char decimal);
// The same with the balancing of the setup the analysis is of, and the
// figures over the ground in a steady headwind (m/s, < 0 a tailwind).
StabilityFigures FiguresOf(const analysis::Analysis& a, const analysis::Setup& setup, char decimal,
                           double headwind = 0);

// Why there is no equilibrium, in the window's words.
QString NoTrimText(analysis::NoTrim reason);
// A mode's name as every window shows it: "Фугоида", "Короткопериодическое".
QString ModeName(analysis::ModeKind kind);

class StabilityWindow : public ToolWindow {
    Q_OBJECT
public:
    // Adds its actions to the host's menus and follows the flight's ticks.
    StabilityWindow(const FlightLink& flight, ToolHost& host);

    void Retranslate() override;

    // Analyses the setup again if it changed since the last analysis, while
    // the figures or the marker are shown; the ticks call it once each.
    void Update();
    const analysis::Analysis& current() const { return analysis_; }

    // Shows a second model's figures beside the current ones, flown with the
    // same throttle, elevator and gravity, so that two setups compare at a
    // glance; none hides that column.
    void Compare(const std::optional<models::Model>& reference);
    const std::optional<analysis::Analysis>& reference() const { return referenceAnalysis_; }

    // Start from the equilibrium, as "Полёт → Пуск в равновесии".
    void StartTrimmed();

    // "Подобрать ЦТ…", "Подобрать руль высоты…" and their undo.
    BalanceTools& balanceTools() { return *tools_; }

    // The neutral point's marker over the picture, as its box shows it.
    bool neutralPointShown() const;
    void ShowNeutralPoint(bool shown);

protected:
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int kTrimRows = 9;
    static constexpr int kStaticRows = 7;    // the neutral point, the margin, then the balancing
    static constexpr int kModeColumns = 6;   // the reference's is the fifth
    static constexpr int kModesWidth = 720;  // the table's width when the window first opens
    static constexpr int kHintWidth = 160;   // the least the hint column wraps in

    void BuildWidgets();
    void Show(const StabilityFigures& f);
    void ShowReference(const std::optional<StabilityFigures>& f);  // none hides the column
    void ShowMarker();
    void FitModeRows();             // the table as tall as its wrapped rows
    void FitToContents() override;  // the size it opens at: its figures, within the screen
    void ShowHeight();
    void SayNoTrim(analysis::NoTrim reason);
    void SayDesign(bool done, const QString& text);  // a design tool's outcome

    FlightLink flight_;
    ToolHost& host_;
    std::optional<analysis::Setup> analysed_;  // the setup the figures are of
    float headwind_ = 0;                       // m/s, the steady wind the ground figures are for
    analysis::Analysis analysis_;
    // The pinned model: its bars, name, and the setup its figures are of.
    std::optional<Parameters> referencePar_;
    models::Model referenceTexts_;  // its name in each language
    std::optional<analysis::Setup> referenceAnalysed_;
    std::optional<analysis::Analysis> referenceAnalysis_;

    QAction* startAction_ = nullptr;
    QGroupBox* statics_ = nullptr;
    QGroupBox* trim_ = nullptr;
    QGroupBox* dynamics_ = nullptr;
    std::array<QLabel*, kStaticRows> staticNames_{};
    // The figures of one model: the current one's, and the reference's beside it.
    struct Column {
        QLabel* neutralPoint = nullptr;
        QLabel* margin = nullptr;
        QLabel* verdict = nullptr;
        QLabel* cgPercent = nullptr;
        QLabel* neutralPercent = nullptr;
        QLabel* meanChord = nullptr;
        QLabel* tailVolume = nullptr;
        QLabel* cgRange = nullptr;
        std::array<QLabel*, kTrimRows> trim{};
        QLabel* noTrim = nullptr;  // why there is no equilibrium
        bool neutralAtTrim = true;
    };
    void Fill(Column& column, const StabilityFigures& f, const QString& noTrimFormat);
    Column current_;
    Column reference_;
    // The reference's column has headings, the current one's then too.
    std::array<QLabel*, 2> staticHeads_{};
    std::array<QLabel*, 2> trimHeads_{};
    std::array<QLabel*, kTrimRows> trimNames_{};
    QLabel* neutralNote_ = nullptr;  // once, for every column whose neutral point is not at the equilibrium
    QScrollArea* scroll_ = nullptr;
    QTableWidget* modes_ = nullptr;
    QLabel* noModes_ = nullptr;
    QCheckBox* marker_ = nullptr;
    QPushButton* startTrimmed_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* report_ = nullptr;  // what a design tool did or why not
    ChordBand* band_ = nullptr;
    BalanceTools* tools_ = nullptr;
    QPushButton* placeCg_ = nullptr;
    QPushButton* trimSpeed_ = nullptr;
    QToolButton* undo_ = nullptr;
    QLabel* height_ = nullptr;  // the flight's, live
    HeightAboveStart flightHeight_;
};

}  // namespace airlark
