#include "app/window/design.h"

#include <array>

#include <QtGlobal>

namespace airlark::design {

namespace {

using enum Place;
using enum LabelKind;

constexpr const char* kZeroHint = QT_TRANSLATE_NOOP("TForm1", "Установить в 0");

constexpr LabelDesign kLabels[] = {
    {2, Window, {24, 16, 178, 13}, QT_TRANSLATE_NOOP("TForm1", "Угол установки крыла (в градусах)"), Caption},
    {3, Window, {240, 16, 128, 13}, QT_TRANSLATE_NOOP("TForm1", "Выкос винта (в градусах)"), Caption},
    {15, Window, {24, 80, 206, 13}, QT_TRANSLATE_NOOP("TForm1", "Положение стабилизатора и крыла (мм)"), Caption},
    {11, Window, {26, 105, 10, 13}, "X:", Caption},
    {43, Window, {322, 105, 10, 13}, "X:", Caption},
    {44, Window, {26, 129, 10, 13}, "Y:", Caption},
    {45, Window, {26, 375, 10, 13}, "Y:", Caption},
    {4, Window, {714, 665, 137, 13}, QT_TRANSLATE_NOOP("TForm1", "Положение винта (мм)    X:"), Caption},
    {5, Window, {922, 665, 10, 13}, "Y:", Caption},
    {22, Window, {500, 15, 29, 13}, QT_TRANSLATE_NOOP("TForm1", "Ручка"), Caption},
    {1, Window, {496, 28, 40, 13}, QT_TRANSLATE_NOOP("TForm1", "газа (%)"), Caption},
    {12, Window, {487, 72, 49, 13}, QT_TRANSLATE_NOOP("TForm1", "0 г"), Readout},
    {6, Window, {609, 28, 77, 13}, QT_TRANSLATE_NOOP("TForm1", "РВ (в градусах)"), Caption},
    {7, Window, {634, 81, 46, 13}, QT_TRANSLATE_NOOP("TForm1", "Масштаб"), Caption},
    {23, Window, {617, 105, 63, 13}, QT_TRANSLATE_NOOP("TForm1", "Замедление"), Caption},
    {8, Window, {80, 157, 63, 13}, QT_TRANSLATE_NOOP("TForm1", "Скорость: ---"), Osd},
    {13, Window, {80, 173, 114, 13}, QT_TRANSLATE_NOOP("TForm1", "Скороподъёмность: ---"), Osd},
    {14, Window, {80, 189, 115, 13}, QT_TRANSLATE_NOOP("TForm1", "Угол планирования: ---"), Osd},
    {16, Window, {80, 229, 18, 13}, QT_TRANSLATE_NOOP("TForm1", "Газ"), Osd},
    {17, Window, {80, 245, 6, 13}, "k", Osd},
    {18, Window, {80, 261, 29, 13}, QT_TRANSLATE_NOOP("TForm1", "Fупор"), Osd},
    {19, Window, {80, 277, 36, 13}, QT_TRANSLATE_NOOP("TForm1", "Vвинта"), Osd},
    {20, Window, {80, 293, 31, 13}, QT_TRANSLATE_NOOP("TForm1", "Vперп"), Osd},
    {21, Window, {80, 309, 30, 13}, QT_TRANSLATE_NOOP("TForm1", "Fпроп"), Osd},
    {10, Window, {582, 605, 72, 13}, QT_TRANSLATE_NOOP("TForm1", "Угол атаки: ---"), Osd},
    {9, Window, {288, 168, 149, 30}, QT_TRANSLATE_NOOP("TForm1", "Срыв потока"), Stall},

    {28, Tab1, {11, 16, 85, 13}, QT_TRANSLATE_NOOP("TForm1", "Масса модели, г"), Caption},
    {29, Tab1, {288, 16, 78, 13}, "Нагрузка, г/дм", Caption},
    {34, Tab1, {367, 15, 5, 11}, "2", Superscript},

    {26, Tab2, {133, 5, 33, 13}, QT_TRANSLATE_NOOP("TForm1", "Крыло"), Caption},
    {31, Tab2, {293, 5, 71, 13}, QT_TRANSLATE_NOOP("TForm1", "Стабилизатор"), Caption},
    {24, Tab2, {8, 24, 60, 13}, QT_TRANSLATE_NOOP("TForm1", "Размах, мм"), Caption},
    {32, Tab2, {8, 48, 53, 13}, QT_TRANSLATE_NOOP("TForm1", "Хорда, мм"), Caption},
    {50, Tab2, {8, 72, 56, 13}, QT_TRANSLATE_NOOP("TForm1", "Удлинение"), Caption},
    {33, Tab2, {8, 96, 67, 13}, QT_TRANSLATE_NOOP("TForm1", "Площадь, дм"), Caption},
    {25, Tab2, {76, 95, 5, 11}, "2", Superscript},
    {48, Tab2, {139, 72, 15, 13}, "7,4", Caption},
    {27, Tab2, {139, 96, 21, 13}, "21,4", Caption},
    {47, Tab2, {315, 72, 15, 13}, "4,8", Caption},
    {30, Tab2, {315, 96, 15, 13}, "3,9", Caption},

    {35, Tab3, {8, 16, 44, 13}, QT_TRANSLATE_NOOP("TForm1", "Вольтаж"), Caption},
    {36, Tab3, {260, 16, 7, 13}, QT_TRANSLATE_NOOP("TForm1", "В"), Caption},
    {37, Tab3, {8, 40, 53, 13}, QT_TRANSLATE_NOOP("TForm1", "kV мотора"), Caption},
    {38, Tab3, {258, 35, 30, 13}, QT_TRANSLATE_NOOP("TForm1", "  об.   "), Underlined},
    {46, Tab3, {258, 48, 31, 13}, QT_TRANSLATE_NOOP("TForm1", "мин*В"), Caption},
    {39, Tab3, {8, 64, 52, 13}, QT_TRANSLATE_NOOP("TForm1", "Шаг винта"), Caption},
    {40, Tab3, {260, 64, 5, 13}, "\"", Caption},
    {41, Tab3, {8, 88, 55, 13}, QT_TRANSLATE_NOOP("TForm1", "Макс. тяга"), Caption},
    {49, Tab3, {11, 104, 50, 13}, QT_TRANSLATE_NOOP("TForm1", "(на весах)"), Caption},
    {42, Tab3, {260, 88, 5, 13}, QT_TRANSLATE_NOOP("TForm1", "г"), Caption},
};

constexpr EditDesign kEdits[] = {
    {1, Window, {168, 38, 25, 21}},
    {2, Window, {408, 38, 33, 21}},
    {3, Window, {856, 662, 33, 21}},
    {4, Window, {936, 662, 33, 21}},
    {5, Window, {503, 46, 33, 21}},
    {6, Window, {608, 46, 33, 21}},
    {7, Window, {248, 102, 33, 21}},
    {8, Window, {456, 102, 33, 21}},
    {9, Window, {11, 342, 28, 21}},
    {10, Window, {11, 620, 28, 21}},
    {11, Tab2, {216, 22, 36, 21}},
    {12, Tab2, {400, 22, 36, 21}},
    {13, Tab1, {240, 14, 37, 21}},
    {14, Tab2, {216, 46, 36, 21}},
    {15, Tab2, {400, 46, 36, 21}},
    {16, Tab3, {217, 14, 36, 21}},
    {17, Tab3, {217, 38, 36, 21}},
    {18, Tab3, {217, 62, 36, 21}},
    {19, Tab3, {217, 86, 36, 21}},
};

constexpr ButtonDesign kButtons[] = {
    {1, {856, 16, 65, 25}, QT_TRANSLATE_NOOP("TForm1", "Пуск"), nullptr},
    {2, {928, 16, 65, 25}, QT_TRANSLATE_NOOP("TForm1", "Стоп"), nullptr},
    {3, {856, 48, 137, 25}, QT_TRANSLATE_NOOP("TForm1", "О программе"), nullptr},
    {4, {192, 38, 25, 21}, "0", kZeroHint},
    {5, {440, 38, 25, 21}, "0", kZeroHint},
    {6, {888, 662, 25, 21}, "0", kZeroHint},
    {7, {968, 662, 25, 21}, "0", kZeroHint},
    {8, {640, 46, 25, 21}, "0", kZeroHint},
    {9, {280, 102, 33, 21}, "-510", QT_TRANSLATE_NOOP("TForm1", "Установить в -510")},
    {10, {488, 102, 25, 21}, "0", kZeroHint},
    {11, {38, 342, 19, 21}, "0", kZeroHint},
    {12, {38, 620, 19, 21}, "0", kZeroHint},
    {13, {872, 152, 73, 25}, "Настройки", nullptr},
};

constexpr BarDesign kBarRects[] = {
    {1, Window, {24, 664, 673, 17}},
    {2, Window, {976, 144, 17, 497}},
    {3, Window, {24, 40, 137, 17}},
    {4, Window, {240, 40, 161, 17}},
    {5, Window, {552, 8, 17, 129}},
    {6, Window, {584, 8, 17, 129}},
    {7, Window, {688, 80, 161, 17}},
    {8, Window, {336, 104, 113, 17}},
    {9, Window, {40, 104, 201, 17}},
    {10, Window, {24, 144, 17, 185}},
    {11, Window, {24, 390, 17, 217}},
    {12, Window, {688, 104, 161, 17}},
    {13, Tab2, {80, 24, 129, 17}},
    {14, Tab2, {264, 24, 129, 17}},
    {15, Tab2, {80, 48, 129, 17}},
    {16, Tab2, {264, 48, 129, 17}},
    {17, Tab1, {112, 16, 121, 17}},
    {18, Tab3, {80, 16, 129, 17}},
    {19, Tab3, {80, 40, 129, 17}},
    {20, Tab3, {80, 64, 129, 17}},
    {21, Tab3, {80, 88, 129, 17}},
};

constexpr CheckDesign kCheckBoxes[] = {
    {1, {376, 16, 49, 17}, QT_TRANSLATE_NOOP("TForm1", "Ось")},
    {2, {736, 12, 89, 17}, QT_TRANSLATE_NOOP("TForm1", "Гравитация")},
    {3, {736, 33, 49, 17}, "OSD"},
    {4, {736, 54, 113, 17}, QT_TRANSLATE_NOOP("TForm1", "Силы и скорости")},
};

constexpr std::array<const char*, 4> kTabs = {
    QT_TRANSLATE_NOOP("TForm1", "Основные"), QT_TRANSLATE_NOOP("TForm1", "Размеры"),
    QT_TRANSLATE_NOOP("TForm1", "Тяговые характеристики"), QT_TRANSLATE_NOOP("TForm1", "Профиль крыла"),
};

constexpr const char* kFocusOrder[] = {
    "ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "Button1", "Button2",
    "Edit1", "Edit2", "Edit3", "Edit4", "CheckBox1", "RadioButton1", "RadioButton2",
    "ScrollBar5", "ScrollBar6", "ScrollBar7", "Button3", "CheckBox2", "Edit5", "Edit6",
    "CheckBox3", "Button4", "Button5", "Button6", "Button7", "Button8",
    "ScrollBar9", "ScrollBar10", "ScrollBar11", "ScrollBar8", "Edit7", "Button9",
    "Edit8", "Button10", "Edit9", "Button11", "Edit10", "Button12", "CheckBox4",
    "ScrollBar12", "Button13", "Panel1",
};

}  // namespace

std::span<const LabelDesign> Labels() { return kLabels; }
std::span<const EditDesign> Edits() { return kEdits; }
std::span<const ButtonDesign> Buttons() { return kButtons; }
std::span<const BarDesign> Bars() { return kBarRects; }
std::span<const CheckDesign> CheckBoxes() { return kCheckBoxes; }
std::span<const char* const> TabCaptions() { return kTabs; }

std::span<const char* const> FocusOrder() { return kFocusOrder; }

}  // namespace airlark::design
