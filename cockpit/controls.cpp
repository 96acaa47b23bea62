/*
 * Turns events from the cockpit's controls into changes of the simulation and of the texts and
 * states on screen. An event enters at Apply, which tells the apply listeners, passes it through
 * Handle to one setter, then tells the change listeners. Setters that take a number clamp it to
 * the control's range, keep the whole number in ui_ and write the converted value to sim_, so the
 * two must be changed together. Bars and boxes are tied by table rows of offset, sign and divisor,
 * read forwards to show a position and backwards to read typed text. The constructor fills ui_
 * with design values; FormCreate then loads the start-up parameters.
 */
#include "cockpit/controls.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "cockpit/balance.h"
#include "cockpit/readout_format.h"
#include "sim/air.h"
#include "sim/angles.h"
#include "sim/electric.h"
#include "sim/flight.h"
#include "sim/ground.h"
#include "sim/laws.h"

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

// Bars are numbered from 1 and the table from 0, so the rows must stand in the order of the bars'
// numbers. A number outside the table makes at() throw; MoveBar checks the number before it comes
// here.
const BarRange& BarRangeOf(Bar bar)
{
    return kBars.at(std::size_t(Number(bar) - 1));
}

const BoxOfBar& BoxOf(Box box)
{
    return kBoxes.at(std::size_t(Number(box) - 1));
}

// Gives null for a bar that has no box. BarChanged tests for that, while ChainFiguresUpdate counts
// on its two bars having one.
const BoxOfBar* BoxShowing(Bar bar)
{
    for (const BoxOfBar& box : kBoxes)
        if (box.bar == bar) return &box;
    return nullptr;
}

// Applies the row's rule to a position. With offset 0, sign -1 and divisor 2, position 3 gives -3
// / 2 and shows -1.5. A divisor of 1 stays in whole numbers and shows no decimals.
std::string BoxText(const BoxOfBar& box, std::int64_t position, char decimal)
{
    const std::int64_t shown = box.offset + box.sign * position;
    if (box.divisor == 1) return Text(shown);
    return FormatReadout(double(shown) / double(box.divisor), decimal);
}

// With a negative sign the bar's lowest position shows the highest number, so the texts are
// swapped to keep the smaller first. A range of 0 to 20 with offset 0, sign -1 and divisor 1 gives
// "0" and "-20", returned as "-20", "0".
BoxLimits BoxLimitsOf(const BoxOfBar& box, char decimal)
{
    const BarRange& range = BarRangeOf(box.bar);
    std::string atMin = BoxText(box, range.min, decimal);
    std::string atMax = BoxText(box, range.max, decimal);
    if (box.sign < 0) return {std::move(atMax), std::move(atMin)};
    return {std::move(atMin), std::move(atMax)};
}

namespace {

// The number a box's text stands for, or nothing when it is not one. Both
// '.' and ',' are the decimal separator whatever the locale, as no box takes
// a thousands separator. A number too large for a double reads as an
// infinity of its sign.
std::optional<double> ReadNumber(std::string_view text, char decimal)
{
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);

