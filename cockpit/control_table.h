// Every control's facts in one table: its range and design value, how its
// value is shown and typed, its script name, the model file's key, the CG
// shift and the sweep, its hint. The bars' and boxes' tables, the air's and
// the airfield's ranges, the script names, the model file's keys, the sweep
// list, the hints and the reference model's sharing rule are all read from
// here, so a new control is one row (docs/architecture.md).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cockpit/control_ids.h"

namespace airlark {

// The kinds of control a user action reaches. Scripts name them ScrollBarK,
// ButtonK, CheckBoxK and RadioButtonK, and Pause and StartTrimmed (no number),
// and AirK, FieldK, BalanceK, AeroK and PowerK (the moving air, the airfield,
// the CG as a modeller measures it, the aerodynamics and the power system,
// not on the designed form).
enum class ControlKind : std::uint8_t {
    ScrollBar,
    Button,
    CheckBox,
    RadioButton,
    Pause,
    StartTrimmed,
    Air,
    Field,
    Balance,
    Aero,
    Power,
};

// What follows a control's name on a script's line.
enum class ValueForm : std::uint8_t {
    None,    // a click
    Units,   // a bar's value in its box's unit; without a box, the position itself
    Switch,  // 0 or 1
    Camera,  // static or following
    Tenths,  // an air or airfield control's value in m/s, m or degrees, to 0.1
    Whole,   // an air or airfield control's whole number (a seed, mm)
    Word,    // one of the row's words (ControlRow::words); the value is its place among them, from 0
};

// A word-valued control's words, '|' between them ("designed|electric").
constexpr int WordCount(std::string_view words)
{
    if (words.empty()) return 0;
    return int(std::count(words.begin(), words.end(), '|')) + 1;
}
// The word of value i; "" beyond them.
constexpr std::string_view WordAt(std::string_view words, std::int64_t i)
{
    for (std::int64_t k = 0; !words.empty(); ++k) {
        const std::size_t bar = words.find('|');
        if (k == i) return words.substr(0, bar);
        if (bar == std::string_view::npos) break;
        words.remove_prefix(bar + 1);
    }
    return {};
}
// The value of a word; -1: not one of them.
constexpr int WordValue(std::string_view words, std::string_view word)
{
    for (int k = 0, n = WordCount(words); k < n; ++k)
        if (WordAt(words, k) == word) return k;
    return -1;
}

// A text for the window to translate: the context of its translation and the
// Russian source. The window's translation tool reads the marker below as
// Qt's QT_TRANSLATE_NOOP (scripts/translations).
struct Hint {
    std::string_view context;
    std::string_view text;
};
#define AIRLARK_HINT(context, text) \
    ::airlark::Hint                 \
    {                               \
        context, text               \
    }

// How far a sweep runs by default about the present value, in the box's
// unit: a half-width, or a factor below and above; neither, the whole range.
struct SweepSpan {
    double half = 0, below = 0, above = 0;
};

// The model file's group of the wheels (the airfield's Field controls).
inline constexpr std::string_view kWheelsGroup = "wheels";
// The model file's group of the power set (the Power controls but the system's choice).
inline constexpr std::string_view kPowerGroup = "power";

struct ControlRow {
    ControlKind kind{};
    int number = 0;  // Number() of the control; 0 for Pause and StartTrimmed

    // The script's named form: the name ("" : the numbered form only), what
    // follows it, and the value's unit as written there.
    std::string_view script;
    ValueForm form = ValueForm::None;
    std::string_view unit;
    std::string_view choice;  // a radio button: the value of its name that clicks it
    std::string_view words;   // a word-valued control: its values' words, '|' between (WordAt)

    // The values in the control's own steps (a bar's positions, tenths, mm);
    // a click has none. A bar's large change and its direction.
    bool ranged = false;
    std::int32_t min = 0, max = 0, design = 0;
    std::int32_t largeChange = 1;
    bool vertical = false;  // minimum at the top

    // A bar's number box: it shows (offset + sign * position) / divisor.
    Box box{};  // Box{} (0): none
    int sign = 1, offset = 0, divisor = 1;

    // The model file's key ("" : a model does not keep it), in the file's order.
    std::string_view group, key;
    int fileOrder = 0;
    std::string_view fileUnit;  // in messages about the key

    Bar resets{};                    // a button: the bar it puts back (Bar{}: none)
    bool cg = false;                 // a bar a CG shift slides
    bool shifts = false;             // an action that moves the bars a CG shift slides
    int sweepOrder = 0;              // the place in the sweep list; 0: never swept
    Hint sweepTitle{}, sweepUnit{};  // as the dependencies window names the swept value
    SweepSpan sweepSpan{};
    Hint hint{};  // the window's tooltip ("" : a reset button's, which is its bar's)

