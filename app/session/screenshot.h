// Reproducible pictures of the window in flight for the README and the guide:
//   QT_QPA_PLATFORM=offscreen airlark --screenshot docs/screenshot.png
// (scripts/guide-pictures makes the guide's).
#pragma once

#include <QString>

class TForm1;

namespace airlark {

enum class Scene {
    Flight,    // the display and the vectors on
    Settings,  // the same flight with the settings panel open
};

// Ticks the display and the vectors, starts at 60 % throttle, flies a fixed
// number of frames and saves the window; returns the process's exit code.
int TakeScreenshot(TForm1& form, const QString& path, Scene scene = Scene::Flight);

class MainWindow;

// Flies a fixed flight under the static camera with the trail on and the
// plots open, and saves trail.png (the design area) and plots.png (the plots
// window) into dir; returns the process's exit code.
int TakeRecorderScreenshots(MainWindow& window, const QString& dir);

}  // namespace airlark
