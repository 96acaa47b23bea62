#include "cockpit/texts.h"

namespace airlark {

namespace {

// " м/с" ends in a Cyrillic letter in the pitch and axial speeds, " м/c" in a
// Latin one in the speed and the climb rate: both as the window has always
// shown them.
constexpr Words kRussian{
    {"Газ ", " процентов"},
    {"k ", ""},
    {"Fупор ", " Н"},
    {"Vвинта ", " м/с"},
    {"Vперп ", " м/с"},
    {"Fпроп ", " Н"},
    {"", " г"},
    {"Угол атаки: ", " градуса"},
    {"Скорость: ", " м/c  ("},
    {"", " км/ч)"},
    {"Скороподъёмность: ", " м/c"},
    {"Угол планирования: ", " градуса"},
    {"Нагрузка ", " г/дм"},
    "Нагрузка, г/дм",
    "Настройки",
    "Скрыть",
};

// Short words: the labels keep the design's places and widths.
constexpr Words kEnglish{
    {"Throttle ", " %"},
    {"k ", ""},
    {"Fstatic ", " N"},
    {"Vpitch ", " m/s"},
    {"Vaxial ", " m/s"},
    {"Fprop ", " N"},
    {"", " g"},
    {"Angle of attack: ", "°"},
    {"Speed: ", " m/s  ("},
    {"", " km/h)"},
    {"Climb rate: ", " m/s"},
    {"Glide angle: ", "°"},
    {"Loading ", " g/dm"},
    "Loading, g/dm",
    "Settings",
    "Hide",
};

}  // namespace

const Words& WordsOf(Language language)
{
    return language == Language::English ? kEnglish : kRussian;
}

}  // namespace airlark
