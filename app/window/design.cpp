#include "app/window/design.h"

#include <array>

#include <QtGlobal>

namespace airlark::design {

namespace {

using enum Place;
using enum LabelKind;

constexpr const char* kZeroHint = QT_TRANSLATE_NOOP("TForm1", "Установить в 0");

// clang-format off
constexpr LabelDesign kLabels[] = {
    {Label::IncidenceCaption, Window, {24, 16, 178, 13}, QT_TRANSLATE_NOOP("TForm1", "Угол установки крыла (в градусах)"), Caption},
    {Label::ThrustLineCaption, Window, {240, 16, 128, 13}, QT_TRANSLATE_NOOP("TForm1", "Выкос винта (в градусах)"), Caption},
    {Label::PositionsCaption, Window, {24, 80, 206, 13}, QT_TRANSLATE_NOOP("TForm1", "Положение стабилизатора и крыла (мм)"), Caption},
    {Label::StabXCaption, Window, {26, 105, 10, 13}, "X:", Caption},
    {Label::WingXCaption, Window, {322, 105, 10, 13}, "X:", Caption},
    {Label::StabYCaption, Window, {26, 129, 10, 13}, "Y:", Caption},
    {Label::WingYCaption, Window, {26, 375, 10, 13}, "Y:", Caption},
    {Label::PropXCaption, Window, {714, 665, 137, 13}, QT_TRANSLATE_NOOP("TForm1", "Положение винта (мм)    X:"), Caption},
    {Label::PropYCaption, Window, {922, 665, 10, 13}, "Y:", Caption},
    {Label::ThrottleCaption, Window, {500, 15, 29, 13}, QT_TRANSLATE_NOOP("TForm1", "Ручка"), Caption},
    {Label::ThrottleUnit, Window, {496, 28, 40, 13}, QT_TRANSLATE_NOOP("TForm1", "газа (%)"), Caption},
    {Label::ThrustGrams, Window, {487, 72, 49, 13}, QT_TRANSLATE_NOOP("TForm1", "0 г"), Readout},
    {Label::ElevatorCaption, Window, {609, 28, 77, 13}, QT_TRANSLATE_NOOP("TForm1", "РВ (в градусах)"), Caption},
    {Label::ZoomCaption, Window, {634, 81, 46, 13}, QT_TRANSLATE_NOOP("TForm1", "Масштаб"), Caption},
    {Label::SlowDownCaption, Window, {617, 105, 63, 13}, QT_TRANSLATE_NOOP("TForm1", "Замедление"), Caption},
    {Label::Speed, Window, {80, 157, 63, 13}, QT_TRANSLATE_NOOP("TForm1", "Скорость: ---"), Osd},
    {Label::ClimbRate, Window, {80, 173, 114, 13}, QT_TRANSLATE_NOOP("TForm1", "Скороподъёмность: ---"), Osd},
    {Label::GlideAngle, Window, {80, 189, 115, 13}, QT_TRANSLATE_NOOP("TForm1", "Угол планирования: ---"), Osd},
    {Label::ThrottleReadout, Window, {80, 229, 18, 13}, QT_TRANSLATE_NOOP("TForm1", "Газ"), Osd},
    {Label::ThrottleK, Window, {80, 245, 6, 13}, "k", Osd},
    {Label::StaticThrust, Window, {80, 261, 29, 13}, QT_TRANSLATE_NOOP("TForm1", "Fупор"), Osd},
    {Label::PitchSpeed, Window, {80, 277, 36, 13}, QT_TRANSLATE_NOOP("TForm1", "Vвинта"), Osd},
    {Label::AxialSpeed, Window, {80, 293, 31, 13}, QT_TRANSLATE_NOOP("TForm1", "Vперп"), Osd},
    {Label::Thrust, Window, {80, 309, 30, 13}, QT_TRANSLATE_NOOP("TForm1", "Fпроп"), Osd},
    {Label::AngleOfAttack, Window, {582, 605, 72, 13}, QT_TRANSLATE_NOOP("TForm1", "Угол атаки: ---"), Osd},
    {Label::Stall, Window, {288, 168, 149, 30}, QT_TRANSLATE_NOOP("TForm1", "Срыв потока"), Stall},

    {Label::MassCaption, Tab1, {11, 16, 85, 13}, QT_TRANSLATE_NOOP("TForm1", "Масса модели, г"), Caption},
    {Label::WingLoading, Tab1, {288, 16, 78, 13}, "Нагрузка, г/дм", Caption},
    {Label::WingLoadingSquare, Tab1, {367, 15, 5, 11}, "2", Superscript},

    {Label::WingCaption, Tab2, {133, 5, 33, 13}, QT_TRANSLATE_NOOP("TForm1", "Крыло"), Caption},
    {Label::StabCaption, Tab2, {293, 5, 71, 13}, QT_TRANSLATE_NOOP("TForm1", "Стабилизатор"), Caption},
    {Label::SpanCaption, Tab2, {8, 24, 60, 13}, QT_TRANSLATE_NOOP("TForm1", "Размах, мм"), Caption},
    {Label::ChordCaption, Tab2, {8, 48, 53, 13}, QT_TRANSLATE_NOOP("TForm1", "Хорда, мм"), Caption},
    {Label::AspectRatioCaption, Tab2, {8, 72, 56, 13}, QT_TRANSLATE_NOOP("TForm1", "Удлинение"), Caption},
    {Label::AreaCaption, Tab2, {8, 96, 67, 13}, QT_TRANSLATE_NOOP("TForm1", "Площадь, дм"), Caption},
    {Label::WingAreaSquare, Tab2, {76, 95, 5, 11}, "2", Superscript},
    {Label::WingAspectRatio, Tab2, {139, 72, 15, 13}, "7,4", Caption},
    {Label::WingArea, Tab2, {139, 96, 21, 13}, "21,4", Caption},
    {Label::StabAspectRatio, Tab2, {315, 72, 15, 13}, "4,8", Caption},
    {Label::StabArea, Tab2, {315, 96, 15, 13}, "3,9", Caption},

    {Label::VoltageCaption, Tab3, {8, 16, 44, 13}, QT_TRANSLATE_NOOP("TForm1", "Вольтаж"), Caption},
    {Label::VoltUnit, Tab3, {260, 16, 7, 13}, QT_TRANSLATE_NOOP("TForm1", "В"), Caption},
    {Label::KvCaption, Tab3, {8, 40, 53, 13}, QT_TRANSLATE_NOOP("TForm1", "kV мотора"), Caption},
    {Label::KvUnitTop, Tab3, {258, 35, 30, 13}, QT_TRANSLATE_NOOP("TForm1", "  об.   "), Underlined},
    {Label::KvUnitBottom, Tab3, {258, 48, 31, 13}, QT_TRANSLATE_NOOP("TForm1", "мин*В"), Caption},
    {Label::PitchCaption, Tab3, {8, 64, 52, 13}, QT_TRANSLATE_NOOP("TForm1", "Шаг винта"), Caption},
    {Label::InchUnit, Tab3, {260, 64, 5, 13}, "\"", Caption},
    {Label::MaxThrustCaption, Tab3, {8, 88, 55, 13}, QT_TRANSLATE_NOOP("TForm1", "Макс. тяга"), Caption},
    {Label::OnScalesCaption, Tab3, {11, 104, 50, 13}, QT_TRANSLATE_NOOP("TForm1", "(на весах)"), Caption},
    {Label::GramUnit, Tab3, {260, 88, 5, 13}, QT_TRANSLATE_NOOP("TForm1", "г"), Caption},
};
// clang-format on

// clang-format off
constexpr EditDesign kEdits[] = {
    {Box::WingIncidence, Window, {168, 38, 25, 21}},
    {Box::ThrustLine, Window, {408, 38, 33, 21}},
    {Box::PropX, Window, {856, 662, 33, 21}},
    {Box::PropY, Window, {936, 662, 33, 21}},
    {Box::Throttle, Window, {503, 46, 33, 21}},
    {Box::Elevator, Window, {608, 46, 33, 21}},
    {Box::StabX, Window, {248, 102, 33, 21}},
    {Box::WingX, Window, {456, 102, 33, 21}},
    {Box::StabY, Window, {11, 342, 28, 21}},
    {Box::WingY, Window, {11, 620, 28, 21}},
    {Box::WingSpan, Tab2, {216, 22, 36, 21}},
    {Box::StabSpan, Tab2, {400, 22, 36, 21}},
    {Box::Mass, Tab1, {240, 14, 37, 21}},
    {Box::WingChord, Tab2, {216, 46, 36, 21}},
    {Box::StabChord, Tab2, {400, 46, 36, 21}},
    {Box::Voltage, Tab3, {217, 14, 36, 21}},
    {Box::MotorKv, Tab3, {217, 38, 36, 21}},
    {Box::PropPitch, Tab3, {217, 62, 36, 21}},
    {Box::StaticThrust, Tab3, {217, 86, 36, 21}},
};
// clang-format on

// clang-format off
constexpr ButtonDesign kButtons[] = {
    {Button::Start, {856, 16, 65, 25}, QT_TRANSLATE_NOOP("TForm1", "Пуск"), nullptr},
    {Button::Stop, {928, 16, 65, 25}, QT_TRANSLATE_NOOP("TForm1", "Стоп"), nullptr},
    {Button::About, {856, 48, 137, 25}, QT_TRANSLATE_NOOP("TForm1", "О программе"), nullptr},
    {Button::ZeroIncidence, {192, 38, 25, 21}, "0", kZeroHint},
    {Button::ZeroThrustLine, {440, 38, 25, 21}, "0", kZeroHint},
    {Button::ZeroPropX, {888, 662, 25, 21}, "0", kZeroHint},
    {Button::ZeroPropY, {968, 662, 25, 21}, "0", kZeroHint},
    {Button::ZeroElevator, {640, 46, 25, 21}, "0", kZeroHint},
    {Button::ResetStabX, {280, 102, 33, 21}, "-510", QT_TRANSLATE_NOOP("TForm1", "Установить в -510")},
    {Button::ZeroWingX, {488, 102, 25, 21}, "0", kZeroHint},
    {Button::ZeroStabY, {38, 342, 19, 21}, "0", kZeroHint},
    {Button::ZeroWingY, {38, 620, 19, 21}, "0", kZeroHint},
    {Button::Settings, {872, 152, 73, 25}, "Настройки", nullptr},
};
// clang-format on

// clang-format off
constexpr BarDesign kBarRects[] = {
    {Bar::PropX, Window, {24, 664, 673, 17}},
    {Bar::PropY, Window, {976, 144, 17, 497}},
    {Bar::WingIncidence, Window, {24, 40, 137, 17}},
    {Bar::ThrustLine, Window, {240, 40, 161, 17}},
    {Bar::Throttle, Window, {552, 8, 17, 129}},
    {Bar::Elevator, Window, {584, 8, 17, 129}},
    {Bar::Zoom, Window, {688, 80, 161, 17}},
    {Bar::WingX, Window, {336, 104, 113, 17}},
    {Bar::StabX, Window, {40, 104, 201, 17}},
    {Bar::StabY, Window, {24, 144, 17, 185}},
    {Bar::WingY, Window, {24, 390, 17, 217}},
    {Bar::SlowDown, Window, {688, 104, 161, 17}},
    {Bar::WingSpan, Tab2, {80, 24, 129, 17}},
    {Bar::StabSpan, Tab2, {264, 24, 129, 17}},
    {Bar::WingChord, Tab2, {80, 48, 129, 17}},
    {Bar::StabChord, Tab2, {264, 48, 129, 17}},
    {Bar::Mass, Tab1, {112, 16, 121, 17}},
    {Bar::Voltage, Tab3, {80, 16, 129, 17}},
    {Bar::MotorKv, Tab3, {80, 40, 129, 17}},
    {Bar::PropPitch, Tab3, {80, 64, 129, 17}},
    {Bar::StaticThrust, Tab3, {80, 88, 129, 17}},
};
// clang-format on

// clang-format off
constexpr CheckDesign kCheckBoxes[] = {
    {Check::Axis, {376, 16, 49, 17}, QT_TRANSLATE_NOOP("TForm1", "Ось")},
    {Check::Gravity, {736, 12, 89, 17}, QT_TRANSLATE_NOOP("TForm1", "Гравитация")},
    {Check::Osd, {736, 33, 49, 17}, "OSD"},
    {Check::Vectors, {736, 54, 113, 17}, QT_TRANSLATE_NOOP("TForm1", "Силы и скорости")},
};
// clang-format on

// clang-format off
constexpr std::array<const char*, 4> kTabs = {
    QT_TRANSLATE_NOOP("TForm1", "Основные"), QT_TRANSLATE_NOOP("TForm1", "Размеры"),
    QT_TRANSLATE_NOOP("TForm1", "Тяговые характеристики"), QT_TRANSLATE_NOOP("TForm1", "Профиль крыла"),
};
// clang-format on

// clang-format off
constexpr Control kFocusOrder[] = {
    Bar::PropX, Bar::PropY, Bar::WingIncidence, Bar::ThrustLine, Button::Start, Button::Stop,
    Box::WingIncidence, Box::ThrustLine, Box::PropX, Box::PropY, Check::Axis, Radio::StaticCamera,
    Radio::FollowingCamera, Bar::Throttle, Bar::Elevator, Bar::Zoom, Button::About, Check::Gravity,
    Box::Throttle, Box::Elevator, Check::Osd, Button::ZeroIncidence, Button::ZeroThrustLine, Button::ZeroPropX,
    Button::ZeroPropY, Button::ZeroElevator, Bar::StabX, Bar::StabY, Bar::WingY, Bar::WingX, Box::StabX,
    Button::ResetStabX, Box::WingX, Button::ZeroWingX, Box::StabY, Button::ZeroStabY, Box::WingY,
    Button::ZeroWingY, Check::Vectors, Bar::SlowDown, Button::Settings, SettingsPanel{},
};
// clang-format on

}  // namespace

std::span<const LabelDesign> Labels()
{
    return kLabels;
}
std::span<const EditDesign> Edits()
{
    return kEdits;
}
std::span<const ButtonDesign> Buttons()
{
    return kButtons;
}
std::span<const BarDesign> Bars()
{
    return kBarRects;
}
std::span<const CheckDesign> CheckBoxes()
{
    return kCheckBoxes;
}
std::span<const char* const> TabCaptions()
{
    return kTabs;
}

std::span<const Control> FocusOrder()
{
    return kFocusOrder;
}

}  // namespace airlark::design
