// Draws the dependencies window's three pages as a user sees them (the CG
// swept, the trainer pinned beside the design for the polar, the mouse over
// a point) and saves them as PNGs: the README's pictures, and a check that
// every page builds and paints.
//
//   airlark_dependencies_shot DIR [ru|en]
#include <cstdio>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMouseEvent>
#include <QPixmap>

#include "analysis/design.h"
#include "app/files/model_menu.h"
#include "app/session/main_window.h"
#include "app/session/screenshot.h"
#include "app/views/dependencies_window.h"
#include "app/views/xy_plot.h"
#include "tests/app/shot.h"
#include "timer/hr_timer.h"

namespace {

// The mouse resting over a value of the plot.
void Hover(airlark::XyPlot& plot, QPointF value)
{
    const QPoint at = plot.PixelOf(value);
    QMouseEvent move(QEvent::MouseMove, at, plot.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&plot, &move);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::optional<airlark::Language> language = airlark::testing::ShotSetUp(argc, argv, "DIR");
    if (!language) return 2;
    airlark::MainWindow window(',');
    window.form().HRTimer()->SetEnabled(false);
    window.show();

    // The trainer pinned, then back to the design.
    window.findChild<QAction*>(QStringLiteral("actionModel_1"))->trigger();
    window.findChild<QAction*>(QStringLiteral("actionPinModel"))->trigger();
    window.findChild<QAction*>(QStringLiteral("actionResetModel"))->trigger();

    airlark::DependenciesWindow& tool = window.dependencies();
    tool.show();
    tool.resize(760, 560);
    const auto settle = [&] {
        for (int i = 0; i < 3; ++i) {
            window.form().TimerTick();
            QCoreApplication::processEvents();
        }
    };
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const auto cg =
        std::size_t(airlark::analysis::SweepParameterNamed("cg") - airlark::analysis::SweepParameters().data());

    // The CG from 60 mm aft to 60 mm forward: the phugoid's damping.
    tool.ChooseParameter(cg);
    tool.findChild<QComboBox*>(QStringLiteral("quantity"))->setCurrentIndex(6);
    settle();
    const auto& sweepPoints = tool.sweepPlot().series().at(0).points;
    Hover(tool.sweepPlot(), sweepPoints.at(sweepPoints.size() / 4));
    if (!airlark::SavePicture(tool, dir.filePath(QStringLiteral("dependencies-sweep.png")))) return 1;

    tool.ShowPage(airlark::DependenciesWindow::kLocusPage);
    settle();
    const auto& roots = tool.locusPlot().series().at(0).points;
    Hover(tool.locusPlot(), roots.at(roots.size() / 3));
    if (!airlark::SavePicture(tool, dir.filePath(QStringLiteral("dependencies-locus.png")))) return 1;

    tool.ShowPage(airlark::DependenciesWindow::kPolarPage);
    settle();
    if (!airlark::SavePicture(tool, dir.filePath(QStringLiteral("dependencies-polar.png")))) return 1;
    return 0;
}
