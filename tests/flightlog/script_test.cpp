// The script writer against the reader: what one writes, the other reads
// back; the named form read as the window's number boxes read their values.
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "flightlog/script.h"
#include "flightlog/script_names.h"

namespace airlark {
namespace {

TEST(ScriptWriter, EveryKindOfLineReadsBackAsWritten)
{
    const ScriptEvent events[] = {
        {0, 0, ControlKind::Button, 1},
        {0, -50, ControlKind::ScrollBar, 5},
        {7, 1, ControlKind::CheckBox, 4},
        {7, 0, ControlKind::CheckBox, 2},
        {12, 0, ControlKind::RadioButton, 1},
        {13, 0, ControlKind::Pause, 0},
        {13, 0, ControlKind::StartTrimmed, 0},
        {99999999999, 4000, ControlKind::ScrollBar, 21},
        {99999999999, 0, ControlKind::Button, 13},
    };
    std::string text;
    for (const ScriptEvent& e : events) AppendEvent(text, e);
    EXPECT_EQ(text.substr(0, 33), "0 Button1\n0 ScrollBar5 -50\n7 Chec");

    std::vector<ScriptEvent> read;
    const auto error = ReadScript(text, read);
    ASSERT_FALSE(error) << error->line << ": " << error->message;
    ASSERT_EQ(read.size(), std::size(events));
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].tick, events[i].tick);
        EXPECT_EQ(read[i].kind, events[i].kind);
        EXPECT_EQ(read[i].number, events[i].number);
        EXPECT_EQ(read[i].value, events[i].value);
    }
}

TEST(ScriptReader, TextFaultsNameTheirLine)
{
    std::vector<ScriptEvent> events;
    const auto error = ReadScript("# header\n0 Button1\n\n3 ScrollBar5 x\n", events);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 4);
    EXPECT_NE(error->message.find("malformed value"), std::string::npos);
    // Without a final newline the last line still counts.
    events.clear();
    EXPECT_FALSE(ReadScript("0 Button1\n5 Button2", events));
    EXPECT_EQ(events.size(), 2u);
}

