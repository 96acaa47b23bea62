// The flight controls as data: the state of every control a handler reads
// or writes, and the handlers themselves (each control's facts are its row
// in cockpit/control_table.h). The window
// and the headless runner both drive this one model, so the toolkit's event
// rules live here once:
//   - a bar's change handler runs only when its clamped position differs;
//   - a radio button's handler runs only when it becomes checked;
//   - a check box's click handler runs only when its state changes;
//   - a disabled button ignores clicks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cockpit/control_ids.h"
#include "cockpit/control_table.h"
#include "cockpit/texts.h"
#include "sim/flight.h"
#include "sim/state.h"

namespace airlark {

inline constexpr int kLabelCount = 50;

const BarRange& BarRangeOf(Bar bar);
const BoxOfBar& BoxOf(Box box);
const BoxOfBar* BoxShowing(Bar bar);  // null: the bar has no box

// The box's text at a bar position: a whole number, or one decimal with the
// given separator.
std::string BoxText(const BoxOfBar& box, std::int64_t position, char decimal);

// The ends of the bar's range as the box writes them, lower value first.
struct BoxLimits {
    std::string low, high;
};
BoxLimits BoxLimitsOf(const BoxOfBar& box, char decimal);

// A value typed into a box, read back to the bar position whose text it
// would be. Accepted: an optional sign, digits, and one decimal separator
// ('.', ',' or the given one), spaces around. A value between two steps of the
// bar goes to the nearest (a tie away from zero); one beyond the range to
// its end.
struct TypedValue {
    enum class Outcome : std::uint8_t { Exact, Rounded, Clamped, Refused };
    Outcome outcome;
    std::int32_t position;  // the bar's present position when refused
};
TypedValue ReadTypedValue(const BoxOfBar& box, std::string_view text, char decimal, std::int32_t current);

// One value for each control of a kind, reached by the control's name.
template <class Id, class T, int Count>
class ByControl {
public:
    const T& operator[](Id id) const { return at_[std::size_t(Number(id))]; }
    T& operator[](Id id) { return at_[std::size_t(Number(id))]; }
    void Fill(const T& value) { at_.fill(value); }
    bool operator==(const ByControl&) const = default;

private:
    std::array<T, std::size_t(Count) + 1> at_{};  // at the control's number; slot 0 unused
};

using BarPositions = ByControl<Bar, std::int32_t, kBarCount>;
using BoxTexts = ByControl<Box, std::string, kEditCount>;
using CheckStates = ByControl<Check, bool, kCheckBoxCount>;
using ButtonStates = ByControl<Button, bool, kButtonCount>;

// What the window shows.
struct ControlState {
    std::int32_t bar(Bar b) const { return bars[b]; }
    std::int32_t& bar(Bar b) { return bars[b]; }
    const std::string& edit(Box b) const { return edits[b]; }
    std::string& edit(Box b) { return edits[b]; }
    bool checked(Check c) const { return checks[c]; }
    bool& checked(Check c) { return checks[c]; }
    bool enabled(Button b) const { return buttonsEnabled[b]; }
    bool enabled(Bar b) const { return barsEnabled[b]; }  // its box with it

    BarPositions bars;
    BoxTexts edits;
    CheckStates checks;
    ButtonStates buttonsEnabled;
    ByControl<Bar, bool, kBarCount> barsEnabled;
    bool staticCamera = false;
    bool followingCamera = true;
    float scale = 0;  // px/m, the zoom: the zoom bar's and the camera buttons' (the picture's, and the static world's)
    bool zoomBarVisible = true;
    bool zoomCaptionEnabled = true;
    bool panelVisible = false;    // the settings panel
    std::string settingsCaption;  // the settings button's: show or hide
    bool osdVisible = false;      // the readouts over the picture and the chart
    // The air's and the airfield's controls, in their steps (AirRangeOf, FieldRangeOf).
    std::int32_t air(Air a) const { return airValues[a]; }
    std::int32_t field(Field f) const { return fieldValues[f]; }
    ByControl<Air, std::int32_t, kAirCount> airValues;
    ByControl<Field, std::int32_t, kFieldCount> fieldValues;
    std::int32_t aero(Aero a) const { return aeroValues[a]; }
    ByControl<Aero, std::int32_t, kAeroCount> aeroValues;  // AeroRangeOf
    std::int32_t power(Power p) const { return powerValues[p]; }
    ByControl<Power, std::int32_t, kPowerCount> powerValues;  // in their steps (PowerRangeOf)
    // The settings panel's figures.
    std::string wingArea, wingLoading, stabArea, stabAspectRatio, wingAspectRatio;
};

// The equilibrium of the setup as it stands, if there is one. sim/ cannot
// reach the analysis, so whoever builds a Cockpit passes it in.
using SteadyFlightFinder = std::function<std::optional<SteadyFlight>(const Simulation&)>;

class Cockpit {
public:
    // Controls at their design values; no handler runs. Without a finder,
    // StartTrimmed is Start.
    Cockpit(Simulation& sim, char decimal, SteadyFlightFinder findSteadyFlight = {});

    // The window's creation handler for the variables: start-up values in
    // their order, with the wing area and wing loading labels.
    void FormCreate();

    // A new flight, as from a fresh start of the program: every variable
    // back to zero and then to its start-up value, every control at its
    // design state. The listeners are kept.
    void Restart();

