/*
 * Reads a model file's bytes into a Model and writes a Model as JSON text. LoadModelFile reads the
 * file and hands its bytes to ParseModel, which tests size, NUL bytes and UTF-8, sends XML to the
 * XFLR5 reader and parses the rest as JSON. The Check functions then run in CheckModel's order,
 * and the first Fault stops them; Refusal turns it into the message the caller gets. Later checks
 * lean on earlier ones, so their order matters. Messages take their words from the Say passed
 * down. WriteModel walks the same key tables.
 */
#include "models/model_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "fileio/regular_file.h"
#include "models/model_words.h"
#include "models/xflr5_plane.h"

namespace airlark::models {

namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxDepth = 16;  // a model needs two levels

// The language of the messages, and its words.
struct Say {
    Language language;
    const ModelWords& w;
};

// A fault found while reading; becomes the one message.
struct Fault {
    std::string key;    // empty: the file as a whole
    std::string value;  // the value as shown; empty when the fault is the key's
    std::string problem;
    std::string allowed;
};

// A value as a message shows it: its JSON text, short and ASCII.
std::string Shown(const Json& value)
{
    constexpr std::size_t kMax = 40;
    // The escapes make every byte ASCII, so the cut at 40 cannot split a UTF-8 sequence, and
    // `replace` keeps invalid UTF-8 from throwing. A long value shows its first 40 bytes and then
    // three dots.
    std::string s = value.dump(-1, ' ', true, Json::error_handler_t::replace);
    if (s.size() > kMax) s = s.substr(0, kMax) + "...";
    return s;
}

// Parts joined in one allocation (and no "literal" + temporary, which
// GCC 12 warns about falsely).
std::string Cat(std::initializer_list<std::string_view> parts)
{
    std::size_t n = 0;
    for (std::string_view p : parts) n += p.size();
    std::string s;
    s.reserve(n);
    for (std::string_view p : parts) s += p;
    return s;
}

// A key of the file as a message names it: short, ASCII, no control characters.
std::string ShownKey(const std::string& key)
{
    constexpr std::size_t kMax = 40;
    std::string s = Json(key).dump(-1, ' ', true, Json::error_handler_t::replace);
    s = s.substr(1, s.size() - 2);  // without the quotes
    if (s.size() > kMax) s = s.substr(0, kMax) + "...";
    return s;
}

std::string Quoted(std::string_view s)
{
    return Cat({"\"", s, "\""});
}

std::string TypeName(const Json& value, const Say& say)
{
    const ModelWords& w = say.w;
    switch (value.type()) {
    case Json::value_t::null: return w.typeNull;
    case Json::value_t::object: return w.typeObject;
    case Json::value_t::array: return w.typeArray;
    case Json::value_t::string: return w.typeString;
    case Json::value_t::boolean: return w.typeBoolean;
    case Json::value_t::binary:
    case Json::value_t::discarded: return w.typeBinary;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return w.typeNumber;
    }
    return w.typeOther;
}

std::string IsType(const Json& value, const Say& say)
{
    return Cat({say.w.is, TypeName(value, say)});
}

// A value with `decimals` digits after the point, whatever the C locale.
std::string Fixed(double v, int decimals)
{
    // Enough for any 32-bit number with a sign, a point and one decimal, which is the most the
    // callers ask for. to_chars writes no closing NUL, so the string ends at r.ptr.
    char s[32];
    const auto r = std::to_chars(s, s + sizeof s, v, std::chars_format::fixed, decimals);
    return std::string(s, r.ptr);
}

std::string NumberText(const ModelKey& key, double v)
{
    return Fixed(v, key.shown == Shown::Halved ? 1 : 0);
}

std::string AllowedFor(const ModelKey& key, const Say& say)
{
    const ModelWords& w = say.w;
    const ValueRange r = RangeOf(key);
    const std::string low = NumberText(key, r.low);
    const std::string high = NumberText(key, r.high);
    const std::string_view unit = UnitIn(key.unit, say.language);
    if (key.shown == Shown::Halved) return Cat({w.halves.before, unit, w.from, low, w.to, high, w.halves.after});
    return Cat({w.whole, unit, w.from, low, w.to, high});
}

// Lists a group's keys for messages. An empty result also tells CheckKeys that the name is no
// group, so a group with a table of its own needs a branch here, or CheckKeys skips its keys.
std::string KeysOf(std::string_view group)
{
    std::string list;
    if (group == kPowerGroup) {
        for (const PowerKey& k : kPowerKeys) {
            if (!list.empty()) list += ", ";
            list += k.name;
        }
        return list;
    }
    if (group == kWheelsGroup) {
        for (const WheelKey& k : kWheelKeys) {
            if (!list.empty()) list += ", ";
            list += k.name;
        }
        return list;
    }
    for (const ModelKey& k : kModelKeys) {
        if (k.group != group) continue;
        if (!list.empty()) list += ", ";
        list += k.name;
    }
    if (list.empty()) return list;  // no group
    for (const AeroKey& k : kAeroKeys)
        if (k.group == group) (list += ", ") += k.name;
    return list;
}

// Names each group once by comparing with the name just listed: wing.x_mm followed by another wing
// key adds wing a single time. That holds only while the keys of one group stand together in
// kModelKeys. IsTopLevelKey must accept the same names, or a message would offer a key that is
// then refused.
std::string TopLevelKeys()
{
    std::string list = "format, version, name, description, name_en, description_en";
    std::string_view last = "description";
    for (const ModelKey& k : kModelKeys) {
        const std::string_view top = k.group.empty() ? k.name : k.group;
        if (top == last) continue;
        list += ", ";
        list += top;
        last = top;
    }
    for (const AeroKey& k : kAeroKeys)
        if (k.group.empty()) (list += ", ") += k.name;
    list += ", ";
    list += kWheelsGroup;
    list += ", ";
    list += kPowerGroup;
    return list;
}

std::string GroupAllowed(std::string_view group, const Say& say)
{
    return Cat({say.w.objectWithKeys, KeysOf(group)});
}

bool IsTopLevelKey(std::string_view name)
{
    for (std::string_view own : {"format", "version", "name", "description", "name_en", "description_en"})
        if (name == own) return true;
    for (const ModelKey& k : kModelKeys)
        if ((k.group.empty() ? k.name : k.group) == name) return true;
    for (const AeroKey& k : kAeroKeys)
        if (k.group.empty() && k.name == name) return true;
    return name == kWheelsGroup || name == kPowerGroup;
}

// Must agree with KeysOf, whose list the refusal shows as the allowed keys.
bool IsKeyOf(std::string_view group, std::string_view name)
{
    if (group == kPowerGroup) {
        for (const PowerKey& k : kPowerKeys)
            if (k.name == name) return true;
        return false;
    }
    if (group == kWheelsGroup) {
        for (const WheelKey& k : kWheelKeys)
            if (k.name == name) return true;
        return false;
    }
    for (const ModelKey& k : kModelKeys)
        if (k.group == group && k.name == name) return true;
    for (const AeroKey& k : kAeroKeys)
        if (!group.empty() && k.group == group && k.name == name) return true;
    return false;
}

// Characters (code points) of valid UTF-8 text.
std::size_t CharCount(std::string_view s)
{
    // Counts each byte that is not a continuation byte (10xxxxxx), which is one per character: И,
    // stored as D0 98, counts once.
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool HasControlCharacter(std::string_view s)
{
    // In valid UTF-8 the bytes of longer characters are 0x80 and up, so the first test hits only
    // real controls. C2 is then a leading byte wherever it stands, so the pair cannot be the tail
    // of another character.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return true;
        // C1 controls, U+0080 .. U+009F: C2 80 .. C2 9F.
        if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xA0) return true;
    }
    return false;
}

