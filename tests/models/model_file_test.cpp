#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "models/model.h"
#include "models/model_file.h"

namespace airlark::models {
namespace {

// Serves both as input and as the expected output of WriteModel, so spacing, key order and the
// final line break all matter. The edits below search for exact pieces of this text; changing a
// value here means changing those as well.
const std::string kGood = R"({
  "format": "airlark-model",
  "version": 1,
  "name": "Тренер",
  "description": "Устойчивая учебная модель",
  "mass_g": 1100,
  "wing": {"span_mm": 1500, "chord_mm": 230, "x_mm": 35, "y_mm": 60, "incidence_deg": 3},
  "stabiliser": {"span_mm": 550, "chord_mm": 130, "x_mm": -750, "y_mm": 40},
  "propeller": {"x_mm": 280, "y_mm": -10, "thrust_line_deg": -2, "pitch_in": 5.5, "static_thrust_g": 900},
  "motor": {"kv_rpm_per_v": 1000, "voltage_v": 11}
}
)";

// kGood with its first `from` replaced by `to`.
std::string Edited(const std::string& from, const std::string& to)
{
    std::string s = kGood;
    const std::size_t at = s.find(from);
    // A piece that is no longer in kGood fails the test here, instead of letting an unchanged good
    // document pass for an edited one. The check after it is needed because std::string::replace
    // throws when given npos as its position.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// Bars hold whole numbers in their own units and directions, so some values change on the way in:
// a height of 60 mm becomes -60, and a pitch of 5.5 in becomes 11 steps of half an inch.
TEST(ModelFile, GoodDocumentGivesItsBarPositions)
{
    Model m;
    ASSERT_EQ(ParseModel(kGood, "trainer.json", m), std::nullopt);
    EXPECT_EQ(m.name, "Тренер");
    EXPECT_EQ(m.description, "Устойчивая учебная модель");
    EXPECT_EQ(m.At(Bar::Mass), 1100);
    EXPECT_EQ(m.At(Bar::WingX), 35);
    EXPECT_EQ(m.At(Bar::WingY), -60);  // y up; the bar's minimum is at the top
    EXPECT_EQ(m.At(Bar::StabY), -40);
    EXPECT_EQ(m.At(Bar::PropY), 10);
    EXPECT_EQ(m.At(Bar::ThrustLine), -2);
    EXPECT_EQ(m.At(Bar::PropPitch), 11);  // half-inches
    EXPECT_EQ(m.At(Bar::MotorKv), 1000);
    EXPECT_EQ(m.At(Bar::Voltage), 11);
}

TEST(ModelFile, WrittenInTheDocumentedLayoutAndReadBack)
{
    Model m;
    ASSERT_EQ(ParseModel(kGood, "trainer.json", m), std::nullopt);
    // Byte for byte, so a document already in the written layout does not change when it is read
    // and saved again.
    EXPECT_EQ(WriteModel(m), kGood);

    // A quote and a backslash have to be escaped by the writer and restored by the parser, or the
    // document would break or the name would change.
    m.name = "Кавычка \" и \\ слэш";
    // An odd number of half-inches makes the writer produce a fraction, 3 / 2 = 1.5, which must
    // return as 3.
    m.position[13] = 3;  // pitch 1.5 in
    Model back;
    ASSERT_EQ(ParseModel(WriteModel(m), "x.json", back), std::nullopt);
    EXPECT_EQ(back, m);
}

// ASCII text as UTF-16 without a byte order mark.
std::string Utf16(std::string_view ascii, bool bigEndian)
{
    // Each character becomes two bytes, one of them zero: "{" is 00 7B in big-endian order and 7B
    // 00 in little-endian. The zero bytes are what the UTF-8 check has to find, since the other
    // bytes are plain ASCII.
    std::string out;
    for (char c : ascii) {
        if (bigEndian) out += '\0';
        out += c;
        if (!bigEndian) out += '\0';
    }
    return out;
}

// Each row has a fault, the key the error must carry and a piece of its message. The key is empty
// where the fault belongs to the document as a whole, such as its syntax, size or encoding; a
// duplicate key is named only in the message.
TEST(ModelFile, FaultsRefuseTheWholeFileNamingFileAndKey)
{
    struct Row {
        const char* what;
        std::string document;
        const char* key;
        const char* says;  // a part of the message
    };
    // Brings the document to exactly one byte over the limit: kGood.size() + (kMaxFileBytes -
    // kGood.size() + 1). The padding is blanks, harmless in JSON, so size is the only fault.
    const std::string over = std::string(kMaxFileBytes - kGood.size() + 1, ' ');
    // Makes 41 open brackets that are never closed. The nesting limit of 16 has to stop the parser
    // on the way down, before it reaches the syntax error that also lies in this text.
    std::string deep = "[";
    for (int i = 0; i < 40; ++i) deep += "[";
    // Two huge numbers fail at different stages. 1e999 does not fit a double, so the JSON library
    // refuses it and no key is known; 184467440737095516150 is too big for a 64-bit integer but
    // still readable as a number, so it gets as far as the range check of mass_g.
    const Row rows[] = {
        {"empty", "", "", "syntax error"},
        {"not closed", kGood.substr(0, kGood.size() - 3), "", "syntax error"},
        {"trailing text", kGood + "x", "", "syntax error"},
        {"not an object", "[1, 2]", "", "holds an array, not a model"},
        {"foreign JSON", R"({"id": 3})", "format", "no Airlark model"},
        {"wrong format", Edited("airlark-model", "airlark-plane"), "format", "allowed: \"airlark-model\""},
        {"newer version", Edited("\"version\": 1", "\"version\": 2"), "version", "newer"},
        {"version zero", Edited("\"version\": 1", "\"version\": 0"), "version", "allowed: 1"},
        {"version text", Edited("\"version\": 1", "\"version\": \"1\""), "version", "not a whole number"},
        {"unknown key", Edited("\"mass_g\"", "\"colour\": 3, \"mass_g\""), "colour", "is unknown"},
        {"unknown key of control characters",
         Edited("\"mass_g\"", "\"\\u0001" + std::string(60, 'k') + "\": 3, \"mass_g\""),
         "\\u0001kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...", "is unknown"},
        {"unknown key in a group", Edited("\"incidence_deg\": 3", "\"incidence_deg\": 3, \"sweep_deg\": 0"),
         "wing.sweep_deg", "allowed: an object with the keys span_mm, chord_mm, x_mm, y_mm, incidence_deg"},
        {"missing key", Edited("\"x_mm\": 35, ", ""), "wing.x_mm", "is missing"},
        {"missing group", Edited(",\n  \"motor\": {\"kv_rpm_per_v\": 1000, \"voltage_v\": 11}", ""), "motor",
         "is missing; allowed: an object with the keys kv_rpm_per_v, voltage_v"},
        {"group of a wrong type", Edited("{\"kv_rpm_per_v\": 1000, \"voltage_v\": 11}", "5"), "motor", "5 is a number"},
        {"duplicate key", Edited("\"mass_g\": 1100", "\"mass_g\": 1100, \"mass_g\": 900"), "",
         "\"mass_g\" appears twice"},
        {"duplicate inner key", Edited("\"x_mm\": 35", "\"x_mm\": 35, \"x_mm\": 36"), "",
         "\"wing.x_mm\" appears twice"},
        {"text for a number", Edited("1100", "\"1100\""), "mass_g",
         "\"1100\" is a string; allowed: a whole number of grams from 30 to 4000"},
        {"boolean", Edited("\"voltage_v\": 11", "\"voltage_v\": true"), "motor.voltage_v", "is a boolean"},
        {"null", Edited("\"chord_mm\": 230", "\"chord_mm\": null"), "wing.chord_mm", "is null"},
        {"off the grid", Edited("1100", "1100.5"), "mass_g", "1100.5 is not whole"},
        {"pitch off the grid", Edited("5.5", "5.25"), "propeller.pitch_in",
         "not a multiple of 0.5; allowed: a number of inches from 1.0 to 10.0 in steps of 0.5"},
        {"below range", Edited("1100", "29"), "mass_g", "29 is out of range"},
        {"above range", Edited("\"voltage_v\": 11", "\"voltage_v\": 16"), "motor.voltage_v",
         "allowed: a whole number of volts from 1 to 15"},
        {"height above range", Edited("\"y_mm\": 60", "\"y_mm\": 251"), "wing.y_mm", "from -250 to 250"},
        {"propeller x range", Edited("\"x_mm\": 280", "\"x_mm\": 301"), "propeller.x_mm", "from -850 to 300"},
        {"huge", Edited("1100", "1e999"), "", "number overflow"},
        {"huge whole", Edited("1100", "184467440737095516150"), "mass_g", "out of range"},
        {"empty name", Edited("\"Тренер\"", "\"\""), "name", "has 0 characters"},
        {"name on two lines", Edited("\"Тренер\"", "\"Тре\\nнер\""), "name", "control character"},
        {"long name", Edited("\"Тренер\"", "\"" + std::string(65, 'a') + "\""), "name", "1 to 64 characters"},
        {"long description", Edited("\"Устойчивая учебная модель\"", "\"" + std::string(201, 'a') + "\""),
         "description", "has 201 characters"},
        {"name of a wrong type", Edited("\"Тренер\"", "7"), "name", "7 is a number"},
        {"name as an object", Edited("\"Тренер\"", "{\"a\": 1}"), "name", "{\"a\":1} is an object"},
        {"over 1 MB", kGood + over, "", "larger than 1 MB"},
        {"not UTF-8", Edited("Тренер", "T\xff"), "", "not UTF-8 text (byte "},
        {"overlong UTF-8", Edited("Тренер", "\xc0\xaf"), "", "not UTF-8"},
        {"surrogate", Edited("Тренер", "\xed\xa0\x80"), "", "not UTF-8"},
        {"deep nesting", Edited("1100", deep), "", "nesting deeper than 16 levels"},
        // The JSON library stops at a NUL and would take what came before.
        {"NUL and more after a model", kGood + std::string("\0garbage", 8), "", "not UTF-8 text (a NUL byte at "},
        {"NUL first", std::string(1, '\0') + kGood, "", "not UTF-8 text (a NUL byte at 0)"},
        {"UTF-16BE", Utf16(R"({"format": "airlark-model"})", true), "", "not UTF-8 text"},
        {"UTF-16LE without a byte order mark", Utf16(R"({"format": "airlark-model"})", false), "", "not UTF-8 text"},
        {"line separator in the name", Edited("Тренер", "Тре\xe2\x80\xa8нер"), "name", "line separator"},
        {"escaped paragraph separator", Edited("Тренер", "Тре\\u2029нер"), "name", "line separator"},
        {"right-to-left override in the name", Edited("Тренер", "\xe2\x80\xaeТренер"), "name", "direction override"},
        {"left-to-right embedding", Edited("Тренер", "\xe2\x80\xaaТренер"), "name", "direction override"},
        {"first strong isolate in the description", Edited("Устойчивая", "\xe2\x81\xa8Устойчивая"), "description",
         "direction override"},
        {"pop directional isolate", Edited("Устойчивая", "\xe2\x81\xa9Устойчивая"), "description",
         "direction override"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Starts from a filled model rather than an empty one, so that a parser which clears or
        // partly fills its output before failing is caught by the comparison at the end of the
        // loop.
        Model m = DesignModel();
        const auto error = ParseModel(r.document, "dir/my model.json", m);
        // ASSERT and not EXPECT, because the lines below look inside the error.
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->key, r.key);
        // rfind with position 0 matches only at the very start, so this asks for a prefix. The
        // file name has a blank and a directory in it and must appear exactly as passed in.
        EXPECT_EQ(error->message.rfind("dir/my model.json: ", 0), 0u) << error->message;
        if (*r.key) {
            EXPECT_NE(error->message.find(std::string("key \"") + r.key + "\""), std::string::npos) << error->message;
        }
        EXPECT_NE(error->message.find(r.says), std::string::npos) << error->message;
        // The message stays on one line even when the refused value contains a line break, as in
        // the row with a name on two lines.
        EXPECT_EQ(error->message.find('\n'), std::string::npos) << error->message;
        EXPECT_EQ(m, DesignModel()) << "the model must stay untouched";
    }
}

// A model may carry English forms of its name and description; a file with
// one form keeps working and shows it in every language.
TEST(ModelFile, EnglishFormsAreOptionalAndKeptThroughWriting)
{
    Model plain;
    ASSERT_EQ(ParseModel(kGood, "trainer.json", plain), std::nullopt);
    // Without the English forms the plain ones are given for English too, so callers need not
    // handle an empty text.
    EXPECT_EQ(NameIn(plain, Language::English), "Тренер");
    EXPECT_EQ(DescriptionIn(plain, Language::English), "Устойчивая учебная модель");

    // The two keys are inserted where WriteModel puts them, after the description and with its
    // indentation, so that this same text can be compared with the output further down.
    const std::string both =
        Edited("\"mass_g\"", "\"name_en\": \"Trainer\",\n  \"description_en\": \"A stable trainer\",\n  \"mass_g\"");
    Model m;
    ASSERT_EQ(ParseModel(both, "trainer.json", m), std::nullopt);
    EXPECT_EQ(NameIn(m, Language::English), "Trainer");
    EXPECT_EQ(DescriptionIn(m, Language::English), "A stable trainer");
    EXPECT_EQ(NameIn(m, Language::Russian), "Тренер");
    EXPECT_EQ(DescriptionIn(m, Language::Russian), "Устойчивая учебная модель");
    EXPECT_EQ(WriteModel(m), both);

    struct Row {
        std::string document;
        const char* key;
    };
    // The English forms obey the same rules as the plain ones: not empty for a name, text only, no
    // control characters. A language other than these is an unknown key.
    const Row faults[] = {
        {Edited("\"mass_g\"", "\"name_en\": \"\", \"mass_g\""), "name_en"},
        {Edited("\"mass_g\"", "\"name_en\": 7, \"mass_g\""), "name_en"},
        {Edited("\"mass_g\"", "\"description_en\": \"a\\nb\", \"mass_g\""), "description_en"},
        {Edited("\"mass_g\"", "\"name_de\": \"Trainer\", \"mass_g\""), "name_de"},
    };
    for (const Row& r : faults) {
        const auto error = ParseModel(r.document, "x.json", m);
        ASSERT_TRUE(error.has_value()) << r.document;
        EXPECT_EQ(error->key, r.key);
    }
}

// The wheels are optional: a file without them stands on the design's; with
// them they are read, written back after the motor and applied to the airfield.
// The textbook laws' keys are optional: a file without them loads as ever,
// with them the planform, section and body fly, written back as read.
TEST(ModelFile, TextbookKeysAreOptionalAndKeptThroughWriting)
{
    Model plain;
    ASSERT_EQ(ParseModel(kGood, "trainer.json", plain), std::nullopt);
    EXPECT_EQ(plain.aero, AeroValues{});

    const std::string shaped =
        Edited("\"incidence_deg\": 3}", "\"incidence_deg\": 3, \"taper\": 0.55, \"airfoil\": \"clark_y\"}");
    const std::string withBody = shaped.substr(0, shaped.find(",\n  \"wing\"")) + ",\n  \"fuselage_width\": 80" +
                                 shaped.substr(shaped.find(",\n  \"wing\""));
    Model m;
    ASSERT_EQ(ParseModel(withBody, "trainer.json", m), std::nullopt) << withBody;
    EXPECT_EQ(WriteModel(m), withBody);
    Simulation sim;
    Cockpit cockpit(sim, '.');
    cockpit.FormCreate();
    ApplyModel(cockpit, m);
    EXPECT_FLOAT_EQ(sim.par.WingTaper, 0.55f);
    EXPECT_EQ(sim.par.WingAirfoil, Airfoil::ClarkY);
    EXPECT_FLOAT_EQ(sim.par.FuselageWidth, 0.08f);
    EXPECT_EQ(ModelFromCockpit(cockpit, m), m);
    ApplyModel(cockpit, plain);  // back to the defaults
    EXPECT_EQ(sim.par.WingTaper, 1.0f);
    EXPECT_EQ(sim.par.WingAirfoil, Airfoil::Symmetric);
    EXPECT_FLOAT_EQ(sim.par.FuselageWidth, 0.06f);

    struct Row {
        std::string document;
        const char* key;
        const char* says;
    };
    const Row faults[] = {
        {Edited("\"incidence_deg\": 3}", "\"incidence_deg\": 3, \"taper\": 0.555}"), "wing.taper", "hundredths"},
        {Edited("\"incidence_deg\": 3}", "\"incidence_deg\": 3, \"taper\": 0.2}"), "wing.taper", "out of range"},
        {Edited("\"incidence_deg\": 3}", "\"incidence_deg\": 3, \"airfoil\": \"naca\"}"), "wing.airfoil",
         "'symmetric', 'clark_y' or 'cambered_plate'"},
        {Edited("\"y_mm\": 40}", "\"y_mm\": 40, \"airfoil\": \"clark_y\"}"), "stabiliser.airfoil", "unknown"},
        {Edited("\"mass_g\": 1100", "\"mass_g\": 1100, \"fuselage_width\": 12.5"), "fuselage_width", "not whole"},
    };
    for (const Row& r : faults) {
        Model read;
        const auto fault = ParseModel(r.document, "trainer.json", read);
        ASSERT_TRUE(fault) << r.document;
        EXPECT_EQ(fault->key, r.key);
        EXPECT_NE(fault->message.find(r.says), std::string::npos) << fault->message;
    }
}

TEST(ModelFile, WheelsAreOptionalAndKeptThroughWriting)
{
    Model plain;
    ASSERT_EQ(ParseModel(kGood, "trainer.json", plain), std::nullopt);
    EXPECT_FALSE(plain.wheels.has_value());
    EXPECT_EQ(WriteModel(plain), kGood);

    const std::string withWheels = Edited("\"voltage_v\": 11}",
                                          "\"voltage_v\": 11},\n  \"wheels\": {\"main_x_mm\": 80, \"main_y_mm\": -150, "
                                          "\"tail_x_mm\": -760, \"tail_y_mm\": -20}");
    Model m;
    ASSERT_EQ(ParseModel(withWheels, "trainer.json", m), std::nullopt);
    ASSERT_TRUE(m.wheels.has_value());
    EXPECT_EQ(*m.wheels, (Wheels{80, -150, -760, -20}));
    EXPECT_EQ(WriteModel(m), withWheels);

    // Applied, the model stands on them; a model without wheels puts the design's back.
    Simulation sim;
    Cockpit cockpit(sim, '.');
    cockpit.FormCreate();
    ApplyModel(cockpit, m);
    EXPECT_FLOAT_EQ(sim.field.MainWheelX, 0.08f);
    EXPECT_FLOAT_EQ(sim.field.TailWheelX, -0.76f);
    EXPECT_EQ(ModelFromCockpit(cockpit, m).wheels, m.wheels);
    ApplyModel(cockpit, plain);
    EXPECT_FLOAT_EQ(sim.field.MainWheelY, -0.12f);
    EXPECT_EQ(ModelFromCockpit(cockpit, plain), plain);

    struct Row {
        std::string document;
        const char* key;
        const char* says;
    };
    const Row faults[] = {
        {Edited("\"motor\"", "\"wheels\": 3, \"motor\""), "wheels", "allowed: an object with the keys main_x_mm"},
        {Edited("\"motor\"", "\"wheels\": {\"main_x_mm\": 60}, \"motor\""), "wheels.main_y_mm", "is missing"},
        {Edited(
             "\"motor\"",
             "\"wheels\": {\"main_x_mm\": 60, \"main_y_mm\": 10, \"tail_x_mm\": -580, \"tail_y_mm\": -30}, \"motor\""),
         "wheels.main_y_mm", "from -500 to 0"},
        {Edited("\"motor\"",
                "\"wheels\": {\"main_x_mm\": 60.5, \"main_y_mm\": -120, \"tail_x_mm\": -580, \"tail_y_mm\": -30}, "
                "\"motor\""),
         "wheels.main_x_mm", "not whole"},
        {Edited("\"motor\"", "\"wheels\": {\"nose_x_mm\": 60}, \"motor\""), "wheels.nose_x_mm", "is unknown"},
    };
    for (const Row& r : faults) {
        SCOPED_TRACE(r.document);
        const auto error = ParseModel(r.document, "x.json", m);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->key, r.key);
        EXPECT_NE(error->message.find(r.says), std::string::npos) << error->message;
    }
}

