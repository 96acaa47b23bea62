// The dependencies tool window: a click on a sweep's point sets that value
// on the model (proved by the analysis of the setup that results), the
// polar's best glide is a trim the window's flight holds, the pinned model
// has its own polar, its stability is airlark-analyse --polar's, and the
// pages follow a bar moved by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/design.h"
#include "analysis/stability.h"
#include "app/files/model_menu.h"
#include "app/session/main_window.h"
#include "app/session/session_store.h"
#include "app/views/dependencies_window.h"
#include "app/views/xy_plot.h"
#include "models/model.h"
#include "timer/hr_timer.h"

namespace airlark::testing {
namespace {

using namespace analysis;

class DependenciesWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_.form().HRTimer()->SetEnabled(false);
        window_.show();
    }

    DependenciesWindow& tool() { return window_.dependencies(); }
    void Open()
    {
        window_.findChild<QAction*>(QStringLiteral("actionDependencies"))->trigger();
        QCoreApplication::processEvents();
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) window_.form().TimerTick();
    }
    static std::size_t IndexOf(const char* name)
    {
        return std::size_t(SweepParameterNamed(name) - SweepParameters().data());
    }
    // The present setup's analysis, as the flight would start from it.
    Analysis Now() { return Analyse(SetupOf(window_.form().sim())); }

    MainWindow window_{','};
};

TEST_F(DependenciesWindowTest, ClosedAtFirstAndOpenedFromTheViewMenu)
{
    EXPECT_FALSE(tool().isVisible());
    Open();
    EXPECT_TRUE(tool().isVisible());
    EXPECT_FALSE(tool().isModal());
    EXPECT_EQ(tool().windowTitle(), QStringLiteral("Зависимости"));
    EXPECT_TRUE(window_.findChild<QAction*>(QStringLiteral("actionDependencies"))->isChecked());
    tool().hide();
    EXPECT_FALSE(window_.findChild<QAction*>(QStringLiteral("actionDependencies"))->isChecked());
}

TEST_F(DependenciesWindowTest, ClickingASweepPointSetsItsValueThroughTheCockpit)
{
    Open();
    std::vector<std::pair<ControlKind, int>> heard;
    window_.form().cockpit().AddApplyListener(
        [&](ControlKind kind, int number, std::int64_t) { heard.emplace_back(kind, number); });
    for (const char* name : {"mass", "elevator", "stab_chord", "cg"}) {
        SCOPED_TRACE(name);
        tool().ChooseParameter(IndexOf(name));
        const Sweep sweep = tool().sweep();
        ASSERT_TRUE(sweep.ok) << sweep.error;
        ASSERT_EQ(sweep.rows.size(), std::size_t(DependenciesWindow::kSweepPoints));
        const std::size_t row = 10;  // away from the present value, which the default range centres
        const SweepRow& chosen = sweep.rows[row];
        ASSERT_NE(chosen.value, tool().presentValue());
        const BarPositions before = window_.form().cockpit().ui().bars;
        heard.clear();

        XyPlot& plot = tool().sweepPlot();
        QTest::mouseClick(&plot, Qt::LeftButton, {}, plot.PixelOf(plot.series()[0].points[row]));

        // The setup now is the swept one: its analysis is the row's.
        const Analysis now = Now();
        EXPECT_EQ(now.neutral.staticMargin, chosen.analysis.neutral.staticMargin);
        EXPECT_EQ(now.trim.found, chosen.analysis.trim.found);
        EXPECT_EQ(now.trim.speed, chosen.analysis.trim.speed);
        ASSERT_EQ(now.modes.size(), chosen.analysis.modes.size());
        for (std::size_t m = 0; m < now.modes.size(); ++m) EXPECT_EQ(now.modes[m].real, chosen.analysis.modes[m].real);

        const SweepParameter& p = *SweepParameterNamed(name);
        const BarPositions& after = window_.form().cockpit().ui().bars;
        if (p.bar) {
            EXPECT_EQ(BoxValue(*p.bar, after[*p.bar]), chosen.value);
            EXPECT_EQ(heard, (std::vector<std::pair<ControlKind, int>>{{ControlKind::ScrollBar, Number(*p.bar)}}));
            EXPECT_EQ(tool().presentValue(), chosen.value);
        } else {
            for (const Bar bar : {Bar::PropX, Bar::WingX, Bar::StabX}) {
                EXPECT_EQ(after[bar], before[bar] - std::lround(chosen.value));
                EXPECT_NE(std::find(heard.begin(), heard.end(), std::pair{ControlKind::ScrollBar, Number(bar)}),
                          heard.end());
            }
        }
        // The widgets show it too: the bar as the Cockpit has it.
        if (p.bar) {
            auto* bar = window_.findChild<QScrollBar*>(QStringLiteral("ScrollBar%1").arg(Number(*p.bar)));
            EXPECT_EQ(bar->value(), after[*p.bar]);
        }
    }
}