// U+2028 and U+2029 break the one line; U+202A..U+202E and U+2066..U+2069
// turn the text around it (valid UTF-8 assumed).
bool HasLayoutCharacter(std::string_view s)
{
    // The characters sought take three bytes. E2 80 A8 .. AE are U+2028 .. U+202E, and E2 81 A6 ..
    // A9 are U+2066 .. U+2069. Adding 2 to `i` avoids the wrap that subtracting 2 from the size
    // would have on a text of one byte.
    for (std::size_t i = 0; i + 2 < s.size(); ++i) {
        if (s[i] != '\xE2') continue;
        const unsigned char b = static_cast<unsigned char>(s[i + 1]);
        const unsigned char c = static_cast<unsigned char>(s[i + 2]);
        if ((b == 0x80 && c >= 0xA8 && c <= 0xAE) || (b == 0x81 && c >= 0xA6 && c <= 0xA9)) return true;
    }
    return false;
}

// A text key; an optional one may be absent and then leaves `out` empty.
std::optional<Fault> CheckText(const Json& root, std::string_view key, std::size_t minChars, std::size_t maxChars,
                               bool optional, std::string& out, const Say& say)
{
    const ModelWords& w = say.w;
    const std::string allowed =
        Cat({w.text.before, std::to_string(minChars), w.to, std::to_string(maxChars), w.text.after});
    const auto it = root.find(key);
    if (it == root.end()) {
        if (optional) return std::nullopt;
        return Fault{std::string(key), "", w.missing, allowed};
    }
    if (!it->is_string()) return Fault{std::string(key), Shown(*it), IsType(*it, say), allowed};
    const std::string& s = it->get_ref<const std::string&>();
    // The limits count characters, not bytes: Исходная is 8 characters in 16 bytes.
    const std::size_t n = CharCount(s);
    if (n < minChars || n > maxChars)
        return Fault{std::string(key), "", Cat({w.characters.before, std::to_string(n), w.characters.after}), allowed};
    if (HasControlCharacter(s)) return Fault{std::string(key), "", w.controlCharacter, allowed};
    if (HasLayoutCharacter(s)) return Fault{std::string(key), "", w.layoutCharacter, allowed};
    out = s;
    return std::nullopt;
}

