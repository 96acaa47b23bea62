// Texts of the readout labels; the decimal separator is the caller's locale,
// the words the language's (Russian unless told).
#pragma once

#include <string>

#include "cockpit/control_ids.h"
#include "cockpit/texts.h"
#include "sim/state.h"

namespace airlark {

// Fixed point with one decimal: the magnitude to the nearest tenth, a tie
// away from zero; a minus sign only when the result is not zero. NaN is
// written "NAN", infinities "INF" and "-INF".
std::string FormatReadout(double value, char decimal);

// The same text, appended to out (no temporary string).
void AppendReadout(std::string& out, double value, char decimal);

// A force in grams, as the thrust gauge and the static-thrust bar read it: the
// design's 100 g a newton (0.01 N a gram), so that every view agrees with a
// scale read off the gauge.
inline double Grams(double newtons)
{
    return newtons * 100.0;
}

struct LabelTexts {
    std::string throttle, throttleK, staticThrust, pitchSpeed, axialSpeed, thrust;  // group A
    std::string thrustGrams;                                                        // group A
    std::string angleOfAttack;                                                      // group B
    std::string speed, climbRate, glideAngle;                                       // group C
};

LabelTexts FormatLabels(const Readouts& r, char decimal, Language language = Language::Russian);

// The text of a readout label (the speed .. the thrust, as LabelTexts holds
// them) appended to out; any other label appends nothing.
void AppendLabel(std::string& out, Label label, const Readouts& r, char decimal, Language language = Language::Russian);

}  // namespace airlark
