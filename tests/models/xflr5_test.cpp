// XFLR5 planes read as models: each figure of the hand-written planes in
// tests/models/xflr5 worked out by hand, and the faults that refuse a file whole.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "models/builtin_models.h"
#include "models/model_file.h"
#include "models/xflr5_plane.h"

namespace airlark::models {
namespace {

std::string Fixture(const std::string& name)
{
    return std::string(AIRLARK_XFLR5_DIR) + "/" + name;
}

std::string Text(const std::string& name)
{
    std::ifstream in(Fixture(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The model with the figures by bar, the rest the design's.
Model Expected(std::string name, std::string description, std::initializer_list<std::pair<Bar, std::int32_t>> values)
{
    Model m = DesignModel();
    m.name = std::move(name);
    m.description = std::move(description);
    m.nameEn.clear();
    m.descriptionEn.clear();
    for (const auto& [bar, value] : values)
        for (std::size_t i = 0; i < kModelKeyCount; ++i)
            if (kModelKeys[i].bar == bar) m.position[i] = PositionOf(kModelKeys[i], double(value));
    return m;
}

// rectangular_*.xml by hand (x aft, z up, mm and kg):
//   main wing: chord 200 from y 0 to 600: half area 120000, span 1200, mean
//     chord 2·120000/1200 = 200, MAC 200 with its leading edge at x 0;
//     volume mass 0.3 at x 0 + 200/4 = 50, z 0; designed point 0.3·200 = 60;
//     incidence tilt 2 + root twist 1 = 3.
//   elevator at (700, 100): chord 120 to 60 over y 0..200: half area
//     200·(120+60)/2 = 18000, span 400, mean chord 36000/400 = 90;
//     ∫c² = 200/3·(120² + 120·60 + 60²) = 1680000, MAC 1680000/18000 = 93.33;
//     volume mass 0.02 at x 700 + 93.33/4 = 723.33, z 100; designed point
//     700 + 0.3·93.33 = 728.
//   fin at (680, 100): chord 100 over y 0..150: volume mass 0.01 at
//     x 680 + 25 = 705 and its centroid's height, z 100 + 75 = 175.
//   point masses 0.15 at (-200, 0), 0.2 at (-60, -30).
//   mass 0.15 + 0.2 + 0.3 + 0.02 + 0.01 = 0.68 kg: 680 g.
//   CG x = (-30 - 12 + 15 + 14.467 + 7.05) / 0.68 = -5.4833 / 0.68 = -8.064;
//   CG z = (-6 + 2 + 1.75) / 0.68 = -3.309.
//   wing x -8.064 - 60 = -68.06 → -68, y 0 + 3.309 → 3;
//   stabiliser x -8.064 - 728 = -736.06 → -736, y 100 + 3.309 → 103.
const Model kRectangular = Expected("Hand trainer", "A rectangular wing, a tapered elevator and a fin",
                                    {{Bar::Mass, 680},
                                     {Bar::WingSpan, 1200},
                                     {Bar::WingChord, 200},
                                     {Bar::WingX, -68},
                                     {Bar::WingY, 3},
                                     {Bar::WingIncidence, 3},
                                     {Bar::StabSpan, 400},
                                     {Bar::StabChord, 90},
                                     {Bar::StabX, -736},
                                     {Bar::StabY, 103}});
constexpr std::string_view kRectangularNotKept =
    "Not kept from the XFLR5 plane: the taper of the elevator, 0.5 (tip 60 mm, root 120 mm), flown as its mean "
    "chord 90 mm; the fin (its mass counts)";

// swept.xml by hand: the wing's chord 200 over y 0..1600 with the leading
// edge 0 → 100 behind: half area 320000, span 3200 (beyond the bar's 3000),
// mean chord 640000/3200 = 200; ∫c·xOffset = 1600/6·(0 + 200·100 + 0 +
// 2·200·100) = 16000000, the MAC's leading edge 16000000/320000 = 50 behind;
// volume mass 0.5 at 50 + 200/4 = 100 and ballast 0.5 at 100: CG x 100, z 0,
// 1000 g. Wing point 50 + 60 = 110: x 100 - 110 = -10. Elevator at (800, 50),
// chord 100 over 250: span 500, chord 100, point 830: x -730, y 50.
const Model kSwept = Expected("Swept", "",
                              {{Bar::Mass, 1000},
                               {Bar::WingSpan, 3000},
                               {Bar::WingChord, 200},
                               {Bar::WingX, -10},
                               {Bar::WingY, 0},
                               {Bar::WingIncidence, 0},
                               {Bar::StabSpan, 500},
                               {Bar::StabChord, 100},
                               {Bar::StabX, -730},
                               {Bar::StabY, 50}});

TEST(Xflr5Plane, TheSamePlaneInAnyUnitsIsTheHandWorkedModel)
{
    for (const char* file : {"rectangular_mm_kg.xml", "rectangular_m_g.xml"}) {
        SCOPED_TRACE(file);
        Model m;
        Imported imported{false, "stale"};
        ASSERT_EQ(LoadModelFile(Fixture(file), m, Language::English, &imported), std::nullopt);
        EXPECT_EQ(m, kRectangular);
        EXPECT_TRUE(imported.plane);
        EXPECT_EQ(imported.notKept, kRectangularNotKept);
        // What "Сохранить модель" writes reads back as the same model.
        Model again;
        ASSERT_EQ(ParseModel(WriteModel(m), "again.json", again), std::nullopt);
        EXPECT_EQ(again, m);
    }
}

TEST(Xflr5Plane, SaysWhatItKept)
{
    struct Case {
        const char* file;
        const Model& model;
        std::string notKept;
    };
    const Case cases[] = {
        {"swept.xml", kSwept,
         "Not kept from the XFLR5 plane: the sweep of the main wing (the tip's leading edge 100 mm behind the "
         "root's); the dihedral of the main wing (up to 3°); the elevator's setting -2°; wing.span_mm 3200 clamped "
         "to 3000"},
        {"untyped.xml", kRectangular,
         "Without <Type> the wings are taken by their order: wing 1 as the main wing, wing 2 as the elevator, "
         "wing 3 as the fin. " +
             std::string(kRectangularNotKept)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Model m;
        Imported imported;
        ASSERT_EQ(LoadNamedModel(Fixture(c.file), m, Language::English, &imported), std::nullopt);
        EXPECT_EQ(m, c.model);
        EXPECT_EQ(imported.notKept, c.notKept);
    }
    Model m;
    Imported imported;
    ASSERT_EQ(LoadModelFile(Fixture("swept.xml"), m, Language::Russian, &imported), std::nullopt);
    EXPECT_EQ(imported.notKept.rfind("Из самолёта XFLR5 не перенесено: стреловидность крыла", 0), 0u)
        << imported.notKept;
    // A model file keeps all of itself.
    for (const std::string& named : {std::string("trainer"), std::string(AIRLARK_MODELS_DIR) + "/glider.json"}) {
        imported = {true, "stale"};
        ASSERT_EQ(LoadNamedModel(named, m, Language::English, &imported), std::nullopt);
        EXPECT_FALSE(imported.plane);
        EXPECT_EQ(imported.notKept, "");
    }
}

TEST(Xflr5Plane, AFaultRefusesTheWholeFileWithItsReason)
{
    const std::string good = Text("rectangular_mm_kg.xml");
    const auto edited = [&](std::string_view from, std::string_view to) {
        std::string s = good;
        const std::size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    // Every mass at zero leaves no CG to measure from.
    std::string weightless = Text("swept.xml");
    for (std::string_view from : {"<Mass>0.5<", "<Volume_Mass>0.5<"})
        weightless.replace(weightless.find(from), from.size(),
                           from.starts_with("<Mass") ? "<Mass>0<" : "<Volume_Mass>0<");
    struct Case {
        const char* what;
        std::string bytes;
        Language language;
        std::string message;
    };
    const Case cases[] = {
        {"cut", good.substr(0, good.find("<Chord>120") + 9), Language::English,
         "p.xml: the file ends inside <Plane/wing[2]/Sections/Section/Chord>: it is cut short"},
        {"no main wing", edited("<Type>MAINWING", "<Type>SECONDWING"), Language::English,
         "p.xml: element \"Plane\" holds no main wing; allowed: a <wing> of <Type>MAINWING</Type>, or without "
         "types a first wing that is no fin"},
        {"negative chord", edited("<Chord>60<", "<Chord>-60<"), Language::English,
         "p.xml: element \"Plane/wing[2]/Sections/Section[2]/Chord\": -60 is negative; allowed: a length of at "
         "least 0"},
        {"negative chord, in Russian", edited("<Chord>60<", "<Chord>-60<"), Language::Russian,
         "p.xml: элемент \"Plane/wing[2]/Sections/Section[2]/Chord\": -60 — отрицательное; допустимо: длина не "
         "меньше 0"},
        {"huge unit", edited("<length_unit_to_meter>0.001", "<length_unit_to_meter>1e30"), Language::English,
         "p.xml: element \"Units/length_unit_to_meter\": 1e30 is out of range; allowed: a factor from 0.0001 to 10"},
        {"no number", edited("<Tilt_angle>2.000", "<Tilt_angle>two"), Language::English,
         "p.xml: element \"Plane/wing[1]/Tilt_angle\": two is not a number; allowed: an angle within 360 degrees"},
        {"no mass", weightless, Language::English,
         "p.xml: element \"Plane\" has no mass; allowed: point masses or volume masses above 0"},
        {"another version", edited("<explane version=\"1.0\">", "<explane version=\"2.0\">"), Language::English,
         "p.xml: element \"explane\": version=\"2.0\" is no XFLR5 plane; allowed: <explane version=\"1.0\"> "
         "holding a <Plane>, as XFLR5 6.11 to 6.62 writes it"},
        {"entities", edited("<!DOCTYPE explane>", "<!DOCTYPE explane [<!ENTITY a \"aaaa\">]>"), Language::English,
         "p.xml: the document type declares entities; allowed: a document type without entities"},
        {"sections shrink", edited("<y_position>0<", "<y_position>700<"), Language::English,
         "p.xml: element \"Plane/wing[1]/Sections/Section[2]/y_position\": 600 is below the section's before it; "
         "allowed: y_position growing from the root to the tip"},
        {"a root below the centre line", edited("<y_position>0<", "<y_position>-1<"), Language::English,
         "p.xml: element \"Plane/wing[1]/Sections/Section[1]/y_position\": -1 is negative; allowed: a length of "
         "at least 0"},
        {"not well-formed", edited("</Name>", "</Nam>"), Language::English,
         "p.xml: not well-formed XML (line 11, column 29): mismatched tag; allowed: well-formed XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = DesignModel();
        Imported imported{false, "as it was"};
        const auto error = ParseModel(c.bytes, "p.xml", m, c.language, &imported);
        ASSERT_NE(error, std::nullopt);
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(m, DesignModel());
        EXPECT_EQ(imported.notKept, "as it was");
    }
}

TEST(Xflr5Plane, XmlIsToldApartFromJsonByItsFirstCharacter)
{
    EXPECT_TRUE(IsXmlText("\xEF\xBB\xBF  \n<?xml version=\"1.0\"?>"));
    EXPECT_TRUE(IsXmlText("<explane/>"));
    EXPECT_FALSE(IsXmlText(" {\"format\": \"airlark-model\"}"));
    EXPECT_FALSE(IsXmlText(""));
}

}  // namespace
}  // namespace airlark::models