// Runs before the other keys are looked at, so a foreign JSON file or a newer version is told as
// such and not by the first key it happens to lack or add.
std::optional<Fault> CheckFormat(const Json& root, const Say& say)
{
    const ModelWords& w = say.w;
    const std::string allowed = Quoted(kFormatName);
    const auto format = root.find("format");
    if (format == root.end()) return Fault{"format", "", w.missingFormat, allowed};
    if (!format->is_string() || format->get_ref<const std::string&>() != kFormatName)
        return Fault{"format", Shown(*format), w.notAirlark, allowed};

    const std::string versions = std::to_string(kFormatVersion);
    const auto version = root.find("version");
    if (version == root.end()) return Fault{"version", "", w.missing, versions};
    // Whole numbers come as unsigned when not negative.
    if (!version->is_number_integer()) return Fault{"version", Shown(*version), w.notWholeNumber, versions};
    // Compared unsigned, because a huge version would not fit a signed type. A larger number is
    // told as newer; a smaller one, or a negative one, which is stored as signed, goes on to the
    // next test and is told as unknown.
    if (version->is_number_unsigned() && version->get<std::uint64_t>() > std::uint64_t(kFormatVersion))
        return Fault{"version", Shown(*version), w.newer, versions};
    if (!version->is_number_unsigned() || version->get<std::uint64_t>() != std::uint64_t(kFormatVersion))
        return Fault{"version", Shown(*version), w.unknown, versions};
    return std::nullopt;
}

// Looks for unknown keys before any is found missing: a misspelt "nmae" is named itself, rather
// than "name" being reported absent. The top level is searched completely first, then the inside
// of each group.
std::optional<Fault> CheckKeys(const Json& root, const Say& say)
{
    for (const auto& item : root.items())
        if (!IsTopLevelKey(item.key()))
            return Fault{ShownKey(item.key()), "", say.w.unknown, Cat({say.w.theKeys, TopLevelKeys()})};
    for (const auto& group : root.items()) {
        // A group of a wrong type is told with its first key.
        if (KeysOf(group.key()).empty() || !group.value().is_object()) continue;
        for (const auto& item : group.value().items())
            if (!IsKeyOf(group.key(), item.key()))
                return Fault{Cat({group.key(), ".", ShownKey(item.key())}), "", say.w.unknown,
                             GroupAllowed(group.key(), say)};
    }
    return std::nullopt;
}

