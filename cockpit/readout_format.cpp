/*
 * Turns flight readouts into label text: a number with one decimal, placed between the words of
 * the chosen language. FormatLabels fills a LabelTexts by calling AppendLabel once per field;
 * AppendLabel picks the phrase and the value, converting units where the label needs it, and
 * AppendReadout writes the digits. Text is appended to the caller's string, which is never cleared
 * here. The decimal separator is passed in separately from the language.
 */
#include "cockpit/readout_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "sim/angles.h"
namespace airlark {

// |v| x 10 must be exact before rounding: a double's 53 bits times 10 need 57.
static_assert(std::numeric_limits<long double>::digits >= 57, "needs x87 extended long double");

void AppendReadout(std::string& out, double value, char decimal)
{
    // NaN and infinity must leave before the digit code: neither compares below 1e18, so snprintf
    // would spell them as letters and the last letter would be split off as the decimal.
    if (std::isnan(value)) {
        out += "NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
        return;
    }
    // Tenths of the magnitude, a tie away from zero (roundl's rule).
    const long double tenths = std::roundl(std::fabs(static_cast<long double>(value)) * 10.0L);

    char digits[400];  // DBL_MAX x 10 has 310 digits
    int n = 0;
    // Below 1e18 the tenths fit a 64-bit integer and have at most 18 digits, so rev cannot
    // overflow.
    if (tenths < 1e18L) {
        char rev[24];
        std::uint64_t u = static_cast<std::uint64_t>(tenths);
        // The body runs at least once, so zero still yields the digit "0" and n is never 0 below.
        do {
            rev[n++] = char('0' + u % 10);
            u /= 10;
        } while (u != 0);
        for (int i = 0; i < n; ++i) digits[i] = rev[n - 1 - i];
    } else {
        n = std::snprintf(digits, sizeof digits, "%.0Lf", tenths);
    }

    // Tests the rounded tenths, so -0.04 gives "0.0" without a sign.
    if (tenths != 0 && value < 0) out += '-';
    // The last digit is the decimal: 12.34 becomes 123, then "12" and "3". A lone digit needs a
    // leading zero, as 0.3 gives "3".
    if (n == 1) out += '0';
    out.append(digits, std::size_t(n - 1));
    out += decimal;
    out += digits[n - 1];
}

std::string FormatReadout(double value, char decimal)
{
    std::string s;
    AppendReadout(s, value, decimal);
    return s;
}

namespace {

void Append(std::string& out, const Phrase& words, double value, char decimal)
{
    out += words.before;
    AppendReadout(out, value, decimal);
    out += words.after;
}

}  // namespace

void AppendLabel(std::string& out, Label label, const Readouts& r, char decimal, Language language)
{
    const Words& w = WordsOf(language);
    switch (label) {
    case Label::ThrottleReadout: Append(out, w.throttle, r.Throttle, decimal); break;
    case Label::ThrottleK: Append(out, w.throttleK, r.ThrottleK, decimal); break;
    case Label::StaticThrust: Append(out, w.staticThrust, r.StaticThrust, decimal); break;
    case Label::PitchSpeed: Append(out, w.pitchSpeed, r.PitchSpeed, decimal); break;
    case Label::AxialSpeed: Append(out, w.axialSpeed, r.AxialSpeed, decimal); break;
    case Label::Thrust: Append(out, w.thrust, r.Thrust, decimal); break;
    case Label::ThrustGrams: Append(out, w.thrustGrams, Grams(r.Thrust), decimal); break;
    case Label::AngleOfAttack: Append(out, w.angleOfAttack, Degrees(r.WingAlpha), decimal); break;
    // Two phrases make one text, the second closing the parenthesis the first opens: 10 m/s reads
    // "10.0 m/s  (36.0 km/h)" in English.
    case Label::Speed:
        Append(out, w.speed, r.WingSpeed, decimal);
        Append(out, w.speedKmh, double(r.WingSpeed) * 3.6, decimal);
        break;
    case Label::ClimbRate: Append(out, w.climbRate, r.Vy0, decimal); break;
    case Label::GlideAngle: Append(out, w.glideAngle, Degrees(r.WingPathAngle), decimal); break;
    default: break;
    }
}

LabelTexts FormatLabels(const Readouts& r, char decimal, Language language)
{
    LabelTexts t;
    AppendLabel(t.throttle, Label::ThrottleReadout, r, decimal, language);
    AppendLabel(t.throttleK, Label::ThrottleK, r, decimal, language);
    AppendLabel(t.staticThrust, Label::StaticThrust, r, decimal, language);
    AppendLabel(t.pitchSpeed, Label::PitchSpeed, r, decimal, language);
    AppendLabel(t.axialSpeed, Label::AxialSpeed, r, decimal, language);
    AppendLabel(t.thrust, Label::Thrust, r, decimal, language);
    AppendLabel(t.thrustGrams, Label::ThrustGrams, r, decimal, language);
    AppendLabel(t.angleOfAttack, Label::AngleOfAttack, r, decimal, language);
    AppendLabel(t.speed, Label::Speed, r, decimal, language);
    AppendLabel(t.climbRate, Label::ClimbRate, r, decimal, language);
    AppendLabel(t.glideAngle, Label::GlideAngle, r, decimal, language);
    return t;
}

}  // namespace airlark
