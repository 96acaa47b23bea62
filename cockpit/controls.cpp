#include "cockpit/controls.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "sim/angles.h"
#include "sim/flight.h"
#include "cockpit/readout_format.h"

namespace airlark {

namespace {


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
    {6, -80, 80, 0, 1, true},          // elevator, half-degrees, top is nose down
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

// Box K at index K - 1.
const std::array<BoxOfBar, kEditCount> kBoxes = {{
    {1, 3, 1, 0, 1},    // wing incidence, degrees
    {2, 4, 1, 0, 1},    // thrust-line angle, degrees
    {3, 1, 1, 0, 1},    // propeller x, mm
    {4, 2, -1, 0, 1},   // propeller y, mm
    {5, 5, -1, 50, 1},  // throttle, %
    {6, 6, -1, 0, 2},   // elevator, degrees
    {7, 9, 1, 0, 1},    // stabiliser x, mm
    {8, 8, 1, 0, 1},    // wing x, mm
    {9, 10, -1, 0, 1},  // stabiliser y, mm
    {10, 11, -1, 0, 1}, // wing y, mm
    {11, 13, 1, 0, 1},  // wing span, mm
    {12, 14, 1, 0, 1},  // stabiliser span, mm
    {13, 17, 1, 0, 1},  // mass, g
    {14, 15, 1, 0, 1},  // wing chord, mm
    {15, 16, 1, 0, 1},  // stabiliser chord, mm
    {16, 18, 1, 0, 1},  // voltage, V
    {17, 19, 1, 0, 1},  // motor kV, rpm per volt
    {18, 20, 1, 0, 2},  // propeller pitch, inches
    {19, 21, 1, 0, 1},  // static thrust, g
}};

const BoxOfBar* BoxOfEdit(int edit)
{
    if (edit < 1 || edit > kEditCount) return nullptr;
    return &kBoxes[std::size_t(edit - 1)];
}

const BoxOfBar* BoxOfBarNumber(int bar)
{
    for (const BoxOfBar& box : kBoxes)
        if (box.bar == bar) return &box;
    return nullptr;
}

std::string BoxText(const BoxOfBar& box, std::int64_t position, char decimal)
{
    const std::int64_t shown = box.offset + box.sign * position;
    if (box.divisor == 1) return Text(shown);
    return FormatReadout(double(shown) / double(box.divisor), decimal);
}

BoxLimits BoxLimitsOf(const BoxOfBar& box, char decimal)
{
    const BarRange& range = BarRangeOf(box.bar);
    std::string atMin = BoxText(box, range.min, decimal);
    std::string atMax = BoxText(box, range.max, decimal);
    if (box.sign < 0) return {std::move(atMax), std::move(atMin)};
    return {std::move(atMin), std::move(atMax)};
}

namespace {

// The number a box's text stands for, or nothing when it is not one. A
// number too large for a double reads as an infinity of its sign.
std::optional<double> ReadNumber(std::string_view text, char decimal)
{
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);

    bool negative = false;
    constexpr std::string_view kMinusSign = "\u2212";  // as a typographer writes it
    if (text.starts_with('-') || text.starts_with('+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    } else if (text.starts_with(kMinusSign)) {
        negative = true;
        text.remove_prefix(kMinusSign.size());
    }

    std::string plain;  // digits and at most one '.'
    bool separator = false;
    bool digits = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            plain += c;
            digits = true;
        } else if ((c == '.' || c == decimal) && !separator) {
            plain += '.';
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;

    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                              std::chars_format::fixed);
    if (end != plain.data() + plain.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

}  // namespace

TypedValue ReadTypedValue(const BoxOfBar& box, std::string_view text, char decimal, std::int32_t current)
{
    const std::optional<double> value = ReadNumber(text, decimal);
    if (!value) return {TypedValue::Outcome::Refused, current};
    // The box's rule backwards: shown = (offset + sign * position) / divisor.
    const double position = double(box.sign) * (*value * double(box.divisor) - double(box.offset));
    const BarRange& range = BarRangeOf(box.bar);
    if (position < double(range.min)) return {TypedValue::Outcome::Clamped, range.min};
    if (position > double(range.max)) return {TypedValue::Outcome::Clamped, range.max};
    const double step = std::round(position);
    return {step == position ? TypedValue::Outcome::Exact : TypedValue::Outcome::Rounded, std::int32_t(step)};
}

Cockpit::Cockpit(Simulation& sim, char decimal, SteadyFlightFinder findSteadyFlight)
    : sim_(sim), decimal_(decimal), findSteadyFlight_(std::move(findSteadyFlight))
{
    const auto oneDecimal = [decimal](const char* whole, char tenth) {
        std::string s = whole;
        s += decimal;
        s += tenth;
        return s;
    };
    for (const BarRange& b : kBars) ui_.bar[std::size_t(b.number)] = b.design;
    for (const BoxOfBar& box : kBoxes)
        ui_.edit[std::size_t(box.edit)] = BoxText(box, BarRangeOf(box.bar).design, decimal);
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
    if (const BoxOfBar* box = BoxOfBarNumber(k)) ui_.edit[std::size_t(box->edit)] = BoxText(*box, p, decimal_);
    Parameters& par = sim_.par;
    switch (k) {
    case 1: par.PropX = Metres(p); break;
    case 2: par.PropY = Metres(-p); break;
    case 3: par.WingAngle = Radians(p); break;
    case 4: par.ThrustAngle = Radians(p); break;
    case 5: sim_.in.ThrottleLever = p; break;  // the step reads the lever itself
    case 6:
        // Half-degree steps.
        par.ElevatorAngle = float(double(-std::int64_t(p)) * kPi / 180.0 / 2.0);
        break;
    case 7: sim_.run.Scale = float(p); break;
    case 8: par.WingX = Metres(p); break;
    case 9:
        par.StabX = Metres(p);
        par.Inertia = InertiaFor(par.StabX, par.Mass);
        break;
    case 10: par.StabY = Metres(-p); break;
    case 11: par.WingY = Metres(-p); break;
    case 12: sim_.run.Dt = float(1.0 / double(p)); break;
    case 13: par.WingSpan = Metres(p); WingShapeUpdate(); break;
    case 14: par.StabSpan = Metres(p); StabShapeUpdate(); break;
    case 15: par.WingChord = Metres(p); WingShapeUpdate(); break;
    case 16: par.StabChord = Metres(p); StabShapeUpdate(); break;
    case 17:
        par.Mass = float(double(p) / 1000.0);  // kg from grams
        par.Inertia = InertiaFor(par.StabX, par.Mass);
        WingLoadingUpdate();
        break;
    case 18: par.Voltage = float(p); break;
    case 19: par.MotorRps = float(double(p) / 60.0); break;
    case 20: par.PropPitch = float(double(p) / 2.0 * 0.025); break;  // half-inches; an inch counts as 0.025 m
    case 21: par.MaxThrust = float(double(p) / 100.0); break;  // 0.01 N per gram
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
    if (findSteadyFlight_)
        if (const std::optional<SteadyFlight> f = findSteadyFlight_(sim_)) EnterSteadyFlight(sim_, *f);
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