// A named line is the event the numbered line gives, its value read in the
// unit the window's box shows (the throttle in percent of the lever's travel
// from closed, the elevator in degrees with nose up negative, the y bars up).
TEST(NamedLines, ReadAsTheirNumberedEvents)
{
    struct Row {
        const char* named;
        const char* numbered;
    };
    const Row rows[] = {
        {"0 throttle 100", "0 ScrollBar5 -50"},
        {"0 throttle 0", "0 ScrollBar5 50"},
        {"0 throttle 60", "0 ScrollBar5 -10"},
        {"3 elevator -2.5", "3 ScrollBar6 5"},
        {"3 elevator 40", "3 ScrollBar6 -80"},
        {"3 elevator -0.5", "3 ScrollBar6 1"},
        {"3 elevator +3.0", "3 ScrollBar6 -6"},
        {"4 incidence 3", "4 ScrollBar3 3"},
        {"4 incidence -15", "4 ScrollBar3 -15"},
        {"4 thrust_line -2", "4 ScrollBar4 -2"},
        {"4 prop_x 250", "4 ScrollBar1 250"},
        {"4 prop_y 100", "4 ScrollBar2 -100"},
        {"4 wing_x -150", "4 ScrollBar8 -150"},
        {"4 wing_y -250", "4 ScrollBar11 250"},
        {"4 stab_x -510", "4 ScrollBar9 -510"},
        {"4 stab_y -160", "4 ScrollBar10 160"},
        {"5 zoom 60", "5 ScrollBar7 60"},
        {"5 slow_down 1500", "5 ScrollBar12 1500"},
        {"5 wing_span 1260", "5 ScrollBar13 1260"},
        {"5 stab_span 1", "5 ScrollBar14 1"},
        {"5 wing_chord 170", "5 ScrollBar15 170"},
        {"5 stab_chord 1000", "5 ScrollBar16 1000"},
        {"5 mass 700", "5 ScrollBar17 700"},
        {"5 voltage 11", "5 ScrollBar18 11"},
        {"5 motor_kv 3000", "5 ScrollBar19 3000"},
        {"5 prop_pitch 6.5", "5 ScrollBar20 13"},
        {"5 prop_pitch 1", "5 ScrollBar20 2"},
        {"5 static_thrust 1500", "5 ScrollBar21 1500"},
        {"6 start", "6 Button1"},
        {"6 stop", "6 Button2"},
        {"6 about", "6 Button3"},
        {"6 zero_incidence", "6 Button4"},
        {"6 zero_thrust_line", "6 Button5"},
        {"6 zero_prop_x", "6 Button6"},
        {"6 zero_prop_y", "6 Button7"},
        {"6 zero_elevator", "6 Button8"},
        {"6 reset_stab_x", "6 Button9"},
        {"6 zero_wing_x", "6 Button10"},
        {"6 zero_stab_y", "6 Button11"},
        {"6 zero_wing_y", "6 Button12"},
        {"6 settings", "6 Button13"},
        {"7 axis 1", "7 CheckBox1 1"},
        {"7 gravity 0", "7 CheckBox2 0"},
        {"7 osd 1", "7 CheckBox3 1"},
        {"7 vectors 0", "7 CheckBox4 0"},
        {"8 camera static", "8 RadioButton1"},
        {"8 camera following", "8 RadioButton2"},
        {"9 pause", "9 Pause"},
        {"9 start_trimmed", "9 StartTrimmed"},
        {"11 wind 7.5", "11 Air1 75"},
        {"11 wind -15", "11 Air1 -150"},
        {"11 gust_amplitude -2.0", "11 Air2 -20"},
        {"11 gust_length 12", "11 Air3 120"},
        {"11 gust", "11 Air4 0"},
        {"11 turbulence 1.5", "11 Air5 15"},
        {"11 turbulence_seed 4711", "11 Air6 4711"},
        {"11 wind_profile 1", "11 Air7 1"},
        {"11 thermal1_x -12.5", "11 Air8 -125"},
        {"11 thermal1_speed 2", "11 Air9 20"},
        {"11 thermal1_radius 25", "11 Air10 250"},
        {"11 thermal2_x 30", "11 Air11 300"},
        {"11 thermal2_speed 1.2", "11 Air12 12"},
        {"11 thermal2_radius 8", "11 Air13 80"},
        {"11 thermal3_x 100", "11 Air14 1000"},
        {"11 thermal3_speed 3", "11 Air15 30"},
        {"11 thermal3_radius 40", "11 Air16 400"},
        {"11 thermal_zi 1200", "11 Air17 12000"},
        {"11 thermal_sink 1", "11 Air18 1"},
        {"12 airfield 1", "12 Field1 1"},
        {"12 launch_hand", "12 Field2 0"},
        {"12 launch_speed 8.5", "12 Field3 85"},
        {"12 launch_angle -5", "12 Field4 -50"},
        {"12 main_wheel_x 40", "12 Field5 40"},
        {"12 main_wheel_y -100", "12 Field6 -100"},
        {"12 tail_wheel_x -600", "12 Field7 -600"},
        {"12 tail_wheel_y -20.0", "12 Field8 -20"},
        {"12 cg_from_leading_edge 55", "12 Balance1 55"},
        {"13 power electric", "13 Power1 1"},
        {"13 cells 4", "13 Power2 4"},
        {"13 capacity 1300", "13 Power3 1300"},
        {"13 cell_resistance 8.5", "13 Power4 85"},
        {"13 motor_rm 95", "13 Power5 95"},
        {"13 motor_io 0.6", "13 Power6 6"},
        {"13 prop apce_10x7", "13 Power7 4"},
        {"13 motor_max_a 30", "13 Power8 30"},
        {"13 battery_max_c 25", "13 Power9 25"},
        {"\t10\tthrottle  +100\r", "10 ScrollBar5 -50"},
        {"12 aerodynamics textbook", "12 Aero1 1"},
        {"12 fuselage_width 80", "12 Aero2 80"},
        {"12 wing_taper 45", "12 Aero3 45"},
        {"12 stab_taper 60", "12 Aero4 60"},
        {"12 airfoil clark_y", "12 Aero5 1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.named);
        std::string before, numberedBefore;
        const LineResult named = ParseLine(r.named, before);
        const LineResult numbered = ParseLine(r.numbered, numberedBefore);
        ASSERT_EQ(named.fault, "");
        ASSERT_TRUE(named.event && numbered.event);
        EXPECT_EQ(named.event->tick, numbered.event->tick);
        EXPECT_EQ(named.event->kind, numbered.event->kind);
        EXPECT_EQ(named.event->number, numbered.event->number);
        EXPECT_EQ(named.event->value, numbered.event->value);
        EXPECT_EQ(before, numberedBefore);
    }
    // Every name of the table is among them.
    std::set<std::string> named;
    for (const Row& r : rows) {
        std::istringstream fields(r.named);
        std::string tick, control;
        fields >> tick >> control;
        named.insert(control);
    }
    for (const ScriptName& n : kScriptNames) EXPECT_EQ(named.count(std::string(n.name)), 1u) << n.name;
}

// A named line's value must be a position of its bar: a script says what it
// means, so nothing is rounded or clamped as the numbered form clamps. The
// fault names the line.
TEST(NamedLines, RefusedValuesNameTheirLine)
{
    struct Row {
        const char* line;
        const char* fault;  // the English message, whole
    };
    const Row rows[] = {
        {"5 throttle 60.5", "value '60.5' for 'throttle' falls between two steps of 1"},
        {"5 elevator 2.25", "value '2.25' for 'elevator' falls between two steps of 0.5"},
        {"5 prop_pitch 6.2", "value '6.2' for 'prop_pitch' falls between two steps of 0.5"},
        {"5 zoom 60.5", "value '60.5' for 'zoom' falls between two steps of 1"},
        {"5 throttle 101", "value '101' for 'throttle' is outside 0 .. 100"},
        {"5 throttle -1", "value '-1' for 'throttle' is outside 0 .. 100"},
        {"5 throttle 100.5", "value '100.5' for 'throttle' is outside 0 .. 100"},
        {"5 elevator -40.5", "value '-40.5' for 'elevator' is outside -40 .. 40"},
        {"5 prop_y 251", "value '251' for 'prop_y' is outside -250 .. 250"},
        {"5 mass 29", "value '29' for 'mass' is outside 30 .. 4000"},
        {"5 slow_down 99", "value '99' for 'slow_down' is outside 100 .. 1500"},
        {"5 prop_pitch 10.5", "value '10.5' for 'prop_pitch' is outside 1 .. 10"},
        {"5 static_thrust 99999999999999999999999999",
         "value '99999999999999999999999999' for 'static_thrust' is outside 1 .. 1500"},
        {"5 wind 2.55", "value '2.55' for 'wind' falls between two steps of 0.1"},
        {"5 wind 15.1", "value '15.1' for 'wind' is outside -15 .. 15"},
        {"5 gust_length 0.5", "value '0.5' for 'gust_length' is outside 1 .. 100"},
        {"5 gust_amplitude 1e2", "malformed value '1e2' for 'gust_amplitude' (a number such as 60 or -2.5)"},
        {"5 Throttle 60", "unknown control 'Throttle'"},
        {"5 throttle_lever 60", "unknown control 'throttle_lever'"},
        {"5 zero_throttle", "unknown control 'zero_throttle'"},
        {"5 camera_static", "unknown control 'camera_static'"},
        {"5 throttle", "missing value for 'throttle'"},
        {"5 gravity", "missing value for 'gravity'"},
        {"5 camera", "missing value for 'camera'"},
        {"5 start 1", "extra value '1' after 'start'"},
        {"5 throttle 60 70", "extra value '70' after 'throttle'"},
        {"5 camera static 1", "extra value '1' after 'camera'"},
        {"5 throttle 6O", "malformed value '6O' for 'throttle' (a number such as 60 or -2.5)"},
        {"5 throttle 1e2", "malformed value '1e2' for 'throttle' (a number such as 60 or -2.5)"},
        {"5 throttle .5", "malformed value '.5' for 'throttle' (a number such as 60 or -2.5)"},
        {"5 throttle 5.", "malformed value '5.' for 'throttle' (a number such as 60 or -2.5)"},
        {"5 elevator -2,5", "malformed value '-2,5' for 'elevator' (a number such as 60 or -2.5)"},
        {"5 elevator \xe2\x88\x92"
         "2",
         "malformed value '\\xe2\\x88\\x922' for 'elevator' (a number such as 60 or -2.5)"},
        {"5 throttle -", "malformed value '-' for 'throttle' (a number such as 60 or -2.5)"},
        {"5 gravity 2", "malformed value '2' (0 or 1)"},
        {"5 camera Static", "malformed value 'Static' for 'camera' ('static' or 'following')"},
        {"5 camera 1", "malformed value '1' for 'camera' ('static' or 'following')"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        std::vector<ScriptEvent> events;
        const auto error = ReadScript("# a script\n0 start\n" + std::string(r.line) + "\n7 stop\n", events);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, 3);
        EXPECT_EQ(error->message, r.fault);
    }
}

// Every position of every bar, written named, reads back as itself, and
// every other kind of event too: a recording in the named form flies as the
// numbered one did. A position beyond a bar's range is written as the end the
// bar takes, which the reader accepts.
TEST(ScriptWriter, NamedFormReadsBackEveryPosition)
{
    std::vector<ScriptEvent> written;
    std::int64_t tick = 0;
    for (const BarRange& b : kBars)
        for (std::int32_t p = b.min; p <= b.max; ++p)
            written.push_back({tick++, p, ControlKind::ScrollBar, std::uint8_t(Number(b.id))});
    const std::int64_t after = tick;
    for (int k = 1; k <= kButtonCount; ++k) written.push_back({after, 0, ControlKind::Button, std::uint8_t(k)});
    for (int k = 1; k <= kCheckBoxCount; ++k)
        for (std::int32_t v : {0, 1}) written.push_back({after, v, ControlKind::CheckBox, std::uint8_t(k)});
    for (int k : {1, 2}) written.push_back({after, 0, ControlKind::RadioButton, std::uint8_t(k)});
    written.push_back({after, 0, ControlKind::Pause, 0});
    written.push_back({after, 0, ControlKind::StartTrimmed, 0});

    std::string text;
    for (const ScriptEvent& e : written) AppendEvent(text, e, ScriptForm::Named);
    EXPECT_EQ(text.find("Scroll"), std::string::npos);
    EXPECT_EQ(text.find("Button"), std::string::npos);
    EXPECT_EQ(text.find("Check"), std::string::npos);
    std::vector<ScriptEvent> read;
    const auto error = ReadScript(text, read);
    ASSERT_FALSE(error) << error->line << ": " << error->message;
    // The numbered form writes every field as it is: equal texts, equal events.
    const auto numbered = [](const std::vector<ScriptEvent>& events) {
        std::string out;
        for (const ScriptEvent& e : events) AppendEvent(out, e);
        return out;
    };
    EXPECT_TRUE(numbered(read) == numbered(written)) << "an event read back otherwise";

    std::string beyond;
    AppendEvent(beyond, {1, -99, ControlKind::ScrollBar, 5}, ScriptForm::Named);
    AppendEvent(beyond, {1, 2'000'000'000, ControlKind::ScrollBar, 6}, ScriptForm::Named);
    AppendEvent(beyond, {2, 0, ControlKind::RadioButton, 3}, ScriptForm::Named);  // no name: numbered
    EXPECT_EQ(beyond, "1 throttle 100\n1 elevator -40\n2 RadioButton3\n");
}

}  // namespace
}  // namespace airlark
