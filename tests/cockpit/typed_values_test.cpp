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

// Typed into the box of a fresh cockpit and applied as the window does.
TypedValue Type(Cockpit& cockpit, Box edit, const std::string& text)
{
    const BoxOfBar& box = BoxOf(edit);
    const TypedValue typed = ReadTypedValue(box, text, cockpit.decimal(), cockpit.ui().bar(box.bar));
    if (typed.outcome != Outcome::Refused) cockpit.Apply(box.bar, typed.position);
    return typed;
}

float Degrees(double d)
{
    return float(d * kPi / 180.0);
}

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
        Box edit;
        const char* text;
        char decimal;
        Outcome outcome;
        float Parameters::*variable;
        float value;
        const char* shown;  // the box's text afterwards
    };
    const Row rows[] = {
        {Box::Mass, "4000", ',', Outcome::Exact, &Parameters::Mass, 4.0f, "4000"},
        {Box::Mass, "5000", ',', Outcome::Clamped, &Parameters::Mass, 4.0f, "4000"},
        {Box::Mass, "1", ',', Outcome::Clamped, &Parameters::Mass, 0.03f, "30"},
        {Box::Mass, " +1250 ", ',', Outcome::Exact, &Parameters::Mass, 1.25f, "1250"},
        {Box::Mass, "999,6", ',', Outcome::Rounded, &Parameters::Mass, 1.0f, "1000"},
        {Box::WingIncidence, "3,4", ',', Outcome::Rounded, &Parameters::WingAngle, Degrees(3), "3"},
        {Box::WingIncidence, "3.6", ',', Outcome::Rounded, &Parameters::WingAngle, Degrees(4), "4"},
        {Box::WingIncidence, "-15", ',', Outcome::Exact, &Parameters::WingAngle, Degrees(-15), "-15"},
        {Box::WingIncidence,
         "\u2212"
         "20",
         ',', Outcome::Clamped, &Parameters::WingAngle, Degrees(-15), "-15"},
        {Box::ThrustLine, "45.5", '.', Outcome::Rounded, &Parameters::ThrustAngle, Degrees(46), "46"},
        {Box::ThrustLine, "-90", '.', Outcome::Exact, &Parameters::ThrustAngle, Degrees(-90), "-90"},
        // The elevator's box shows РВ itself, in half-degrees.
        {Box::Elevator, "-5", ',', Outcome::Exact, &Parameters::ElevatorAngle, Degrees(-5), "-5,0"},
        {Box::Elevator, "7,5", ',', Outcome::Exact, &Parameters::ElevatorAngle, Degrees(7.5), "7,5"},
        {Box::Elevator, "2.2", '.', Outcome::Rounded, &Parameters::ElevatorAngle, Degrees(2), "2.0"},
        {Box::Elevator, "50", ',', Outcome::Clamped, &Parameters::ElevatorAngle, Degrees(40), "40,0"},
        // The y boxes: larger is higher.
        {Box::StabY, "100", ',', Outcome::Exact, &Parameters::StabY, 0.1f, "100"},
        {Box::StabY, "-300", ',', Outcome::Clamped, &Parameters::StabY, -0.25f, "-250"},
        {Box::WingY, "-40", ',', Outcome::Exact, &Parameters::WingY, -0.04f, "-40"},
        {Box::PropY, "30", ',', Outcome::Exact, &Parameters::PropY, 0.03f, "30"},
        {Box::PropX, "-600", ',', Outcome::Exact, &Parameters::PropX, -0.6f, "-600"},
        {Box::StabX, "-750", ',', Outcome::Exact, &Parameters::StabX, -0.75f, "-750"},
        {Box::WingX, "20", ',', Outcome::Exact, &Parameters::WingX, 0.02f, "20"},
        {Box::WingSpan, "1500", ',', Outcome::Exact, &Parameters::WingSpan, 1.5f, "1500"},
        {Box::StabSpan, "0", ',', Outcome::Clamped, &Parameters::StabSpan, 0.001f, "1"},
        {Box::WingChord, "200", ',', Outcome::Exact, &Parameters::WingChord, 0.2f, "200"},
        {Box::StabChord, "1001", ',', Outcome::Clamped, &Parameters::StabChord, 1.0f, "1000"},
        {Box::Voltage, "7,4", ',', Outcome::Rounded, &Parameters::Voltage, 7.0f, "7"},
        {Box::MotorKv, "1200", ',', Outcome::Exact, &Parameters::MotorRps, 20.0f, "1200"},
        // The pitch in half-inches: 7.5" is 0.1875 m a turn.
        {Box::PropPitch, "7.5", ',', Outcome::Exact, &Parameters::PropPitch, 0.1875f, "7,5"},
        {Box::PropPitch, "7,3", ',', Outcome::Rounded, &Parameters::PropPitch, 0.1875f, "7,5"},
        {Box::PropPitch, "12", ',', Outcome::Clamped, &Parameters::PropPitch, 0.25f, "10,0"},
        {Box::StaticThrust, "900", ',', Outcome::Exact, &Parameters::MaxThrust, 9.0f, "900"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << ObjectName(r.edit) << " \"" << r.text << "\"");
        Simulation sim;
        Cockpit cockpit(sim, r.decimal);
        cockpit.FormCreate();
        EXPECT_EQ(Type(cockpit, r.edit, r.text).outcome, r.outcome);
        EXPECT_FLOAT_EQ(sim.par.*r.variable, r.value);
        EXPECT_EQ(cockpit.ui().edit(r.edit), r.shown);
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
        EXPECT_EQ(Type(cockpit, Box::Throttle, r.text).outcome, r.outcome);
        cockpit.ClickButton(Button::Start);
        Fly(sim, 2000);
        EXPECT_NEAR(sim.step.Throttle, float(r.percent), 0.01f);
    }
}

