// Where every control of the main window stands and what it says before any
// handler has run. Ranges and positions of the scroll bars come from sim/'s
// table of bars; only their rectangles live here. Captions are the Russian
// source texts, marked for translation in the context "TForm1" (those that
// are numbers, symbols or written by the Cockpit are not).
#pragma once

#include <span>
#include <string>
#include <variant>

#include "cockpit/control_ids.h"

namespace airlark::design {

// Which container a control sits in: the window itself or a tab of the
// settings panel (1 .. 4).
enum class Place { Window, Tab1, Tab2, Tab3, Tab4 };

struct Rect {
    int x, y, w, h;
};

enum class LabelKind {
    Caption,      // window font, sizes itself to its text
    Osd,          // silver on transparent, hidden at start, rewritten every tick
    Readout,      // fixed size, right-aligned (the thrust in grams)
    Stall,        // the stall warning
    Superscript,  // the "2" of dm^2, serif
    Underlined,   // numerator of rev/(min*V)
};

struct LabelDesign {
    Label id;
    Place place;
    Rect rect;
    const char* caption;
    LabelKind kind;
};

struct EditDesign {
    Box id;
    Place place;
    Rect rect;
};

struct ButtonDesign {
    Button id;
    Rect rect;
    const char* caption;
    const char* hint;  // nullptr: none
};

struct BarDesign {
    Bar id;
    Place place;
    Rect rect;
};

struct CheckDesign {
    Check id;
    Rect rect;
    const char* caption;
};

inline constexpr Rect kImage1{64, 144, 889, 497};
inline constexpr Rect kImage2{568, 464, 379, 169};  // chart background
inline constexpr Rect kImage3{577, 464, 361, 169};  // chart curves
inline constexpr Rect kShape2{541, 8, 9, 130};      // gauge background
inline constexpr int kGaugeLeft = 541;
inline constexpr int kGaugeWidth = 9;
inline constexpr Rect kPanel1{483, 147, 467, 181};
inline constexpr Rect kPageControl1{5, 14, 457, 161};
inline constexpr Rect kStaticCamera{867, 83, 113, 17};
inline constexpr Rect kFollowingCamera{867, 107, 113, 17};
inline constexpr Rect kProfile{16, 16, 169, 17};  // on TabSheet4

inline constexpr int kClientWidth = 1016;
inline constexpr int kClientHeight = 719;

std::span<const LabelDesign> Labels();
std::span<const EditDesign> Edits();
std::span<const ButtonDesign> Buttons();
std::span<const BarDesign> Bars();
std::span<const CheckDesign> CheckBoxes();

// The tabs of PageControl1 in their order; TabSheet2 is shown first.
std::span<const char* const> TabCaptions();

// The settings panel, which takes the focus after its button.
struct SettingsPanel {};

// A control of the window that takes the focus or has a hint.
using Control = std::variant<Bar, Box, Button, Check, Radio, SettingsPanel>;

// Keyboard focus order of the window's controls.
std::span<const Control> FocusOrder();

}  // namespace airlark::design
