// Values typed into the boxes beside the bars: read back to the bar position
// whose text they would be, and applied through the Cockpit's door, they set
// the model as the bar would.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "cockpit/controls.h"
#include "sim/flight.h"

namespace airlark {
namespace {

constexpr double kPi = std::numbers::pi;
using Outcome = TypedValue::Outcome;

// Typed into EditK of a fresh cockpit and applied as the window does.
TypedValue Type(Cockpit& cockpit, int edit, const std::string& text)
{
    const BoxOfBar& box = *BoxOfEdit(edit);
    const TypedValue typed =
        ReadTypedValue(box, text, cockpit.decimal(), cockpit.ui().bar[std::size_t(box.bar)]);
    if (typed.outcome != Outcome::Refused) cockpit.Apply(ControlKind::ScrollBar, box.bar, typed.position);
    return typed;
}

float Degrees(double d) { return float(d * kPi / 180.0); }

// Frames as the window runs them: the step, then its commit.
void Fly(Simulation& sim, int ticks)
{
    for (int tick = 0; tick < ticks; ++tick) {
        FrameStep(sim);
        UpdateNU(sim);
    }
}

TEST(TypedValues, SetTheModelAsTheBarWould)
{
    struct Row {
        int edit;
        const char* text;
        char decimal;
        Outcome outcome;
        float Parameters::*variable;
        float value;
        const char* shown;  // the box's text afterwards
    };
    const Row rows[] = {
        {13, "4000", ',', Outcome::Exact, &Parameters::Mass, 4.0f, "4000"},
        {13, "5000", ',', Outcome::Clamped, &Parameters::Mass, 4.0f, "4000"},
        {13, "1", ',', Outcome::Clamped, &Parameters::Mass, 0.03f, "30"},
        {13, " +1250 ", ',', Outcome::Exact, &Parameters::Mass, 1.25f, "1250"},
        {13, "999,6", ',', Outcome::Rounded, &Parameters::Mass, 1.0f, "1000"},
        {1, "3,4", ',', Outcome::Rounded, &Parameters::WingAngle, Degrees(3), "3"},
        {1, "3.6", ',', Outcome::Rounded, &Parameters::WingAngle, Degrees(4), "4"},
        {1, "-15", ',', Outcome::Exact, &Parameters::WingAngle, Degrees(-15), "-15"},
        {1, "\u2212" "20", ',', Outcome::Clamped, &Parameters::WingAngle, Degrees(-15), "-15"},
        {2, "45.5", '.', Outcome::Rounded, &Parameters::ThrustAngle, Degrees(46), "46"},
        {2, "-90", '.', Outcome::Exact, &Parameters::ThrustAngle, Degrees(-90), "-90"},
        // The elevator's box shows РВ itself, in half-degrees.
        {6, "-5", ',', Outcome::Exact, &Parameters::ElevatorAngle, Degrees(-5), "-5,0"},
        {6, "7,5", ',', Outcome::Exact, &Parameters::ElevatorAngle, Degrees(7.5), "7,5"},
        {6, "2.2", '.', Outcome::Rounded, &Parameters::ElevatorAngle, Degrees(2), "2.0"},
        {6, "50", ',', Outcome::Clamped, &Parameters::ElevatorAngle, Degrees(40), "40,0"},
        // The y boxes: larger is higher.
        {9, "100", ',', Outcome::Exact, &Parameters::StabY, 0.1f, "100"},
        {9, "-300", ',', Outcome::Clamped, &Parameters::StabY, -0.25f, "-250"},
        {10, "-40", ',', Outcome::Exact, &Parameters::WingY, -0.04f, "-40"},
        {4, "30", ',', Outcome::Exact, &Parameters::PropY, 0.03f, "30"},
        {3, "-600", ',', Outcome::Exact, &Parameters::PropX, -0.6f, "-600"},
        {7, "-750", ',', Outcome::Exact, &Parameters::StabX, -0.75f, "-750"},
        {8, "20", ',', Outcome::Exact, &Parameters::WingX, 0.02f, "20"},
        {11, "1500", ',', Outcome::Exact, &Parameters::WingSpan, 1.5f, "1500"},
        {12, "0", ',', Outcome::Clamped, &Parameters::StabSpan, 0.001f, "1"},
        {14, "200", ',', Outcome::Exact, &Parameters::WingChord, 0.2f, "200"},
        {15, "1001", ',', Outcome::Clamped, &Parameters::StabChord, 1.0f, "1000"},
        {16, "7,4", ',', Outcome::Rounded, &Parameters::Voltage, 7.0f, "7"},
        {17, "1200", ',', Outcome::Exact, &Parameters::MotorRps, 20.0f, "1200"},
        // The pitch in half-inches: 7.5" is 0.1875 m a turn.
        {18, "7.5", ',', Outcome::Exact, &Parameters::PropPitch, 0.1875f, "7,5"},
        {18, "7,3", ',', Outcome::Rounded, &Parameters::PropPitch, 0.1875f, "7,5"},
        {18, "12", ',', Outcome::Clamped, &Parameters::PropPitch, 0.25f, "10,0"},
        {19, "900", ',', Outcome::Exact, &Parameters::MaxThrust, 9.0f, "900"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "Edit" << r.edit << " \"" << r.text << "\"");
        Simulation sim;
        Cockpit cockpit(sim, r.decimal);
        cockpit.FormCreate();
        EXPECT_EQ(Type(cockpit, r.edit, r.text).outcome, r.outcome);
        EXPECT_FLOAT_EQ(sim.par.*r.variable, r.value);
        EXPECT_EQ(cockpit.ui().edit[std::size_t(r.edit)], r.shown);
    }
}

TEST(TypedValues, TheThrottleBoxSetsTheLeverInPercent)
{
    struct Row {
        const char* text;
        Outcome outcome;
        int percent;  // where the lever's thrust settles
    };
    const Row rows[] = {{"60", Outcome::Exact, 60}, {"150", Outcome::Clamped, 100}, {"-3", Outcome::Clamped, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Simulation sim;
        Cockpit cockpit(sim, ',');
        cockpit.FormCreate();
        EXPECT_EQ(Type(cockpit, 5, r.text).outcome, r.outcome);
        cockpit.ClickButton(1);
        Fly(sim, 2000);
        EXPECT_NEAR(sim.step.Throttle, float(r.percent), 0.01f);
    }
}

TEST(TypedValues, TextThatIsNotANumberIsRefused)
{
    const char* refused[] = {"", " ", "abc", "4 000", "1e3", "0x10", "--3", "3..4", "3,4,5", ".", "-", "12г", "inf", "nan"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        Simulation sim;
        Cockpit cockpit(sim, ',');
        cockpit.FormCreate();
        const TypedValue typed = Type(cockpit, 13, text);
        EXPECT_EQ(typed.outcome, Outcome::Refused);
        EXPECT_EQ(typed.position, 700);
        EXPECT_EQ(sim.par.Mass, 0.7f);
    }
    // A comma is a decimal separator only where the locale writes one.
    Simulation sim;
    Cockpit dotted(sim, '.');
    dotted.FormCreate();
    EXPECT_EQ(Type(dotted, 1, "3,4").outcome, Outcome::Refused);
    EXPECT_EQ(Type(dotted, 1, "1e400").outcome, Outcome::Refused);
    EXPECT_EQ(Type(dotted, 13, std::string(400, '9')).outcome, Outcome::Clamped);  // beyond a double
    EXPECT_EQ(sim.par.Mass, 4.0f);
}

TEST(TypedValues, EveryBoxReadsItsOwnTextBack)
{
    // The one rule both ways: each position's text reads back to it exactly.
    for (const char decimal : {',', '.'}) {
        for (const BoxOfBar& box : kBoxes) {
            const BarRange& range = BarRangeOf(box.bar);
            for (std::int32_t p = range.min; p <= range.max; ++p) {
                const TypedValue typed = ReadTypedValue(box, BoxText(box, p, decimal), decimal, range.design);
                ASSERT_EQ(typed.outcome, Outcome::Exact) << "Edit" << box.edit << " at " << p;
                ASSERT_EQ(typed.position, p) << "Edit" << box.edit;
            }
        }
    }
    const BoxLimits elevator = BoxLimitsOf(*BoxOfEdit(6), ',');
    EXPECT_EQ(elevator.low, "-40,0");
    EXPECT_EQ(elevator.high, "40,0");
    const BoxLimits throttle = BoxLimitsOf(*BoxOfEdit(5), ',');
    EXPECT_EQ(throttle.low, "0");
    EXPECT_EQ(throttle.high, "100");
}

TEST(TypedValues, NegativeElevatorPitchesTheNoseUp)
{
    // Flown from rest at full throttle; after two seconds the elevator box
    // is typed, and half a second later the pitch rates compare.
    const auto pitchRate = [](const char* elevator) {
        Simulation sim;
        Cockpit cockpit(sim, ',');
        cockpit.FormCreate();
        Type(cockpit, 5, "100");
        cockpit.ClickButton(1);
        Fly(sim, 200);
        Type(cockpit, 6, elevator);
        Fly(sim, 50);
        return sim.body.Omega1;  // rad/s, positive nose up
    };
    const float neutral = pitchRate("0");
    EXPECT_GT(pitchRate("-10"), neutral + 0.2f);
    EXPECT_LT(pitchRate("10"), neutral - 0.2f);
}

}  // namespace
}  // namespace airlark