// The throttle moves the margin only in its rounding (29.2065 % to within
// 1e-4): its axis spans a sensible least, flat, with marks that all differ.
TEST_F(DependenciesWindowTest, AFigureThatBarelyMovesIsDrawnFlatWithMarksThatDiffer)
{
    Open();
    tool().ChooseParameter(IndexOf("throttle"));
    tool().SetRange(0, 100);
    Ticks(1);
    XyPlot& plot = tool().sweepPlot();
    ASSERT_EQ(plot.series().size(), 1u);
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (const QPointF& p : plot.series()[0].points) lo = std::min(lo, p.y()), hi = std::max(hi, p.y());
    ASSERT_LT(hi - lo, 0.01);  // the fixture: a margin that stands still
    EXPECT_GE(plot.range().height(), 5);
    EXPECT_LE(plot.range().top(), lo);
    EXPECT_GE(plot.range().bottom(), hi);
    for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        const std::vector<XyPlot::Tick> ticks = plot.Ticks(axis);
        EXPECT_GE(ticks.size(), 3u);
        for (std::size_t i = 1; i < ticks.size(); ++i)
            EXPECT_NE(ticks[i].label, ticks[i - 1].label) << ticks[i].label.toStdString();
    }
}

// The elevator over the stall: past the lift's peak the margin leaps from
// hundreds of % to minus thousands, and where the equilibrium is lost it is
// the level flight's. No curve joins a leap; each is marked as a jump, and
// the curve runs on joined elsewhere (a jump also where the margin is taken
// at the level flight from one point on, if it hardly moves there).
TEST_F(DependenciesWindowTest, TheMarginsLeapsAtTheStallAreMarkedNotJoined)
{
    Open();
    tool().ChooseParameter(IndexOf("elevator"));
    tool().SetRange(-25, 5);
    Ticks(1);
    const XyPlot& plot = tool().sweepPlot();
    ASSERT_EQ(plot.series().size(), 1u);
    const std::vector<QPointF>& points = plot.series()[0].points;
    const auto runs = plot.Runs(0);
    const auto joined = [&](std::size_t i) {  // point i-1 to point i
        return std::any_of(runs.begin(), runs.end(), [&](const auto& r) { return r.first < i && i <= r.second; });
    };
    int leaps = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double a = points[i - 1].y(), b = points[i].y();
        // A sign turned by a leap far beyond the margins' useful band.
        if ((a > 0) == (b > 0) || std::fabs(a - b) < 50) continue;
        ++leaps;
        SCOPED_TRACE(points[i].x());
        EXPECT_FALSE(joined(i)) << a << " to " << b;
        EXPECT_NE(std::find(plot.series()[0].jumps.begin(), plot.series()[0].jumps.end(), i),
                  plot.series()[0].jumps.end());
    }
    EXPECT_GE(leaps, 2);                                        // the lift's peak, and the equilibrium lost
    EXPECT_EQ(runs.size(), plot.series()[0].jumps.size() + 1);  // joined but at the jumps
}

