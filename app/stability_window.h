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

#include "stability.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace airlark {

class MainWindow;

// One analysis as the window shows it. A second column (another model for
// comparison) is one more call.
struct StabilityFigures {
    QString neutralPoint;  // "49,7 мм позади ЦТ"
    QString margin;        // "29,2 % хорды"
    QString verdict;       // "устойчив", "нейтрален", "неустойчив"
    QColor verdictColour;
    QString noTrim;        // why there is no equilibrium; empty when there is one
    QString speed, wingAlpha, pitch, pathAngle, liftToDrag, climbRate, thrust;
    struct ModeRow {
        QString name, period, damping, time, hint;
    };
    std::vector<ModeRow> modes;
};
StabilityFigures FiguresOf(const analysis::Analysis& a, char decimal);

// Why there is no equilibrium, in the window's words.
QString NoTrimText(analysis::NoTrim reason);

class StabilityWindow : public QWidget {
    Q_OBJECT
public:
    // Adds its actions to the window's menus and follows its ticks.
    explicit StabilityWindow(MainWindow& window);

    // Analyses the setup again if it changed since the last analysis, while
    // the figures or the marker are shown; the ticks call it once each.
    void Update();
    const analysis::Analysis& current() const { return analysis_; }

    // Start from the equilibrium, as "Полёт → Пуск в равновесии".
    void StartTrimmed();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr int kTrimRows = 7;

    void BuildWidgets();
    void Retranslate();  // every text in the language shown now
    void Show(const StabilityFigures& f);
    void ShowMarker();
    void SayNoTrim(analysis::NoTrim reason);

    MainWindow& window_;
    std::optional<analysis::Setup> analysed_;  // the setup the figures are of
    analysis::Analysis analysis_;

    QAction* viewAction_ = nullptr;
    QAction* startAction_ = nullptr;
    QGroupBox* statics_ = nullptr;
    QGroupBox* trim_ = nullptr;
    QGroupBox* dynamics_ = nullptr;
    std::array<QLabel*, 2> staticNames_{};
    QLabel* neutralPoint_ = nullptr;
    QLabel* margin_ = nullptr;
    QLabel* verdict_ = nullptr;
    std::array<QLabel*, kTrimRows> trimNames_{};
    std::array<QLabel*, kTrimRows> trimValues_{};
    QLabel* noTrim_ = nullptr;
    QTableWidget* modes_ = nullptr;
    QLabel* noModes_ = nullptr;
    QCheckBox* marker_ = nullptr;
    QPushButton* startTrimmed_ = nullptr;
    QLabel* status_ = nullptr;
    bool placed_ = false;
};

}  // namespace airlark
