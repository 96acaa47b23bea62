// The stability window's design tools proved against the flight: the CG
// placed for a margin is analysed again on the moved model, the elevator
// trimmed for a speed is flown from a trimmed start; Ctrl+Z takes a change
// back; a target out of reach is refused with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "analysis/design.h"
#include "analysis/stability.h"
#include "app/files/flight_recorder.h"
#include "app/files/model_menu.h"
#include "app/session/main_window.h"
#include "app/views/balance_tools.h"
#include "app/views/stability_window.h"
#include "app/window/language.h"
#include "models/model.h"
#include "timer/hr_timer.h"

namespace airlark::testing {
namespace {

constexpr std::size_t kDesign = 0, kGlider = 2, kAerobatic = 3;
constexpr Bar kCgBars[] = {Bar::PropX, Bar::WingX, Bar::StabX};

class BalanceToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_.form().HRTimer()->SetEnabled(false);
        window_.show();
    }

    // Ctrl+Z as a user presses it, the main window active.
    void PressCtrlZ(QWidget* at = nullptr)
    {
        Activate();
        QTest::keyClick(at                            ? at
                        : QApplication::focusWidget() ? QApplication::focusWidget()
                                                      : &window_,
                        Qt::Key_Z, Qt::ControlModifier);
    }
    void Activate()
    {
        if (QApplication::activeWindow() == &window_) return;
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    StabilityWindow& tool() { return window_.stability(); }
    Cockpit& cockpit() { return window_.form().cockpit(); }
    std::int32_t At(Bar bar) { return cockpit().ui().bar(bar); }
    QString Report() { return tool().findChild<QLabel*>(QStringLiteral("designReport"))->text(); }
    QAction* Action(const char* name) { return window_.findChild<QAction*>(QLatin1String(name)); }

    // Triggers a tool's action and answers its dialog with `value`, as a user types it.
    void Ask(const char* action, const char* dialogName, double value)
    {
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), QLatin1String(dialogName));
            dialog->setDoubleValue(value);
            dialog->accept();
            answered = true;
        });
        Action(action)->trigger();
        EXPECT_TRUE(answered);
    }

    // The static margin of the present setup with the three x bars moved by d more millimetres.
    double MarginShiftedBy(int d)
    {
        for (const Bar bar : kCgBars) cockpit().Apply(bar, At(bar) + d);
        const double margin = analysis::Analyse(analysis::SetupOf(window_.form().sim())).neutral.staticMargin;
        for (const Bar bar : kCgBars) cockpit().Apply(bar, At(bar) - d);
        return margin;
    }

    // The mean speed over the fourth to sixth second of a trimmed start at the elevator position.
    double FlownSpeed(std::int32_t elevator)
    {
        window_.Press(Button::Stop);
        cockpit().Apply(Bar::Elevator, elevator);
        window_.form().SyncControls();
        Action("actionStartTrimmed")->trigger();
        EXPECT_TRUE(window_.form().sim().run.Started);
        double sum = 0;
        int n = 0;
        for (int tick = 0; tick < 600; ++tick) {
            window_.form().TimerTick();
            if (tick < 300) continue;
            const Simulation& s = window_.form().sim();
            sum += std::hypot(double(s.body.Vx0), double(s.body.Vy0));
            ++n;
        }
        return sum / n;
    }

    MainWindow window_{','};
    ModelMenu* menu_ = &window_.models();
};

