// A reproducible picture of the window in flight for the README:
//   QT_QPA_PLATFORM=offscreen airlark --screenshot docs/screenshot.png
#pragma once

#include <QString>

class TForm1;

namespace airlark {

// Ticks the display and the vectors, starts with full throttle, flies a fixed
// number of frames and saves the window; returns the process's exit code.
int TakeScreenshot(TForm1& form, const QString& path);

}  // namespace airlark
