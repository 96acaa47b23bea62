#include "model_file.h"

#include <cmath>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "regular_file.h"

namespace airlark::models {

namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxDepth = 16;  // a model needs two levels

// A fault found while reading; becomes the one message.
struct Fault {
    std::string key;      // empty: the file as a whole
    std::string value;    // the value as shown; empty when the fault is the key's
    std::string problem;
    std::string allowed;
};

// A value as a message shows it: its JSON text, short and ASCII.
std::string Shown(const Json& value)
{
    constexpr std::size_t kMax = 40;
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

std::string TypeName(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::binary: return "binary";
    case Json::value_t::discarded: return "discarded";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    }
    return "a value";
}

// A value with `decimals` digits after the point, whatever the C locale.
std::string Fixed(double v, int decimals)
{
    char s[32];
    const auto r = std::to_chars(s, s + sizeof s, v, std::chars_format::fixed, decimals);
    return std::string(s, r.ptr);
}

std::string NumberText(const ModelKey& key, double v)
{
    return Fixed(v, key.shown == Shown::Halved ? 1 : 0);
}

std::string AllowedFor(const ModelKey& key)
{
    const ValueRange r = RangeOf(key);
    const std::string low = NumberText(key, r.low);
    const std::string high = NumberText(key, r.high);
    if (key.shown == Shown::Halved) return Cat({"a number of ", key.unit, " from ", low, " to ", high, " in steps of 0.5"});
    return Cat({"a whole number of ", key.unit, " from ", low, " to ", high});
}

std::string KeysOf(std::string_view group)
{
    std::string list;
    for (const ModelKey& k : kModelKeys) {
        if (k.group != group) continue;
        if (!list.empty()) list += ", ";
        list += k.name;
    }
    return list;
}

std::string TopLevelKeys()
{
    std::string list = "format, version, name, description";
    std::string_view last = "description";
    for (const ModelKey& k : kModelKeys) {
        const std::string_view top = k.group.empty() ? k.name : k.group;
        if (top == last) continue;
        list += ", ";
        list += top;
        last = top;
    }
    return list;
}

std::string GroupAllowed(std::string_view group)
{
    return Cat({"an object with the keys ", KeysOf(group)});
}

bool IsTopLevelKey(std::string_view name)
{
    if (name == "format" || name == "version" || name == "name" || name == "description") return true;
    for (const ModelKey& k : kModelKeys)
        if ((k.group.empty() ? k.name : k.group) == name) return true;
    return false;
}

bool IsKeyOf(std::string_view group, std::string_view name)
{
    for (const ModelKey& k : kModelKeys)
        if (k.group == group && k.name == name) return true;
    return false;
}

// Characters (code points) of valid UTF-8 text.
std::size_t CharCount(std::string_view s)
{
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool HasControlCharacter(std::string_view s)
{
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
    for (std::size_t i = 0; i + 2 < s.size(); ++i) {
        if (s[i] != '\xE2') continue;
        const unsigned char b = static_cast<unsigned char>(s[i + 1]);
        const unsigned char c = static_cast<unsigned char>(s[i + 2]);
        if ((b == 0x80 && c >= 0xA8 && c <= 0xAE) || (b == 0x81 && c >= 0xA6 && c <= 0xA9)) return true;
    }
    return false;
}

std::optional<Fault> CheckText(const Json& root, std::string_view key, std::size_t minChars, std::size_t maxChars,
                               std::string& out)
{
    const std::string allowed =
        Cat({"text on one line, ", std::to_string(minChars), " to ", std::to_string(maxChars), " characters"});
    const auto it = root.find(key);
    if (it == root.end()) return Fault{std::string(key), "", "is missing", allowed};
    if (!it->is_string()) return Fault{std::string(key), Shown(*it), Cat({"is ", TypeName(*it)}), allowed};
    const std::string& s = it->get_ref<const std::string&>();
    const std::size_t n = CharCount(s);
    if (n < minChars || n > maxChars)
        return Fault{std::string(key), "", Cat({"has ", std::to_string(n), " characters"}), allowed};
    if (HasControlCharacter(s)) return Fault{std::string(key), "", "holds a control character", allowed};
    if (HasLayoutCharacter(s))
        return Fault{std::string(key), "", "holds a line separator or a direction override", allowed};
    out = s;
    return std::nullopt;
}

std::optional<Fault> CheckFormat(const Json& root)
{
    const std::string allowed = Quoted(kFormatName);
    const auto format = root.find("format");
    if (format == root.end())
        return Fault{"format", "", "is missing: this is no Airlark model", allowed};
    if (!format->is_string() || format->get_ref<const std::string&>() != kFormatName)
        return Fault{"format", Shown(*format), "is not an Airlark model", allowed};

    const std::string versions = std::to_string(kFormatVersion);
    const auto version = root.find("version");
    if (version == root.end()) return Fault{"version", "", "is missing", versions};
    // Whole numbers come as unsigned when not negative.
    if (!version->is_number_integer())
        return Fault{"version", Shown(*version), "is not a whole number", versions};
    if (version->is_number_unsigned() && version->get<std::uint64_t>() > std::uint64_t(kFormatVersion))
        return Fault{"version", Shown(*version), "is newer than this program reads", versions};
    if (!version->is_number_unsigned() || version->get<std::uint64_t>() != std::uint64_t(kFormatVersion))
        return Fault{"version", Shown(*version), "is unknown", versions};
    return std::nullopt;
}

std::optional<Fault> CheckKeys(const Json& root)
{
    for (const auto& item : root.items())
        if (!IsTopLevelKey(item.key()))
            return Fault{ShownKey(item.key()), "", "is unknown", Cat({"the keys ", TopLevelKeys()})};
    for (const auto& group : root.items()) {
        // A group of a wrong type is told with its first key.
        if (KeysOf(group.key()).empty() || !group.value().is_object()) continue;
        for (const auto& item : group.value().items())
            if (!IsKeyOf(group.key(), item.key()))
                return Fault{Cat({group.key(), ".", ShownKey(item.key())}), "", "is unknown", GroupAllowed(group.key())};
    }
    return std::nullopt;
}

std::optional<Fault> CheckValue(const Json& root, const ModelKey& key, std::int32_t& position)
{
    const Json* holder = &root;
    if (!key.group.empty()) {
        const std::string g(key.group);
        const auto it = root.find(g);
        if (it == root.end()) return Fault{g, "", "is missing", GroupAllowed(g)};
        if (!it->is_object()) return Fault{g, Shown(*it), Cat({"is ", TypeName(*it)}), GroupAllowed(g)};
        holder = &*it;
    }
    const std::string path = KeyPath(key);
    const auto it = holder->find(key.name);
    if (it == holder->end()) return Fault{path, "", "is missing", AllowedFor(key)};
    if (!it->is_number()) return Fault{path, Shown(*it), Cat({"is ", TypeName(*it)}), AllowedFor(key)};

    const double v = it->get<double>();
    const ValueRange r = RangeOf(key);
    if (!(v >= r.low && v <= r.high)) return Fault{path, Shown(*it), "is out of range", AllowedFor(key)};
    const double steps = key.shown == Shown::Halved ? v * 2.0 : v;  // exact for values in range
    if (steps != std::trunc(steps)) {
        const char* what = key.shown == Shown::Halved ? "is not a multiple of 0.5" : "is not whole";
        return Fault{path, Shown(*it), what, AllowedFor(key)};
    }
    position = PositionOf(key, v);
    return std::nullopt;
}

std::optional<Fault> CheckModel(const Json& root, Model& m)
{
    const std::string anObject = "a JSON object: {\"format\": \"airlark-model\", \"version\": 1, ...}";
    if (!root.is_object()) return Fault{"", "", Cat({"holds ", TypeName(root), ", not a model"}), anObject};
    if (auto f = CheckFormat(root)) return f;
    if (auto f = CheckKeys(root)) return f;
    if (auto f = CheckText(root, "name", 1, kMaxNameChars, m.name)) return f;
    if (auto f = CheckText(root, "description", 0, kMaxDescriptionChars, m.description)) return f;
    for (std::size_t i = 0; i < kModelKeyCount; ++i)
        if (auto f = CheckValue(root, kModelKeys[i], m.position[i])) return f;
    return std::nullopt;
}

// Refuses a key written twice (the library would keep the last silently)
// and nesting far beyond a model's.
struct DuplicateOrDepth {
    std::string what;
};

Json ParseJson(std::string_view bytes)
{
    struct Level {
        std::set<std::string> keys;
        std::string path;
        std::string lastKey;
    };
    std::vector<Level> levels;
    const auto callback = [&levels](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start: {
            if (levels.size() >= kMaxDepth)
                throw DuplicateOrDepth{Cat({"nesting deeper than ", std::to_string(kMaxDepth), " levels"})};
            std::string path;
            if (!levels.empty()) {
                path = levels.back().path;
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
                throw DuplicateOrDepth{Cat({"key ", Quoted(ShownKey(l.path.empty() ? k : Cat({l.path, ".", k}))), " appears twice"})};
            l.lastKey = k;
            break;
        }
        case Json::parse_event_t::value: break;
        }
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

ModelError Refusal(std::string_view file, Fault f)
{
    std::string message(file);
    message += ": ";
    if (!f.key.empty()) message += Cat({"key ", Quoted(f.key), f.value.empty() ? " " : ": "});
    if (!f.value.empty()) message += Cat({f.value, " "});
    message += f.problem;
    if (!f.allowed.empty()) message += Cat({"; allowed: ", f.allowed});
    return {std::move(f.key), std::move(message)};
}

ModelError TooLarge(std::string_view file)
{
    return Refusal(file, {"", "", "larger than 1 MB", "a model file of at most 1048576 bytes"});
}

}  // namespace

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
        if (c >= 0xC2 && c <= 0xDF) n = 1, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) n = 2, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) n = 3, cp = c & 0x07;
        else return i;
        if (bytes.size() - i <= n) return i;
        for (std::size_t k = 1; k <= n; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        const bool overlong = (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000);
        if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return i;
        i += n + 1;
    }
    return std::nullopt;
}