TEST_F(BalanceToolsTest, CgPlacedForAMarginTheAnalysisOfTheMovedModelConfirmsAndCtrlZTakesBack)
{
    struct Row {
        std::size_t model;
        double percent;
    };
    const Row rows[] = {{kAerobatic, 10}, {kAerobatic, 15}, {kGlider, 20}, {kDesign, 25}};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "model " << r.model << ", " << r.percent << " %");
        ASSERT_TRUE(menu_->OpenBuiltIn(r.model));
        const models::Model before = menu_->Current();
        const std::int32_t elevator = At(Bar::Elevator);
        Ask("actionPlaceCg", "placeCgDialog", r.percent);
        ASSERT_TRUE(tool().isVisible());
        // Through the one door: recorded, and the model is edited.
        const std::vector<ScriptEvent> recorded = window_.recorder().recording().Events();
        ASSERT_GE(recorded.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const ScriptEvent& e = recorded[recorded.size() - 3 + i];
            EXPECT_EQ(e.kind, ControlKind::ScrollBar);
            EXPECT_EQ(e.number, Number(kCgBars[i]));
            EXPECT_EQ(e.value, At(kCgBars[i]));
        }
        EXPECT_TRUE(menu_->modified());
        tool().Update();
        const double reached = tool().current().neutral.staticMargin;
        // Within one whole-millimetre step's effect of the target.
        const double step = std::max(std::fabs(MarginShiftedBy(1) - reached), std::fabs(MarginShiftedBy(-1) - reached));
        EXPECT_LE(std::fabs(reached - r.percent / 100), step) << "reached " << reached << ", one step " << step;
        EXPECT_GT(step, 0.0);
        // The three bars moved alike, nothing else did; the margin said is the one shown.
        const int shift = At(Bar::WingX) - before.At(Bar::WingX);
        EXPECT_NE(shift, 0);
        for (const Bar bar : kCgBars) EXPECT_EQ(At(bar) - before.At(bar), shift);
        EXPECT_EQ(At(Bar::Elevator), elevator);
        const QString margin = tool().findChild<QLabel*>(QStringLiteral("margin"))->text();
        EXPECT_TRUE(Report().contains(margin.section(QLatin1Char(' '), 0, 0) + QStringLiteral(" % хорды")))
            << Report().toStdString() << " / " << margin.toStdString();
        EXPECT_TRUE(Action("actionUndoDesign")->isEnabled());

        PressCtrlZ();
        EXPECT_EQ(menu_->Current(), before);  // all three bars, exactly
        EXPECT_FALSE(menu_->modified());
        EXPECT_FALSE(Action("actionUndoDesign")->isEnabled());
    }
}

TEST_F(BalanceToolsTest, ATargetOutOfReachIsRefusedWithTheNearestAndNothingMoves)
{
    // The design model's margin comes no nearer 10 % than about 17 % anywhere
    // the x bars reach; every shift is tried here to prove the sentence.
    ASSERT_TRUE(menu_->OpenBuiltIn(kDesign));
    const models::Model before = menu_->Current();
    Ask("actionPlaceCg", "placeCgDialog", 10);
    EXPECT_EQ(menu_->Current(), before);
    EXPECT_FALSE(Action("actionUndoDesign")->isEnabled());
    const QString said = Report();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Запас 10,0 % не получить"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("от 50 мм назад до 150 мм вперёд"))) << said.toStdString();
    // The CG 10 % asks for by the present neutral point, 33 mm aft, is within
    // the travel: what keeps the target away is the margin's own change with
    // the trim, and the window says so rather than blaming the travel.
    EXPECT_TRUE(said.contains(QStringLiteral("запас сам меняется с балансировкой"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("сдвигают ЦТ лишь"))) << said.toStdString();
    double nearest = HUGE_VAL;
    for (int shift = -50; shift <= 150; ++shift) {
        models::Model m = before;
        for (std::size_t i = 0; i < models::kModelKeyCount; ++i)
            for (const Bar bar : kCgBars)
                if (models::kModelKeys[i].bar == bar) m.position[i] -= shift;
        const double margin = analysis::Analyse(analysis::SetupOf(models::SimulationOf(m))).neutral.staticMargin;
        if (std::fabs(margin - 0.10) < std::fabs(nearest - 0.10)) nearest = margin;
    }
    EXPECT_NEAR(nearest, 0.171, 0.001);
    EXPECT_TRUE(said.contains(QStringLiteral("Ближе всего — ") + DecimalText(nearest * 100, 1, ',') +
                              QStringLiteral(" % хорды")))
        << said.toStdString();

    // A margin that reads only beyond the lift's peak is named there, never
    // taken; one no setup answers is refused with the margins taken.
    const BalanceTools::Outcome beyond = tool().balanceTools().PlaceCg(-0.90);
    EXPECT_FALSE(beyond.done);
    EXPECT_TRUE(beyond.text.contains(QStringLiteral("Ближе всего — 17,1 % хорды"))) << beyond.text.toStdString();
    EXPECT_TRUE(
        beyond.text.endsWith(QStringLiteral("За пиком подъёмной силы расчёт даёт -86,6 % (ЦТ на 48 мм назад), "
                                            "но там запас скачет: это не ответ.")))
        << beyond.text.toStdString();
    EXPECT_EQ(tool().balanceTools().PlaceCg(2.5).text,
              QStringLiteral("Запас подбирается от -100 до 100 % хорды; 250,0 % вне этих пределов."));
    EXPECT_EQ(menu_->Current(), before);

    // A speed no elevator step trims near: the speeds that are reachable.
    const std::int32_t elevator = At(Bar::Elevator);
    Ask("actionTrimSpeed", "trimSpeedDialog", 60);
    EXPECT_EQ(At(Bar::Elevator), elevator);
    EXPECT_TRUE(
        Report().startsWith(QStringLiteral("Равновесия около 60,0 м/с при нынешнем газе нет: руль высоты "
                                           "даёт равновесие на скоростях от ")))
        << Report().toStdString();
    // The design at idle trims from 5,7 to 27,8 m/s over its elevator steps:
    // 35 m/s is not "found" at 27,8, and 12,5 m/s falls between two steps.
    for (const double speed : {35.0, 3.0, 12.5}) {
        Ask("actionTrimSpeed", "trimSpeedDialog", speed);
        EXPECT_EQ(At(Bar::Elevator), elevator);
        EXPECT_FALSE(Action("actionUndoDesign")->isEnabled());
        EXPECT_TRUE(Report().contains(QStringLiteral("от 5,7 до 27,8 м/с"))) << Report().toStdString();
    }
    EXPECT_TRUE(
        Report().startsWith(QStringLiteral("Равновесия у 12,5 м/с (не дальше 0,25 м/с) при нынешнем газе нет: "
                                           "ближайшие — 12,0 м/с (руль высоты 1,0°) и 13,6 м/с (1,5°)")))
        << Report().toStdString();
    // Without gravity there is no equilibrium at all.
    cockpit().Apply(Check::Gravity, false);
    Ask("actionTrimSpeed", "trimSpeedDialog", 10);
    EXPECT_EQ(Report(), QStringLiteral("При нынешнем газе равновесия нет ни при каком положении руля высоты."));
}

TEST_F(BalanceToolsTest, ElevatorTrimmedForASpeedFliesItFromATrimmedStart)
{
    struct Row {
        std::int32_t throttle;
        double speed;
    };
    const Row rows[] = {{50, 7}, {50, 12}, {0, 8.8}};  // the design's glide, and half throttle
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "throttle " << r.throttle << ", " << r.speed << " m/s");
        window_.Press(Button::Stop);
        cockpit().Apply(Bar::Elevator, 0);
        cockpit().Apply(Bar::Throttle, r.throttle);
        window_.form().SyncControls();
        Ask("actionTrimSpeed", "trimSpeedDialog", r.speed);
        ASSERT_TRUE(Report().startsWith(QStringLiteral("Руль высоты "))) << Report().toStdString();
        const std::int32_t trimmed = At(Bar::Elevator);
        // Within 2 % of the speed asked, at least 0.2 m/s; the flight settles within 1 % more.
        const double flown = FlownSpeed(trimmed);
        EXPECT_LE(std::fabs(flown - r.speed), std::max(0.02 * r.speed, 0.2) + 0.01 * r.speed) << "flown " << flown;
    }
}

