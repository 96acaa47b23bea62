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
    Phrase throttle;
    Phrase throttleK;
    Phrase staticThrust;
    Phrase pitchSpeed;
    Phrase axialSpeed;
    Phrase thrust;
    Phrase thrustGrams;  // beside the thrust gauge
    Phrase angleOfAttack;
    Phrase speed;     // m/s ...
    Phrase speedKmh;  // ... then km/h
    Phrase climbRate;
    Phrase glideAngle;
    Phrase wingLoading;              // g/dm (its "2" is a label of its own)
    const char* wingLoadingCaption;  // the wing loading label before start-up
    const char* showSettings;        // the settings button while the panel is hidden
    const char* hideSettings;        // the settings button while it is shown
};

const Words& WordsOf(Language language);

// What every program's --version says after its name and number (GNU's form).
inline constexpr const char* kLicenceNotice =
    "Copyright (C) 2026 The Airlark authors\n"
    "Licence GPL-3.0-or-later: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace airlark