    constexpr ControlRow Named(std::string_view name, std::string_view unitText = {}) const
    {
        ControlRow c = *this;
        c.script = name;
        c.unit = unitText;
        return c;
    }
    constexpr ControlRow Picks(std::string_view word) const
    {
        ControlRow c = *this;
        c.choice = word;
        return c;
    }
    // A control whose value a script says as a word: value k is the k-th
    // word (from 0), the numbered form writes k.
    constexpr ControlRow Says(std::string_view list) const
    {
        ControlRow c = *this;
        c.words = list;
        c.form = ValueForm::Word;
        c.ranged = true;
        c.min = 0;
        c.max = WordCount(list) - 1;
        return c;
    }
    constexpr ControlRow Shows(Box b, int signOf = 1, int offsetOf = 0, int divisorOf = 1) const
    {
        ControlRow c = *this;
        c.box = b;
        c.sign = signOf;
        c.offset = offsetOf;
        c.divisor = divisorOf;
        return c;
    }
    constexpr ControlRow Kept(std::string_view groupOf, std::string_view keyOf, int order,
                              std::string_view unitOf) const
    {
        ControlRow c = *this;
        c.group = groupOf;
        c.key = keyOf;
        c.fileOrder = order;
        c.fileUnit = unitOf;
        return c;
    }
    constexpr ControlRow Resets(Bar bar) const
    {
        ControlRow c = *this;
        c.resets = bar;
        return c;
    }
    constexpr ControlRow SlidesWithCg() const
    {
        ControlRow c = *this;
        c.cg = true;
        return c;
    }
    constexpr ControlRow ShiftsCg() const
    {
        ControlRow c = *this;
        c.shifts = true;
        return c;
    }
    constexpr ControlRow Swept(int order, Hint title, Hint unitOf, SweepSpan span) const
    {
        ControlRow c = *this;
        c.sweepOrder = order;
        c.sweepTitle = title;
        c.sweepUnit = unitOf;
        c.sweepSpan = span;
        return c;
    }
    constexpr ControlRow Hinted(Hint h) const
    {
        ControlRow c = *this;
        c.hint = h;
        return c;
    }
};

namespace table {

inline constexpr bool kTopDown = true;  // a vertical bar: its minimum at the top

constexpr SweepSpan Around(double half)
{
    return {half, 0, 0};
}
constexpr SweepSpan Times(double below, double above)
{
    return {0, below, above};
}

constexpr ControlRow Row(ControlKind kind, int number = 0)
{
    ControlRow c;
    c.kind = kind;
    c.number = number;
    return c;
}

constexpr ControlRow OfBar(Bar bar, std::int32_t min, std::int32_t max, std::int32_t design, std::int32_t large = 1,
                           bool vertical = false)
{
    ControlRow c = Row(ControlKind::ScrollBar, Number(bar));
    c.form = ValueForm::Units;
    c.ranged = true;
    c.min = min;
    c.max = max;
    c.design = design;
    c.largeChange = large;
    c.vertical = vertical;
    return c;
}
constexpr ControlRow OfButton(Button button)
{
    return Row(ControlKind::Button, Number(button));
}
constexpr ControlRow OfCheck(Check check, bool ticked = false)
{
    ControlRow c = Row(ControlKind::CheckBox, Number(check));
    c.form = ValueForm::Switch;
    c.ranged = true;
    c.max = 1;
    c.design = ticked ? 1 : 0;
    return c;
}
constexpr ControlRow OfRadio(Radio radio)
{
    ControlRow c = Row(ControlKind::RadioButton, Number(radio));
    c.form = ValueForm::Camera;
    return c;
}
// An air or airfield control with a value: tenths of its unit, a whole
// number, or a switch.
constexpr ControlRow OfValue(ControlKind kind, int number, ValueForm form, std::int32_t min, std::int32_t max,
                             std::int32_t design)
{
    ControlRow c = Row(kind, number);
    c.form = form;
    c.ranged = true;
    c.min = min;
    c.max = max;
    c.design = design;
    c.divisor = form == ValueForm::Tenths ? 10 : 1;
    return c;
}
constexpr ControlRow OfAir(Air air, ValueForm form, std::int32_t min, std::int32_t max, std::int32_t design)
{
    return OfValue(ControlKind::Air, Number(air), form, min, max, design);
}
constexpr ControlRow OfField(Field field, ValueForm form, std::int32_t min, std::int32_t max, std::int32_t design)
{
    return OfValue(ControlKind::Field, Number(field), form, min, max, design);
}
constexpr ControlRow OfBalance(Balance balance, std::int32_t min, std::int32_t max)
{
    return OfValue(ControlKind::Balance, Number(balance), ValueForm::Whole, min, max, 0);
}

constexpr ControlRow OfAero(Aero aero, ValueForm form, std::int32_t min, std::int32_t max, std::int32_t design)
{
    return OfValue(ControlKind::Aero, Number(aero), form, min, max, design);
}

constexpr ControlRow OfPower(Power power, ValueForm form, std::int32_t min, std::int32_t max, std::int32_t design)
{
    return OfValue(ControlKind::Power, Number(power), form, min, max, design);
}
// A word-valued power control at the word of value `design`.
constexpr ControlRow OfPowerWord(Power power, std::string_view words, std::int32_t design)
{
    ControlRow c = Row(ControlKind::Power, Number(power)).Says(words);
    c.design = design;
    return c;
}

}  // namespace table

// One row per control, in the order a script's names are listed
// (airlark-trace --list-controls): the bars, the buttons, the check boxes,
// the radio buttons, pause and the trimmed start, the air, the airfield, the balancing.
// Lengths in mm from the centre of gravity, x forward, y up.
// clang-format off
inline constexpr std::array kControls = {
    // The flight controls first, then the settings panel's (wing span on).
    table::OfBar(Bar::Throttle, -50, 50, 50, 1, table::kTopDown).Named("throttle", "%")  // top is 100 %
        .Shows(Box::Throttle, -1, 50)
        .Swept(1, AIRLARK_HINT("airlark::DependenciesWindow", "Газ"),
               Hint{"airlark::DependenciesWindow", "%"}, SweepSpan{})
        .Hinted(AIRLARK_HINT("TForm1", "Ручка газа, % (вверху — 100 %)")),
    table::OfBar(Bar::Elevator, -80, 80, 0, 1, table::kTopDown).Named("elevator", "degrees, nose up < 0")  // top is nose down
        .Shows(Box::Elevator, -1, 0, 2)
        .Swept(2, AIRLARK_HINT("airlark::DependenciesWindow", "Руль высоты"),
               Hint{"airlark::DependenciesWindow", "°"}, table::Around(10))
        .Hinted(AIRLARK_HINT("TForm1", "Руль высоты (РВ), градусы (минус — нос вверх)")),
    table::OfBar(Bar::WingIncidence, -15, 15, 3).Named("incidence", "degrees")
        .Shows(Box::WingIncidence).Kept("wing", "incidence_deg", 6, "degrees")
        .Swept(3, AIRLARK_HINT("airlark::DependenciesWindow", "Угол установки крыла"),
               Hint{"airlark::DependenciesWindow", "°"}, table::Around(6))
        .Hinted(AIRLARK_HINT("TForm1", "Угол установки крыла, градусы")),
    table::OfBar(Bar::ThrustLine, -90, 90, 0).Named("thrust_line", "degrees")
        .Shows(Box::ThrustLine).Kept("propeller", "thrust_line_deg", 13, "degrees")
        .Swept(4, AIRLARK_HINT("airlark::DependenciesWindow", "Выкос винта"),
               Hint{"airlark::DependenciesWindow", "°"}, table::Around(15))
        .Hinted(AIRLARK_HINT("TForm1", "Выкос винта: наклон оси тяги, градусы")),
    table::OfBar(Bar::PropX, -850, 300, 250).Named("prop_x", "mm")
        .Shows(Box::PropX).Kept("propeller", "x_mm", 11, "millimetres").SlidesWithCg()
        .Swept(7, AIRLARK_HINT("airlark::DependenciesWindow", "Положение винта"),
               AIRLARK_HINT("airlark::DependenciesWindow", "мм"), table::Around(200))
        .Hinted(AIRLARK_HINT("TForm1", "Положение винта по X, мм от центра тяжести (вперёд — больше)")),
    table::OfBar(Bar::PropY, -250, 250, 0, 1, table::kTopDown).Named("prop_y", "mm")
        .Shows(Box::PropY, -1).Kept("propeller", "y_mm", 12, "millimetres")
        .Hinted(AIRLARK_HINT("TForm1", "Положение винта по Y, мм от центра тяжести (вверх — выше)")),
    table::OfBar(Bar::WingX, -150, 150, 0).Named("wing_x", "mm")
        .Shows(Box::WingX).Kept("wing", "x_mm", 4, "millimetres").SlidesWithCg()
        .Swept(5, AIRLARK_HINT("airlark::DependenciesWindow", "Положение крыла"),
               AIRLARK_HINT("airlark::DependenciesWindow", "мм"), table::Around(60))
        .Hinted(AIRLARK_HINT("TForm1", "Положение крыла по X, мм от центра тяжести")),
    table::OfBar(Bar::WingY, -250, 250, 0, 1, table::kTopDown).Named("wing_y", "mm")
        .Shows(Box::WingY, -1).Kept("wing", "y_mm", 5, "millimetres")
        .Hinted(AIRLARK_HINT("TForm1", "Высота крыла (Y), мм от центра тяжести (вверх — выше)")),
    table::OfBar(Bar::StabX, -1000, 1000, -510).Named("stab_x", "mm")
        .Shows(Box::StabX).Kept("stabiliser", "x_mm", 9, "millimetres").SlidesWithCg()
        .Swept(6, AIRLARK_HINT("airlark::DependenciesWindow", "Положение стабилизатора"),
               AIRLARK_HINT("airlark::DependenciesWindow", "мм"), table::Around(250))
        .Hinted(AIRLARK_HINT("TForm1", "Положение стабилизатора по X, мм от центра тяжести")),
    table::OfBar(Bar::StabY, -250, 250, -160, 1, table::kTopDown).Named("stab_y", "mm")
        .Shows(Box::StabY, -1).Kept("stabiliser", "y_mm", 10, "millimetres")
        .Hinted(AIRLARK_HINT("TForm1", "Высота стабилизатора (Y), мм от центра тяжести (вверх — выше)")),
    table::OfBar(Bar::Zoom, 50, 700, 350, 30).Named("zoom", "px/m")
        .Hinted(AIRLARK_HINT("TForm1", "Масштаб следящей камеры, пикселей на метр")),
    table::OfBar(Bar::SlowDown, 100, 1500, 100, 30).Named("slow_down", "1/s (a tick's step)")
        .Hinted(AIRLARK_HINT("TForm1", "Замедление: шаг времени от 1/100 до 1/1500 с за кадр")),
    table::OfBar(Bar::WingSpan, 1, 3000, 1260, 10).Named("wing_span", "mm")
        .Shows(Box::WingSpan).Kept("wing", "span_mm", 2, "millimetres")
        .Swept(10, AIRLARK_HINT("airlark::DependenciesWindow", "Размах крыла"),
               AIRLARK_HINT("airlark::DependenciesWindow", "мм"), table::Times(0.5, 1.5))
        .Hinted(AIRLARK_HINT("TForm1", "Размах крыла, мм")),
    table::OfBar(Bar::StabSpan, 1, 3000, 430, 10).Named("stab_span", "mm")
        .Shows(Box::StabSpan).Kept("stabiliser", "span_mm", 7, "millimetres")
        .Swept(8, AIRLARK_HINT("airlark::DependenciesWindow", "Размах стабилизатора"),
               AIRLARK_HINT("airlark::DependenciesWindow", "мм"), table::Times(0.5, 1.5))
        .Hinted(AIRLARK_HINT("TForm1", "Размах стабилизатора, мм")),
    table::OfBar(Bar::WingChord, 1, 1000, 170, 5).Named("wing_chord", "mm")
        .Shows(Box::WingChord).Kept("wing", "chord_mm", 3, "millimetres")
        .Swept(11, AIRLARK_HINT("airlark::DependenciesWindow", "Хорда крыла"),
               AIRLARK_HINT("airlark::DependenciesWindow", "мм"), table::Times(0.5, 1.5))
        .Hinted(AIRLARK_HINT("TForm1", "Хорда крыла, мм")),
    table::OfBar(Bar::StabChord, 1, 1000, 90, 5).Named("stab_chord", "mm")
        .Shows(Box::StabChord).Kept("stabiliser", "chord_mm", 8, "millimetres")
        .Swept(9, AIRLARK_HINT("airlark::DependenciesWindow", "Хорда стабилизатора"),
               AIRLARK_HINT("airlark::DependenciesWindow", "мм"), table::Times(0.5, 1.5))
        .Hinted(AIRLARK_HINT("TForm1", "Хорда стабилизатора, мм")),
    table::OfBar(Bar::Mass, 30, 4000, 700, 10).Named("mass", "g")
        .Shows(Box::Mass).Kept("", "mass_g", 1, "grams")
        .Swept(12, AIRLARK_HINT("airlark::DependenciesWindow", "Масса"),
               AIRLARK_HINT("airlark::DependenciesWindow", "г"), table::Times(0.5, 2))
        .Hinted(AIRLARK_HINT("TForm1", "Масса модели, г")),
    table::OfBar(Bar::Voltage, 1, 15, 11).Named("voltage", "V")
        .Shows(Box::Voltage).Kept("motor", "voltage_v", 17, "volts")
        .Hinted(AIRLARK_HINT("TForm1", "Напряжение аккумулятора, В")),
    table::OfBar(Bar::MotorKv, 300, 3000, 1500, 10).Named("motor_kv", "rpm/V")
        .Shows(Box::MotorKv).Kept("motor", "kv_rpm_per_v", 16, "rpm per volt")
        .Hinted(AIRLARK_HINT("TForm1", "kV мотора, об/мин на вольт")),
    table::OfBar(Bar::PropPitch, 2, 20, 12).Named("prop_pitch", "inches")  // half-inches
        .Shows(Box::PropPitch, 1, 0, 2).Kept("propeller", "pitch_in", 14, "inches")
        .Hinted(AIRLARK_HINT("TForm1", "Шаг винта, дюймы")),
    table::OfBar(Bar::StaticThrust, 1, 1500, 700).Named("static_thrust", "g")
        .Shows(Box::StaticThrust).Kept("propeller", "static_thrust_g", 15, "grams")
        .Hinted(AIRLARK_HINT("TForm1", "Статическая тяга на полном газе (взвешенная на весах), г")),

    table::OfButton(Button::Start).Named("start").Hinted(AIRLARK_HINT("TForm1", "Начать полёт")),
    table::OfButton(Button::Stop).Named("stop")
        .Hinted(AIRLARK_HINT("TForm1", "Остановить: модель в начальную точку, в покое")),
    table::OfButton(Button::About).Named("about").Hinted(AIRLARK_HINT("TForm1", "Сведения о программе")),
    table::OfButton(Button::ZeroIncidence).Named("zero_incidence").Resets(Bar::WingIncidence),
    table::OfButton(Button::ZeroThrustLine).Named("zero_thrust_line").Resets(Bar::ThrustLine),
    table::OfButton(Button::ZeroPropX).Named("zero_prop_x").Resets(Bar::PropX),
    table::OfButton(Button::ZeroPropY).Named("zero_prop_y").Resets(Bar::PropY),
    table::OfButton(Button::ZeroElevator).Named("zero_elevator").Resets(Bar::Elevator),
    table::OfButton(Button::ResetStabX).Named("reset_stab_x").Resets(Bar::StabX),
    table::OfButton(Button::ZeroWingX).Named("zero_wing_x").Resets(Bar::WingX),
    table::OfButton(Button::ZeroStabY).Named("zero_stab_y").Resets(Bar::StabY),
    table::OfButton(Button::ZeroWingY).Named("zero_wing_y").Resets(Bar::WingY),
    table::OfButton(Button::Settings).Named("settings")
        .Hinted(AIRLARK_HINT("TForm1", "Показать или скрыть настройки: масса, размеры, силовая установка")),

    table::OfCheck(Check::Axis).Named("axis").Hinted(AIRLARK_HINT("TForm1", "Рисовать ось тяги винта")),
    table::OfCheck(Check::Gravity, true).Named("gravity")
        .Hinted(AIRLARK_HINT("TForm1", "Сила тяжести в полёте: включена или выключена")),
    table::OfCheck(Check::Osd).Named("osd")
        .Hinted(AIRLARK_HINT("TForm1", "Показывать скорость и скороподъёмность (м/с), угол планирования и угол атаки "
                                       "(градусы) и график Cy, Cx крыла")),
    table::OfCheck(Check::Vectors).Named("vectors")
        .Hinted(AIRLARK_HINT("TForm1", "Показывать векторы подъёмной силы, сопротивления и потока у крыла и стабилизатора")),

    table::OfRadio(Radio::StaticCamera).Named("camera").Picks("static")
        .Hinted(AIRLARK_HINT("TForm1", "Неподвижная камера, 60 пикселей на метр")),
    table::OfRadio(Radio::FollowingCamera).Named("camera").Picks("following")
        .Hinted(AIRLARK_HINT("TForm1", "Камера следует за моделью; масштаб — полосой «Масштаб»")),
    table::OfRadio(Radio::Profile)
        .Hinted(AIRLARK_HINT("TForm1", "Профиль крыла: абстрактный симметричный (другого нет)")),

    table::Row(ControlKind::Pause).Named("pause")
        .Hinted(AIRLARK_HINT("airlark::MainWindow", "Пауза")),
    table::Row(ControlKind::StartTrimmed).Named("start_trimmed")
        .Hinted(AIRLARK_HINT("airlark::StabilityWindow", "Пуск в равновесии")),

    table::OfAir(Air::Wind, ValueForm::Tenths, -150, 150, 0).Named("wind", "m/s, headwind > 0")  // -15 .. 15 m/s
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Ветер, м/с (встречный > 0)")),
    table::OfAir(Air::GustAmplitude, ValueForm::Tenths, -100, 100, 20).Named("gust_amplitude", "m/s, up > 0")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Порыв: амплитуда, м/с (вверх > 0)")),
    table::OfAir(Air::GustLength, ValueForm::Tenths, 10, 1000, 200).Named("gust_length", "m")  // 1 .. 100 m
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Порыв: длина, м")),
    table::Row(ControlKind::Air, Number(Air::Gust)).Named("gust")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Порыв")),
    table::OfAir(Air::Turbulence, ValueForm::Tenths, 0, 50, 0).Named("turbulence", "m/s rms, 0 = still")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Турбулентность, м/с (СКО, 0 — нет)")),
    table::OfAir(Air::TurbulenceSeed, ValueForm::Whole, 0, 99999, 1).Named("turbulence_seed")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Турбулентность: номер варианта")),
    table::OfAir(Air::WindProfile, ValueForm::Switch, 0, 1, 0).Named("wind_profile")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Ветер растёт с высотой (как над травой; заданный — на 10 м)")),
    table::OfAir(Air::Thermal1X, ValueForm::Tenths, -10000, 10000, 1500).Named("thermal1_x", "m")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Термик 1: x оси, м")),
    table::OfAir(Air::Thermal1Speed, ValueForm::Tenths, 0, 50, 0).Named("thermal1_speed", "m/s, w*; 0 = none")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Термик 1: w* дня, м/с (0 — нет)")),
    table::OfAir(Air::Thermal1Radius, ValueForm::Tenths, 10, 1000, 100).Named("thermal1_radius", "m")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Термик 1: радиус R прежнего воздуха, м")),
    table::OfAir(Air::Thermal2X, ValueForm::Tenths, -10000, 10000, 400).Named("thermal2_x", "m")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Термик 2: x оси, м")),
    table::OfAir(Air::Thermal2Speed, ValueForm::Tenths, 0, 50, 0).Named("thermal2_speed", "m/s, w*; 0 = none")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Термик 2: w* дня, м/с (0 — нет)")),
    table::OfAir(Air::Thermal2Radius, ValueForm::Tenths, 10, 1000, 100).Named("thermal2_radius", "m")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Термик 2: радиус R прежнего воздуха, м")),
    table::OfAir(Air::Thermal3X, ValueForm::Tenths, -10000, 10000, 800).Named("thermal3_x", "m")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Термик 3: x оси, м")),
    table::OfAir(Air::Thermal3Speed, ValueForm::Tenths, 0, 50, 0).Named("thermal3_speed", "m/s, w*; 0 = none")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Термик 3: w* дня, м/с (0 — нет)")),
    table::OfAir(Air::Thermal3Radius, ValueForm::Tenths, 10, 1000, 100).Named("thermal3_radius", "m")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Термик 3: радиус R прежнего воздуха, м")),
    table::OfAir(Air::ThermalZi, ValueForm::Tenths, 1000, 30000, 14000).Named("thermal_zi", "m")  // 100 .. 3000 m
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Термики: толщина слоя перемешивания zi, м")),
    table::OfAir(Air::ThermalSink, ValueForm::Switch, 0, 1, 0).Named("thermal_sink")
        .Hinted(AIRLARK_HINT("airlark::AirDialog", "Термики: воздух между ними опускается")),

    table::OfField(Field::Airfield, ValueForm::Switch, 0, 1, 0).Named("airfield")
        .Hinted(AIRLARK_HINT("airlark::FieldDialog", "Аэродром: земля, полоса, взлёт и посадка")),
    table::Row(ControlKind::Field, Number(Field::HandLaunch)).Named("launch_hand")
        .Hinted(AIRLARK_HINT("airlark::FieldDialog", "Запуск с руки")),
    table::OfField(Field::LaunchSpeed, ValueForm::Tenths, 10, 300, 70).Named("launch_speed", "m/s")  // 1 .. 30 m/s
        .Hinted(AIRLARK_HINT("airlark::FieldDialog", "Запуск с руки: скорость, м/с")),
    table::OfField(Field::LaunchAngle, ValueForm::Tenths, -300, 600, 100).Named("launch_angle", "degrees, climbing > 0")
        .Hinted(AIRLARK_HINT("airlark::FieldDialog", "Запуск с руки: угол, ° (вверх > 0)")),
    table::OfField(Field::MainWheelX, ValueForm::Whole, -300, 500, 60).Named("main_wheel_x", "mm")
        .Kept(kWheelsGroup, "main_x_mm", 1, "millimetres")
        .Hinted(AIRLARK_HINT("airlark::FieldDialog", "Основные колёса: X, мм от ЦТ")),
    table::OfField(Field::MainWheelY, ValueForm::Whole, -500, 0, -120).Named("main_wheel_y", "mm")
        .Kept(kWheelsGroup, "main_y_mm", 2, "millimetres")
        .Hinted(AIRLARK_HINT("airlark::FieldDialog", "Основные колёса: Y, мм от ЦТ")),
    table::OfField(Field::TailWheelX, ValueForm::Whole, -1500, 300, -580).Named("tail_wheel_x", "mm")
        .Kept(kWheelsGroup, "tail_x_mm", 3, "millimetres")
        .Hinted(AIRLARK_HINT("airlark::FieldDialog", "Хвостовое колесо: X, мм от ЦТ")),
    table::OfField(Field::TailWheelY, ValueForm::Whole, -500, 200, -30).Named("tail_wheel_y", "mm")
        .Kept(kWheelsGroup, "tail_y_mm", 4, "millimetres")
        .Hinted(AIRLARK_HINT("airlark::FieldDialog", "Хвостовое колесо: Y, мм от ЦТ")),

    // An action, not a state: the CG shift (wing, stabiliser and propeller
    // alike) that puts the CG so far behind the leading edge, within their travel.
    table::OfBalance(Balance::CgFromLeadingEdge, -1000, 2000).Named("cg_from_leading_edge", "mm")
        .ShiftsCg()
        .Hinted(AIRLARK_HINT("airlark::CentringDialog", "ЦТ за передней кромкой крыла, мм")),
    table::OfAero(Aero::Laws, ValueForm::Word, 0, 1, 0).Says("designed|textbook").Named("aerodynamics")
        .Hinted(AIRLARK_HINT("airlark::MainWindow", "Аэродинамика: как задумано или по учебнику")),
    table::OfAero(Aero::FuselageWidth, ValueForm::Whole, 0, 300, 60).Named("fuselage_width", "mm, 0 = none")
        .Kept("", "fuselage_width", 1, "millimetres")
        .Hinted(AIRLARK_HINT("airlark::MainWindow", "Ширина фюзеляжа, мм (по учебнику: его момент; 0 — нет)")),
    // The model file keeps a taper as the fraction, 0.3 .. 1, to the hundredth.
    table::OfAero(Aero::WingTaper, ValueForm::Whole, 30, 100, 100).Named("wing_taper", "%, tip / root chord")
        .Kept("wing", "taper", 2, "hundredths")
        .Hinted(AIRLARK_HINT("airlark::MainWindow", "Сужение крыла: концевая хорда к корневой, %")),
    table::OfAero(Aero::StabTaper, ValueForm::Whole, 30, 100, 100).Named("stab_taper", "%, tip / root chord")
        .Kept("stabiliser", "taper", 3, "hundredths")
        .Hinted(AIRLARK_HINT("airlark::MainWindow", "Сужение стабилизатора: концевая хорда к корневой, %")),
    table::OfAero(Aero::Airfoil, ValueForm::Word, 0, 2, 0).Says("symmetric|clark_y|cambered_plate")
        .Named("airfoil").Kept("wing", "airfoil", 4, "")
        .Hinted(AIRLARK_HINT("airlark::MainWindow", "Профиль крыла (по учебнику): симметричный, Кларк Y, "
                                                    "изогнутая пластина")),
    // The power system (sim/electric); its motor's Kv is the motor_kv bar.
    table::OfPowerWord(Power::System, "designed|electric", 0).Named("power")
        .Hinted(AIRLARK_HINT("airlark::PowerWindow", "Силовая установка: как задумано или аккумулятор, регулятор, мотор, винт")),
    table::OfPower(Power::Cells, ValueForm::Whole, 1, 12, 2).Named("cells")
        .Kept(kPowerGroup, "cells", 1, "cells")
        .Hinted(AIRLARK_HINT("airlark::PowerWindow", "Банок в аккумуляторе (последовательно)")),
    table::OfPower(Power::Capacity, ValueForm::Whole, 100, 20000, 2200).Named("capacity", "mAh")
        .Kept(kPowerGroup, "capacity_mah", 2, "milliampere-hours")
        .Hinted(AIRLARK_HINT("airlark::PowerWindow", "Ёмкость аккумулятора, мА·ч")),
    table::OfPower(Power::CellResistance, ValueForm::Tenths, 0, 1000, 110).Named("cell_resistance", "mOhm per cell")
        .Kept(kPowerGroup, "cell_resistance_mohm", 3, "milliohms")
        .Hinted(AIRLARK_HINT("airlark::PowerWindow", "Внутреннее сопротивление банки, мОм")),
    table::OfPower(Power::MotorRm, ValueForm::Whole, 1, 2000, 117).Named("motor_rm", "mOhm")
        .Kept(kPowerGroup, "motor_rm_mohm", 4, "milliohms")
        .Hinted(AIRLARK_HINT("airlark::PowerWindow", "Сопротивление обмотки мотора, мОм")),
    table::OfPower(Power::MotorIo, ValueForm::Tenths, 0, 100, 5).Named("motor_io", "A")
        .Kept(kPowerGroup, "motor_io_a", 5, "amperes")
        .Hinted(AIRLARK_HINT("airlark::PowerWindow", "Ток холостого хода мотора, А")),
    table::OfPowerWord(Power::Prop, "apce_8x6|apce_9x6|apce_9x4.5|apce_10x5|apce_10x7|apce_11x7", 2).Named("prop")
        .Kept(kPowerGroup, "prop", 6, "a propeller's table")
        .Hinted(AIRLARK_HINT("airlark::PowerWindow", "Винт: таблица UIUC (APC Thin Electric)")),
    // The makers' limits, only warned of (0: none given).
    table::OfPower(Power::MotorMaxA, ValueForm::Whole, 0, 300, 0).Named("motor_max_a", "A")
        .Kept(kPowerGroup, "motor_max_a", 7, "amperes")
        .Hinted(AIRLARK_HINT("airlark::PowerWindow", "Наибольший ток мотора, А (0 — не задан)")),
    table::OfPower(Power::BatteryMaxC, ValueForm::Whole, 0, 200, 0).Named("battery_max_c", "C")
        .Kept(kPowerGroup, "battery_max_c", 8, "C")
        .Hinted(AIRLARK_HINT("airlark::PowerWindow", "Наибольший ток разряда аккумулятора, C (0 — не задан)")),
};
// clang-format on

// The control's row; null: no such control.
constexpr const ControlRow* RowOfControl(ControlKind kind, int number)
{
    for (const ControlRow& c : kControls)
        if (c.kind == kind && c.number == number) return &c;
    return nullptr;
}

// The value a word-valued row's word stands for; -1: none of its words.
constexpr int WordValue(const ControlRow& c, std::string_view word)
{
    return WordValue(c.words, word);
}

// The row's words as a message lists them: 'designed' or 'textbook'.
std::string WordsText(const ControlRow& c);

// How many rows there are of the kind, and how many of them pass.
template <class Pass>
constexpr int CountOf(Pass pass)
{
    int n = 0;
    for (const ControlRow& c : kControls)
        if (pass(c)) ++n;
    return n;
}
constexpr int CountOf(ControlKind kind)
{
    return CountOf([kind](const ControlRow& c) { return c.kind == kind; });
}

inline constexpr int kBarCount = CountOf(ControlKind::ScrollBar);
inline constexpr int kEditCount = CountOf([](const ControlRow& c) { return c.box != Box{}; });
inline constexpr int kButtonCount = CountOf(ControlKind::Button);
inline constexpr int kCheckBoxCount = CountOf(ControlKind::CheckBox);
inline constexpr int kAirCount = CountOf(ControlKind::Air);
inline constexpr int kFieldCount = CountOf(ControlKind::Field);
inline constexpr int kBalanceCount = CountOf(ControlKind::Balance);
inline constexpr int kAeroCount = CountOf(ControlKind::Aero);
inline constexpr int kPowerCount = CountOf(ControlKind::Power);

struct BarRange {
    Bar id;
    std::int32_t min;
    std::int32_t max;
    std::int32_t design;  // position at start-up
    std::int32_t largeChange;
    bool vertical;  // minimum at the top
};

// The values of a control off the designed form (the air's, the airfield's),
// in its own steps (tenths of m/s, mm, ...), and its start-up value.
struct AirRange {
    std::int32_t min;
    std::int32_t max;
    std::int32_t design;
};

// A number box beside a bar: it shows (offset + sign * position) / divisor
// in the unit of its caption. The y bars and the throttle lever count the
// other way (their top is the larger value, or the lever's full throttle),
// the elevator too (position +p is РВ -p/2 degrees); the elevator and the
// propeller's pitch move in halves (half-degrees, half-inches) and show one
// decimal. The zoom and slow-down bars have no box.
struct BoxOfBar {
    Box box;
    Bar bar;
    int sign;  // +1 or -1
    int offset;
    int divisor;  // 1 or 2
};

namespace table {

// The rows that pass, in the order of key (1, 2, ...); each key once.
template <std::size_t N, class Key>
constexpr std::array<const ControlRow*, N> RowsBy(Key key)
{
    std::array<const ControlRow*, N> rows{};
    for (const ControlRow& c : kControls)
        if (const int k = key(c); k >= 1 && k <= int(N)) rows[std::size_t(k - 1)] = &c;
    return rows;
}

constexpr std::array<BarRange, kBarCount> Bars()
{
    std::array<BarRange, kBarCount> bars{};
    const auto rows =
        RowsBy<kBarCount>([](const ControlRow& c) { return c.kind == ControlKind::ScrollBar ? c.number : 0; });
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const ControlRow& c = *rows[i];
        bars[i] = {Bar(c.number), c.min, c.max, c.design, c.largeChange, c.vertical};
    }
    return bars;
}

constexpr std::array<BoxOfBar, kEditCount> Boxes()
{
    std::array<BoxOfBar, kEditCount> boxes{};
    const auto rows = RowsBy<kEditCount>([](const ControlRow& c) { return Number(c.box); });
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const ControlRow& c = *rows[i];
        boxes[i] = {c.box, Bar(c.number), c.sign, c.offset, c.divisor};
    }
    return boxes;
}

