// The words the plain-C++ part writes on the window, in each language of the
// program. Russian is the design's language and the default everywhere;
// airlark-trace never leaves it. Numbers are not words: their decimal
// separator follows the locale whatever the language.
#pragma once

#include <cstdint>

namespace airlark {

enum class Language : std::uint8_t { Russian, English };

// A readout's text is before + number + after.
struct Phrase {
    const char* before;
    const char* after;
};

struct Words {
    Phrase throttle;        // Label16
    Phrase throttleK;       // Label17
    Phrase staticThrust;    // Label18
    Phrase pitchSpeed;      // Label19
    Phrase axialSpeed;      // Label20
    Phrase thrust;          // Label21
    Phrase thrustGrams;     // Label12
    Phrase angleOfAttack;   // Label10
    Phrase speed;           // Label8, m/s ...
    Phrase speedKmh;        // ... then km/h
    Phrase climbRate;       // Label13
    Phrase glideAngle;      // Label14
    Phrase wingLoading;     // Label29, g/dm (its "2" is a label of its own)
    const char* wingLoadingCaption;  // Label29 before start-up
    const char* showSettings;        // Button13 while the panel is hidden
    const char* hideSettings;        // Button13 while it is shown
};

const Words& WordsOf(Language language);

}  // namespace airlark
