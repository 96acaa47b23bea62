/*
 * Applies whole models to a cockpit and compares the outcome with the same bars moved by hand,
 * with the start-up values and with the state before the call. The fixture gives each test its own
 * simulation and a cockpit that writes into it. Trainer supplies positions away from the design,
 * so a bar left unmoved shows up as a difference. The last test needs no cockpit and checks the
 * key table's units and signs directly.
 */
#include <string>

#include <gtest/gtest.h>

#include "models/model.h"
#include "sim/flight.h"

namespace airlark::models {
namespace {

// A model away from the design on every key.
Model Trainer()
{
    Model m;
    m.name = "Тренер";
    // In the order of kModelKeys, which pairs position[i] with a bar. A key added there without a
    // number here becomes 0 and still compiles.
    const std::int32_t positions[kModelKeyCount] = {1100, 1500, 230, 35, -60, 3,   550,  130, -750,
                                                    -40,  280,  10,  -2, 11,  900, 1000, 12};
    for (std::size_t i = 0; i < kModelKeyCount; ++i) m.position[i] = positions[i];
    return m;
}

class ApplyModelTest : public ::testing::Test {
protected:
    void SetUp() override { cockpit.FormCreate(); }

    // Declared before the cockpit, whose constructor takes it: members are built in this order.
    Simulation sim;
    Cockpit cockpit{sim, ','};
};

TEST_F(ApplyModelTest, MovesTheModelBarsAndNothingElse)
{
    cockpit.ClickButton(Button::Start);  // in flight
    cockpit.MoveBar(Bar::Throttle, -20);
    cockpit.MoveBar(Bar::Elevator, 7);
    cockpit.MoveBar(Bar::SlowDown, 400);
    // Takes the body off its starting state, so that a reset by ApplyModel could not go unseen.
    for (int t = 0; t < 50; ++t) {
        CalcPhysics(sim);
        UpdateNU(sim);
    }
    const ControlState before = cockpit.ui();
    const BodyState body = sim.body;
    const float elevator = sim.par.ElevatorAngle;

    ApplyModel(cockpit, Trainer());

    EXPECT_EQ(ModelFromCockpit(cockpit, "Тренер", ""), Trainer());
    for (const Bar bar : {Bar::Throttle, Bar::Elevator, Bar::Zoom, Bar::SlowDown})
        EXPECT_EQ(cockpit.ui().bar(bar), before.bar(bar)) << ObjectName(bar);
    EXPECT_EQ(cockpit.ui().checks, before.checks);
    EXPECT_EQ(cockpit.ui().buttonsEnabled, before.buttonsEnabled);
    EXPECT_EQ(sim.par.ElevatorAngle, elevator);
    // The slow-motion bar at 400 means a step of 1/400 = 0.0025, which has to survive the model.
    EXPECT_EQ(sim.run.Dt, float(1.0 / 400));
    EXPECT_EQ(sim.body.X0, body.X0);
    EXPECT_EQ(sim.body.Vx0, body.Vx0);
    EXPECT_TRUE(sim.run.Started);
}

TEST_F(ApplyModelTest, EndsAsTheUserMovingTheBarsInAnyOrderWould)
{
    std::string chartRedraws;
    cockpit.onWingShapeChanged = [&] { chartRedraws += 'c'; };
    ApplyModel(cockpit, Trainer());
    EXPECT_EQ(chartRedraws, "cc");  // span and chord

    Simulation byHand;
    Cockpit hand(byHand, ',');
    hand.FormCreate();
    const Model t = Trainer();
    // Backwards through the table; the test comes before the decrement, so i ends at 0 without
    // wrapping.
    for (std::size_t i = kModelKeyCount; i-- > 0;) hand.MoveBar(kModelKeys[i].bar, t.position[i]);

    const Parameters& a = sim.par;
    const Parameters& b = byHand.par;
    EXPECT_EQ(a.Mass, 1.1f);
    // Depends on two bars, -750 and 1100, so a handler that read a stale one would show here.
    EXPECT_EQ(a.Inertia, InertiaFor(-0.75f, 1.1f));
    EXPECT_EQ(a.Inertia, b.Inertia);
    EXPECT_EQ(a.WingArea, b.WingArea);
    EXPECT_EQ(a.WingAR, b.WingAR);
    EXPECT_EQ(a.StabArea, b.StabArea);
    EXPECT_EQ(a.WingY, 0.06f);
    // Position 11 is 5.5 inches, and 5.5 * 0.025 = 0.1375 m.
    EXPECT_EQ(a.PropPitch, 0.1375f);
    EXPECT_EQ(cockpit.ui().edits, hand.ui().edits);
    // 1100 g over 15 dm * 2.3 dm = 34.5 square dm is 31.88, shown as 31,9.
    EXPECT_EQ(cockpit.ui().wingLoading, "Нагрузка 31,9 г/дм");
    EXPECT_EQ(cockpit.ui().wingLoading, hand.ui().wingLoading);
    EXPECT_EQ(cockpit.ui().stabAspectRatio, hand.ui().stabAspectRatio);
    EXPECT_EQ(SimulationOf(t).par.Inertia, a.Inertia);
}

TEST_F(ApplyModelTest, DesignModelRunsNoHandlerAtStartAndRestoresTheStartUpValues)
{
    bool redrawn = false;
    cockpit.onWingShapeChanged = [&] { redrawn = true; };
    const ControlState start = cockpit.ui();
    ApplyModel(cockpit, DesignModel());
    EXPECT_FALSE(redrawn);
    EXPECT_EQ(cockpit.ui().wingAspectRatio, start.wingAspectRatio);
    EXPECT_EQ(cockpit.ui().edits, start.edits);

    // Away and back, so the handlers must bring the derived values to exactly the start-up floats.
    ApplyModel(cockpit, Trainer());
    ApplyModel(cockpit, DesignModel());
    Simulation fresh;
    SetStartupValues(fresh);
    const Parameters& a = sim.par;
    const Parameters& f = fresh.par;
    for (float Parameters::*v :
         {&Parameters::PropX,    &Parameters::PropY,   &Parameters::WingX,     &Parameters::WingY,
          &Parameters::StabX,    &Parameters::StabY,   &Parameters::WingAngle, &Parameters::ThrustAngle,
          &Parameters::Mass,     &Parameters::Inertia, &Parameters::WingSpan,  &Parameters::WingChord,
          &Parameters::WingArea, &Parameters::WingAR,  &Parameters::StabSpan,  &Parameters::StabChord,
          &Parameters::StabArea, &Parameters::Voltage, &Parameters::MotorRps,  &Parameters::PropPitch,
          &Parameters::MaxThrust})
        EXPECT_EQ(a.*v, f.*v);
    EXPECT_EQ(ModelFromCockpit(cockpit, DesignModel()), DesignModel());
}

TEST(ModelKeys, ValuesAndRangesComeFromTheBars)
{
    struct Row {
        const char* path;
        double low, high;
        std::int32_t position;
        double value;
    };
    // Two rows have a value unlike the position: wing.y_mm turns the sign (-160 is 160) and
    // propeller.pitch_in halves it (13 is 6.5).
    const Row rows[] = {
        {"mass_g", 30, 4000, 700, 700},
        {"wing.y_mm", -250, 250, -160, 160},
        {"propeller.x_mm", -850, 300, 250, 250},
        {"propeller.pitch_in", 1, 10, 13, 6.5},
        {"stabiliser.x_mm", -1000, 1000, -510, -510},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        const ModelKey* key = nullptr;
        for (const ModelKey& k : kModelKeys)
            if (KeyPath(k) == r.path) key = &k;
        // Ends the whole test, later rows included, before a null key is used.
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(RangeOf(*key).low, r.low);
        EXPECT_EQ(RangeOf(*key).high, r.high);
        EXPECT_EQ(ValueOf(*key, r.position), r.value);
        EXPECT_EQ(PositionOf(*key, r.value), r.position);
    }
}

}  // namespace
}  // namespace airlark::models
