// Reproducible pictures of the window in flight for the README and the guide:
//   QT_QPA_PLATFORM=offscreen airlark --screenshot docs/screenshot.png
// (scripts/guide-pictures makes the guide's).
#pragma once

#include <QString>

class QWidget;
class TForm1;

namespace airlark {

// The widget in the format its name says (.png), written whole or not at all
// (a full disk keeps the old file); false, told on standard error, on a fault.
bool SavePicture(QWidget& widget, const QString& path);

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