// Latin words of `message` outside its quotes and its first `skip` bytes,
// but for those `allowed`.
std::vector<std::string> LatinWords(const std::string& message, std::size_t skip, const std::set<std::string>& allowed)
{
    std::vector<std::string> found;
    std::string word;
    bool quoted = false;
    // Runs one step past the end, where a blank stands in for the missing character, so that a
    // word ending the message is still collected.
    for (std::size_t i = skip; i <= message.size(); ++i) {
        const char c = i < message.size() ? message[i] : ' ';
        if (c == '"') quoted = !quoted;
        // The cast is needed because bytes of Cyrillic text can be negative as char, which isalpha
        // does not accept. In the C locale those bytes are not letters, so only Latin ones build
        // up a word.
        if (!quoted && std::isalpha(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        // Reached at anything that is not an unquoted letter, including an underscore: an unquoted
        // kv_rpm_per_v arrives as kv, rpm, per and v.
        if (!word.empty() && !allowed.count(word)) found.push_back(word);
        word.clear();
    }
    return found;
}

// A fault is told in the language shown, keeping the file, the key, the
// value and the figures: the Russian message has no English word left.
TEST(ModelFile, FaultsAreWordedInTheLanguageShown)
{
    std::set<std::string> allowed = {"JSON",    "UTF",  "Airlark",     "true",    "null",           "format",
                                     "version", "name", "description", "name_en", "description_en", "e"};
    allowed.insert(std::string(kWheelsGroup));
    for (const WheelKey& k : kWheelKeys) allowed.insert(std::string(k.name));
    for (const ModelKey& k : kModelKeys) {
        allowed.insert(std::string(k.name));
        allowed.insert(std::string(k.group));
    }
    for (const std::string w :
         {"mm",   "deg",     "in",    "g",       "rpm",      "per",    "v",      "x",    "y",
          "en",   "kv",      "span",  "chord",   "pitch",    "static", "thrust", "line", "incidence",
          "mass", "voltage", "taper", "airfoil", "fuselage", "width",  "power"})
        allowed.insert(w);
    const std::string deep(20, '[');
    const std::string documents[] = {
        "",
        kGood + "x",
        "[1, 2]",
        R"({"id": 3})",
        Edited("airlark-model", "airlark-plane"),
        Edited("\"version\": 1", "\"version\": 2"),
        Edited("\"version\": 1", "\"version\": 0"),
        Edited("\"version\": 1", "\"version\": \"1\""),
        Edited("\"mass_g\"", "\"colour\": 3, \"mass_g\""),
        Edited("\"incidence_deg\": 3", "\"incidence_deg\": 3, \"sweep_deg\": 0"),
        Edited("\"x_mm\": 35, ", ""),
        Edited("{\"kv_rpm_per_v\": 1000, \"voltage_v\": 11}", "5"),
        Edited("\"mass_g\": 1100", "\"mass_g\": 1100, \"mass_g\": 900"),
        Edited("1100", "\"1100\""),
        Edited("\"voltage_v\": 11", "\"voltage_v\": true"),
        Edited("\"chord_mm\": 230", "\"chord_mm\": null"),
        Edited("1100", "1100.5"),
        Edited("5.5", "5.25"),
        Edited("1100", "29"),
        Edited("\"motor\"", "\"power\": {\"cells\": 0}, \"motor\""),
        Edited("\"motor\"", "\"power\": {\"motor_io_a\": 0.55}, \"motor\""),
        Edited("\"motor\"", "\"power\": {\"prop\": 3}, \"motor\""),
        Edited("\"voltage_v\": 11", "\"voltage_v\": 16"),
        Edited("\"kv_rpm_per_v\": 1000", "\"kv_rpm_per_v\": 1"),
        Edited("\"chord_mm\": 230", "\"chord_mm\": 0"),
        Edited("\"incidence_deg\": 3", "\"incidence_deg\": 30"),
        Edited("1100", "1e999"),
        Edited("\"Тренер\"", "\"\""),
        Edited("\"Тренер\"", "\"Тре\\nнер\""),
        Edited("\"Тренер\"", "{\"a\": 1}"),
        kGood + std::string(kMaxFileBytes, ' '),
        Edited("Тренер", "T\xff"),
        Edited("1100", deep),
    };
    const std::string file = "dir/my model.json";
    for (const std::string& document : documents) {
        Model m;
        const auto english = ParseModel(document, file, m, Language::English);
        const auto russian = ParseModel(document, file, m, Language::Russian);
        ASSERT_TRUE(english.has_value() && russian.has_value()) << document.substr(0, 200);
        SCOPED_TRACE(english->message);
        EXPECT_EQ(russian->key, english->key);
        EXPECT_EQ(russian->message.rfind(file + ": ", 0), 0u) << russian->message;
        if (!english->key.empty()) {
            EXPECT_NE(russian->message.find("ключ \"" + english->key + "\""), std::string::npos) << russian->message;
        }
        EXPECT_EQ(LatinWords(russian->message, file.size(), allowed), std::vector<std::string>{}) << russian->message;
        // The figures stay: every number of the English message is in the
        // Russian one (but the JSON library's own, which only tells a byte).
        if (english->message.find("syntax error") != std::string::npos ||
            english->message.find("overflow") != std::string::npos)
            continue;
        std::string number;
        for (char c : english->message.substr(file.size()) + " ") {
            if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && number.empty())) {
                number += c;
                continue;
            }
            if (number.size() > 1 || (number.size() == 1 && number != "-")) {
                EXPECT_NE(russian->message.find(number), std::string::npos) << number << " in " << russian->message;
            }
            number.clear();
        }
    }
    Model m;
    const auto missing = LoadModelFile("/nonexistent/x.json", m, Language::Russian);
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->message, "/nonexistent/x.json: не удаётся прочитать: нет такого файла");
    const auto range = ParseModel(Edited("\"voltage_v\": 11", "\"voltage_v\": 16"), "m.json", m, Language::Russian);
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->message,
              "m.json: ключ \"motor.voltage_v\": 16 — вне диапазона; допустимо: целое число вольт от 1 до 15");
}