    // Only one sign is taken off here. A second one, or a space after the sign, reaches the digit
    // loop and makes the text refused.
    bool negative = false;
    constexpr std::string_view kMinusSign = "\u2212";  // as a typographer writes it
    if (text.starts_with('-') || text.starts_with('+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    } else if (text.starts_with(kMinusSign)) {
        negative = true;
        // The typographic minus takes several bytes in UTF-8, so its whole length is removed, not
        // one character.
        text.remove_prefix(kMinusSign.size());
    }

    // Rebuilds the text in the form from_chars reads, with '.' for whichever separator was typed.
    // "1,5" becomes "1.5", while "1,234.5" is refused at its second separator and "1e3" at its
    // letter.
    std::string plain;  // digits and at most one '.'
    bool separator = false;
    bool digits = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            plain += c;
            digits = true;
        } else if ((c == '.' || c == ',' || c == decimal) && !separator) {
            plain += '.';
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    // Catches empty text, a lone sign and a lone separator, none of which is a number.
    if (!digits) return std::nullopt;

    double value = 0.0;
    const auto [end, error] =
        std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    if (end != plain.data() + plain.size()) return std::nullopt;
    // from_chars leaves value untouched when the number does not fit, so the infinity has to be
    // stored by hand. ReadTypedValue then clamps it to an end of the bar like any other number
    // that is too large.
    if (error == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

}  // namespace

// Finds the bar position for a typed text and says how well it fits. With offset 0, sign -1 and
// divisor 2, "1.5" gives -3 and is Exact, and "1.3" gives -2.6, which becomes -3 and is Rounded.
// Text that is no number is Refused and hands back current. Nothing is moved here; the caller gets
// only the position and the outcome.
TypedValue ReadTypedValue(const BoxOfBar& box, std::string_view text, char decimal, std::int32_t current)
{
    const std::optional<double> value = ReadNumber(text, decimal);
    if (!value) return {TypedValue::Outcome::Refused, current};
    // The box's rule backwards: shown = (offset + sign * position) / divisor.
    const double position = double(box.sign) * (*value * double(box.divisor) - double(box.offset));
    // The range is tested before the conversion to a 32-bit integer, which is undefined for an
    // infinity or a number that does not fit. Since both ends are whole numbers, rounding a
    // position between them can't leave the range.
    const BarRange& range = BarRangeOf(box.bar);
    if (position < double(range.min)) return {TypedValue::Outcome::Clamped, range.min};
    if (position > double(range.max)) return {TypedValue::Outcome::Clamped, range.max};
    const double step = std::round(position);
    return {step == position ? TypedValue::Outcome::Exact : TypedValue::Outcome::Rounded, std::int32_t(step)};
}

// Writes the design values straight into ui_ without running the bars' handlers, so the flight's
// parameters are left as they are. Only the throttle lever and the gravity tick are copied to the
// simulation, at the end. The finder may be empty; StartTrimmed then starts without a trim.
Cockpit::Cockpit(Simulation& sim, char decimal, SteadyFlightFinder findSteadyFlight)
    : sim_(sim), decimal_(decimal), findSteadyFlight_(std::move(findSteadyFlight))
{
    const auto oneDecimal = [decimal](const char* whole, char tenth) {
        std::string s = whole;
        s += decimal;
        s += tenth;
        return s;
    };
    // The bars are set before the inputs at the end of the constructor, which read the throttle's
    // position back from ui_.
    for (const BarRange& b : kBars) ui_.bar(b.id) = b.design;
    for (const BoxOfBar& box : kBoxes) ui_.edit(box.box) = BoxText(box, BarRangeOf(box.bar).design, decimal);
    // Each check box needs a row in the controls' table, as the pointer is used without a test.
    for (int n = 1; n <= kCheckBoxCount; ++n)
        ui_.checked(Check(n)) = RowOfControl(ControlKind::CheckBox, n)->design != 0;
    ui_.buttonsEnabled.Fill(true);
    ui_.barsEnabled.Fill(true);
    // Start and Stop are enabled in turn, and a disabled button is ignored by ClickButton. Nothing
    // runs yet, so Stop begins disabled.
    ui_.buttonsEnabled[Button::Stop] = false;
    for (int n = 1; n <= kAirCount; ++n)
        if (const AirRange* r = AirRangeOf(n)) ui_.airValues[Air(n)] = r->design;
    for (int n = 1; n <= kFieldCount; ++n)
        if (const AirRange* r = FieldRangeOf(n)) ui_.fieldValues[Field(n)] = r->design;
    for (int n = 1; n <= kAeroCount; ++n) ui_.aeroValues[Aero(n)] = AeroRangeOf(n)->design;
    for (int n = 1; n <= kPowerCount; ++n) ui_.powerValues[Power(n)] = PowerRangeOf(n)->design;
    SettingsButtonUpdate();
    ui_.wingArea = oneDecimal("21", '4');
    // A fixed caption stands here until WingLoadingUpdate first puts a figure in its place and
    // sets loadingShown_.
    ui_.wingLoading = WordsOf(language_).wingLoadingCaption;
    ui_.stabArea = oneDecimal("3", '9');
    ui_.stabAspectRatio = oneDecimal("4", '8');
    ui_.wingAspectRatio = oneDecimal("7", '4');

    sim_.in.ThrottleLever = ui_.bar(Bar::Throttle);
    sim_.in.GravityTicked = ui_.checked(Check::Gravity);
}

// Loads the start-up parameters first, because the wing area and wing loading shown below are
// worked out from them.
void Cockpit::FormCreate()
{
    SetStartupValues(sim_);
    ui_.scale = 351;  // px/m: the start-up's, a pixel off the zoom bar's 350
    ui_.wingArea = FormatReadout(double(sim_.par.WingArea) * 100.0, decimal_);
    WingLoadingUpdate();
}

// Puts the simulation and the screen back to their beginning but keeps the language, the air
// model, the listeners and the trim finder, since only ui_ is taken from the temporary cockpit.
// The simulation must be replaced first: the temporary's constructor writes the throttle and
// gravity inputs into it. The air model is written again afterwards because the new simulation
// does not know the choice. Change listeners are called directly, as a restart does not pass
// through Apply.
void Cockpit::Restart()
{
    sim_ = Simulation{};
    ui_ = Cockpit(sim_, decimal_).ui_;  // the design states, and the inputs they set
    SettingsButtonUpdate();             // the new one spoke the default language
    FormCreate();
    AirModelUpdate();
    for (const auto& listener : changeListeners_) listener();
}

// The choice is kept in airModel_ as well as in the simulation, so that Restart can apply it
// again. No listener is told.
void Cockpit::SetAirModel(AirModel model)
{
    airModel_ = model;
    AirModelUpdate();
}

// Changing the model also puts the first thermal at that model's place, replacing a position set
// by hand. The screen holds tenths and the simulation the plain value, so an x of 12.5 is kept as
// 125 and 12.5.
void Cockpit::AirModelUpdate()
{
    sim_.air.Model = airModel_;
    const float x = airModel_ == AirModel::Earlier ? kEarlierFirstThermalX : kFirstThermalX;
    ui_.airValues[Air::Thermal1X] = std::int32_t(std::lround(double(x) * 10.0));
    sim_.air.Thermals[0].X = x;
}

void Cockpit::AddApplyListener(ApplyListener listener)
{
    listeners_.push_back(std::move(listener));
}

void Cockpit::AddChangeListener(std::function<void()> listener)
{
    changeListeners_.push_back(std::move(listener));
}

// Apply listeners hear the event before it acts, with the value as given: not clamped, and even if
// the setter then refuses it. Change listeners run afterwards whatever the result. A false result
// does not prove that nothing changed, since SetCheck stores a gravity or axis tick and still
// returns false.
bool Cockpit::Apply(ControlKind kind, int number, std::int64_t value)
{
    for (const ApplyListener& listener : listeners_) listener(kind, number, value);
    const bool handled = Handle(kind, number, value);
    for (const auto& listener : changeListeners_) listener();
    return handled;
}

// The number is cast without a check, so each setter has to reject numbers it does not know.
// Buttons, radio buttons, pause and the trimmed start ignore the value; a check box takes any
// value but 0 as ticked.
bool Cockpit::Handle(ControlKind kind, int number, std::int64_t value)
{
    switch (kind) {
    case ControlKind::ScrollBar: return MoveBar(Bar(number), value);
    case ControlKind::Button: return ClickButton(Button(number));
    case ControlKind::CheckBox: return SetCheck(Check(number), value != 0);
    case ControlKind::RadioButton: return ClickRadio(Radio(number));
    case ControlKind::Pause: return TogglePause();
    case ControlKind::StartTrimmed: return StartTrimmed();
    case ControlKind::Air: return SetAir(Air(number), value);
    case ControlKind::Field: return SetField(Field(number), value);
    case ControlKind::Balance: return SetBalance(Balance(number), value);
    case ControlKind::Aero: return SetAero(Aero(number), value);
    case ControlKind::Power: return SetPower(Power(number), value);
    }
    return false;
}

// Goes through Apply for each control, so listeners hear separate events and not one combined one,
// even for a control that is already at 0.
void Cockpit::StillAir()
{
    for (const Air air :
         {Air::Wind, Air::Turbulence, Air::Thermal1Speed, Air::Thermal2Speed, Air::Thermal3Speed, Air::GustAmplitude})
        Apply(air, 0);
    // The gust is an action with no value to set to 0, so it is fired here only while one is on.
    if (sim_.air.GustOn) Apply(Air::Gust);
}

// Values come in tenths: 57 is kept as 57 on screen and becomes 5.7 in the simulation. The seed,
// the wind profile and the thermal sink use the whole number itself. A value that clamps to the
// present one returns false and touches nothing.
bool Cockpit::SetAir(Air air, std::int64_t tenths)
{
    // The parameters follow at once, so a trim found before the next step is relative to the air.
    if (air == Air::Gust) {
        FireGust(sim_.air);
        SetAirVelocity(sim_);
        return true;
    }
    const AirRange* range = AirRangeOf(Number(air));
    if (!range) return false;
    // Clamped while still 64 bits wide, so a huge value ends at the range's limit instead of being
    // cut to some other number. The other setters do the same.
    const std::int32_t v = std::int32_t(std::clamp<std::int64_t>(tenths, range->min, range->max));
    if (v == ui_.airValues[air]) return false;
    ui_.airValues[air] = v;
    const float value = float(double(v) / 10.0);
    AirMotion& a = sim_.air;
    const int n = Number(air);
    switch (air) {
    case Air::Wind: a.Wind = value; break;
    case Air::GustAmplitude: a.GustAmplitude = value; break;
    case Air::GustLength: a.GustLength = value; break;
    case Air::Gust: break;
    case Air::Turbulence:
        // Switched on, the turbulence starts from its seed: the same air every time.
        if (a.Turbulence == 0) {
            // The new strength is stored before seeding, so SeedTurbulence is handed the air with
            // the turbulence already on. Going from one strength to another skips this and lets
            // the turbulence run on.
            a.Turbulence = value;
            SeedTurbulence(a, AirHeight(sim_));
        }
        a.Turbulence = value;
        break;
    case Air::TurbulenceSeed:
        a.TurbulenceSeed = std::uint32_t(v);
        SeedTurbulence(a, AirHeight(sim_));
        break;
    case Air::WindProfile: a.WindProfile = v != 0; break;
    // The thermal's index comes from the control's number. A control 4 places after Thermal1X
    // gives 4 / 3 = 1, the second thermal. This needs each thermal's three controls to have
    // consecutive numbers, beginning with Thermal1X.
    case Air::Thermal1X:
    case Air::Thermal2X:
    case Air::Thermal3X: a.Thermals[std::size_t((n - Number(Air::Thermal1X)) / 3)].X = value; break;
    case Air::Thermal1Speed:
    case Air::Thermal2Speed:
    case Air::Thermal3Speed: a.Thermals[std::size_t((n - Number(Air::Thermal1X)) / 3)].CoreSpeed = value; break;
    case Air::Thermal1Radius:
    case Air::Thermal2Radius:
    case Air::Thermal3Radius: a.Thermals[std::size_t((n - Number(Air::Thermal1X)) / 3)].Radius = value; break;
    case Air::ThermalZi: a.ThermalZi = value; break;
    case Air::ThermalSink: a.ThermalSink = v != 0; break;
    }
    SetAirVelocity(sim_);
    return true;
}

// A hand launch is an action: it ignores the value, needs the airfield switched on and sets the
// buttons as Start does. The other fields hold a clamped number, with wheel positions in
// millimetres and the launch speed and angle in tenths.
bool Cockpit::SetField(Field field, std::int64_t value)
{
    if (field == Field::HandLaunch) {
        if (!sim_.field.Airfield) return false;  // a launch needs the ground to start above
        LaunchFromHand(sim_);
        ui_.buttonsEnabled[Button::Start] = false;
        ui_.buttonsEnabled[Button::Stop] = true;
        return true;
    }
    const AirRange* range = FieldRangeOf(Number(field));
    if (!range) return false;
    const std::int32_t v = std::int32_t(std::clamp<std::int64_t>(value, range->min, range->max));
    if (v == ui_.fieldValues[field]) return false;
    ui_.fieldValues[field] = v;
    FieldState& f = sim_.field;
    switch (field) {
    case Field::Airfield: SetAirfield(sim_, v != 0); break;
    case Field::HandLaunch: break;
    case Field::LaunchSpeed: f.LaunchSpeed = float(double(v) / 10.0); break;
    // Tenths of a degree to radians: 50 is 5 degrees, about 0.0873.
    case Field::LaunchAngle: f.LaunchAngle = float(double(v) / 10.0 * kPi / 180.0); break;
    case Field::MainWheelX: f.MainWheelX = Metres(v); break;
    case Field::MainWheelY: f.MainWheelY = Metres(v); break;
    case Field::TailWheelX: f.TailWheelX = Metres(v); break;
    case Field::TailWheelY: f.TailWheelY = Metres(v); break;
    }
    // Only the four wheel positions get here. It must come after the switch, so that WheelsMoved
    // finds the new position in the field state.
    if (field != Field::Airfield && field != Field::LaunchSpeed && field != Field::LaunchAngle) WheelsMoved(sim_);
    return true;
}

// No position of its own is stored: the wanted distance is turned into a common shift of several
// bars, worked out from where they stand now. A shift of 0 means the balance is already as near as
// the bars can bring it, and returns false.
bool Cockpit::SetBalance(Balance balance, std::int64_t value)
{
    const AirRange* range = BalanceRangeOf(Number(balance));
    if (!range) return false;
    const double mm = double(std::clamp<std::int64_t>(value, range->min, range->max));
    const int shift = ShiftForCgBehind(ui_.bars, mm);
    if (shift == 0) return false;
    // The bars' own handlers, as a hand on each would run them; the one
    // event heard is this one.
    for (const auto& [bar, position] : CgShifted(ui_.bars, shift)) MoveBar(bar, position);
    return true;
}

// Widths come in millimetres and tapers in hundredths, so a taper of 45 becomes 0.45. The laws are
// chosen by pointing the simulation at one of two shared objects, which takes effect without
// touching the parameters.
bool Cockpit::SetAero(Aero aero, std::int64_t value)
{
    const AirRange* range = AeroRangeOf(Number(aero));
    if (!range) return false;
    const std::int32_t v = std::int32_t(std::clamp<std::int64_t>(value, range->min, range->max));
    if (v == ui_.aeroValues[aero]) return false;
    ui_.aeroValues[aero] = v;
    switch (aero) {
    case Aero::Laws: sim_.laws.aerodynamics = v != 0 ? &kTextbookAerodynamics : &kDesignedAerodynamics; break;
    case Aero::FuselageWidth: sim_.par.FuselageWidth = Metres(v); break;
    case Aero::WingTaper: sim_.par.WingTaper = float(double(v) / 100.0); break;
    case Aero::StabTaper: sim_.par.StabTaper = float(double(v) / 100.0); break;
    case Aero::Airfoil: sim_.par.WingAirfoil = airlark::Airfoil(v); break;
    }
    return true;
}

// The flight's parameters start where the power controls' rows do.
static_assert(Parameters{}.Cells == RowOfControl(ControlKind::Power, Number(Power::Cells))->design);
// The control counts propellers from 0 and the parameter from 1. These checks repeat the
// conversions in SetPower, so a unit changed there has to be changed here too.
static_assert(Parameters{}.Prop == RowOfControl(ControlKind::Power, Number(Power::Prop))->design + 1);
static_assert(Parameters{}.Capacity == float(RowOfControl(ControlKind::Power, Number(Power::Capacity))->design * 3.6));
static_assert(Parameters{}.CellResistance ==
              float(RowOfControl(ControlKind::Power, Number(Power::CellResistance))->design / 10000.0));
static_assert(Parameters{}.MotorRm == float(RowOfControl(ControlKind::Power, Number(Power::MotorRm))->design / 1000.0));
static_assert(Parameters{}.MotorIo == float(RowOfControl(ControlKind::Power, Number(Power::MotorIo))->design / 10.0));

// Converts the control's whole number to the parameter's unit; a cell resistance of 35 becomes
// 0.0035 and a motor resistance of 35 becomes 0.035. The chain's figures are worked out again
// after every change, because they are solved from these parameters.
bool Cockpit::SetPower(Power power, std::int64_t value)
{
    const AirRange* range = PowerRangeOf(Number(power));
    if (!range) return false;
    const std::int32_t v = std::int32_t(std::clamp<std::int64_t>(value, range->min, range->max));
    if (v == ui_.powerValues[power]) return false;
    ui_.powerValues[power] = v;
    Parameters& par = sim_.par;
    switch (power) {
    case Power::System: sim_.laws.power = v == 1 ? &kElectricPower : &kDesignedPower; break;
    case Power::Cells: par.Cells = v; break;
    case Power::Capacity: par.Capacity = float(double(v) * 3.6); break;  // mAh to A*s
    case Power::CellResistance: par.CellResistance = float(double(v) / 10000.0); break;
    case Power::MotorRm: par.MotorRm = float(double(v) / 1000.0); break;
    case Power::MotorIo: par.MotorIo = float(double(v) / 10.0); break;
    case Power::Prop: par.Prop = v + 1; break;
    case Power::MotorMaxA: par.MotorMaxCurrent = float(v); break;
    case Power::BatteryMaxC: par.BatteryMaxC = float(v); break;
    }
    ChainFiguresUpdate();
    return true;
}

// In electric mode the chain decides the static thrust (full throttle
// standing still on a full pack) and the pitch (the table propeller's): their
// bars are greyed and their boxes show the chain's figures. The bars keep
// their positions, so a recording replays as flown and the designed power
// flies them again.
void Cockpit::ChainFiguresUpdate()
{
    const bool electric = sim_.laws.power == &kElectricPower;
    for (const Bar bar : {Bar::StaticThrust, Bar::PropPitch}) {
        ui_.barsEnabled[bar] = !electric;
        const BoxOfBar* box = BoxShowing(bar);
        std::int64_t shown = ui_.bar(bar);
        // The figures are turned into bar units so that BoxText can show them like a position: a
        // thrust of 8.5 N becomes 850, and a pitch of 0.1524 m, which is 6 inches, becomes 12.
        // ui_.bar itself is not written.
        if (electric && bar == Bar::StaticThrust)
            shown = std::llround(SolveChain(sim_.par, PowerState{}, 1, 0).thrust * 100.0);  // 0.01 N per gram
        if (electric && bar == Bar::PropPitch)
            shown = std::llround(PropellerOf(sim_.par.Prop).pitch / 0.0254 * 2.0);  // half-inches
        ui_.edit(box->box) = BoxText(*box, shown, decimal_);
    }
}

// The one way a bar moves, whether by hand, by a button or by SetBalance. The position is stored
// before BarChanged runs, because that reads it back from ui_. A bar already in place returns
// false and its handler does not run. Greyed bars are moved too, which lets a recording replay in
// electric mode.
bool Cockpit::MoveBar(Bar bar, std::int64_t position)
{
    if (Number(bar) < 1 || Number(bar) > kBarCount) return false;
    const BarRange& range = BarRangeOf(bar);
    const std::int32_t p = std::int32_t(std::clamp<std::int64_t>(position, range.min, range.max));
    if (p == ui_.bar(bar)) return false;
    ui_.bar(bar) = p;
    BarChanged(bar);
    return true;
}

// Writes the bar's box and then the parameter behind it, with whatever is derived from that
// parameter. It trusts the stored position to be clamped.
void Cockpit::BarChanged(Bar bar)
{
    const std::int32_t p = ui_.bar(bar);
    if (const BoxOfBar* box = BoxShowing(bar)) ui_.edit(box->box) = BoxText(*box, p, decimal_);
    Parameters& par = sim_.par;
    switch (bar) {
    case Bar::PropX: par.PropX = Metres(p); break;
    // The vertical bars run opposite to the parameters: a position of 40 gives -0.04 m. WingY and
    // StabY are negated in the same way.
    case Bar::PropY: par.PropY = Metres(-p); break;
    case Bar::WingIncidence: par.WingAngle = Radians(p); break;
    case Bar::ThrustLine: par.ThrustAngle = Radians(p); break;
    case Bar::Throttle: sim_.in.ThrottleLever = p; break;  // the step reads the lever itself
    case Bar::Elevator:
        // Half-degree steps.
        par.ElevatorAngle = float(double(-std::int64_t(p)) * kPi / 180.0 / 2.0);
        break;
    case Bar::Zoom: ui_.scale = float(p); break;
    case Bar::WingX: par.WingX = Metres(p); break;
    case Bar::StabX:
        par.StabX = Metres(p);
        // Inertia depends on both StabX and Mass, so either bar works it out again, after its own
        // parameter is stored.
        par.Inertia = InertiaFor(par.StabX, par.Mass);
        break;
    case Bar::StabY: par.StabY = Metres(-p); break;
    case Bar::WingY: par.WingY = Metres(-p); break;
    // A higher position makes a shorter time step: 1000 gives 0.001. The bar's range has to leave
    // out 0, as the position divides here.
    case Bar::SlowDown: sim_.run.Dt = float(1.0 / double(p)); break;
    case Bar::WingSpan:
        par.WingSpan = Metres(p);
        WingShapeUpdate();
        break;
    case Bar::StabSpan:
        par.StabSpan = Metres(p);
        StabShapeUpdate();
        break;
    case Bar::WingChord:
        par.WingChord = Metres(p);
        WingShapeUpdate();
        break;
    case Bar::StabChord:
        par.StabChord = Metres(p);
        StabShapeUpdate();
        break;
    case Bar::Mass:
        par.Mass = float(double(p) / 1000.0);  // kg from grams
        par.Inertia = InertiaFor(par.StabX, par.Mass);
        WingLoadingUpdate();
        break;
    case Bar::Voltage: par.Voltage = float(p); break;
    // From per minute to per second: 1200 becomes 20.
    case Bar::MotorKv: par.MotorRps = float(double(p) / 60.0); break;
    case Bar::PropPitch:
        par.PropPitch = float(double(p) / 2.0 * 0.025);
        break;                                                                // half-inches; an inch counts as 0.025 m
    case Bar::StaticThrust: par.MaxThrust = float(double(p) / 100.0); break;  // 0.01 N per gram
    }
    // In electric mode the box text written at the top is the bar's own number, so the chain's
    // figure must replace it. MotorKv is included because the motor's speed constant goes into the
    // chain with the other parameters.
    if (bar == Bar::StaticThrust || bar == Bar::PropPitch || bar == Bar::MotorKv) ChainFiguresUpdate();
}

// Run after span or chord changes. A span of 1.2 m and a chord of 0.2 m give 0.24 m^2, shown as
// 24, and an aspect ratio of 6. The area must be stored before the wing loading is worked out from
// it, and the callback comes last so that it finds everything up to date.
void Cockpit::WingShapeUpdate()
{
    Parameters& par = sim_.par;
    par.WingArea = float(double(par.WingSpan) * double(par.WingChord));
    par.WingAR = float(double(par.WingSpan) / double(par.WingChord));
    ui_.wingAspectRatio = FormatReadout(par.WingAR, decimal_);
    ui_.wingArea = FormatReadout(double(par.WingArea) * 100.0, decimal_);  // dm^2
    WingLoadingUpdate();
    if (onWingShapeChanged) onWingShapeChanged();
}

void Cockpit::StabShapeUpdate()
{
    Parameters& par = sim_.par;
    par.StabArea = float(double(par.StabSpan) * double(par.StabChord));
    // The stabiliser's span / chord is shown only, never stored.
    ui_.stabAspectRatio = FormatReadout(double(par.StabSpan) / double(par.StabChord), decimal_);
    ui_.stabArea = FormatReadout(double(par.StabArea) * 100.0, decimal_);
}

void Cockpit::WingLoadingUpdate()
{
    // g/dm^2 from kg and m^2.
    const Phrase& words = WordsOf(language_).wingLoading;
    ui_.wingLoading = words.before;
    // The factor 10 is 1000 g per kg over 100 dm^2 per m^2: 1.2 kg on 0.24 m^2 gives 50.
    AppendReadout(ui_.wingLoading, double(sim_.par.Mass) * 10.0 / double(sim_.par.WingArea), decimal_);
    ui_.wingLoading += words.after;
    // From now on SetLanguage writes the figure again in the new words instead of the opening
    // caption.
    loadingShown_ = true;
}

void Cockpit::SettingsButtonUpdate()
{
    const Words& words = WordsOf(language_);
    ui_.settingsCaption = ui_.panelVisible ? words.hideSettings : words.showSettings;
}

// Only the settings caption and the wing loading are made again here, as these two texts in ui_
// are built from the language's words.
void Cockpit::SetLanguage(Language language)
{
    language_ = language;
    SettingsButtonUpdate();
    if (loadingShown_)
        WingLoadingUpdate();
    else
        ui_.wingLoading = WordsOf(language_).wingLoadingCaption;
}

// A disabled or unknown button returns false before anything happens, so Start can't be clicked
// twice in a row without a Stop between.
bool Cockpit::ClickButton(Button button)
{
    if (Number(button) < 1 || Number(button) > kButtonCount || !ui_.enabled(button)) return false;

    // A reset sets its bar in code first: when the position changes the bar's
    // own handler runs, then the button's writes repeat its result.
    const auto reset = [this](Bar bar, std::int32_t position, Box box, std::string text, float& variable, float value) {
        MoveBar(bar, position);
        ui_.edit(box) = std::move(text);
        variable = value;
    };
    Parameters& par = sim_.par;
    switch (button) {
    case Button::Start:
        StartRun(sim_);
        ui_.buttonsEnabled[Button::Start] = false;
        ui_.buttonsEnabled[Button::Stop] = true;
        break;
    case Button::Stop:
        StopRun(sim_);
        ui_.buttonsEnabled[Button::Start] = true;
        ui_.buttonsEnabled[Button::Stop] = false;
        break;
    case Button::About:
        if (onAbout) onAbout();
        break;
    case Button::ZeroIncidence: reset(Bar::WingIncidence, 0, Box::WingIncidence, "0", par.WingAngle, 0.0f); break;
    case Button::ZeroThrustLine: reset(Bar::ThrustLine, 0, Box::ThrustLine, "0", par.ThrustAngle, 0.0f); break;
    case Button::ZeroPropX: reset(Bar::PropX, 0, Box::PropX, "0", par.PropX, 0.0f); break;
    case Button::ZeroPropY: reset(Bar::PropY, 0, Box::PropY, "0", par.PropY, 0.0f); break;
    case Button::ZeroElevator:
        // The elevator's box shows a formatted readout rather than a whole number, so its zero is
        // formatted with the chosen decimal separator too.
        reset(Bar::Elevator, 0, Box::Elevator, FormatReadout(0.0, decimal_), par.ElevatorAngle, 0.0f);
        break;
    // The bar's -510 mm and the parameter's -0.51 m are the same place and must be changed
    // together. The inertia is not written by the reset itself; it follows from the bar's handler
    // when the bar moves.
    case Button::ResetStabX: reset(Bar::StabX, -510, Box::StabX, "-510", par.StabX, -0.51f); break;
    case Button::ZeroWingX: reset(Bar::WingX, 0, Box::WingX, "0", par.WingX, 0.0f); break;
    case Button::ZeroStabY: reset(Bar::StabY, 0, Box::StabY, "0", par.StabY, 0.0f); break;
    case Button::ZeroWingY: reset(Bar::WingY, 0, Box::WingY, "0", par.WingY, 0.0f); break;
    case Button::Settings:
        ui_.panelVisible = !ui_.panelVisible;
        SettingsButtonUpdate();
        break;
    }
    return true;
}

// The steady flight has to be entered before the run starts. With no finder, or when it finds
// nothing, the model simply starts from its present state. Start is clicked directly, not through
// Apply, so the apply listeners hear one event.
bool Cockpit::StartTrimmed()
{
    if (!ui_.enabled(Button::Start)) return false;  // flying: ignored like the disabled Start
    if (findSteadyFlight_)
        if (const std::optional<SteadyFlight> f = findSteadyFlight_(sim_)) EnterSteadyFlight(sim_, *f);
    return ClickButton(Button::Start);
}

// The result tells whether a click handler ran, not whether the tick changed: gravity reaches the
// simulation and still returns false. Ticking the vectors' box stores its tick and leaves
// osdVisible following the readouts' box.
bool Cockpit::SetCheck(Check check, bool ticked)
{
    if (Number(check) < 1 || Number(check) > kCheckBoxCount || ui_.checked(check) == ticked) return false;
    ui_.checked(check) = ticked;
    if (check == Check::Gravity) sim_.in.GravityTicked = ticked;
    if (check != Check::Osd && check != Check::Vectors) return false;  // the axis and gravity boxes have no handler
    // One click handler serves both boxes and looks only at the readouts' box.
    ui_.osdVisible = ui_.checked(Check::Osd);
    return true;
}

bool Cockpit::TogglePause()
{
    // A stopped model has no flight to hold, a crashed one none to resume.
    if (!sim_.run.Started || sim_.field.Crashed) return false;
    sim_.run.Paused = !sim_.run.Paused;
    return true;
}

// Exactly one camera is chosen after a click, and clicking the chosen one again returns false
// without resetting the scale.
bool Cockpit::ClickRadio(Radio radio)
{
    if (radio == Radio::StaticCamera) {
        if (ui_.staticCamera) return false;
        ui_.staticCamera = true;
        ui_.followingCamera = false;
        // Sets the scale alone and leaves the zoom bar's position as it was, which is why the
        // following camera has to set the scale again when it returns.
        ui_.scale = 60;
        ui_.zoomBarVisible = false;
        ui_.zoomCaptionEnabled = false;
        return true;
    }
    if (radio == Radio::FollowingCamera) {
        if (ui_.followingCamera) return false;
        ui_.followingCamera = true;
        ui_.staticCamera = false;
        // Scale ends at 351 only when the bar was not already there.
        ui_.scale = 350;
        MoveBar(Bar::Zoom, 351);
        ui_.zoomBarVisible = true;
        ui_.zoomCaptionEnabled = true;
        return true;
    }
    return false;
}

}  // namespace airlark