TEST_F(DependenciesWindowTest, FollowsABarMovedByHandOnlyWhileShown)
{
    Open();
    tool().ChooseParameter(IndexOf("elevator"));
    const auto rowAtPresent = [&]() -> const SweepRow* {
        for (const SweepRow& r : tool().sweep().rows)
            if (r.value == tool().presentValue()) return &r;
        return nullptr;
    };
    ASSERT_NE(rowAtPresent(), nullptr);
    const double before = rowAtPresent()->analysis.trim.speed;

    // Heavier: the same elevator trims faster, from the next tick on.
    window_.findChild<QScrollBar*>(QStringLiteral("ScrollBar17"))->setValue(1000);
    Ticks(1);
    ASSERT_NE(rowAtPresent(), nullptr);
    EXPECT_EQ(rowAtPresent()->analysis.trim.speed, Now().trim.speed);
    EXPECT_GT(rowAtPresent()->analysis.trim.speed, before);

    // The elevator itself: the present value moves along the sweep.
    window_.findChild<QScrollBar*>(QStringLiteral("ScrollBar6"))->setValue(-4);  // РВ +2°
    Ticks(1);
    EXPECT_EQ(tool().presentValue(), BoxValue(Bar::Elevator, -4));
    ASSERT_NE(rowAtPresent(), nullptr);
    EXPECT_EQ(rowAtPresent()->analysis.trim.speed, Now().trim.speed);

    // Hidden, the ticks leave it alone; shown again, it catches up.
    tool().hide();
    const double hiddenAt = tool().sweep().rows.front().analysis.trim.speed;
    window_.findChild<QScrollBar*>(QStringLiteral("ScrollBar17"))->setValue(600);
    Ticks(2);
    EXPECT_EQ(tool().sweep().rows.front().analysis.trim.speed, hiddenAt);
    Open();
    EXPECT_EQ(rowAtPresent()->analysis.trim.speed, Now().trim.speed);
}

TEST_F(DependenciesWindowTest, ThePolarsBestGlideIsATrimTheFlightHolds)
{
    Open();
    tool().ShowPage(DependenciesWindow::kPolarPage);
    // At idle by default, also when the lever is open.
    window_.form().cockpit().Apply(Bar::Throttle, 0);
    window_.form().SyncControls();
    Ticks(1);
    const Polar polar = tool().polar();
    ASSERT_TRUE(polar.bestGlide && polar.minSink);
    const PolarPoint best = polar.rows[*polar.bestGlide];
    for (const PolarPoint& p : polar.rows) EXPECT_LE(p.trim.thrust, 0.0);
    window_.form().cockpit().Apply(Bar::Throttle, BarRangeOf(Bar::Throttle).max);
    window_.form().SyncControls();

    // A click on the mark sets its elevator; then start from the equilibrium.
    XyPlot& plot = tool().polarPlot();
    QTest::mouseClick(&plot, Qt::LeftButton, {}, plot.PixelOf({best.speed, best.sink}));
    EXPECT_EQ(window_.form().cockpit().ui().bar(Bar::Elevator), best.elevator);
    window_.findChild<QAction*>(QStringLiteral("actionStartTrimmed"))->trigger();
    const Simulation& sim = window_.form().sim();
    ASSERT_TRUE(sim.run.Started);
    double worstSpeed = 0, worstSink = 0;
    for (int i = 0; i < 1000; ++i) {
        Ticks(1);
        worstSpeed =
            std::max(worstSpeed, std::fabs(std::hypot(double(sim.body.Vx0), double(sim.body.Vy0)) - best.speed));
        worstSink = std::max(worstSink, std::fabs(-double(sim.body.Vy0) - best.sink));
    }
    EXPECT_LT(worstSpeed, 1e-2 * best.speed);
    EXPECT_LT(worstSink, 1e-2 * best.speed);

    // With the lever's own position the polar is another, climbing one.
    window_.form().cockpit().Apply(Bar::Throttle, -50);
    tool().UsePresentThrottle(true);
    ASSERT_TRUE(tool().polar().bestGlide);
    EXPECT_GT(tool().polar().rows.front().trim.thrust, 0.0);
}