// The accepted side of the limits tested above: each document lies right at an edge or uses a
// freedom that JSON or the format leaves open, and must give no error.
TEST(ModelFile, EdgesThatAreAllowed)
{
    struct Row {
        const char* what;
        std::string document;
    };
    const Row rows[] = {
        {"exactly 1 MB", kGood + std::string(kMaxFileBytes - kGood.size(), ' ')},
        {"byte order mark", "\xef\xbb\xbf" + kGood},
        {"whole value written as a real", Edited("1100", "1100.0")},
        {"range ends", Edited("\"y_mm\": 60", "\"y_mm\": -250")},
        {"keys in another order",
         Edited("\"format\": \"airlark-model\",\n  \"version\": 1,", "\"version\": 1, \"format\": \"airlark-model\",")},
        {"empty description", Edited("\"Устойчивая учебная модель\"", "\"\"")},
        {"64 characters of Cyrillic", Edited(
                                          "\"Тренер\"", "\"" +
                                                            [] {
                                                                std::string s;
                                                                // Each of these letters takes two bytes in UTF-8, so
                                                                // the name is 128 bytes long and passes only if the
                                                                // limit of 64 counts characters.
                                                                for (int i = 0; i < 64; ++i) s += "ж";
                                                                return s;
                                                            }() +
                                                            "\"")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Model m;
        const auto error = ParseModel(r.document, "x.json", m);
        // The message is streamed only when the comparison fails, that is when there is an error
        // to look into; on success the empty optional is not touched.
        EXPECT_EQ(error, std::nullopt) << error->message;
    }
}

// The position returned is the start of the faulty sequence, not the byte where the fault shows:
// "a\xd0" gives 1, the lead byte whose continuation never comes, and an overlong three-byte form
// gives 0.
TEST(ModelFile, Utf8Check)
{
    struct Row {
        std::string bytes;
        std::optional<std::size_t> faultAt;
    };
    const Row rows[] = {
        {"plain", std::nullopt},
        {"Крыло \xf0\x9f\x9b\xa9", std::nullopt},  // Cyrillic and a four-byte character
        {"ab\x80", 2},                             // lone continuation byte
        {"a\xd0", 1},                              // cut short
        {"\xe0\x80\x80", 0},                       // overlong
        {"\xf4\x90\x80\x80", 0},                   // above U+10FFFF
        {"\xf5\x80\x80\x80", 0},
        {"\xed\xbf\xbf", 0},             // surrogate
        {"\xef\xbf\xbf", std::nullopt},  // U+FFFF is a code point
    };
    for (const Row& r : rows) EXPECT_EQ(InvalidUtf8At(r.bytes), r.faultAt) << r.bytes;
}

// Gives each test its own directory for real files and removes it with everything in it
// afterwards, also when an ASSERT has ended the test early.
class ModelFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number and the test's name together keep tests apart when several run at
        // once as separate processes.
        dir =
            std::filesystem::temp_directory_path() / ("airlark-models-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Returns the full path, so that a file can be created right inside a table row or a call.
    // Binary mode keeps the bytes exactly as given.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = (dir / name).string();
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path;
    }

    std::filesystem::path dir;
};