template <ControlKind Kind, int Count>
constexpr std::array<AirRange, std::size_t(Count) + 1> ValueRanges()
{
    std::array<AirRange, std::size_t(Count) + 1> ranges{};  // at the control's number; a click's stays empty
    for (const ControlRow& c : kControls)
        if (c.kind == Kind && c.ranged) ranges[std::size_t(c.number)] = {c.min, c.max, c.design};
    return ranges;
}

constexpr int kCgBarCount = CountOf([](const ControlRow& c) { return c.cg; });
constexpr std::array<Bar, kCgBarCount> CgBars()
{
    std::array<Bar, kCgBarCount> bars{};
    std::size_t n = 0;
    for (int number = 1; number <= kBarCount; ++number)
        if (RowOfControl(ControlKind::ScrollBar, number)->cg) bars[n++] = Bar(number);
    return bars;
}

}  // namespace table

// In the bars' order on the designed form.
inline constexpr std::array<BarRange, kBarCount> kBars = table::Bars();
// In the boxes' order on the designed form.
inline constexpr std::array<BoxOfBar, kEditCount> kBoxes = table::Boxes();
// The bars a CG shift slides alike, in the bars' order.
inline constexpr std::array<Bar, table::kCgBarCount> kCgBars = table::CgBars();

// null for a control that takes no value (Air::Gust, Field::HandLaunch), or a
// number out of range.
const AirRange* AirRangeOf(int air);
const AirRange* FieldRangeOf(int field);
const AirRange* BalanceRangeOf(int balance);
const AirRange* AeroRangeOf(int aero);
const AirRange* PowerRangeOf(int power);
// An Air, Field, Balance, Aero or Power control's range; null for every other kind.
const AirRange* ValueRangeOf(ControlKind kind, int number);

// Whether an event shapes the aeroplane rather than flies it: a control a
// model file keeps (a bar of the geometry or the power, a wheel), or a
// button that puts such a bar back, or an action that shifts the CG. A
// reference model flying beside keeps its own shape and hears only the
// other events.
constexpr bool ShapesTheModel(ControlKind kind, int number)
{
    const ControlRow* c = RowOfControl(kind, number);
    if (!c) return false;
    if (c->shifts) return true;
    if (c->resets != Bar{}) c = RowOfControl(ControlKind::ScrollBar, Number(c->resets));
    return !c->key.empty();
}

}  // namespace airlark