// Finds one bar's value, at the top level or in its group, and gives its position. The tests
// narrow step by step: group there and an object, key there, a number, in range, on the grid; only
// then is it converted.
std::optional<Fault> CheckValue(const Json& root, const ModelKey& key, std::int32_t& position, const Say& say)
{
    const ModelWords& w = say.w;
    const Json* holder = &root;
    if (!key.group.empty()) {
        const std::string g(key.group);
        const auto it = root.find(g);
        if (it == root.end()) return Fault{g, "", w.missing, GroupAllowed(g, say)};
        if (!it->is_object()) return Fault{g, Shown(*it), IsType(*it, say), GroupAllowed(g, say)};
        holder = &*it;
    }
    const std::string path = KeyPath(key);
    const auto it = holder->find(key.name);
    if (it == holder->end()) return Fault{path, "", w.missing, AllowedFor(key, say)};
    if (!it->is_number()) return Fault{path, Shown(*it), IsType(*it, say), AllowedFor(key, say)};

    const double v = it->get<double>();
    const ValueRange r = RangeOf(key);
    // Written as a negated test, so that a value which fails both comparisons is refused too. It
    // comes before the conversion, since casting a double outside 32 bits is undefined.
    if (!(v >= r.low && v <= r.high)) return Fault{path, Shown(*it), w.outOfRange, AllowedFor(key, say)};
    const double steps = key.shown == Shown::Halved ? v * 2.0 : v;  // exact for values in range
    // On the half-inch grid 5.5 gives 11 steps and passes; 5.25 gives 10.5, which truncates to 10
    // and is refused.
    if (steps != std::trunc(steps)) {
        const char* what = key.shown == Shown::Halved ? w.notHalf : w.notWhole;
        return Fault{path, Shown(*it), what, AllowedFor(key, say)};
    }
    position = PositionOf(key, v);
    return std::nullopt;
}

// The optional wheels: absent, the model has none of its own; present, all four.
std::optional<Fault> CheckWheels(const Json& root, std::optional<Wheels>& out, const Say& say)
{
    const ModelWords& w = say.w;
    const std::string g(kWheelsGroup);
    const auto group = root.find(g);
    if (group == root.end()) return std::nullopt;
    if (!group->is_object()) return Fault{g, Shown(*group), IsType(*group, say), GroupAllowed(g, say)};
    Wheels wheels{};
    for (std::size_t i = 0; i < kWheelKeyCount; ++i) {
        const WheelKey& key = kWheelKeys[i];
        const AirRange& r = *FieldRangeOf(Number(key.field));
        const std::string path = Cat({g, ".", key.name});
        const std::string allowed = Cat(
            {w.whole, UnitIn("millimetres", say.language), w.from, std::to_string(r.min), w.to, std::to_string(r.max)});
        const auto it = group->find(key.name);
        if (it == group->end()) return Fault{path, "", w.missing, allowed};
        if (!it->is_number()) return Fault{path, Shown(*it), IsType(*it, say), allowed};
        const double v = it->get<double>();
        if (!(v >= double(r.min) && v <= double(r.max))) return Fault{path, Shown(*it), w.outOfRange, allowed};
        if (v != std::trunc(v)) return Fault{path, Shown(*it), w.notWhole, allowed};
        wheels[i] = std::int32_t(v);
    }
    out = wheels;
    return std::nullopt;
}

// The textbook laws' optional keys, each in its control's steps.
std::optional<Fault> CheckAero(const Json& root, AeroValues& out, const Say& say)
{
    const ModelWords& w = say.w;
    for (std::size_t i = 0; i < kAeroKeyCount; ++i) {
        const AeroKey& key = kAeroKeys[i];
        const ControlRow& row = *RowOfControl(ControlKind::Aero, Number(key.aero));
        const Json* holder = &root;
        if (!key.group.empty()) holder = &root.at(std::string(key.group));  // the bars' keys checked it is there
        const auto it = holder->find(key.name);
        // Left empty, not set to the design value, so that WriteModel does not add a key the file
        // never had.
        if (it == holder->end()) continue;
        const std::string path = key.group.empty() ? std::string(key.name) : Cat({key.group, ".", key.name});
        if (row.form == ValueForm::Word) {
            const std::string allowed = WordsText(row);
            if (!it->is_string()) return Fault{path, Shown(*it), IsType(*it, say), allowed};
            const int k = WordValue(row, it->get_ref<const std::string&>());
            if (k < 0) return Fault{path, Shown(*it), w.unknown, allowed};
            out[i] = k;
            continue;
        }
        const bool hundredths = row.fileUnit == "hundredths";
        const std::string allowed =
            hundredths ? Cat({w.typeNumber, w.from, AeroValueText(key, row.min), w.to, AeroValueText(key, row.max)})
                       : Cat({w.whole, UnitIn(row.fileUnit, say.language), w.from, std::to_string(row.min), w.to,
                              std::to_string(row.max)});
        if (!it->is_number()) return Fault{path, Shown(*it), IsType(*it, say), allowed};
        // Hundredths become steps: 0.55 times 100 is 55.00000000000001 in binary, nearbyint gives
        // 55 and the difference is far below 1e-6. 0.555 lands about half a step off and is
        // refused as no hundredth.
        const double v = it->get<double>() * (hundredths ? 100.0 : 1.0);
        const double step = std::nearbyint(v);
        // The rounded step is tested, not v, so that a limit which comes out a hair beyond the
        // range still counts as the limit.
        if (!(step >= double(row.min) && step <= double(row.max)))
            return Fault{path, Shown(*it), w.outOfRange, allowed};
        // A hundredth written in decimal is not exact in binary: within a millionth of a step.
        if (std::fabs(v - step) > (hundredths ? 1e-6 : 0.0))
            return Fault{path, Shown(*it), hundredths ? w.notHundredth : w.notWhole, allowed};
        out[i] = std::int32_t(step);
    }
    return std::nullopt;
}