TEST_F(ModelFileOnDisk, LoadsAGoodFileAndRefusesWhatIsNoFile)
{
    Model m;
    EXPECT_EQ(LoadModelFile(Write("trainer.json", kGood), m), std::nullopt);
    EXPECT_EQ(m.name, "Тренер");

    struct Row {
        std::string path;
        const char* says;
    };
    // Nothing ever writes to this pipe, so a plain blocking open for reading would wait forever
    // and hang the test instead of failing it.
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const Row rows[] = {
        {(dir / "missing.json").string(), "cannot read: No such file or directory"},
        {dir.string(), "not a regular file"},
        {fifo, "not a regular file"},  // and no wait for a writer
        {Write("big.json", kGood + std::string(kMaxFileBytes, ' ')), "larger than 1 MB"},
        {Write("bad.json", Edited("1100", "1")), "key \"mass_g\""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        // The model still holds the trainer loaded at the top; the copy shows that a failed load
        // leaves those values alone, whether the path or the contents was at fault.
        Model before = m;
        const auto error = LoadModelFile(r.path, m);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->message.rfind(r.path + ": ", 0), 0u) << error->message;
        EXPECT_NE(error->message.find(r.says), std::string::npos) << error->message;
        EXPECT_EQ(m, before);
    }
}

// The power set is optional, and so is each of its keys: a file with only
// a cell count flies the design's pack otherwise; written back it keeps all six.
TEST(ModelFile, APowerSetTakesTheDesignsForWhatItLeavesOut)
{
    Model m;
    ASSERT_FALSE(
        ParseModel(Edited("\"motor\"", "\"power\": {\"cells\": 4, \"prop\": \"apce_10x7\"}, \"motor\""), "m.json", m));
    ASSERT_TRUE(m.power);
    PowerSet expected = DesignPowerSet();
    expected[0] = 4;
    expected[5] = 4;  // apce_10x7, the fifth table
    EXPECT_EQ(*m.power, expected);
    const std::string written = WriteModel(m);
    EXPECT_NE(written.find("\"power\": {\"cells\": 4, \"capacity_mah\": 2200, \"cell_resistance_mohm\": 11.0, "
                           "\"motor_rm_mohm\": 117, \"motor_io_a\": 0.5, \"prop\": \"apce_10x7\"}"),
              std::string::npos)
        << written;
    Model none;
    ASSERT_FALSE(ParseModel(kGood, "m.json", none));
    EXPECT_FALSE(none.power);
    EXPECT_EQ(WriteModel(none).find("power"), std::string::npos);
}

}  // namespace
}  // namespace airlark::models