std::optional<ModelError> ParseModel(std::string_view bytes, std::string_view file, Model& out)
{
    if (bytes.size() > kMaxFileBytes) return TooLarge(file);
    // UTF-16 and UTF-32 text is full of NUL bytes; the JSON library would stop at the first.
    if (const std::size_t at = bytes.find('\0'); at != std::string_view::npos)
        return Refusal(file, {"", "", Cat({"not UTF-8 text (a NUL byte at ", std::to_string(at), ")"}), "UTF-8 text"});
    if (const auto at = InvalidUtf8At(bytes))
        return Refusal(file, {"", "", Cat({"not UTF-8 text (byte ", std::to_string(*at), ")"}), "UTF-8 text"});

    Json root;
    try {
        root = ParseJson(bytes);
    } catch (const DuplicateOrDepth& e) {
        return Refusal(file, {"", "", e.what, "JSON with each key once"});
    } catch (const Json::exception& e) {
        return Refusal(file, {"", "", LibraryMessage(e.what()), "JSON text"});
    }

    Model m;
    if (auto f = CheckModel(root, m)) return Refusal(file, std::move(*f));
    out = std::move(m);
    return std::nullopt;
}

std::optional<ModelError> LoadModelFile(const std::string& path, Model& out)
{
    const RegularFile file = ReadRegularFile(path, kMaxFileBytes);
    if (file.fault == RegularFile::Fault::TooLarge) return TooLarge(path);
    if (file.fault != RegularFile::Fault::None)
        return ModelError{"", Cat({path, ": cannot read: ", FaultText(file, kMaxFileBytes)})};
    return ParseModel(file.bytes, path, out);
}

std::string WriteModel(const Model& model)
{
    const auto text = [](const std::string& s) { return Json(s).dump(-1, ' ', false, Json::error_handler_t::replace); };
    std::string out = "{\n";
    out += Cat({"  \"format\": ", text(std::string(kFormatName)), ",\n"});
    out += Cat({"  \"version\": ", std::to_string(kFormatVersion), ",\n"});
    out += Cat({"  \"name\": ", text(model.name), ",\n"});
    out += Cat({"  \"description\": ", text(model.description), ",\n"});
    std::string_view group = "-";
    for (std::size_t i = 0; i < kModelKeyCount; ++i) {
        const ModelKey& k = kModelKeys[i];
        if (k.group != group) {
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
        case Shown::Negated: out += std::to_string(-std::int64_t(p)); break;
        case Shown::Halved: out += Fixed(ValueOf(k, p), 1); break;
        }
    }
    out += group.empty() ? "\n}\n" : "}\n}\n";
    return out;
}

}  // namespace airlark::models