// The optional power set: absent, the model flies the design's; present,
// each key it holds, the others the design's.
std::optional<Fault> CheckPower(const Json& root, std::optional<PowerSet>& out, const Say& say)
{
    const ModelWords& w = say.w;
    const std::string g(kPowerGroup);
    const auto group = root.find(g);
    if (group == root.end()) return std::nullopt;
    if (!group->is_object()) return Fault{g, Shown(*group), IsType(*group, say), GroupAllowed(g, say)};
    // Starts from the design, so keys that are absent need no work. An empty group still sets
    // `out`, and that Model does not compare equal to one without the group.
    PowerSet power = DesignPowerSet();
    for (std::size_t i = 0; i < kPowerKeyCount; ++i) {
        const PowerKey& key = kPowerKeys[i];
        const auto it = group->find(key.name);
        if (it == group->end()) continue;
        const std::string path = Cat({g, ".", key.name});
        if (key.form == ValueForm::Word) {
            const std::string_view words = RowOfControl(ControlKind::Power, Number(key.power))->words;
            std::string allowed = w.oneOf;
            for (int k = 0; k < WordCount(words); ++k) allowed += Cat({k ? ", " : "", Quoted(WordAt(words, k))});
            if (!it->is_string()) return Fault{path, Shown(*it), IsType(*it, say), allowed};
            const int value = WordValue(words, it->get_ref<const std::string&>());
            if (value < 0) return Fault{path, Shown(*it), w.unknown, allowed};
            power[i] = value;
            continue;
        }
        const AirRange& r = *PowerRangeOf(Number(key.power));
        const bool tenths = key.form == ValueForm::Tenths;
        // Tenths are stored as whole steps: 2.5 becomes 25. 2.25 becomes 22.5, rounds to 23 and is
        // refused, being half a step off.
        const double scale = tenths ? 10.0 : 1.0;
        const std::string_view unit = UnitIn(key.unit, say.language);
        const std::string low = Fixed(double(r.min) / scale, tenths ? 1 : 0);
        const std::string high = Fixed(double(r.max) / scale, tenths ? 1 : 0);
        const std::string allowed = tenths ? Cat({w.tenths.before, unit, w.from, low, w.to, high, w.tenths.after})
                                           : Cat({w.whole, unit, w.from, low, w.to, high});
        if (!it->is_number()) return Fault{path, Shown(*it), IsType(*it, say), allowed};
        const double v = it->get<double>();
        // The slack of 1e-9 of a step admits a limit whose product with 10 is not exact; the
        // rounding below then brings it onto the limit itself.
        if (!(v * scale >= double(r.min) - 1e-9 && v * scale <= double(r.max) + 1e-9))
            return Fault{path, Shown(*it), w.outOfRange, allowed};
        const double steps = std::round(v * scale);
        if (std::fabs(v * scale - steps) > 1e-9)
            return Fault{path, Shown(*it), tenths ? w.notTenth : w.notWhole, allowed};
        power[i] = std::int32_t(steps);
    }
    out = power;
    return std::nullopt;
}

