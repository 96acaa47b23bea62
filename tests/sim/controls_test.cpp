#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "cockpit/controls.h"
#include "sim/flight.h"

namespace airlark {
namespace {

constexpr double kPi = std::numbers::pi;

class CockpitTest : public ::testing::Test {
protected:
    void SetUp() override { cockpit.FormCreate(); }

    // What the steady-flight finder gives, and how often it was asked.
    std::optional<SteadyFlight> given;
    int asked = 0;
    Simulation sim;
    Cockpit cockpit{sim, ',', [this](const Simulation&) {
                        ++asked;
                        return given;
                    }};
    const ControlState& ui = cockpit.ui();
    const Parameters& par = sim.par;
};

TEST_F(CockpitTest, DesignStateAgreesWithStartUp)
{
    for (const BarRange& b : kBars) EXPECT_EQ(ui.bar[std::size_t(b.number)], b.design) << b.number;
    EXPECT_EQ(ui.edit[6], "0,0");
    EXPECT_EQ(ui.edit[9], "160");
    EXPECT_EQ(ui.edit[18], "6,0");
    EXPECT_FALSE(ui.buttonEnabled[2]);
    EXPECT_TRUE(ui.buttonEnabled[1]);
    EXPECT_TRUE(ui.checked[2]);
    EXPECT_TRUE(ui.radio2Following);
    EXPECT_EQ(sim.in.ThrottleLever, 50);
    EXPECT_TRUE(sim.in.GravityTicked);
    EXPECT_EQ(ui.label27, "21,4");
    EXPECT_EQ(ui.label29, "Нагрузка 32,7 г/дм");
    EXPECT_EQ(ui.label48, "7,4");
    EXPECT_EQ(ui.button13Caption, "Настройки");
    EXPECT_EQ(sim.run.Scale, 351.0f);  // the zoom bar stands at 350

    Simulation other;
    Cockpit dotted(other, '.');
    EXPECT_EQ(dotted.ui().edit[6], "0.0");
    EXPECT_EQ(dotted.ui().label30, "3.9");
}

TEST_F(CockpitTest, BarHandlersByPosition)
{
    struct Row {
        int bar;
        std::int64_t position;
        float Parameters::*variable;  // null: checked below by hand
        float value;
        int edit;
        const char* text;
    };
    const Row rows[] = {
        {1, -850, &Parameters::PropX, -0.85f, 3, "-850"},
        {2, 30, &Parameters::PropY, -0.03f, 4, "-30"},
        {3, -15, &Parameters::WingAngle, float(-15 * kPi / 180), 1, "-15"},
        {4, 90, &Parameters::ThrustAngle, float(90 * kPi / 180), 2, "90"},
        {6, 1, &Parameters::ElevatorAngle, float(-kPi / 360), 6, "-0,5"},
        {6, -80, &Parameters::ElevatorAngle, float(40 * kPi / 180), 6, "40,0"},
        {8, 150, &Parameters::WingX, 0.15f, 8, "150"},
        {9, 0, &Parameters::StabX, 0.0f, 7, "0"},
        {10, -160, &Parameters::StabY, 0.16f, 9, "160"},
        {11, 250, &Parameters::WingY, -0.25f, 10, "-250"},
        {17, 30, &Parameters::Mass, 0.03f, 13, "30"},
        {18, 15, &Parameters::Voltage, 15.0f, 16, "15"},
        {19, 300, &Parameters::MotorRps, 5.0f, 17, "300"},
        {20, 2, &Parameters::PropPitch, 0.025f, 18, "1,0"},
        {20, 20, &Parameters::PropPitch, 0.25f, 18, "10,0"},
        {21, 1500, &Parameters::MaxThrust, 15.0f, 19, "1500"},
        {14, 1, &Parameters::StabSpan, 0.001f, 12, "1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "ScrollBar" << r.bar << " at " << r.position);
        Simulation s;
        Cockpit c(s, ',');
        c.FormCreate();
        if (r.position == c.ui().bar[std::size_t(r.bar)]) c.MoveBar(r.bar, r.position + 1);
        EXPECT_TRUE(c.MoveBar(r.bar, r.position));
        EXPECT_EQ(s.par.*r.variable, r.value);
        EXPECT_EQ(c.ui().edit[std::size_t(r.edit)], r.text);
    }
}

TEST_F(CockpitTest, DerivedValuesOfTheHandlers)
{
    cockpit.MoveBar(9, 0);
    EXPECT_EQ(par.Inertia, 0.001f);  // stabiliser on the CG: the constant term alone
    cockpit.MoveBar(17, 30);
    EXPECT_EQ(par.Inertia, 0.001f);
    cockpit.MoveBar(9, -510);
    EXPECT_FLOAT_EQ(par.Inertia, float(std::pow(1.3 * 0.51, 2) * 0.0025 + 0.001));

    cockpit.MoveBar(5, -50);
    EXPECT_EQ(ui.edit[5], "100");
    EXPECT_EQ(sim.in.ThrottleLever, -50);
    cockpit.MoveBar(5, 50);
    EXPECT_EQ(ui.edit[5], "0");

    cockpit.MoveBar(12, 1500);
    EXPECT_EQ(sim.run.Dt, float(1.0 / 1500));
    cockpit.MoveBar(7, 700);
    EXPECT_EQ(sim.run.Scale, 700.0f);

    int redraws = 0;
    cockpit.onWingShapeChanged = [&] { ++redraws; };
    cockpit.MoveBar(13, 1);
    cockpit.MoveBar(15, 1000);
    cockpit.MoveBar(14, 100);  // the stabiliser does not touch the chart
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(par.WingAR, 0.001f);
    EXPECT_EQ(ui.label48, "0,0");
    EXPECT_EQ(ui.label27, "0,1");
    EXPECT_EQ(ui.label29, "Нагрузка 300,0 г/дм");  // 30 g on 10 cm^2
    EXPECT_EQ(ui.label47, "1,1");  // 100 / 90, shown only
    EXPECT_EQ(ui.label30, "0,9");
}

TEST_F(CockpitTest, BarsClampAndRunOnlyOnARealChange)
{
    EXPECT_FALSE(cockpit.MoveBar(5, 50));  // already there
    EXPECT_TRUE(cockpit.MoveBar(5, std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(ui.bar[5], -50);
    EXPECT_FALSE(cockpit.MoveBar(5, -51));  // clamps to where it stands
    EXPECT_TRUE(cockpit.MoveBar(9, std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(par.StabX, 1.0f);
    EXPECT_FALSE(cockpit.MoveBar(0, 1));
    EXPECT_FALSE(cockpit.MoveBar(22, 1));
    EXPECT_FALSE(cockpit.ClickButton(14));
    EXPECT_FALSE(cockpit.SetCheck(5, true));
    EXPECT_FALSE(cockpit.ClickRadio(3));
}

TEST_F(CockpitTest, ResetButtons)
{
    // The bar already at the reset value: no change handler, yet the text and
    // the variable are written.
    cockpit.MoveBar(3, 0);
    sim.par.WingAngle = 1;
    EXPECT_TRUE(cockpit.ClickButton(4));
    EXPECT_EQ(par.WingAngle, 0.0f);
    EXPECT_EQ(ui.edit[1], "0");

    // Off its value: the bar's handler runs first and recomputes the inertia.
    cockpit.MoveBar(9, 5);
    cockpit.ClickButton(9);
    EXPECT_EQ(ui.bar[9], -510);
    EXPECT_EQ(par.StabX, -0.51f);
    EXPECT_EQ(par.Inertia, InertiaFor(-0.51f, par.Mass));

    struct Row {
        int button, bar;
        std::int32_t reset;
        float Parameters::*variable;
    };
    const Row rows[] = {
        {5, 4, 0, &Parameters::ThrustAngle}, {6, 1, 0, &Parameters::PropX}, {7, 2, 0, &Parameters::PropY},
        {8, 6, 0, &Parameters::ElevatorAngle}, {10, 8, 0, &Parameters::WingX}, {11, 10, 0, &Parameters::StabY},
        {12, 11, 0, &Parameters::WingY},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        cockpit.MoveBar(r.bar, 7);
        cockpit.ClickButton(r.button);
        EXPECT_EQ(ui.bar[std::size_t(r.bar)], r.reset);
        EXPECT_EQ(sim.par.*r.variable, 0.0f);
        EXPECT_FALSE(std::signbit(sim.par.*r.variable));
    }
    EXPECT_EQ(ui.edit[6], "0,0");

    // The elevator reset writes zero in the locale's own format.
    Simulation s;
    Cockpit dotted(s, '.');
    dotted.MoveBar(6, 9);
    dotted.ClickButton(8);
    EXPECT_EQ(dotted.ui().edit[6], "0.0");
}

TEST_F(CockpitTest, CameraRadioButtons)
{
    EXPECT_FALSE(cockpit.ClickRadio(2));  // already checked: nothing runs
    EXPECT_TRUE(cockpit.ClickRadio(1));
    EXPECT_EQ(sim.run.Scale, 60.0f);
    EXPECT_FALSE(ui.zoomBarVisible);
    EXPECT_FALSE(ui.zoomCaptionEnabled);
    EXPECT_TRUE(cockpit.staticCamera());
    EXPECT_TRUE(cockpit.ClickRadio(2));
    EXPECT_EQ(sim.run.Scale, 351.0f);  // the bar moved 350 -> 351
    EXPECT_EQ(ui.bar[7], 351);
    EXPECT_TRUE(ui.zoomBarVisible);
    EXPECT_TRUE(ui.zoomCaptionEnabled);
    cockpit.ClickRadio(1);
    cockpit.ClickRadio(2);
    EXPECT_EQ(sim.run.Scale, 350.0f);  // the bar already stood at 351
    EXPECT_EQ(ui.bar[7], 351);
}

TEST_F(CockpitTest, StartStopAndTheOtherButtons)
{
    EXPECT_FALSE(cockpit.ClickButton(2));  // Stop is disabled at start
    EXPECT_TRUE(cockpit.ClickButton(1));
    EXPECT_TRUE(sim.run.Started);
    EXPECT_FALSE(cockpit.ClickButton(1));
    sim.body.X0 = 10;
    sim.step.Gravity = 9.8f;
    EXPECT_TRUE(cockpit.ClickButton(2));
    EXPECT_FALSE(sim.run.Started);
    EXPECT_EQ(sim.body.X0, 3.0f);
    EXPECT_EQ(sim.step.Gravity, 0.0f);
    EXPECT_TRUE(ui.buttonEnabled[1]);
    EXPECT_FALSE(ui.buttonEnabled[2]);

    EXPECT_TRUE(cockpit.ClickButton(3));  // About with nobody listening
    int abouts = 0;
    cockpit.onAbout = [&] { ++abouts; };
    cockpit.ClickButton(3);
    EXPECT_EQ(abouts, 1);

    cockpit.ClickButton(13);
    EXPECT_TRUE(ui.panelVisible);
    EXPECT_EQ(ui.button13Caption, "Скрыть");
    cockpit.ClickButton(13);
    EXPECT_FALSE(ui.panelVisible);
    EXPECT_EQ(ui.button13Caption, "Настройки");
}

TEST_F(CockpitTest, PauseOnlyInFlightAndStopClearsIt)
{
    EXPECT_FALSE(cockpit.Apply(ControlKind::Pause, 0, 0));  // nothing flies yet
    EXPECT_FALSE(cockpit.paused());
    cockpit.ClickButton(1);
    EXPECT_TRUE(cockpit.Apply(ControlKind::Pause, 0, 0));
    EXPECT_TRUE(cockpit.paused());
    EXPECT_TRUE(cockpit.TogglePause());
    EXPECT_FALSE(cockpit.paused());
    cockpit.TogglePause();
    cockpit.ClickButton(2);
    EXPECT_FALSE(cockpit.paused());
    EXPECT_TRUE(ui.buttonEnabled[1]);
}

TEST(FrameStep, PausedHoldsTheCommittedStateWithNoStep)
{
    Simulation sim;
    Cockpit cockpit(sim, ',');
    cockpit.FormCreate();
    cockpit.MoveBar(5, -50);
    cockpit.ClickButton(1);
    for (int i = 0; i < 50; ++i) {
        FrameStep(sim);
        UpdateNU(sim);
    }
    // Stop and Start within one frame leave the 1 set where the flight was;
    // a paused frame must draw and commit the start point instead.
    cockpit.ClickButton(2);
    cockpit.ClickButton(1);
    cockpit.TogglePause();
    const StepQuantities before = sim.step;
    FrameStep(sim);
    UpdateNU(sim);
    EXPECT_EQ(sim.body.X1, 3.0f);
    EXPECT_EQ(sim.body.Y0, 7.0f);
    EXPECT_EQ(sim.body.Vy1, 0.0f);
    EXPECT_EQ(sim.step.Throttle, before.Throttle);  // the lag filter waits too
    EXPECT_EQ(sim.step.PropAngle, before.PropAngle);
}

TEST_F(CockpitTest, StartTrimmedEntersTheSteadyFlightItIsGiven)
{
    given = SteadyFlight{9, -1.5f, -0.2f};
    cockpit.MoveBar(5, 0);  // lever at 50 %, the throttle still lagging at 0
    sim.body.X0 = 4;
    sim.body.Omega0 = 2;
    EXPECT_TRUE(cockpit.Apply(ControlKind::StartTrimmed, 0, 0));
    EXPECT_TRUE(sim.run.Started);
    EXPECT_FALSE(ui.buttonEnabled[1]);
    EXPECT_TRUE(ui.buttonEnabled[2]);
    EXPECT_EQ(sim.body.X0, 4.0f);  // where it stands
    EXPECT_EQ(sim.body.Vx0, 9.0f);
    EXPECT_EQ(sim.body.Vy0, -1.5f);
    EXPECT_EQ(sim.body.Pitch0, -0.2f);
    EXPECT_EQ(sim.body.Omega0, 0.0f);
    EXPECT_EQ(sim.step.Throttle, 50.0f);  // the lag settled
    EXPECT_FLOAT_EQ(sim.step.StabWY, float(std::sin(-0.2) * -0.51 + std::cos(-0.2) * 0.16));

    // While flying it is ignored, like the disabled Start.
    EXPECT_FALSE(cockpit.StartTrimmed());
    EXPECT_EQ(asked, 1);

    // Without an equilibrium it is Start.
    cockpit.ClickButton(2);
    given.reset();
    EXPECT_TRUE(cockpit.StartTrimmed());
    EXPECT_TRUE(sim.run.Started);
    EXPECT_EQ(sim.body.Vx0, 0.0f);
    EXPECT_EQ(sim.body.Pitch0, 0.0f);
}

// A switch of language rewrites the texts at once, in the state they are
// in; the figures and the decimal separator stay.
TEST(CockpitLanguage, TextsFollowTheLanguage)
{
    Simulation sim;
    Cockpit cockpit(sim, ',');
    cockpit.SetLanguage(Language::English);
    EXPECT_EQ(cockpit.ui().label29, "Loading, g/dm");  // before start-up: the design caption
    EXPECT_EQ(cockpit.ui().button13Caption, "Settings");
    cockpit.FormCreate();
    EXPECT_EQ(cockpit.ui().label29, "Loading 32,7 g/dm");
    cockpit.ClickButton(13);
    EXPECT_EQ(cockpit.ui().button13Caption, "Hide");
    cockpit.MoveBar(17, 30);
    EXPECT_EQ(cockpit.ui().label29, "Loading 1,4 g/dm");
    cockpit.SetLanguage(Language::Russian);
    EXPECT_EQ(cockpit.ui().label29, "Нагрузка 1,4 г/дм");
    EXPECT_EQ(cockpit.ui().button13Caption, "Скрыть");
}

// A replay starts by restarting the Cockpit: the language chosen stays.
TEST(CockpitLanguage, RestartKeepsTheLanguage)
{
    Simulation sim;
    Cockpit cockpit(sim, ',');
    cockpit.SetLanguage(Language::English);
    cockpit.FormCreate();
    cockpit.Restart();
    EXPECT_EQ(cockpit.ui().button13Caption, "Settings");
    EXPECT_EQ(cockpit.ui().label29, "Loading 32,7 g/dm");
}

TEST_F(CockpitTest, CheckBoxes)
{
    EXPECT_FALSE(cockpit.SetCheck(2, true));  // unchanged
    cockpit.SetCheck(2, false);
    EXPECT_FALSE(sim.in.GravityTicked);

    EXPECT_TRUE(cockpit.SetCheck(4, true));
    EXPECT_FALSE(ui.osdVisible);  // the vectors' box alone shows no display
    EXPECT_TRUE(cockpit.SetCheck(3, true));
    EXPECT_TRUE(ui.osdVisible);
    cockpit.SetCheck(3, false);
    EXPECT_FALSE(ui.osdVisible);  // even with CheckBox4 ticked
    EXPECT_TRUE(ui.checked[4]);
}

}  // namespace
}  // namespace airlark