// airlark-analyse --polar's rows for a script and, if given, a model file.
QJsonArray AnalysedPolarRows(const std::string& script, const QString& modelFile)
{
    std::string cmd = "printf '" + script + "' | " + AIRLARK_ANALYSE_EXE + " --polar";
    if (!modelFile.isEmpty()) cmd += " --model '" + modelFile.toStdString() + "'";
    cmd += " -";
    std::string out;
    if (FILE* pipe = popen(cmd.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        EXPECT_EQ(pclose(pipe), 0) << cmd;
    }
    return QJsonDocument::fromJson(QByteArray::fromStdString(out))
        .object()[QStringLiteral("polar")]
        .toObject()[QStringLiteral("rows")]
        .toArray();
}

TEST_F(DependenciesWindowTest, ThePolarsStabilityIsTheAnalyseToolsRowByRow)
{
    // Setups as bars moved by hand, written for the tool as the numbered
    // script lines older recordings have: the design at idle (its slowest,
    // elevator-up rows near the stall are not held), half throttle, the CG
    // aft, and built-in models.
    struct Setup {
        std::vector<std::pair<Bar, std::int32_t>> bars;
        int model = -1;  // a built-in's index, or none
    };
    const Setup setups[] = {
        {{}}, {{{Bar::Throttle, 0}}}, {{{Bar::WingX, -40}, {Bar::Throttle, -20}}}, {{}, 2}, {{{Bar::Throttle, 10}}, 4},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Open();
    tool().ShowPage(DependenciesWindow::kPolarPage);
    tool().UsePresentThrottle(true);  // the tool flies the throttle set
    std::size_t held = 0, notHeld = 0;
    for (const Setup& setup : setups) {
        Cockpit& cockpit = window_.form().cockpit();
        cockpit.Apply(Button::Stop);
        QString modelFile;
        if (setup.model >= 0) {
            const models::Model m = *ModelMenu::BuiltIn(std::size_t(setup.model));
            modelFile = dir.filePath(QStringLiteral("model.json"));
            ASSERT_EQ(WriteModelFile(modelFile, m), QString());
            models::ApplyModel(cockpit, m);
        } else {
            models::ApplyModel(cockpit, models::DesignModel());
        }
        cockpit.Apply(Bar::Throttle, BarRangeOf(Bar::Throttle).max);
        std::string script;
        for (const auto& [bar, position] : setup.bars) {
            cockpit.Apply(bar, position);
            script += "0 ScrollBar" + std::to_string(int(bar)) + " " + std::to_string(position) + "\\n";
        }
        window_.form().SyncControls();
        Ticks(1);
        const Polar& shown = tool().polar();
        const QJsonArray rows = AnalysedPolarRows(script, modelFile);
        ASSERT_EQ(std::size_t(rows.size()), shown.rows.size()) << script;
        for (std::size_t i = 0; i < shown.rows.size(); ++i) {
            const QJsonObject row = rows[qsizetype(i)].toObject();
            EXPECT_EQ(row[QStringLiteral("elevator_deg")].toDouble(), shown.rows[i].elevatorDeg);
            EXPECT_EQ(row[QStringLiteral("stable")].toBool(), shown.rows[i].stable) << script << " row " << i;
            (shown.rows[i].stable ? held : notHeld)++;
        }
    }
    // Both kinds of point are among them, so the rows say something.
    EXPECT_GT(held, 0u);
    EXPECT_GT(notHeld, 0u);
}

TEST_F(DependenciesWindowTest, ThePinnedModelHasThePolarItFliesWith)
{
    auto* models = &window_.models();
    Open();
    tool().ShowPage(DependenciesWindow::kPolarPage);
    EXPECT_FALSE(tool().referencePolar().has_value());

    // The glider pinned, then the design flown: the glider's curve is the one it had as the model.
    window_.findChild<QAction*>(QStringLiteral("actionModel_2"))->trigger();
    Ticks(1);
    const Polar glider = tool().polar();
    window_.findChild<QAction*>(QStringLiteral("actionPinModel"))->trigger();
    window_.findChild<QAction*>(QStringLiteral("actionResetModel"))->trigger();
    Ticks(1);
    ASSERT_TRUE(models->pinned().has_value());
    ASSERT_TRUE(tool().referencePolar().has_value());
    const Polar& reference = *tool().referencePolar();
    ASSERT_EQ(reference.rows.size(), glider.rows.size());
    for (std::size_t i = 0; i < glider.rows.size(); ++i) {
        EXPECT_EQ(reference.rows[i].speed, glider.rows[i].speed);
        EXPECT_EQ(reference.rows[i].sink, glider.rows[i].sink);
    }
    const Polar& design = tool().polar();
    ASSERT_TRUE(design.bestGlide.has_value());
    EXPECT_NE(design.rows[*design.bestGlide].liftToDrag, reference.rows[*reference.bestGlide].liftToDrag);

    window_.findChild<QAction*>(QStringLiteral("actionUnpinModel"))->trigger();
    Ticks(1);
    EXPECT_FALSE(tool().referencePolar().has_value());
}

TEST_F(DependenciesWindowTest, SpeaksEnglishWhenTheWindowDoes)
{
    auto* models = &window_.models();
    window_.findChild<QAction*>(QStringLiteral("actionModel_1"))->trigger();
    window_.findChild<QAction*>(QStringLiteral("actionPinModel"))->trigger();
    window_.findChild<QAction*>(QStringLiteral("actionLanguage_en"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(models->pinned().has_value());
    Open();
    EXPECT_EQ(tool().windowTitle(), QStringLiteral("Dependencies"));

    const auto cyrillic = [](const QString& t) {
        return std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4ff; });
    };
    // Every page with its texts, and what hovering a point says.
    for (const auto page :
         {DependenciesWindow::kSweepPage, DependenciesWindow::kLocusPage, DependenciesWindow::kPolarPage}) {
        SCOPED_TRACE(int(page));
        tool().ShowPage(page);
        QStringList texts{tool().windowTitle()};
        for (const QLabel* l : tool().findChildren<QLabel*>()) texts << l->text();
        for (const QAbstractButton* b : tool().findChildren<QAbstractButton*>()) texts << b->text();
        for (const QComboBox* c : tool().findChildren<QComboBox*>())
            for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
        const QTabWidget* tabs = tool().findChild<QTabWidget*>();
        for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
        XyPlot& plot = page == DependenciesWindow::kSweepPage   ? tool().sweepPlot()
                       : page == DependenciesWindow::kLocusPage ? tool().locusPlot()
                                                                : tool().polarPlot();
        ASSERT_FALSE(plot.series().empty());
        ASSERT_FALSE(plot.series().back().points.empty());
        const QPoint at = plot.PixelOf(plot.series().back().points.front());
        QMouseEvent move(QEvent::MouseMove, at, plot.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&plot, &move);
        EXPECT_FALSE(plot.hoverShown().isEmpty());
        texts << plot.hoverShown();
        for (const QString& t : texts) EXPECT_FALSE(cyrillic(t)) << t.toStdString();
    }
    window_.findChild<QAction*>(QStringLiteral("actionLanguage_ru"))->trigger();
    QCoreApplication::processEvents();
}

TEST(DependenciesWindowPlace, OpenAndPlacedAsLeftAcrossARestart)
{
    const QTemporaryDir dir;
    const QString store = dir.filePath(QStringLiteral("Airlark.conf"));
    const auto run = [&](const std::function<void(MainWindow&)>& act) {
        MainWindow window{','};
        window.form().HRTimer()->SetEnabled(false);
        auto* models = &window.models();
        auto* session = new Session(window, *models, std::make_unique<QSettings>(store, QSettings::IniFormat));
        EXPECT_EQ(session->Restore().toStdString(), "");
        window.show();
        act(window);
        window.close();
    };
    run([](MainWindow& w) { EXPECT_FALSE(w.dependencies().isVisible()); });  // closed by default
    run([](MainWindow& w) {
        w.dependencies().show();
        w.dependencies().move(640, 80);
    });
    run([](MainWindow& w) {
        EXPECT_TRUE(w.dependencies().isVisible());
        EXPECT_EQ(w.dependencies().pos(), QPoint(640, 80));
        w.dependencies().hide();
    });
    run([](MainWindow& w) {
        EXPECT_FALSE(w.dependencies().isVisible());
        w.dependencies().show();
        EXPECT_EQ(w.dependencies().pos(), QPoint(640, 80));
    });
}

}  // namespace
}  // namespace airlark::testing