// The order of the checks must be kept. The object test comes first, as the rest look keys up in
// `root`; CheckValue must pass for the bars before CheckAero, which takes the bars' groups for
// granted. `m` may be partly filled when a Fault is returned, so ParseModel passes a local one.
std::optional<Fault> CheckModel(const Json& root, Model& m, const Say& say)
{
    if (!root.is_object())
        return Fault{"", "", Cat({say.w.holds, TypeName(root, say), say.w.notAModel}), say.w.anObject};
    if (auto f = CheckFormat(root, say)) return f;
    if (auto f = CheckKeys(root, say)) return f;
    if (auto f = CheckText(root, "name", 1, kMaxNameChars, false, m.name, say)) return f;
    if (auto f = CheckText(root, "description", 0, kMaxDescriptionChars, false, m.description, say)) return f;
    if (auto f = CheckText(root, "name_en", 1, kMaxNameChars, true, m.nameEn, say)) return f;
    if (auto f = CheckText(root, "description_en", 0, kMaxDescriptionChars, true, m.descriptionEn, say)) return f;
    for (std::size_t i = 0; i < kModelKeyCount; ++i)
        if (auto f = CheckValue(root, kModelKeys[i], m.position[i], say)) return f;
    if (auto f = CheckAero(root, m.aero, say)) return f;
    if (auto f = CheckWheels(root, m.wheels, say)) return f;
    return CheckPower(root, m.power, say);
}

// Refuses a key written twice (the library would keep the last silently)
// and nesting far beyond a model's.
struct DuplicateOrDepth {
    std::string what;
};

// Parses with a callback that follows the nesting, one Level per open object or array. Each key
// goes into its object's set, and a failed insert means it was there already. For {"wing":
// {"x_mm": 1, "x_mm": 2}} the inner Level has the path wing, so the refusal names wing.x_mm. Such
// faults leave the parser as a thrown DuplicateOrDepth, which ParseModel catches.
Json ParseJson(std::string_view bytes, const Say& say)
{
    struct Level {
        std::set<std::string> keys;
        std::string path;
        std::string lastKey;
    };
    std::vector<Level> levels;
    const auto callback = [&levels, &say](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start: {
            // Tested before the push: 16 open levels are accepted and the 17th is refused.
            if (levels.size() >= kMaxDepth)
                throw DuplicateOrDepth{Cat({say.w.tooDeep.before, std::to_string(kMaxDepth), say.w.tooDeep.after})};
            std::string path;
            if (!levels.empty()) {
                path = levels.back().path;
                // An array's Level has no lastKey, so an object inside it goes by the path of the
                // array.
                if (!levels.back().lastKey.empty()) path += (path.empty() ? "" : ".") + levels.back().lastKey;
            }
            levels.push_back({{}, path, {}});
            break;
        }
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end: levels.pop_back(); break;
        case Json::parse_event_t::key: {
            Level& l = levels.back();
            const std::string& k = parsed.get_ref<const std::string&>();
            if (!l.keys.insert(k).second)
                throw DuplicateOrDepth{
                    Cat({say.w.twice.before, Quoted(ShownKey(l.path.empty() ? k : Cat({l.path, ".", k}))),
                         say.w.twice.after})};
            l.lastKey = k;
            break;
        }
        case Json::parse_event_t::value: break;
        }
        // True keeps the element; false would make the library drop it from the result.
        return true;
    };
    return Json::parse(bytes.begin(), bytes.end(), callback);
}

// The library's message without its "[json.exception...] " prefix.
std::string LibraryMessage(const char* what)
{
    std::string s = what;
    const std::size_t close = s.find("] ");
    if (s.rfind("[json.exception", 0) == 0 && close != std::string::npos) s.erase(0, close + 2);
    return s;
}

// Joins file, key, value, problem and allowed in that order, leaving out the parts that are empty.
// With a value the key is followed by a colon, as in "wing.x_mm": 12.5, and without one by a
// space. The key is moved out only after the message has used it.
ModelError Refusal(std::string_view file, Fault f, const Say& say)
{
    std::string message(file);
    message += ": ";
    if (!f.key.empty()) message += Cat({say.w.key, Quoted(f.key), f.value.empty() ? " " : ": "});
    if (!f.value.empty()) message += Cat({f.value, " "});
    message += f.problem;
    if (!f.allowed.empty()) message += Cat({say.w.allowed, f.allowed});
    return {std::move(f.key), std::move(message)};
}

}  // namespace

