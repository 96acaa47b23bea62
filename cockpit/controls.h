// The flight controls as data: one table of scroll bars, the state of every
// control a handler reads or writes, and the handlers themselves. The window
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
#include "sim/flight.h"
#include "sim/state.h"
#include "cockpit/texts.h"

namespace airlark {

struct BarRange {
    int number;            // K of ScrollBarK
    std::int32_t min;
    std::int32_t max;
    std::int32_t design;   // position at start-up
    std::int32_t largeChange;
    bool vertical;         // minimum at the top
};

inline constexpr int kBarCount = 21;
inline constexpr int kEditCount = 19;
inline constexpr int kButtonCount = 13;
inline constexpr int kCheckBoxCount = 4;

// Bar K at index K - 1.
extern const std::array<BarRange, kBarCount> kBars;
const BarRange& BarRangeOf(int k);

// A number box beside a bar: it shows (offset + sign * position) / divisor
// in the unit of its caption. The y bars and the throttle lever count the
// other way (their top is the larger value, or the lever's full throttle),
// the elevator too (position +p is РВ -p/2 degrees); the elevator and the
// propeller's pitch move in halves (half-degrees, half-inches) and show one
// decimal. Bars 7 (zoom) and 12 (slow-down) have no box.
struct BoxOfBar {
    int edit;     // K of EditK
    int bar;      // K of ScrollBarK
    int sign;     // +1 or -1
    int offset;
    int divisor;  // 1 or 2
};

extern const std::array<BoxOfBar, kEditCount> kBoxes;
const BoxOfBar* BoxOfEdit(int edit);  // null: no such box
const BoxOfBar* BoxOfBarNumber(int bar);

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
// (the given one or '.'), spaces around. A value between two steps of the
// bar goes to the nearest (a tie away from zero); one beyond the range to
// its end.
struct TypedValue {
    enum class Outcome : std::uint8_t { Exact, Rounded, Clamped, Refused };
    Outcome outcome;
    std::int32_t position;  // the bar's present position when refused
};
TypedValue ReadTypedValue(const BoxOfBar& box, std::string_view text, char decimal, std::int32_t current);

// What the window shows; indices are the control numbers (slot 0 unused).
struct ControlState {
    std::array<std::int32_t, kBarCount + 1> bar{};
    std::array<std::string, kEditCount + 1> edit{};
    std::array<bool, kCheckBoxCount + 1> checked{};
    bool radio1Static = false;      // RadioButton1
    bool radio2Following = true;    // RadioButton2
    std::array<bool, kButtonCount + 1> buttonEnabled{};
    bool zoomBarVisible = true;     // ScrollBar7
    bool zoomCaptionEnabled = true; // Label7
    bool panelVisible = false;      // Panel1
    std::string button13Caption;
    bool osdVisible = false;        // Label8, Label10, Label13, Label14, Image2, Image3
    std::string label27, label29, label30, label47, label48;  // settings panel texts
};

// The kinds of control a user action reaches. Scripts name them ScrollBarK,
// ButtonK, CheckBoxK and RadioButtonK, and Pause and StartTrimmed (no number).
enum class ControlKind : std::uint8_t { ScrollBar, Button, CheckBox, RadioButton, Pause, StartTrimmed };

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
    // design state. The picture's tables and dots are kept; the listeners too.
    void Restart();

    // User actions. Each returns whether a handler ran.
    bool MoveBar(int k, std::int64_t position);   // clamped to the bar's range
    bool ClickButton(int k);
    bool SetCheck(int k, bool ticked);
    bool ClickRadio(int k);                        // 1 static, 2 following
    bool TogglePause();                            // only in flight; Stop clears it
    // Start from the equilibrium: like Start (and only when Start is
    // enabled), but flying the steady flight the finder gives, if any.
    bool StartTrimmed();

    // Any of the above by kind: the one door for scripts, replays, keys,
    // sticks and menus. value is the bar position or the tick (0/1).
    bool Apply(ControlKind kind, int number, std::int64_t value);

    // Hears every event that comes through Apply, before its handler runs
    // (a handler may open a dialog whose loop lets further events in).
    using ApplyListener = std::function<void(ControlKind kind, int number, std::int64_t value)>;
    void AddApplyListener(ApplyListener listener);

    const ControlState& ui() const { return ui_; }
    char decimal() const { return decimal_; }

    // The language of the texts the handlers write (Button13, Label29);
    // switching rewrites them at once. Russian from the start.
    void SetLanguage(Language language);
    Language language() const { return language_; }
    bool followingCamera() const { return ui_.radio2Following; }
    bool staticCamera() const { return ui_.radio1Static; }
    bool paused() const { return sim_.run.Paused; }

    // Raised by Button3 (About) and after the wing's span or chord changed
    // (the chart must be redrawn), for the window to act on.
    std::function<void()> onAbout;
    std::function<void()> onWingShapeChanged;

private:
    void BarChanged(int k);
    void WingShapeUpdate();
    void StabShapeUpdate();
    void WingLoadingUpdate();

    void SettingsButtonUpdate();

    Simulation& sim_;
    char decimal_;
    const SteadyFlightFinder findSteadyFlight_;
    Language language_ = Language::Russian;
    bool loadingShown_ = false;  // Label29 holds a figure, no longer its design caption
    ControlState ui_;
    std::vector<ApplyListener> listeners_;
};

}  // namespace airlark
