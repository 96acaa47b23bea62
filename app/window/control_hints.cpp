#include "app/window/control_hints.h"

#include <QtGlobal>

namespace airlark::design {

namespace {

// Lengths in mm from the centre of gravity, x forward, y up.
constexpr ControlHint kHints[] = {
    {Bar::PropX, QT_TRANSLATE_NOOP("TForm1", "Положение винта по X, мм от центра тяжести (вперёд — больше)")},
    {Bar::PropY, QT_TRANSLATE_NOOP("TForm1", "Положение винта по Y, мм от центра тяжести (вверх — выше)")},
    {Bar::WingIncidence, QT_TRANSLATE_NOOP("TForm1", "Угол установки крыла, градусы")},
    {Bar::ThrustLine, QT_TRANSLATE_NOOP("TForm1", "Выкос винта: наклон оси тяги, градусы")},
    {Bar::Throttle, QT_TRANSLATE_NOOP("TForm1", "Ручка газа, % (вверху — 100 %)")},
    {Bar::Elevator, QT_TRANSLATE_NOOP("TForm1", "Руль высоты (РВ), градусы (минус — нос вверх)")},
    {Bar::Zoom, QT_TRANSLATE_NOOP("TForm1", "Масштаб следящей камеры, пикселей на метр")},
    {Bar::WingX, QT_TRANSLATE_NOOP("TForm1", "Положение крыла по X, мм от центра тяжести")},
    {Bar::StabX, QT_TRANSLATE_NOOP("TForm1", "Положение стабилизатора по X, мм от центра тяжести")},
    {Bar::StabY, QT_TRANSLATE_NOOP("TForm1", "Высота стабилизатора (Y), мм от центра тяжести (вверх — выше)")},
    {Bar::WingY, QT_TRANSLATE_NOOP("TForm1", "Высота крыла (Y), мм от центра тяжести (вверх — выше)")},
    {Bar::SlowDown, QT_TRANSLATE_NOOP("TForm1", "Замедление: шаг времени от 1/100 до 1/1500 с за кадр")},
    {Bar::WingSpan, QT_TRANSLATE_NOOP("TForm1", "Размах крыла, мм")},
    {Bar::StabSpan, QT_TRANSLATE_NOOP("TForm1", "Размах стабилизатора, мм")},
    {Bar::WingChord, QT_TRANSLATE_NOOP("TForm1", "Хорда крыла, мм")},
    {Bar::StabChord, QT_TRANSLATE_NOOP("TForm1", "Хорда стабилизатора, мм")},
    {Bar::Mass, QT_TRANSLATE_NOOP("TForm1", "Масса модели, г")},
    {Bar::Voltage, QT_TRANSLATE_NOOP("TForm1", "Напряжение аккумулятора, В")},
    {Bar::MotorKv, QT_TRANSLATE_NOOP("TForm1", "kV мотора, об/мин на вольт")},
    {Bar::PropPitch, QT_TRANSLATE_NOOP("TForm1", "Шаг винта, дюймы")},
    {Bar::StaticThrust, QT_TRANSLATE_NOOP("TForm1", "Статическая тяга на полном газе (взвешенная на весах), г")},
    {Button::Start, QT_TRANSLATE_NOOP("TForm1", "Начать полёт")},
    {Button::Stop, QT_TRANSLATE_NOOP("TForm1", "Остановить: модель в начальную точку, в покое")},
    {Button::About, QT_TRANSLATE_NOOP("TForm1", "Сведения о программе")},
    {Button::Settings, QT_TRANSLATE_NOOP("TForm1", "Показать или скрыть настройки: масса, размеры, силовая установка")},
    {Check::Axis, QT_TRANSLATE_NOOP("TForm1", "Рисовать ось тяги винта")},
    {Check::Gravity, QT_TRANSLATE_NOOP("TForm1", "Сила тяжести в полёте: включена или выключена")},
    {Check::Osd, QT_TRANSLATE_NOOP("TForm1",
                                   "Показывать скорость и скороподъёмность (м/с), угол планирования и угол атаки "
                                   "(градусы) и график Cy, Cx крыла")},
    {Check::Vectors,
     QT_TRANSLATE_NOOP("TForm1", "Показывать векторы подъёмной силы, сопротивления и потока у крыла и стабилизатора")},
    {Radio::StaticCamera, QT_TRANSLATE_NOOP("TForm1", "Неподвижная камера, 60 пикселей на метр")},
    {Radio::FollowingCamera, QT_TRANSLATE_NOOP("TForm1", "Камера следует за моделью; масштаб — полосой «Масштаб»")},
    {Radio::Profile, QT_TRANSLATE_NOOP("TForm1", "Профиль крыла: абстрактный симметричный (другого нет)")},
};

constexpr ResetHint kResets[] = {
    {Button::ZeroIncidence, Bar::WingIncidence},
    {Button::ZeroThrustLine, Bar::ThrustLine},
    {Button::ZeroPropX, Bar::PropX},
    {Button::ZeroPropY, Bar::PropY},
    {Button::ZeroElevator, Bar::Elevator},
    {Button::ResetStabX, Bar::StabX},
    {Button::ZeroWingX, Bar::WingX},
    {Button::ZeroStabY, Bar::StabY},
    {Button::ZeroWingY, Bar::WingY},
};

}  // namespace

const char* const kTypeValueHint = QT_TRANSLATE_NOOP("TForm1", "Введите число и нажмите Enter; Esc — отмена");

std::span<const ControlHint> ControlHints()
{
    return kHints;
}
std::span<const ResetHint> ResetHints()
{
    return kResets;
}

}  // namespace airlark::design