// Gives the offset of the lead byte of the first malformed sequence, or nothing for valid text. A
// lead byte tells how many continuation bytes follow (n) and holds the top bits; each continuation
// byte adds six more. E2 80 A8 begins with cp = 2, becomes 0x80 and then 0x2028.
std::optional<std::size_t> InvalidUtf8At(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char c = byte(i);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t n = 0;
        std::uint32_t cp = 0;
        // C0 and C1 could only begin overlong forms, and F5 and up would pass U+10FFFF, so neither
        // is taken as a lead byte. A continuation byte standing alone ends in the last branch too.
        if (c >= 0xC2 && c <= 0xDF)
            n = 1, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF)
            n = 2, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4)
            n = 3, cp = c & 0x07;
        else
            return i;
        // The sequence needs n + 1 bytes. With n or fewer left it is cut off, and reading on would
        // leave the buffer.
        if (bytes.size() - i <= n) return i;
        for (std::size_t k = 1; k <= n; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        // Overlong two-byte forms were ruled out by the lead byte, which leaves lengths three and
        // four. Surrogates, D800 to DFFF, are not allowed in UTF-8.
        const bool overlong = (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000);
        if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return i;
        i += n + 1;
    }
    return std::nullopt;
}

std::optional<ModelError> ParseModel(std::string_view bytes, std::string_view file, Model& out, Language language,
                                     Imported* imported)
{
    // Tests of the raw bytes come first, and each lets the next steps assume more: the checks of
    // keys and texts count on valid UTF-8.
    const Say say{language, ModelWordsOf(language)};
    const ModelWords& w = say.w;
    if (bytes.size() > kMaxFileBytes) return Refusal(file, {"", "", w.tooLarge, w.atMost}, say);
    // UTF-16 and UTF-32 text is full of NUL bytes; the JSON library would stop at the first.
    if (const std::size_t at = bytes.find('\0'); at != std::string_view::npos)
        return Refusal(file, {"", "", Cat({w.nulByte.before, std::to_string(at), w.nulByte.after}), w.utf8}, say);
    if (const auto at = InvalidUtf8At(bytes))
        return Refusal(file, {"", "", Cat({w.notUtf8.before, std::to_string(*at), w.notUtf8.after}), w.utf8}, say);
    if (IsXmlText(bytes)) {
        std::string said;
        auto error = ParseXflr5Plane(bytes, file, out, said, language);
        if (!error && imported) *imported = {true, std::move(said)};
        return error;
    }

    Json root;
    // parse_error derives from exception, so its handler has to stand first; the last one takes
    // what else the library throws, such as a number too large for a double.
    try {
        root = ParseJson(bytes, say);
    } catch (const DuplicateOrDepth& e) {
        return Refusal(file, {"", "", e.what, w.eachKeyOnce}, say);
    } catch (const Json::parse_error& e) {
        // The library speaks English; other languages say where.
        const std::string what = *w.syntax.before ? Cat({w.syntax.before, std::to_string(e.byte), w.syntax.after})
                                                  : LibraryMessage(e.what());
        return Refusal(file, {"", "", what, w.json}, say);
    } catch (const Json::exception& e) {
        return Refusal(file, {"", "", w.unreadable ? w.unreadable : LibraryMessage(e.what()), w.json}, say);
    }

    // A fresh Model, so that a refused file leaves `out` untouched and optional keys absent from
    // the file stay empty.
    Model m;
    if (auto f = CheckModel(root, m, say)) return Refusal(file, std::move(*f), say);
    out = std::move(m);
    if (imported) *imported = {};
    return std::nullopt;
}

// Reads the file under the same size limit that ParseModel applies, then parses it, with the path
// as the name in the messages. Faults of reading carry an empty key, since no key of the model is
// to blame.
std::optional<ModelError> LoadModelFile(const std::string& path, Model& out, Language language, Imported* imported)
{
    const ModelWords& w = ModelWordsOf(language);
    const auto cannot = [&](std::string_view why) { return ModelError{"", Cat({path, w.cannotRead, why})}; };
    const RegularFile file = ReadRegularFile(path, kMaxFileBytes);
    switch (file.fault) {
    case RegularFile::Fault::None: break;
    case RegularFile::Fault::TooLarge: return Refusal(path, {"", "", w.tooLarge, w.atMost}, {language, w});
    case RegularFile::Fault::NotRegular: return cannot(w.notRegular);
    case RegularFile::Fault::Unreadable:
        if (file.error == ENOENT && w.noSuchFile) return cannot(w.noSuchFile);
        if (file.error == EACCES && w.noAccess) return cannot(w.noAccess);
        return cannot(std::strerror(file.error));
    }
    return ParseModel(file.bytes, path, out, language, imported);
}