TEST(TypedValues, TextThatIsNotANumberIsRefused)
{
    const char* refused[] = {"",     " ",     "abc", "4 000", "1e3", "0x10", "--3",
                             "3..4", "3,4,5", ".",   "-",     "12г", "inf",  "nan"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        Simulation sim;
        Cockpit cockpit(sim, ',');
        cockpit.FormCreate();
        const TypedValue typed = Type(cockpit, Box::Mass, text);
        EXPECT_EQ(typed.outcome, Outcome::Refused);
        EXPECT_EQ(typed.position, 700);
        EXPECT_EQ(sim.par.Mass, 0.7f);
    }
    // A comma is a decimal separator where the locale writes a point too
    // (no box takes a thousands separator), and still only one of either.
    Simulation sim;
    Cockpit dotted(sim, '.');
    dotted.FormCreate();
    EXPECT_EQ(Type(dotted, Box::WingIncidence, "3,4").outcome, Outcome::Rounded);
    EXPECT_EQ(Type(dotted, Box::Elevator, "2,5").position, -5);
    EXPECT_EQ(Type(dotted, Box::WingIncidence, "3,4.5").outcome, Outcome::Refused);
    EXPECT_EQ(Type(dotted, Box::WingIncidence, "1e400").outcome, Outcome::Refused);
    EXPECT_EQ(Type(dotted, Box::Mass, std::string(400, '9')).outcome, Outcome::Clamped);  // beyond a double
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
                ASSERT_EQ(typed.outcome, Outcome::Exact) << ObjectName(box.box) << " at " << p;
                ASSERT_EQ(typed.position, p) << ObjectName(box.box);
            }
        }
    }
    const BoxLimits elevator = BoxLimitsOf(BoxOf(Box::Elevator), ',');
    EXPECT_EQ(elevator.low, "-40,0");
    EXPECT_EQ(elevator.high, "40,0");
    const BoxLimits throttle = BoxLimitsOf(BoxOf(Box::Throttle), ',');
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
        Type(cockpit, Box::Throttle, "100");
        cockpit.ClickButton(Button::Start);
        Fly(sim, 200);
        Type(cockpit, Box::Elevator, elevator);
        Fly(sim, 50);
        return sim.body.Omega1;  // rad/s, positive nose up
    };
    const float neutral = pitchRate("0");
    EXPECT_GT(pitchRate("-10"), neutral + 0.2f);
    EXPECT_LT(pitchRate("10"), neutral - 0.2f);
}

}  // namespace
}  // namespace airlark
