// The design names its fonts by their Windows families. Each is mapped once to
// an installed Debian font, so code keeps asking for the design's family.
#pragma once

#include <QFont>

namespace airlark {

// Idempotent; call before the first widget is built.
void RegisterFontSubstitutes();

// "MS Sans Serif", height -11: the window's font.
QFont WindowFont();
// "MS Serif", height -11: the squared-unit superscripts.
QFont SuperscriptFont();
// "Arial Black", height -21, bold: the stall warning.
QFont StallFont();

}  // namespace airlark
