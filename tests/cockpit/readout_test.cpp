/*
 * Checks how flight figures become text: first the bare number with one decimal, then whole labels
 * in Russian and English, then the English word table itself. The label test fills one Readouts
 * and formats it under both languages, so a difference between the two sets of texts comes from
 * the words, not the figures. The decimal separator is passed separately from the language.
 */
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cockpit/readout_format.h"

namespace airlark {
namespace {

TEST(FormatReadout, OneDecimalTiesAwayFromZeroSignOnlyWhenNonZero)
{
    struct Row {
        double value;
        char decimal;
        const char* text;
    };
    // clang-format off
    const Row rows[] = {
        {-0.04, ',', "0,0"},
        {-0.05, ',', "-0,1"},
        {0.05, ',', "0,1"},
        {-0.0, ',', "0,0"},
        {0.0, '.', "0.0"},
        {0.25, ',', "0,3"},    // exactly halfway: away from zero
        {-0.25, ',', "-0,3"},
        {0.35, ',', "0,3"},    // 0.35 is stored just below the tie
        {12.5, ',', "12,5"},
        {700.0, ',', "700,0"},
        {-180.0, ',', "-180,0"},
        {32.679738, ',', "32,7"},
        {99.95, '.', "100.0"},
        {1e20, ',', "100000000000000000000,0"},
        {NAN, ',', "NAN"},
        {INFINITY, ',', "INF"},
        {-INFINITY, ',', "-INF"},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(FormatReadout(r.value, r.decimal), r.text);
    }
    const std::string huge = FormatReadout(-DBL_MAX, ',');
    EXPECT_EQ(huge.substr(0, 18), "-17976931348623157");
    // One sign, the 309 integer digits of DBL_MAX, then the separator and one decimal: 312
    // characters, so a short fixed buffer would not hold the result.
    EXPECT_EQ(huge.size(), 1 + 309 + 2u);
    EXPECT_EQ(huge.substr(huge.size() - 2), ",0");
}

TEST(FormatLabels, TextsOfEveryReadout)
{
    Readouts r;
    r.Throttle = 100;
    r.ThrottleK = 1;
    r.StaticThrust = 7;
    // 41.25 is exact in binary, so this is a true tie and must print as 41,3.
    r.PitchSpeed = 41.25f;
    r.AxialSpeed = -0.04f;
    r.Thrust = 7;
    r.WingAlpha = float(20 * std::numbers::pi / 180);
    r.WingSpeed = 10;
    r.Vy0 = -0.05f;
    r.WingPathAngle = float(-std::numbers::pi);
    const LabelTexts t = FormatLabels(r, ',');
    EXPECT_EQ(t.throttle, "Газ 100,0 процентов");
    EXPECT_EQ(t.throttleK, "k 1,0");
    EXPECT_EQ(t.staticThrust, "Fупор 7,0 Н");
    EXPECT_EQ(t.pitchSpeed, "Vвинта 41,3 м/с");
    EXPECT_EQ(t.axialSpeed, "Vперп 0,0 м/с");
    EXPECT_EQ(t.thrust, "Fпроп 7,0 Н");
    // Grams come from the same Thrust field at 100 g per newton: 7 N gives 700,0.
    EXPECT_EQ(t.thrustGrams, "700,0 г");
    EXPECT_EQ(t.angleOfAttack, "Угол атаки: 20,0 градуса");
    EXPECT_EQ(t.speed, "Скорость: 10,0 м/c  (36,0 км/ч)");
    EXPECT_EQ(t.climbRate, "Скороподъёмность: -0,1 м/c");
    EXPECT_EQ(t.glideAngle, "Угол планирования: -180,0 градуса");
    // Latin c in Label8 and Label13, Cyrillic с in Label19 and Label20.
    EXPECT_NE(t.speed.find("м/c"), std::string::npos);
    // Spelled as UTF-8 bytes because the Cyrillic letter looks just like the Latin c in an editor.
    EXPECT_NE(t.pitchSpeed.find("м/\xd1\x81"), std::string::npos);

    // Stall has no text of its own, so appending it must leave the string as it was.
    std::string none;
    AppendLabel(none, Label::Stall, r, ',');
    EXPECT_TRUE(none.empty());

    // English words around the same numbers; the separator is the caller's.
    const LabelTexts e = FormatLabels(r, ',', Language::English);
    EXPECT_EQ(e.throttle, "Throttle 100,0 %");
    EXPECT_EQ(e.staticThrust, "Fstatic 7,0 N");
    EXPECT_EQ(e.pitchSpeed, "Vpitch 41,3 m/s");
    EXPECT_EQ(e.thrustGrams, "700,0 g");
    EXPECT_EQ(e.angleOfAttack, "Angle of attack: 20,0°");
    EXPECT_EQ(e.speed, "Speed: 10,0 m/s  (36,0 km/h)");
    EXPECT_EQ(e.climbRate, "Climb rate: -0,1 m/s");
    EXPECT_EQ(e.glideAngle, "Glide angle: -180,0°");
    EXPECT_EQ(FormatLabels(r, '.', Language::English).speed, "Speed: 10.0 m/s  (36.0 km/h)");
}

// A word left in Russian in the English table is a missing translation.
TEST(Words, EnglishHasNoCyrillic)
{
    const Words& w = WordsOf(Language::English);
    const Phrase phrases[] = {w.throttle,  w.throttleK,   w.staticThrust,  w.pitchSpeed, w.axialSpeed,
                              w.thrust,    w.thrustGrams, w.angleOfAttack, w.speed,      w.speedKmh,
                              w.climbRate, w.glideAngle,  w.wingLoading};
    std::vector<std::string> texts{w.wingLoadingCaption, w.showSettings, w.hideSettings};
    for (const Phrase& p : phrases) {
        texts.emplace_back(p.before);
        texts.emplace_back(p.after);
    }
    // A field added to Words changes its size and stops the build until it is listed above. Only
    // sizes are compared, so listing one phrase twice in place of another would still compile.
    static_assert(sizeof(Words) == sizeof(phrases) + 3 * sizeof(const char*), "a word is missing from this list");
    for (const std::string& text : texts) {
        // Cyrillic letters are U+0400 .. U+04FF: UTF-8 lead bytes 0xD0 .. 0xD3.
        const bool cyrillic = std::any_of(text.begin(), text.end(),
                                          [](char c) { return (unsigned char)c >= 0xD0 && (unsigned char)c <= 0xD3; });
        EXPECT_FALSE(cyrillic) << text;
    }
}

}  // namespace
}  // namespace airlark
