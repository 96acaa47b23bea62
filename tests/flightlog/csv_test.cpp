// The CSV export: its header and units, one row per tick whatever the
// locale's decimal separator, and the very values of the runner's rows.
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flightlog/rows.h"

namespace airlark {
namespace {

std::vector<std::vector<std::string>> Split(const std::string& text, char cell, const std::string& lineEnd)
{
    std::vector<std::vector<std::string>> rows;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find(lineEnd, at);
        if (end == std::string::npos) break;
        std::vector<std::string> fields;
        std::istringstream cells(text.substr(at, end - at));
        for (std::string f; std::getline(cells, f, cell);) fields.push_back(f);
        if (end > at && text[end - 1] == cell) fields.emplace_back();  // an empty last field
        rows.push_back(fields);
        at = end + lineEnd.size();
    }
    EXPECT_EQ(at, text.size()) << "a row without its line end";
    return rows;
}

std::vector<ScriptEvent> Script(std::string_view text)
{
    std::vector<ScriptEvent> events;
    EXPECT_FALSE(ReadScript(text, events).has_value()) << text;
    return events;
}

std::string Written(RowFormat format, const std::vector<ScriptEvent>& events, std::int64_t ticks)
{
    std::string out;
    EXPECT_TRUE(WriteRows(format, events, ticks, ',', [&](std::string_view s) {
        out += s;
        return true;
    }));
    return out;
}

// A Russian C locale, whose printf writes a decimal comma; when the system
// has none, one is made once into a temporary folder (under a name of its
// own: the C library remembers names it did not find).
bool RussianNumbers()
{
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8")) return true;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "airlark-csv-locale";
    const char* name = "airlark_RU";
    ::setenv("LOCPATH", dir.c_str(), 1);
    if (!std::filesystem::exists(dir / name)) {
        std::error_code ignored;
        std::filesystem::create_directories(dir, ignored);
        const std::string cmd = "localedef -i ru_RU -f UTF-8 " + (dir / name).string() + " >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == -1) return false;
    }
    return std::setlocale(LC_ALL, name) != nullptr;
}

TEST(Csv, HeaderUnitsRowsAndTheRunnersValuesInARussianLocale)
{
    if (!RussianNumbers()) GTEST_SKIP() << "no Russian locale and no localedef to make one";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    ASSERT_STREQ(probe, "0,5");

    // Full throttle, a climb, the elevator, a stall, slow motion for a while, a pause.
    // clang-format off
    const std::vector<ScriptEvent> events = {
        {0, -50, ControlKind::ScrollBar, 5},   {0, 0, ControlKind::Button, 1},
        {300, -40, ControlKind::ScrollBar, 6}, {900, 700, ControlKind::ScrollBar, 12},
        {1200, 100, ControlKind::ScrollBar, 12}, {1500, 0, ControlKind::Pause, 0},
        {1600, 0, ControlKind::Pause, 0},
    };
    // clang-format on
    const std::int64_t ticks = 2000;
    const std::string csv = Written(RowFormat::Csv, events, ticks);
    std::setlocale(LC_ALL, "C");

    const auto rows = Split(csv, ',', "\r\n");
    ASSERT_EQ(rows.size(), std::size_t(ticks) + 1);
    const std::vector<std::string> header = {"time (s)",
                                             "x (m)",
                                             "y (m)",
                                             "pitch (deg)",
                                             "vx (m/s)",
                                             "vy (m/s)",
                                             "airspeed (m/s)",
                                             "climb rate (m/s)",
                                             "wing angle of attack (deg)",
                                             "throttle (%)",
                                             "thrust (N)",
                                             "elevator (deg)",
                                             "stall (0/1)",
                                             "flight",
                                             "flying (0/1)",
                                             "height above ground (m)",
                                             "wind (m/s)",
                                             "contact (0/1)",
                                             "verdict",
                                             "air u (m/s)",
                                             "air w (m/s)",
                                             "rpm",
                                             "current (A)",
                                             "battery voltage (V)",
                                             "used (mAh)"};
    EXPECT_EQ(rows[0], header);

    const auto trace = Split(Written(RowFormat::Trace, events, ticks), '\t', "\n");
    ASSERT_EQ(trace.size(), rows.size());
    const auto number = [](const std::string& s) {
        EXPECT_EQ(s.find_first_not_of("0123456789.-e+"), std::string::npos) << s;
        return std::strtod(s.c_str(), nullptr);
    };
    int stalled = 0;
    double time = 0;
    for (std::size_t t = 1; t < rows.size(); ++t) {
        SCOPED_TRACE(t);
        const auto& c = rows[t];
        const auto& r = trace[t];
        ASSERT_EQ(c.size(), header.size());
        for (const std::string& cell : c) number(cell);
        const bool paused = t > 1500 && t <= 1600;  // no step: the readouts hold
        // Time runs by each tick's step: 10 ms, 1/700 s in slow motion, none while paused.
        time += (t > 900 && t <= 1200) ? 1.0 / 700 : paused ? 0.0 : 0.01;
        EXPECT_NEAR(number(c[0]), time, 2e-6);
        // x, y, vx, vy, airspeed, throttle, thrust: the same floats as the runner's.
        const std::pair<int, int> same[] = {{1, 1}, {2, 2}, {4, 4}, {5, 5}, {6, 9}, {9, 7}, {10, 8}};
        for (const auto& [csvColumn, traceColumn] : same)
            EXPECT_EQ(float(number(c[std::size_t(csvColumn)])), float(number(r[std::size_t(traceColumn)])))
                << header[std::size_t(csvColumn)];
        EXPECT_NEAR(number(c[3]), number(r[3]) * 180 / 3.14159265358979, 1e-4);   // pitch
        EXPECT_NEAR(number(c[8]), number(r[11]) * 180 / 3.14159265358979, 1e-4);  // wing angle of attack
        if (t > 1 && !paused) {
            EXPECT_EQ(float(number(c[7])), float(number(rows[t - 1][5])));  // climb rate at the step's start
        }
        EXPECT_NEAR(number(c[11]), t > 300 ? 20.0 : 0.0, 1e-5);  // elevator
        EXPECT_EQ(c[12], r[14]);
        stalled += c[12] == "1";
        EXPECT_EQ(c[13], "1");  // started at tick 0, never stopped
        EXPECT_EQ(c[14], "1");
        // No airfield: no height, still air, no contact, no verdict.
        EXPECT_EQ(c[15], "");
        EXPECT_EQ(c[16], "0");
        EXPECT_EQ(c[17], "0");
        EXPECT_EQ(c[18], "");
        EXPECT_EQ(c[19], "0");
        EXPECT_EQ(c[20], "0");
        // The designed propulsion: no power columns.
        for (std::size_t k = 21; k < 25; ++k) EXPECT_EQ(c[k], "");
    }
    EXPECT_GT(stalled, 0);
    EXPECT_EQ(rows[1][0], "0.01");
    EXPECT_EQ(rows[900][0], "9.00");
}

// Over the airfield: the lower wheel's height, the contact, and the verdict
// only in the tick of the touch-down; a headwind is the wind column.
TEST(Csv, AirfieldColumnsShowHeightContactAndTheVerdictsTick)
{
    const std::string csv =
        Written(RowFormat::Csv, Script("0 airfield 1\n0 wind 2\n0 launch_angle -20\n1 launch_hand\n"), 200);  // a dive
    const auto rows = Split(csv, ',', "\r\n");
    ASSERT_EQ(rows.size(), 201u);
    int verdicts = 0;
    bool touched = false;
    for (std::size_t t = 1; t < rows.size(); ++t) {
        SCOPED_TRACE(t);
        const auto& c = rows[t];
        ASSERT_EQ(c.size(), 25u);
        EXPECT_EQ(c[16], "2");
        EXPECT_EQ(c[19], "-2");  // the air at the CG: the headwind blows along -x
        EXPECT_EQ(c[20], "0");
        EXPECT_FALSE(c[15].empty());
        if (c[18].empty()) continue;
        ++verdicts;
        EXPECT_EQ(c[18], "crash");
        EXPECT_EQ(c[17], "1");
        EXPECT_LT(std::strtod(c[15].c_str(), nullptr), 0.2);
        touched = true;
    }
    EXPECT_TRUE(touched);
    EXPECT_EQ(verdicts, 1);                                           // lying still after, no tick judges again
    EXPECT_NEAR(std::strtod(rows[1][15].c_str(), nullptr), 0, 1e-6);  // standing at the threshold before the launch
}

// The air's velocity at the CG, before Start too, while the model stands:
// in a thermal over it the air rises, and turbulence blown past by the wind
// stirs both columns; the headwind column is air u turned round.
TEST(Csv, AirColumnsShowTheAirAtTheCgBeforeStartToo)
{
    const auto rows = Split(Written(RowFormat::Csv,
                                    Script("0 thermal1_x 3\n0 thermal1_speed 2\n0 wind 3\n0 turbulence 1\n"
                                           "# the model stands at x = 3 m: no Start\n"),
                                    300),
                            ',', "\r\n");
    ASSERT_EQ(rows.size(), 301u);
    double lowU = 1e9, highU = -1e9, lowW = 1e9, highW = -1e9;
    for (std::size_t t = 1; t < rows.size(); ++t) {
        const auto& c = rows[t];
        ASSERT_EQ(c.size(), 25u);
        EXPECT_EQ(c[13], "0");  // no flight yet
        const double u = std::strtod(c[19].c_str(), nullptr), w = std::strtod(c[20].c_str(), nullptr);
        EXPECT_EQ(float(-u), float(std::strtod(c[16].c_str(), nullptr)));
        lowU = std::min(lowU, u);
        highU = std::max(highU, u);
        lowW = std::min(lowW, w);
        highW = std::max(highW, w);
    }
    EXPECT_GT(highU - lowU, 0.1);
    EXPECT_GT(highW - lowW, 0.1);
    EXPECT_NEAR((lowU + highU) / 2, -3.0, 2.0);

    // Without turbulence, only the thermal: a steady rise at the model.
    const auto still = Split(Written(RowFormat::Csv, Script("0 thermal1_x 3\n0 thermal1_speed 2\n"), 5), ',', "\r\n");
    for (std::size_t t = 1; t < still.size(); ++t) {
        EXPECT_EQ(still[t][19], "0");
        EXPECT_GT(std::strtod(still[t][20].c_str(), nullptr), 0.3);
        EXPECT_EQ(still[t][20], still[1][20]);
    }
}

// The time is the exact sum of the ticks' steps, 1/p s at slow-down position
// p, rounded half to even to the microsecond: no float noise.
TEST(Csv, TimeIsTheExactSumOfTheSteps)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> ticks;  // (position, ticks)
        const char* shown;
    };
    // clang-format off
    const Case cases[] = {
        {"the design's step", {{100, 2256}}, "22.56"},
        {"an hour", {{100, 360000}}, "3600.00"},
        {"a third and a sixth make a half", {{300, 100}, {600, 100}}, "0.50"},
        {"a seventh, rounded", {{700, 300}}, "0.428571"},
        {"a tie, to even below", {{640, 1}}, "0.001562"},
        {"a tie, to even above", {{640, 3}}, "0.004688"},
        {"back and forth", {{100, 2000}, {1500, 3}, {100, 256}}, "22.562"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Simulation sim;
        Cockpit cockpit(sim, ',');
        cockpit.FormCreate();
        FlightClock clock;
        for (const auto& [position, n] : c.ticks) {
            cockpit.Apply(ControlKind::ScrollBar, 12, position);
            for (int i = 0; i < n; ++i) clock.Tick(sim, cockpit);
        }
        std::string shown;
        clock.Append(shown);
        EXPECT_EQ(shown, c.shown);
    }
}