TEST_F(BalanceToolsTest, AFocusedNumberBoxKeepsItsCtrlZAndAHandOnTheBarsEndsTheUndo)
{
    ASSERT_TRUE(menu_->OpenBuiltIn(kAerobatic));
    const std::int32_t elevator = At(Bar::Elevator);
    Ask("actionPlaceCg", "placeCgDialog", 15);
    const std::int32_t moved = At(Bar::WingX);
    ASSERT_NE(moved, menu_->saved().At(Bar::WingX));

    // Typing into the elevator's box and Ctrl+Z there undoes the typing only.
    auto* box =
        window_.form().findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(Number(BoxShowing(Bar::Elevator)->box)));
    ASSERT_NE(box, nullptr);
    Activate();
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    const QString text = box->text();
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_5);
    EXPECT_EQ(box->text(), text + QLatin1Char('5'));
    PressCtrlZ(box);
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(At(Bar::WingX), moved);
    EXPECT_TRUE(Action("actionUndoDesign")->isEnabled());

    // The elevator trimmed after it: two steps, the newest first.
    window_.form().setFocus();
    Ask("actionTrimSpeed", "trimSpeedDialog", 10);
    ASSERT_NE(At(Bar::Elevator), elevator);
    EXPECT_EQ(Action("actionUndoDesign")->text(), QStringLiteral("Отменить подбор руля высоты"));
    // Pressed in the stability window, where its buttons are.
    tool().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool()));
    QTest::keyClick(&tool(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(At(Bar::Elevator), elevator);
    EXPECT_EQ(At(Bar::WingX), moved);
    EXPECT_EQ(Action("actionUndoDesign")->text(), QStringLiteral("Отменить подбор ЦТ"));

    // A hand on one of the moved bars since: nothing left to take back.
    cockpit().Apply(Bar::StabX, At(Bar::StabX) + 1);
    window_.form().SyncControls();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Action("actionUndoDesign")->isEnabled());
    PressCtrlZ();
    EXPECT_EQ(At(Bar::WingX), moved);
}