// Composes the text by hand: the library's default object sorts its keys, while this keeps the
// order of kModelKeys, one group to a line.
std::string WriteModel(const Model& model)
{
    // Non-ASCII letters stay readable in the file, as the third argument turns their escaping off;
    // quotes, backslashes and control characters are still escaped.
    const auto text = [](const std::string& s) { return Json(s).dump(-1, ' ', false, Json::error_handler_t::replace); };
    std::string out = "{\n";
    out += Cat({"  \"format\": ", text(std::string(kFormatName)), ",\n"});
    out += Cat({"  \"version\": ", std::to_string(kFormatVersion), ",\n"});
    out += Cat({"  \"name\": ", text(model.name), ",\n"});
    out += Cat({"  \"description\": ", text(model.description), ",\n"});
    if (!model.nameEn.empty()) out += Cat({"  \"name_en\": ", text(model.nameEn), ",\n"});
    if (!model.descriptionEn.empty()) out += Cat({"  \"description_en\": ", text(model.descriptionEn), ",\n"});
    // The textbook laws' keys the model has, at the end of their group.
    const auto aero = [&](std::string_view g) {
        for (std::size_t i = 0; i < kAeroKeyCount; ++i)
            if (kAeroKeys[i].group == g && model.aero[i])
                out += Cat({g.empty() ? ",\n  \"" : ", \"", kAeroKeys[i].name,
                            "\": ", AeroValueText(kAeroKeys[i], *model.aero[i])});
    };
    // Means that no key has been written yet. The empty string could not serve here, because it
    // stands for the top level.
    std::string_view group = "-";
    for (std::size_t i = 0; i < kModelKeyCount; ++i) {
        const ModelKey& k = kModelKeys[i];
        // A change of group closes the last one: its textbook keys, then the brace if it had one,
        // then a new line. The keys of one group must stand together in kModelKeys, as a group met
        // twice would be written twice and ParseJson refuses a repeated key.
        if (k.group != group) {
            if (group != "-") aero(group);
            if (group != "-") out += group.empty() ? ",\n" : "},\n";
            out += "  ";
            if (!k.group.empty()) out += Cat({"\"", k.group, "\": {"});
            group = k.group;
        } else {
            out += ", ";
        }
        const std::int32_t p = model.position[i];
        out += Cat({"\"", k.name, "\": "});
        switch (k.shown) {
        case Shown::Position: out += std::to_string(p); break;
        // Negated as an integer, so 0 is written 0 and not -0, and in 64 bits, where the lowest
        // 32-bit position has a positive counterpart.
        case Shown::Negated: out += std::to_string(-std::int64_t(p)); break;
        case Shown::Halved: out += Fixed(ValueOf(k, p), 1); break;
        }
    }
    // The loop finishes a group only when the next one begins, so the last is finished here.
    aero(group);
    if (!group.empty()) out += "}";
    if (model.wheels) {
        out += Cat({",\n  \"", kWheelsGroup, "\": {"});
        for (std::size_t i = 0; i < kWheelKeyCount; ++i)
            out += Cat({i ? ", \"" : "\"", kWheelKeys[i].name, "\": ", std::to_string((*model.wheels)[i])});
        out += "}";
    }
    if (model.power) {
        out += Cat({",\n  \"", kPowerGroup, "\": {"});
        for (std::size_t i = 0; i < kPowerKeyCount; ++i) {
            const PowerKey& k = kPowerKeys[i];
            const std::int32_t v = (*model.power)[i];
            // A limit not given (its design, 0) stays out, as files without it were written.
            if (v == 0 && PowerRangeOf(Number(k.power))->design == 0) continue;
            out += Cat({i ? ", \"" : "\"", k.name, "\": "});
            if (k.form == ValueForm::Word)
                out += Quoted(WordAt(RowOfControl(ControlKind::Power, Number(k.power))->words, v));
            else
                out += k.form == ValueForm::Tenths ? Fixed(double(v) / 10.0, 1) : std::to_string(v);
        }
        out += "}";
    }
    out += "\n}\n";
    return out;
}

}  // namespace airlark::models