    // User actions. Each returns whether a handler ran.
    bool MoveBar(Bar bar, std::int64_t position);  // clamped to the bar's range
    bool ClickButton(Button button);
    bool SetCheck(Check check, bool ticked);
    bool ClickRadio(Radio radio);
    bool TogglePause();  // only in flight; Stop clears it
    // Start from the equilibrium: like Start (and only when Start is
    // enabled), but flying the steady flight the finder gives, if any.
    bool StartTrimmed();
    // The air: a value in its steps (clamped to its range): tenths of m/s
    // or m for the wind, the gust, the turbulence and the thermals, a whole
    // number for the turbulence's seed, 0|1 for the wind's profile.
    // Air::Gust fires one gust.
    bool SetAir(Air air, std::int64_t tenths);
    // The airfield: a value in its steps (clamped to its range);
    // Field::HandLaunch launches the model from the hand.
    bool SetField(Field field, std::int64_t value);
    // The balancing: Balance::CgFromLeadingEdge puts the CG so many mm
    // behind the wing's leading edge (cockpit/balance.h), by the whole-mm
    // CG shift nearest it within the bars' travel.
    bool SetBalance(Balance balance, std::int64_t value);
    // The aerodynamics: the laws (0 designed, 1 textbook), the fuselage's width in mm.
    bool SetAero(Aero aero, std::int64_t value);
    // The power system: a value in its steps (clamped to its range).
    bool SetPower(Power power, std::int64_t value);

    // Any of the above by kind: the one door for scripts, replays, keys,
    // sticks and menus. number is the control's (Number()), as scripts and
    // recordings store it; value is the bar position or the tick (0/1).
    bool Apply(ControlKind kind, int number, std::int64_t value);
    // The same door for code that names the control.
    bool Apply(Bar bar, std::int64_t position) { return Apply(ControlKind::ScrollBar, Number(bar), position); }
    bool Apply(Button button) { return Apply(ControlKind::Button, Number(button), 0); }
    bool Apply(Check check, bool ticked) { return Apply(ControlKind::CheckBox, Number(check), ticked ? 1 : 0); }
    bool Apply(Radio radio) { return Apply(ControlKind::RadioButton, Number(radio), 0); }
    bool Apply(Air air, std::int64_t tenths = 0) { return Apply(ControlKind::Air, Number(air), tenths); }
    bool Apply(Field field, std::int64_t value = 0) { return Apply(ControlKind::Field, Number(field), value); }
    bool Apply(Balance balance, std::int64_t value) { return Apply(ControlKind::Balance, Number(balance), value); }
    bool Apply(Aero aero, std::int64_t value) { return Apply(ControlKind::Aero, Number(aero), value); }
    bool Apply(Power power, std::int64_t value) { return Apply(ControlKind::Power, Number(power), value); }
    // "Штиль": all air still, as events through the door (so recorded):
    // no wind, no turbulence, no thermal's lift, a gust of no amplitude, and
    // a gust under way ended by firing that one. The seed, the profile and
    // the thermals' places stay for the next breeze.
    void StillAir();

    // Hears every event that comes through Apply, before its handler runs
    // (a handler may open a dialog whose loop lets further events in).
    using ApplyListener = std::function<void(ControlKind kind, int number, std::int64_t value)>;
    void AddApplyListener(ApplyListener listener);
    // Hears that the controls may have changed: after each Apply's handler
    // (whether or not it ran) and after Restart.
    void AddChangeListener(std::function<void()> listener);

    const ControlState& ui() const { return ui_; }
    char decimal() const { return decimal_; }

    // The laws of the air this flight and its restarts fly: the standard's
    // from the start, a recording's before its first event. Each puts the
    // first thermal where its air's design has it (the earlier air: over
    // the runway).
    void SetAirModel(AirModel model);
    AirModel airModel() const { return airModel_; }

    // The language of the texts the handlers write (the settings button's
    // caption, the wing loading); switching rewrites them at once. Russian
    // from the start.
    void SetLanguage(Language language);
    Language language() const { return language_; }
    bool followingCamera() const { return ui_.followingCamera; }
    bool staticCamera() const { return ui_.staticCamera; }
    float scale() const { return ui_.scale; }
    bool paused() const { return sim_.run.Paused; }
    // Held by the user's pause: a crash holds the flight too, but is no pause.
    bool pausedByUser() const { return sim_.run.Paused && !sim_.field.Crashed; }
    // The flight ended on the airfield's ground; only Stop clears it.
    bool crashed() const { return sim_.field.Crashed; }

    // Raised by the About button and after the wing's span or chord changed
    // (the chart must be redrawn), for the window to act on.
    std::function<void()> onAbout;
    std::function<void()> onWingShapeChanged;

private:
    bool Handle(ControlKind kind, int number, std::int64_t value);  // Apply's handlers
    void BarChanged(Bar bar);
    void ChainFiguresUpdate();
    void WingShapeUpdate();
    void StabShapeUpdate();
    void WingLoadingUpdate();

    void SettingsButtonUpdate();
    void AirModelUpdate();

    Simulation& sim_;
    char decimal_;
    AirModel airModel_ = AirModel::Standard;
    const SteadyFlightFinder findSteadyFlight_;
    Language language_ = Language::Russian;
    bool loadingShown_ = false;  // the wing loading label holds a figure, no longer its design caption
    ControlState ui_;
    std::vector<ApplyListener> listeners_;
    std::vector<std::function<void()>> changeListeners_;
};

}  // namespace airlark