TEST_F(BalanceToolsTest, TheBandsForwardEndIsWhereTheToolPutsTheCgForFifteenPercent)
{
    // The band's ends are the CG for a 15 % and a 5 % margin: the CG the
    // tool placed for 15 % (proved by the analysis above) stands at its
    // forward end, to a step of the bars.
    ASSERT_TRUE(menu_->OpenBuiltIn(kAerobatic));
    Action("actionStability")->trigger();
    Ask("actionPlaceCg", "placeCgDialog", 15);
    const auto figure = [this](const char* name, int part = 0) {
        QString t = tool().findChild<QLabel*>(QLatin1String(name))->text();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        return t.section(QLatin1Char(' '), 0, 0).section(QStringLiteral("–"), part, part).toDouble();
    };
    const double chord = menu_->Current().At(Bar::WingChord);
    EXPECT_NEAR(figure("cgPercent"), figure("cgRange", 0), 100 / chord);
    EXPECT_NEAR(figure("cgRange", 1) - figure("cgRange", 0), 10, 0.11);
    EXPECT_EQ(tool().findChild<QLabel*>(QStringLiteral("meanChord"))->text(),
              QString::number(menu_->Current().At(Bar::WingChord)) + QStringLiteral(" мм"));
}

TEST_F(BalanceToolsTest, WhatTheToolsSayFollowsTheLanguage)
{
    SetLanguage(Language::English);
    QCoreApplication::processEvents();
    const BalanceTools::Outcome refused = tool().balanceTools().PlaceCg(0.10);
    const BalanceTools::Outcome trimmed = tool().balanceTools().TrimForSpeed(60);
    const QString undo = Action("actionUndoDesign")->text();
    SetLanguage(Language::Russian);
    QCoreApplication::processEvents();
    EXPECT_FALSE(refused.done);
    EXPECT_TRUE(refused.text.startsWith(QStringLiteral("A 10,0 % margin is out of reach")))
        << refused.text.toStdString();
    EXPECT_TRUE(trimmed.text.startsWith(QStringLiteral("No equilibrium near 60,0 m/s"))) << trimmed.text.toStdString();
    EXPECT_EQ(undo, QStringLiteral("Undo the last fit"));
    for (const QString& text : {refused.text, trimmed.text})
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04ff}]")))) << text.toStdString();
}

}  // namespace
}  // namespace airlark::testing

namespace airlark::testing {
namespace {

TEST_F(BalanceToolsTest, CentringPutsTheCgTheScalesGiveRecordedAsOneEventAndCtrlZInTheDialogTakesBack)
{
    // The design model: its wheels 60 mm ahead of the CG and 580 mm behind
    // it, the CG 51 mm behind the leading edge (0.3 x 170 mm). By hand: 700 g
    // and 100 g on the scales put the CG (700 x 60 - 100 x 580) / 800 =
    // -20 mm, 20 mm aft: 71 mm behind the leading edge.
    const models::Model before = menu_->Current();
    Action("actionCentring")->trigger();
    auto* dialog = window_.findChild<QDialog*>(QStringLiteral("CentringDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("mainReading"))->setValue(700);
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("tailReading"))->setValue(100);
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("cgFromScales"))
                    ->text()
                    .startsWith(QStringLiteral("По весам ЦТ: 71 мм за передней кромкой (41,8 % хорды)")));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("placeScales")), Qt::LeftButton);
    for (const Bar bar : kCgBars) EXPECT_EQ(At(bar) - before.At(bar), 20) << Number(bar);
    // The readings were of the model before the move.
    EXPECT_EQ(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("mainReading"))->value(), 0);
    const analysis::Setup setup = analysis::SetupOf(window_.form().sim());
    const analysis::Balancing b = analysis::BalancingOf(setup, analysis::Analyse(setup).neutral);
    EXPECT_NEAR(b.cgBehindLeadingEdge, 0.071, 1e-6);
    // One event, as a script says it; the stability window shows it both ways.
    const ScriptEvent e = window_.recorder().recording().Events().back();
    EXPECT_EQ(e.kind, ControlKind::Balance);
    EXPECT_EQ(e.value, 71);
    tool().Update();
    EXPECT_EQ(tool().findChild<QLabel*>(QStringLiteral("cgPercent"))->text(),
              QStringLiteral("41,8 % хорды, 71 мм за передней кромкой"));
    EXPECT_TRUE(menu_->modified());

    // The ruler: 45 mm, then Ctrl+Z in the dialog brings back the scales' CG, and again the start.
    auto* box = dialog->findChild<QSpinBox*>(QStringLiteral("leadingEdgeBox"));
    box->setValue(45);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("placeLeadingEdge")), Qt::LeftButton);
    EXPECT_EQ(At(Bar::WingX), -6);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(At(Bar::WingX), 20);
    QTest::keyClick(dialog, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(menu_->Current(), before);
    dialog->close();
}

}  // namespace
}  // namespace airlark::testing
