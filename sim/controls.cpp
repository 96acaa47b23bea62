#include "controls.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "flight.h"
#include "readout_format.h"

namespace airlark {

namespace {

constexpr double kPi = std::numbers::pi;

std::string Text(std::int64_t n)
{
    return std::to_string(n);
}

// Metres from a position in whole millimetres.
float Metres(std::int64_t mm)
{
    return float(double(mm) / 1000.0);
}

float Radians(std::int64_t degrees)
{
    return float(double(degrees) * kPi / 180.0);
}

}  // namespace

// Bars 1..12 are the flight controls, 13..21 the settings panel's.
const std::array<BarRange, kBarCount> kBars = {{
    {1, -850, 300, 250, 1, false},     // propeller x, mm
    {2, -250, 250, 0, 1, true},        // propeller y, mm, up is higher
    {3, -15, 15, 3, 1, false},         // wing incidence, degrees
    {4, -90, 90, 0, 1, false},         // thrust-line angle, degrees
    {5, -50, 50, 50, 1, true},         // throttle lever, top is 100 %
    {6, -80, 80, 0, 1, true},          // elevator, half-degrees, top is nose up
    {7, 50, 700, 350, 30, false},      // zoom, px/m
    {8, -150, 150, 0, 1, false},       // wing x, mm
    {9, -1000, 1000, -510, 1, false},  // stabiliser x, mm
    {10, -250, 250, -160, 1, true},    // stabiliser y, mm, up is higher
    {11, -250, 250, 0, 1, true},       // wing y, mm, up is higher
    {12, 100, 1500, 100, 30, false},   // slow-down: Dt = 1 / position
    {13, 1, 3000, 1260, 10, false},    // wing span, mm
    {14, 1, 3000, 430, 10, false},     // stabiliser span, mm
    {15, 1, 1000, 170, 5, false},      // wing chord, mm
    {16, 1, 1000, 90, 5, false},       // stabiliser chord, mm
    {17, 30, 4000, 700, 10, false},    // mass, g
    {18, 1, 15, 11, 1, false},         // voltage, V
    {19, 300, 3000, 1500, 10, false},  // motor kV, rpm per volt
    {20, 2, 20, 12, 1, false},         // propeller pitch, half-inches
    {21, 1, 1500, 700, 1, false},      // static thrust on scales, g
}};

const BarRange& BarRangeOf(int k)
{
    return kBars.at(std::size_t(k - 1));
}

Cockpit::Cockpit(Simulation& sim, char decimal) : sim_(sim), decimal_(decimal)
{
    const auto oneDecimal = [decimal](const char* whole, char tenth) {
        std::string s = whole;
        s += decimal;
        s += tenth;
        return s;
    };
    for (const BarRange& b : kBars) ui_.bar[std::size_t(b.number)] = b.design;
    ui_.edit = {"",     "3",    "0",   "250", "0",   "0",   oneDecimal("0", '0'),
                "-510", "0",    "160", "0",   "1260", "430", "700",
                "170",  "90",   "11",  "1500", oneDecimal("6", '0'), "700"};
    ui_.checked[2] = true;  // gravity
    ui_.buttonEnabled.fill(true);
    ui_.buttonEnabled[0] = false;
    ui_.buttonEnabled[2] = false;  // Stop
    SettingsButtonUpdate();
    ui_.label27 = oneDecimal("21", '4');
    ui_.label29 = WordsOf(language_).wingLoadingCaption;
    ui_.label30 = oneDecimal("3", '9');
    ui_.label47 = oneDecimal("4", '8');
    ui_.label48 = oneDecimal("7", '4');

    sim_.in.ThrottleLever = ui_.bar[5];
    sim_.in.GravityTicked = ui_.checked[2];
}

void Cockpit::FormCreate()
{
    SetStartupValues(sim_);
    ui_.label27 = FormatReadout(double(sim_.par.WingArea) * 100.0, decimal_);
    WingLoadingUpdate();
}

void Cockpit::Restart()
{
    const Picture pic = sim_.pic;
    sim_ = Simulation{};
    sim_.pic = pic;
    ui_ = Cockpit(sim_, decimal_).ui_;  // the design states, and the inputs they set
    SettingsButtonUpdate();              // the new one spoke the default language
    FormCreate();
}

void Cockpit::AddApplyListener(ApplyListener listener)
{
    listeners_.push_back(std::move(listener));
}

bool Cockpit::Apply(ControlKind kind, int number, std::int64_t value)
{
    for (const ApplyListener& listener : listeners_) listener(kind, number, value);
    switch (kind) {
    case ControlKind::ScrollBar: return MoveBar(number, value);
    case ControlKind::Button: return ClickButton(number);
    case ControlKind::CheckBox: return SetCheck(number, value != 0);
    case ControlKind::RadioButton: return ClickRadio(number);
    case ControlKind::Pause: return TogglePause();
    case ControlKind::StartTrimmed: return StartTrimmed();
    }
    return false;
}

bool Cockpit::MoveBar(int k, std::int64_t position)
{
    if (k < 1 || k > kBarCount) return false;
    const BarRange& range = BarRangeOf(k);
    const std::int32_t p = std::int32_t(std::clamp<std::int64_t>(position, range.min, range.max));
    if (p == ui_.bar[std::size_t(k)]) return false;
    ui_.bar[std::size_t(k)] = p;
    BarChanged(k);
    return true;
}

void Cockpit::BarChanged(int k)
{
    const std::int32_t p = ui_.bar[std::size_t(k)];
    Parameters& par = sim_.par;
    auto& edit = ui_.edit;
    switch (k) {
    case 1: edit[3] = Text(p); par.PropX = Metres(p); break;
    case 2: edit[4] = Text(-p); par.PropY = Metres(-p); break;
    case 3: edit[1] = Text(p); par.WingAngle = Radians(p); break;
    case 4: edit[2] = Text(p); par.ThrustAngle = Radians(p); break;
    case 5:
        // The step reads the lever itself.
        edit[5] = Text(50 - std::int64_t(p));
        sim_.in.ThrottleLever = p;
        break;
    case 6:
        // Half-degree steps; the only handler that sets its variable first.
        par.ElevatorAngle = float(double(-std::int64_t(p)) * kPi / 180.0 / 2.0);
        edit[6] = FormatReadout(double(-std::int64_t(p)) / 2.0, decimal_);
        break;
    case 7: sim_.run.Scale = float(p); break;
    case 8: edit[8] = Text(p); par.WingX = Metres(p); break;
    case 9:
        edit[7] = Text(p);
        par.StabX = Metres(p);
        par.Inertia = InertiaFor(par.StabX, par.Mass);
        break;
    case 10: edit[9] = Text(-p); par.StabY = Metres(-p); break;
    case 11: edit[10] = Text(-p); par.WingY = Metres(-p); break;
    case 12: sim_.run.Dt = float(1.0 / double(p)); break;
    case 13: edit[11] = Text(p); par.WingSpan = Metres(p); WingShapeUpdate(); break;
    case 14: edit[12] = Text(p); par.StabSpan = Metres(p); StabShapeUpdate(); break;
    case 15: edit[14] = Text(p); par.WingChord = Metres(p); WingShapeUpdate(); break;
    case 16: edit[15] = Text(p); par.StabChord = Metres(p); StabShapeUpdate(); break;
    case 17:
        edit[13] = Text(p);
        par.Mass = float(double(p) / 1000.0);  // kg from grams
        par.Inertia = InertiaFor(par.StabX, par.Mass);
        WingLoadingUpdate();
        break;
    case 18: edit[16] = Text(p); par.Voltage = float(p); break;
    case 19: edit[17] = Text(p); par.MotorRps = float(double(p) / 60.0); break;
    case 20:
        // Half-inches; an inch of pitch counts as 0.025 m.
        edit[18] = FormatReadout(double(p) / 2.0, decimal_);
        par.PropPitch = float(double(p) / 2.0 * 0.025);
        break;
    case 21: edit[19] = Text(p); par.MaxThrust = float(double(p) / 100.0); break;  // 0.01 N per gram
    default: break;
    }
}

void Cockpit::WingShapeUpdate()
{
    Parameters& par = sim_.par;
    par.WingArea = float(double(par.WingSpan) * double(par.WingChord));
    par.WingAR = float(double(par.WingSpan) / double(par.WingChord));
    ui_.label48 = FormatReadout(par.WingAR, decimal_);
    ui_.label27 = FormatReadout(double(par.WingArea) * 100.0, decimal_);  // dm^2
    WingLoadingUpdate();
    if (onWingShapeChanged) onWingShapeChanged();
}

void Cockpit::StabShapeUpdate()
{
    Parameters& par = sim_.par;
    par.StabArea = float(double(par.StabSpan) * double(par.StabChord));
    // The stabiliser's span / chord is shown only, never stored.
    ui_.label47 = FormatReadout(double(par.StabSpan) / double(par.StabChord), decimal_);
    ui_.label30 = FormatReadout(double(par.StabArea) * 100.0, decimal_);
}

void Cockpit::WingLoadingUpdate()
{
    // g/dm^2 from kg and m^2.
    const Phrase& words = WordsOf(language_).wingLoading;
    ui_.label29 = words.before;
    AppendReadout(ui_.label29, double(sim_.par.Mass) * 10.0 / double(sim_.par.WingArea), decimal_);
    ui_.label29 += words.after;
    loadingShown_ = true;
}

void Cockpit::SettingsButtonUpdate()
{
    const Words& words = WordsOf(language_);
    ui_.button13Caption = ui_.panelVisible ? words.hideSettings : words.showSettings;
}

void Cockpit::SetLanguage(Language language)
{
    language_ = language;
    SettingsButtonUpdate();
    if (loadingShown_)
        WingLoadingUpdate();
    else
        ui_.label29 = WordsOf(language_).wingLoadingCaption;
}

bool Cockpit::ClickButton(int k)
{
    if (k < 1 || k > kButtonCount || !ui_.buttonEnabled[std::size_t(k)]) return false;

    // A reset sets its bar in code first: when the position changes the bar's
    // own handler runs, then the button's writes repeat its result.
    const auto reset = [this](int bar, std::int32_t position, int editK, std::string text, float& variable,
                              float value) {
        MoveBar(bar, position);
        ui_.edit[std::size_t(editK)] = std::move(text);
        variable = value;
    };
    Parameters& par = sim_.par;
    switch (k) {
    case 1:
        StartRun(sim_);
        ui_.buttonEnabled[1] = false;
        ui_.buttonEnabled[2] = true;
        break;
    case 2:
        StopRun(sim_);
        ui_.buttonEnabled[1] = true;
        ui_.buttonEnabled[2] = false;
        break;
    case 3:
        if (onAbout) onAbout();
        break;
    case 4: reset(3, 0, 1, "0", par.WingAngle, 0.0f); break;
    case 5: reset(4, 0, 2, "0", par.ThrustAngle, 0.0f); break;
    case 6: reset(1, 0, 3, "0", par.PropX, 0.0f); break;
    case 7: reset(2, 0, 4, "0", par.PropY, 0.0f); break;
    case 8: reset(6, 0, 6, FormatReadout(0.0, decimal_), par.ElevatorAngle, 0.0f); break;
    case 9: reset(9, -510, 7, "-510", par.StabX, -0.51f); break;
    case 10: reset(8, 0, 8, "0", par.WingX, 0.0f); break;
    case 11: reset(10, 0, 9, "0", par.StabY, 0.0f); break;
    case 12: reset(11, 0, 10, "0", par.WingY, 0.0f); break;
    case 13:
        ui_.panelVisible = !ui_.panelVisible;
        SettingsButtonUpdate();
        break;
    default: break;
    }
    return true;
}

bool Cockpit::StartTrimmed()
{
    if (!ui_.buttonEnabled[1]) return false;  // flying: ignored like the disabled Start
    if (findSteadyFlight)
        if (const std::optional<SteadyFlight> f = findSteadyFlight(sim_)) EnterSteadyFlight(sim_, *f);
    return ClickButton(1);
}

bool Cockpit::SetCheck(int k, bool ticked)
{
    if (k < 1 || k > kCheckBoxCount || ui_.checked[std::size_t(k)] == ticked) return false;
    ui_.checked[std::size_t(k)] = ticked;
    if (k == 2) sim_.in.GravityTicked = ticked;
    if (k != 3 && k != 4) return false;  // CheckBox1 and CheckBox2 have no handler
    // CheckBox3Click serves both boxes and looks only at CheckBox3.
    ui_.osdVisible = ui_.checked[3];
    return true;
}

bool Cockpit::TogglePause()
{
    // A stopped model has no flight to hold.
    if (!sim_.run.Started) return false;
    sim_.run.Paused = !sim_.run.Paused;
    return true;
}

bool Cockpit::ClickRadio(int k)
{
    if (k == 1) {
        if (ui_.radio1Static) return false;
        ui_.radio1Static = true;
        ui_.radio2Following = false;
        sim_.run.Scale = 60;
        ui_.zoomBarVisible = false;
        ui_.zoomCaptionEnabled = false;
        return true;
    }
    if (k == 2) {
        if (ui_.radio2Following) return false;
        ui_.radio2Following = true;
        ui_.radio1Static = false;
        // Scale ends at 351 only when the bar was not already there.
        sim_.run.Scale = 350;
        MoveBar(7, 351);
        ui_.zoomBarVisible = true;
        ui_.zoomCaptionEnabled = true;
        return true;
    }
    return false;
}

}  // namespace airlark