// The flight column counts the starts; "last flight" keeps the rows of the
// last one while it flies, the session's time unchanged.
TEST(Csv, FlightsOfASessionAndTheLastOneAlone)
{
    // clang-format off
    const std::vector<ScriptEvent> events = {
        {50, 0, ControlKind::Button, 1}, {100, 0, ControlKind::Button, 2},
        {150, 0, ControlKind::Button, 1}, {250, 0, ControlKind::Button, 2},
    };
    // clang-format on
    const auto rows = Split(Written(RowFormat::Csv, events, 300), ',', "\r\n");
    ASSERT_EQ(rows.size(), 301u);
    const auto at = [&](int tick) { return rows[std::size_t(tick)][13] + "/" + rows[std::size_t(tick)][14]; };
    EXPECT_EQ(at(50), "0/0");
    EXPECT_EQ(at(51), "1/1");
    EXPECT_EQ(at(100), "1/1");
    EXPECT_EQ(at(101), "1/0");
    EXPECT_EQ(at(151), "2/1");
    EXPECT_EQ(at(251), "2/0");

    std::string last;
    ASSERT_TRUE(WriteRows(
        RowFormat::Csv, events, 300, ',',
        [&](std::string_view s) {
            last += s;
            return true;
        },
        {}, {}, 2));
    const auto lastRows = Split(last, ',', "\r\n");
    ASSERT_EQ(lastRows.size(), 101u);
    EXPECT_EQ(lastRows[1], rows[151]);
    EXPECT_EQ(lastRows[100], rows[250]);
}

// The electric power system fills the power columns from the flight's
// readouts: no current before Start, then the chain's.
TEST(Csv, ElectricPowerColumns)
{
    const auto rows = Split(
        Written(RowFormat::Csv, Script("0 power electric\n0 cells 3\n0 motor_kv 920\n0 throttle 80\n50 start\n"), 300),
        ',', "\r\n");
    ASSERT_EQ(rows.size(), 301u);
    const auto at = [&](std::size_t t, std::size_t k) { return std::strtod(rows[t][k].c_str(), nullptr); };
    EXPECT_EQ(at(40, 21), 0);  // rpm
    EXPECT_EQ(at(40, 22), 0);  // current
    EXPECT_GT(at(40, 23), 12.0);
    EXPECT_GT(at(300, 21), 5000);
    EXPECT_GT(at(300, 22), 3);
    EXPECT_LT(at(300, 23), at(40, 23));   // the sag
    EXPECT_GT(at(300, 24), at(200, 24));  // the charge drawn grows
}

}  // namespace
}  // namespace airlark
