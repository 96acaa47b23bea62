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
    for (const BarRange& b : kBars) EXPECT_EQ(ui.bar(b.id), b.design) << ObjectName(b.id);
    EXPECT_EQ(ui.edit(Box::Elevator), "0,0");
    EXPECT_EQ(ui.edit(Box::StabY), "160");
    EXPECT_EQ(ui.edit(Box::PropPitch), "6,0");
    EXPECT_FALSE(ui.enabled(Button::Stop));
    EXPECT_TRUE(ui.enabled(Button::Start));
    EXPECT_TRUE(ui.checked(Check::Gravity));
    EXPECT_TRUE(ui.followingCamera);
    EXPECT_EQ(sim.in.ThrottleLever, 50);
    EXPECT_TRUE(sim.in.GravityTicked);
    EXPECT_EQ(ui.wingArea, "21,4");
    EXPECT_EQ(ui.wingLoading, "Нагрузка 32,7 г/дм");
    EXPECT_EQ(ui.wingAspectRatio, "7,4");
    EXPECT_EQ(ui.settingsCaption, "Настройки");
    EXPECT_EQ(cockpit.scale(), 351.0f);  // the zoom bar stands at 350

    Simulation other;
    Cockpit dotted(other, '.');
    EXPECT_EQ(dotted.ui().edit(Box::Elevator), "0.0");
    EXPECT_EQ(dotted.ui().stabArea, "3.9");
}

// The design is written twice, as start-up values in SI units and as the
// bars' design positions; each bar's handler at its design position must give
// the start-up value, or a reset or a model file would drift from the design.
TEST_F(CockpitTest, EachBarAtItsDesignPositionSetsTheStartUpValue)
{
    const Parameters atStartUp = par;
    const float dtAtStartUp = sim.run.Dt;
    for (const BarRange& b : kBars) {
        if (b.id == Bar::Zoom) continue;  // the design starts at 351 px/m, one above the bar
        cockpit.MoveBar(b.id, b.design == b.max ? b.design - 1 : b.design + 1);
        cockpit.MoveBar(b.id, b.design);
        EXPECT_EQ(par, atStartUp) << ObjectName(b.id);
    }
    EXPECT_EQ(sim.run.Dt, dtAtStartUp);
    EXPECT_EQ(sim.in.ThrottleLever, BarRangeOf(Bar::Throttle).design);
}

