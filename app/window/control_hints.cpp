#include "app/window/control_hints.h"

#include <QtGlobal>

namespace airlark::design {

namespace {

// Lengths in mm from the centre of gravity, x forward, y up.
constexpr ControlHint kHints[] = {
    {"ScrollBar1", QT_TRANSLATE_NOOP("TForm1", "Положение винта по X, мм от центра тяжести (вперёд — больше)")},
    {"ScrollBar2", QT_TRANSLATE_NOOP("TForm1", "Положение винта по Y, мм от центра тяжести (вверх — выше)")},
    {"ScrollBar3", QT_TRANSLATE_NOOP("TForm1", "Угол установки крыла, градусы")},
    {"ScrollBar4", QT_TRANSLATE_NOOP("TForm1", "Выкос винта: наклон оси тяги, градусы")},
    {"ScrollBar5", QT_TRANSLATE_NOOP("TForm1", "Ручка газа, % (вверху — 100 %)")},
    {"ScrollBar6", QT_TRANSLATE_NOOP("TForm1", "Руль высоты (РВ), градусы (минус — нос вверх)")},
    {"ScrollBar7", QT_TRANSLATE_NOOP("TForm1", "Масштаб следящей камеры, пикселей на метр")},
    {"ScrollBar8", QT_TRANSLATE_NOOP("TForm1", "Положение крыла по X, мм от центра тяжести")},
    {"ScrollBar9", QT_TRANSLATE_NOOP("TForm1", "Положение стабилизатора по X, мм от центра тяжести")},
    {"ScrollBar10", QT_TRANSLATE_NOOP("TForm1", "Высота стабилизатора (Y), мм от центра тяжести (вверх — выше)")},
    {"ScrollBar11", QT_TRANSLATE_NOOP("TForm1", "Высота крыла (Y), мм от центра тяжести (вверх — выше)")},
    {"ScrollBar12", QT_TRANSLATE_NOOP("TForm1", "Замедление: шаг времени от 1/100 до 1/1500 с за кадр")},
    {"ScrollBar13", QT_TRANSLATE_NOOP("TForm1", "Размах крыла, мм")},
    {"ScrollBar14", QT_TRANSLATE_NOOP("TForm1", "Размах стабилизатора, мм")},
    {"ScrollBar15", QT_TRANSLATE_NOOP("TForm1", "Хорда крыла, мм")},
    {"ScrollBar16", QT_TRANSLATE_NOOP("TForm1", "Хорда стабилизатора, мм")},
    {"ScrollBar17", QT_TRANSLATE_NOOP("TForm1", "Масса модели, г")},
    {"ScrollBar18", QT_TRANSLATE_NOOP("TForm1", "Напряжение аккумулятора, В")},
    {"ScrollBar19", QT_TRANSLATE_NOOP("TForm1", "kV мотора, об/мин на вольт")},
    {"ScrollBar20", QT_TRANSLATE_NOOP("TForm1", "Шаг винта, дюймы")},
    {"ScrollBar21", QT_TRANSLATE_NOOP("TForm1", "Статическая тяга на полном газе (взвешенная на весах), г")},
    {"Button1", QT_TRANSLATE_NOOP("TForm1", "Начать полёт")},
    {"Button2", QT_TRANSLATE_NOOP("TForm1", "Остановить: модель в начальную точку, в покое")},
    {"Button3", QT_TRANSLATE_NOOP("TForm1", "Сведения о программе")},
    {"Button13", QT_TRANSLATE_NOOP("TForm1", "Показать или скрыть настройки: масса, размеры, силовая установка")},
    {"CheckBox1", QT_TRANSLATE_NOOP("TForm1", "Рисовать ось тяги винта")},
    {"CheckBox2", QT_TRANSLATE_NOOP("TForm1", "Сила тяжести в полёте: включена или выключена")},
    {"CheckBox3", QT_TRANSLATE_NOOP("TForm1", "Показывать скорость и скороподъёмность (м/с), угол планирования и угол атаки (градусы) и график Cy, Cx крыла")},
    {"CheckBox4", QT_TRANSLATE_NOOP("TForm1", "Показывать векторы подъёмной силы, сопротивления и потока у крыла и стабилизатора")},
    {"RadioButton1", QT_TRANSLATE_NOOP("TForm1", "Неподвижная камера, 60 пикселей на метр")},
    {"RadioButton2", QT_TRANSLATE_NOOP("TForm1", "Камера следует за моделью; масштаб — полосой «Масштаб»")},
    {"RadioButton3", QT_TRANSLATE_NOOP("TForm1", "Профиль крыла: абстрактный симметричный (другого нет)")},
};

constexpr ResetHint kResets[] = {
    {"Button4", "ScrollBar3"}, {"Button5", "ScrollBar4"}, {"Button6", "ScrollBar1"},
    {"Button7", "ScrollBar2"}, {"Button8", "ScrollBar6"}, {"Button9", "ScrollBar9"},
    {"Button10", "ScrollBar8"}, {"Button11", "ScrollBar10"}, {"Button12", "ScrollBar11"},
};

}  // namespace

const char* const kTypeValueHint = QT_TRANSLATE_NOOP("TForm1", "Введите число и нажмите Enter; Esc — отмена");

std::span<const ControlHint> ControlHints() { return kHints; }
std::span<const ResetHint> ResetHints() { return kResets; }

}  // namespace airlark::design
