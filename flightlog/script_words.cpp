// The script reader's faults in each language of the program: one table,
// {1} and {2} the fields the fault names, {3} a step or range, {n} its limit.
#include <array>

#include "flightlog/script.h"

namespace airlark {

namespace {

struct FaultWords {
    ScriptFault fault;
    const char* english;
    const char* russian;
};

constexpr std::array<FaultWords, 17> kFaults{{
    {ScriptFault::LineTooLong, "line longer than {n} bytes", "строка длиннее {n} байт"},
    {ScriptFault::TooManyLines, "script longer than {n} lines", "сценарий длиннее {n} строк"},
    {ScriptFault::TooManyEvents, "more than {n} events", "больше {n} событий"},
    {ScriptFault::ReadError, "read error: {1}", "ошибка чтения: {1}"},
    {ScriptFault::MalformedTick, "malformed tick {1} (a whole number >= 0)", "неверный такт {1} (целое число >= 0)"},
    {ScriptFault::TickBackwards, "tick {1} is smaller than the one before, {2}", "такт {1} меньше предыдущего, {2}"},
    {ScriptFault::MissingControl, "missing control", "нет элемента управления"},
    {ScriptFault::UnknownControl, "unknown control {1}", "неизвестный элемент управления {1}"},
    {ScriptFault::ExtraValue, "extra value {1} after {2}", "лишнее значение {1} после {2}"},
    {ScriptFault::MissingValue, "missing value for {1}", "нет значения для {1}"},
    {ScriptFault::MalformedPosition, "malformed value {1} (a whole number)", "неверное значение {1} (целое число)"},
    {ScriptFault::MalformedSwitch, "malformed value {1} (0 or 1)", "неверное значение {1} (0 или 1)"},
    {ScriptFault::MalformedNumber, "malformed value {1} for {2} (a number such as 60 or -2.5)",
     "неверное значение {1} для {2} (число, например 60 или -2.5)"},
    {ScriptFault::BetweenSteps, "value {1} for {2} falls between two steps of {3}",
     "значение {1} для {2} попадает между шагами (шаг {3})"},
    {ScriptFault::OutOfRange, "value {1} for {2} is outside {3}", "значение {1} для {2} вне пределов {3}"},
    {ScriptFault::MalformedCamera, "malformed value {1} for {2} ('static' or 'following')",
     "неверное значение {1} для {2} ('static' или 'following')"},
    {ScriptFault::MalformedWord, "malformed value {1} for {2} (one of {3})",
     "неверное значение {1} для {2} (одно из {3})"},
}};

}  // namespace

std::string FaultText(const ScriptFaultDetails& details, Language language)
{
    const char* words = "";
    for (const FaultWords& f : kFaults)
        if (f.fault == details.fault) words = language == Language::Russian ? f.russian : f.english;
    std::string out;
    for (const char* p = words; *p; ++p) {
        if (p[0] == '{' && p[1] && p[2] == '}') {
            if (p[1] == '1') out += details.first;
            if (p[1] == '2') out += details.second;
            if (p[1] == '3') out += details.third;
            if (p[1] == 'n') out += std::to_string(details.limit);
            p += 2;
            continue;
        }
        out += *p;
    }
    return out;
}

}  // namespace airlark
