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
    if (tenths < 1e18L) {
        char rev[24];
        std::uint64_t u = static_cast<std::uint64_t>(tenths);
        do {
            rev[n++] = char('0' + u % 10);
            u /= 10;
        } while (u != 0);
        for (int i = 0; i < n; ++i) digits[i] = rev[n - 1 - i];
    } else {
        n = std::snprintf(digits, sizeof digits, "%.0Lf", tenths);
    }

    if (tenths != 0 && value < 0) out += '-';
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

void AppendLabel(std::string& out, int k, const Readouts& r, char decimal, Language language)
{
    const Words& w = WordsOf(language);
    switch (k) {
    case 16: Append(out, w.throttle, r.Throttle, decimal); break;
    case 17: Append(out, w.throttleK, r.ThrottleK, decimal); break;
    case 18: Append(out, w.staticThrust, r.StaticThrust, decimal); break;
    case 19: Append(out, w.pitchSpeed, r.PitchSpeed, decimal); break;
    case 20: Append(out, w.axialSpeed, r.AxialSpeed, decimal); break;
    case 21: Append(out, w.thrust, r.Thrust, decimal); break;
    case 12: Append(out, w.thrustGrams, Grams(r.Thrust), decimal); break;
    case 10: Append(out, w.angleOfAttack, Degrees(r.WingAlpha), decimal); break;
    case 8:
        Append(out, w.speed, r.WingSpeed, decimal);
        Append(out, w.speedKmh, double(r.WingSpeed) * 3.6, decimal);
        break;
    case 13: Append(out, w.climbRate, r.Vy0, decimal); break;
    case 14: Append(out, w.glideAngle, Degrees(r.WingPathAngle), decimal); break;
    default: break;
    }
}

LabelTexts FormatLabels(const Readouts& r, char decimal, Language language)
{
    LabelTexts t;
    AppendLabel(t.Label16, 16, r, decimal, language);
    AppendLabel(t.Label17, 17, r, decimal, language);
    AppendLabel(t.Label18, 18, r, decimal, language);
    AppendLabel(t.Label19, 19, r, decimal, language);
    AppendLabel(t.Label20, 20, r, decimal, language);
    AppendLabel(t.Label21, 21, r, decimal, language);
    AppendLabel(t.Label12, 12, r, decimal, language);
    AppendLabel(t.Label10, 10, r, decimal, language);
    AppendLabel(t.Label8, 8, r, decimal, language);
    AppendLabel(t.Label13, 13, r, decimal, language);
    AppendLabel(t.Label14, 14, r, decimal, language);
    return t;
}

}  // namespace airlark