TEST_F(CockpitTest, BarHandlersByPosition)
{
    struct Row {
        Bar bar;
        std::int64_t position;
        float Parameters::*variable;  // null: checked below by hand
        float value;
        Box edit;
        const char* text;
    };
    const Row rows[] = {
        {Bar::PropX, -850, &Parameters::PropX, -0.85f, Box::PropX, "-850"},
        {Bar::PropY, 30, &Parameters::PropY, -0.03f, Box::PropY, "-30"},
        {Bar::WingIncidence, -15, &Parameters::WingAngle, float(-15 * kPi / 180), Box::WingIncidence, "-15"},
        {Bar::ThrustLine, 90, &Parameters::ThrustAngle, float(90 * kPi / 180), Box::ThrustLine, "90"},
        {Bar::Elevator, 1, &Parameters::ElevatorAngle, float(-kPi / 360), Box::Elevator, "-0,5"},
        {Bar::Elevator, -80, &Parameters::ElevatorAngle, float(40 * kPi / 180), Box::Elevator, "40,0"},
        {Bar::WingX, 150, &Parameters::WingX, 0.15f, Box::WingX, "150"},
        {Bar::StabX, 0, &Parameters::StabX, 0.0f, Box::StabX, "0"},
        {Bar::StabY, -160, &Parameters::StabY, 0.16f, Box::StabY, "160"},
        {Bar::WingY, 250, &Parameters::WingY, -0.25f, Box::WingY, "-250"},
        {Bar::Mass, 30, &Parameters::Mass, 0.03f, Box::Mass, "30"},
        {Bar::Voltage, 15, &Parameters::Voltage, 15.0f, Box::Voltage, "15"},
        {Bar::MotorKv, 300, &Parameters::MotorRps, 5.0f, Box::MotorKv, "300"},
        {Bar::PropPitch, 2, &Parameters::PropPitch, 0.025f, Box::PropPitch, "1,0"},
        {Bar::PropPitch, 20, &Parameters::PropPitch, 0.25f, Box::PropPitch, "10,0"},
        {Bar::StaticThrust, 1500, &Parameters::MaxThrust, 15.0f, Box::StaticThrust, "1500"},
        {Bar::StabSpan, 1, &Parameters::StabSpan, 0.001f, Box::StabSpan, "1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << ObjectName(r.bar) << " at " << r.position);
        Simulation s;
        Cockpit c(s, ',');
        c.FormCreate();
        if (r.position == c.ui().bar(r.bar)) c.MoveBar(r.bar, r.position + 1);
        EXPECT_TRUE(c.MoveBar(r.bar, r.position));
        EXPECT_EQ(s.par.*r.variable, r.value);
        EXPECT_EQ(c.ui().edit(r.edit), r.text);
    }
}

TEST_F(CockpitTest, DerivedValuesOfTheHandlers)
{
    cockpit.MoveBar(Bar::StabX, 0);
    EXPECT_EQ(par.Inertia, 0.001f);  // stabiliser on the CG: the constant term alone
    cockpit.MoveBar(Bar::Mass, 30);
    EXPECT_EQ(par.Inertia, 0.001f);
    cockpit.MoveBar(Bar::StabX, -510);
    EXPECT_FLOAT_EQ(par.Inertia, float(std::pow(1.3 * 0.51, 2) * 0.0025 + 0.001));

    cockpit.MoveBar(Bar::Throttle, -50);
    EXPECT_EQ(ui.edit(Box::Throttle), "100");
    EXPECT_EQ(sim.in.ThrottleLever, -50);
    cockpit.MoveBar(Bar::Throttle, 50);
    EXPECT_EQ(ui.edit(Box::Throttle), "0");

    cockpit.MoveBar(Bar::SlowDown, 1500);
    EXPECT_EQ(sim.run.Dt, float(1.0 / 1500));
    cockpit.MoveBar(Bar::Zoom, 700);
    EXPECT_EQ(cockpit.scale(), 700.0f);

    int redraws = 0;
    cockpit.onWingShapeChanged = [&] { ++redraws; };
    cockpit.MoveBar(Bar::WingSpan, 1);
    cockpit.MoveBar(Bar::WingChord, 1000);
    cockpit.MoveBar(Bar::StabSpan, 100);  // the stabiliser does not touch the chart
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(par.WingAR, 0.001f);
    EXPECT_EQ(ui.wingAspectRatio, "0,0");
    EXPECT_EQ(ui.wingArea, "0,1");
    EXPECT_EQ(ui.wingLoading, "Нагрузка 300,0 г/дм");  // 30 g on 10 cm^2
    EXPECT_EQ(ui.stabAspectRatio, "1,1");              // 100 / 90, shown only
    EXPECT_EQ(ui.stabArea, "0,9");
}

TEST_F(CockpitTest, BarsClampAndRunOnlyOnARealChange)
{
    EXPECT_FALSE(cockpit.MoveBar(Bar::Throttle, 50));  // already there
    EXPECT_TRUE(cockpit.MoveBar(Bar::Throttle, std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(ui.bar(Bar::Throttle), -50);
    EXPECT_FALSE(cockpit.MoveBar(Bar::Throttle, -51));  // clamps to where it stands
    EXPECT_TRUE(cockpit.MoveBar(Bar::StabX, std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(par.StabX, 1.0f);
    // Numbers beyond the form's, as a script's numbered form may carry.
    EXPECT_FALSE(cockpit.Apply(ControlKind::ScrollBar, 0, 1));
    EXPECT_FALSE(cockpit.Apply(ControlKind::ScrollBar, 22, 1));
    EXPECT_FALSE(cockpit.Apply(ControlKind::Button, 14, 0));
    EXPECT_FALSE(cockpit.Apply(ControlKind::CheckBox, 5, 1));
    EXPECT_FALSE(cockpit.ClickRadio(Radio::Profile));
}

TEST_F(CockpitTest, ResetButtons)
{
    // The bar already at the reset value: no change handler, yet the text and
    // the variable are written.
    cockpit.MoveBar(Bar::WingIncidence, 0);
    sim.par.WingAngle = 1;
    EXPECT_TRUE(cockpit.ClickButton(Button::ZeroIncidence));
    EXPECT_EQ(par.WingAngle, 0.0f);
    EXPECT_EQ(ui.edit(Box::WingIncidence), "0");

    // Off its value: the bar's handler runs first and recomputes the inertia.
    cockpit.MoveBar(Bar::StabX, 5);
    cockpit.ClickButton(Button::ResetStabX);
    EXPECT_EQ(ui.bar(Bar::StabX), -510);
    EXPECT_EQ(par.StabX, -0.51f);
    EXPECT_EQ(par.Inertia, InertiaFor(-0.51f, par.Mass));

    struct Row {
        Button button;
        Bar bar;
        std::int32_t reset;
        float Parameters::*variable;
    };
    const Row rows[] = {
        {Button::ZeroThrustLine, Bar::ThrustLine, 0, &Parameters::ThrustAngle},
        {Button::ZeroPropX, Bar::PropX, 0, &Parameters::PropX},
        {Button::ZeroPropY, Bar::PropY, 0, &Parameters::PropY},
        {Button::ZeroElevator, Bar::Elevator, 0, &Parameters::ElevatorAngle},
        {Button::ZeroWingX, Bar::WingX, 0, &Parameters::WingX},
        {Button::ZeroStabY, Bar::StabY, 0, &Parameters::StabY},
        {Button::ZeroWingY, Bar::WingY, 0, &Parameters::WingY},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(ObjectName(r.button));
        cockpit.MoveBar(r.bar, 7);
        cockpit.ClickButton(r.button);
        EXPECT_EQ(ui.bar(r.bar), r.reset);
        EXPECT_EQ(sim.par.*r.variable, 0.0f);
        EXPECT_FALSE(std::signbit(sim.par.*r.variable));
    }
    EXPECT_EQ(ui.edit(Box::Elevator), "0,0");

    // The elevator reset writes zero in the locale's own format.
    Simulation s;
    Cockpit dotted(s, '.');
    dotted.MoveBar(Bar::Elevator, 9);
    dotted.ClickButton(Button::ZeroElevator);
    EXPECT_EQ(dotted.ui().edit(Box::Elevator), "0.0");
}

TEST_F(CockpitTest, CameraRadioButtons)
{
    EXPECT_FALSE(cockpit.ClickRadio(Radio::FollowingCamera));  // already checked: nothing runs
    EXPECT_TRUE(cockpit.ClickRadio(Radio::StaticCamera));
    EXPECT_EQ(cockpit.scale(), 60.0f);
    EXPECT_FALSE(ui.zoomBarVisible);
    EXPECT_FALSE(ui.zoomCaptionEnabled);
    EXPECT_TRUE(cockpit.staticCamera());
    EXPECT_TRUE(cockpit.ClickRadio(Radio::FollowingCamera));
    EXPECT_EQ(cockpit.scale(), 351.0f);  // the bar moved 350 -> 351
    EXPECT_EQ(ui.bar(Bar::Zoom), 351);
    EXPECT_TRUE(ui.zoomBarVisible);
    EXPECT_TRUE(ui.zoomCaptionEnabled);
    cockpit.ClickRadio(Radio::StaticCamera);
    cockpit.ClickRadio(Radio::FollowingCamera);
    EXPECT_EQ(cockpit.scale(), 350.0f);  // the bar already stood at 351
    EXPECT_EQ(ui.bar(Bar::Zoom), 351);
}

TEST_F(CockpitTest, StartStopAndTheOtherButtons)
{
    EXPECT_FALSE(cockpit.ClickButton(Button::Stop));  // Stop is disabled at start
    EXPECT_TRUE(cockpit.ClickButton(Button::Start));
    EXPECT_TRUE(sim.run.Started);
    EXPECT_FALSE(cockpit.ClickButton(Button::Start));
    sim.body.X0 = 10;
    sim.step.Gravity = 9.8f;
    EXPECT_TRUE(cockpit.ClickButton(Button::Stop));
    EXPECT_FALSE(sim.run.Started);
    EXPECT_EQ(sim.body.X0, 3.0f);
    EXPECT_EQ(sim.step.Gravity, 0.0f);
    EXPECT_TRUE(ui.enabled(Button::Start));
    EXPECT_FALSE(ui.enabled(Button::Stop));

    EXPECT_TRUE(cockpit.ClickButton(Button::About));  // About with nobody listening
    int abouts = 0;
    cockpit.onAbout = [&] { ++abouts; };
    cockpit.ClickButton(Button::About);
    EXPECT_EQ(abouts, 1);

    cockpit.ClickButton(Button::Settings);
    EXPECT_TRUE(ui.panelVisible);
    EXPECT_EQ(ui.settingsCaption, "Скрыть");
    cockpit.ClickButton(Button::Settings);
    EXPECT_FALSE(ui.panelVisible);
    EXPECT_EQ(ui.settingsCaption, "Настройки");
}

TEST_F(CockpitTest, PauseOnlyInFlightAndStopClearsIt)
{
    EXPECT_FALSE(cockpit.Apply(ControlKind::Pause, 0, 0));  // nothing flies yet
    EXPECT_FALSE(cockpit.paused());
    cockpit.ClickButton(Button::Start);
    EXPECT_TRUE(cockpit.Apply(ControlKind::Pause, 0, 0));
    EXPECT_TRUE(cockpit.paused());
    EXPECT_TRUE(cockpit.TogglePause());
    EXPECT_FALSE(cockpit.paused());
    cockpit.TogglePause();
    cockpit.ClickButton(Button::Stop);
    EXPECT_FALSE(cockpit.paused());
    EXPECT_TRUE(ui.enabled(Button::Start));
}

TEST(FrameStep, PausedHoldsTheCommittedStateWithNoStep)
{
    Simulation sim;
    Cockpit cockpit(sim, ',');
    cockpit.FormCreate();
    cockpit.MoveBar(Bar::Throttle, -50);
    cockpit.ClickButton(Button::Start);
    for (int i = 0; i < 50; ++i) {
        FrameStep(sim);
        UpdateNU(sim);
    }
    // Stop and Start within one frame leave the 1 set where the flight was;
    // a paused frame must draw and commit the start point instead.
    cockpit.ClickButton(Button::Stop);
    cockpit.ClickButton(Button::Start);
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
    cockpit.MoveBar(Bar::Throttle, 0);  // lever at 50 %, the throttle still lagging at 0
    sim.body.X0 = 4;
    sim.body.Omega0 = 2;
    EXPECT_TRUE(cockpit.Apply(ControlKind::StartTrimmed, 0, 0));
    EXPECT_TRUE(sim.run.Started);
    EXPECT_FALSE(ui.enabled(Button::Start));
    EXPECT_TRUE(ui.enabled(Button::Stop));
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
    cockpit.ClickButton(Button::Stop);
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
    EXPECT_EQ(cockpit.ui().wingLoading, "Loading, g/dm");  // before start-up: the design caption
    EXPECT_EQ(cockpit.ui().settingsCaption, "Settings");
    cockpit.FormCreate();
    EXPECT_EQ(cockpit.ui().wingLoading, "Loading 32,7 g/dm");
    cockpit.ClickButton(Button::Settings);
    EXPECT_EQ(cockpit.ui().settingsCaption, "Hide");
    cockpit.MoveBar(Bar::Mass, 30);
    EXPECT_EQ(cockpit.ui().wingLoading, "Loading 1,4 g/dm");
    cockpit.SetLanguage(Language::Russian);
    EXPECT_EQ(cockpit.ui().wingLoading, "Нагрузка 1,4 г/дм");
    EXPECT_EQ(cockpit.ui().settingsCaption, "Скрыть");
}

// A replay starts by restarting the Cockpit: the language chosen stays.
TEST(CockpitLanguage, RestartKeepsTheLanguage)
{
    Simulation sim;
    Cockpit cockpit(sim, ',');
    cockpit.SetLanguage(Language::English);
    cockpit.FormCreate();
    cockpit.Restart();
    EXPECT_EQ(cockpit.ui().settingsCaption, "Settings");
    EXPECT_EQ(cockpit.ui().wingLoading, "Loading 32,7 g/dm");
}

TEST_F(CockpitTest, CheckBoxes)
{
    EXPECT_FALSE(cockpit.SetCheck(Check::Gravity, true));  // unchanged
    cockpit.SetCheck(Check::Gravity, false);
    EXPECT_FALSE(sim.in.GravityTicked);

    EXPECT_TRUE(cockpit.SetCheck(Check::Vectors, true));
    EXPECT_FALSE(ui.osdVisible);  // the vectors' box alone shows no display
    EXPECT_TRUE(cockpit.SetCheck(Check::Osd, true));
    EXPECT_TRUE(ui.osdVisible);
    cockpit.SetCheck(Check::Osd, false);
    EXPECT_FALSE(ui.osdVisible);  // even with CheckBox4 ticked
    EXPECT_TRUE(ui.checked(Check::Vectors));
}

}  // namespace
}  // namespace airlark
