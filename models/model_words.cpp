#include "models/model_words.h"

#include <array>
#include <utility>

namespace airlark::models {

namespace {

constexpr ModelWords kEnglish{
    "key ",
    "; allowed: ",
    "is ",
    "holds ",
    ", not a model",
    "null",
    "an object",
    "an array",
    "a string",
    "a boolean",
    "binary",
    "a number",
    "a value",
    "is missing",
    "is missing: this is no Airlark model",
    "is not an Airlark model",
    "is not a whole number",
    "is newer than this program reads",
    "is unknown",
    "is out of range",
    "is not a multiple of 0.5",
    "is not whole",
    "holds a control character",
    "holds a line separator or a direction override",
    {"has ", " characters"},
    {"text on one line, ", " characters"},
    " to ",
    {"a number of ", " in steps of 0.5"},
    "a whole number of ",
    " from ",
    "an object with the keys ",
    "the keys ",
    "a JSON object: {\"format\": \"airlark-model\", \"version\": 1, ...}",
    "larger than 1 MB",
    "a model file of at most 1048576 bytes",
    {"not UTF-8 text (byte ", ")"},
    {"not UTF-8 text (a NUL byte at ", ")"},
    "UTF-8 text",
    {"nesting deeper than ", " levels"},
    {"key ", " appears twice"},
    "JSON with each key once",
    {"", ""},
    nullptr,
    "JSON text",
    ": cannot read: ",
    "not a regular file",
    nullptr,
    nullptr,
    "is not a multiple of 0.1",
    {"a number of ", " in steps of 0.1"},
    "one of ",
};

constexpr ModelWords kRussian{
    "ключ ",
    "; допустимо: ",
    "— ",
    "в файле ",
    ", а не модель",
    "пустое значение",
    "объект",
    "массив",
    "строка",
    "логическое значение",
    "двоичные данные",
    "число",
    "значение",
    "отсутствует",
    "отсутствует: это не модель Airlark",
    "— не модель Airlark",
    "— не целое число",
    "— новее, чем читает эта программа",
    "— неизвестный",
    "— вне диапазона",
    "— не кратно 0,5",
    "— не целое",
    "содержит управляющий символ",
    "содержит разделитель строк или знак смены направления",
    {"— символов: ", ""},
    {"текст в одну строку, от ", " символов"},
    " до ",
    {"число ", " с шагом 0,5"},
    "целое число ",
    " от ",
    "объект с ключами ",
    "ключи ",
    "объект JSON: {\"format\": \"airlark-model\", \"version\": 1, ...}",
    "больше 1 МБ",
    "файл модели не больше 1048576 байт",
    {"не текст UTF-8 (байт ", ")"},
    {"не текст UTF-8 (нулевой байт на месте ", ")"},
    "текст UTF-8",
    {"вложенность глубже ", " уровней"},
    {"ключ ", " встречается дважды"},
    "JSON, где каждый ключ встречается один раз",
    {"ошибка синтаксиса JSON (байт ", ")"},
    "число или текст, который не читается как JSON",
    "текст JSON",
    ": не удаётся прочитать: ",
    "не обычный файл",
    "нет такого файла",
    "нет доступа",
    "— не кратно 0,1",
    {"число ", " с шагом 0,1"},
    "одно из ",
};

// kModelKeys' units, English then Russian (genitive plural: "целое число граммов").
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kUnits{{
    {"grams", "граммов"},
    {"millimetres", "миллиметров"},
    {"degrees", "градусов"},
    {"inches", "дюймов"},
    {"rpm per volt", "оборотов в минуту на вольт"},
    {"volts", "вольт"},
    {"cells", "банок"},
    {"milliampere-hours", "миллиампер-часов"},
    {"milliohms", "миллиом"},
    {"amperes", "ампер"},
}};

}  // namespace

const ModelWords& ModelWordsOf(Language language)
{
    return language == Language::Russian ? kRussian : kEnglish;
}

std::string_view UnitIn(std::string_view unit, Language language)
{
    if (language == Language::English) return unit;
    for (const auto& [english, russian] : kUnits)
        if (english == unit) return russian;
    return unit;
}

}  // namespace airlark::models
