// airlark-bench-window-soak [--frames N]
// The real main window on Qt's offscreen platform, flying with the on-screen
// display and the vectors on, the camera switched and the settings panel
// toggled now and then, every frame painted. Drives TimerTick directly (the
// timer is switched off) and works the controls through their widgets.
// Prints the resident memory along the way. Without arguments a short run of
// 5,000 frames; the long run is `airlark-bench-window-soak --frames 100000`,
// which also fails (exit status 1) when the memory grew by 2 MB or more
// between frame 10,000 and the last.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "app/window/fonts.h"
#include "app/window/form1.h"
#include "timer/hr_timer.h"

namespace {

// Resident set size: the second field of statm, in pages.
long RssKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = -1;
    statm >> size >> resident;
    return resident < 0 ? -1 : resident * (sysconf(_SC_PAGESIZE) / 1024);
}

template <typename T, typename Id>
T* Control(TForm1& form, Id id)
{
    const std::string name = airlark::ObjectName(id);
    T* w = form.findChild<T*>(QString::fromStdString(name));
    if (!w) {
        std::fprintf(stderr, "no control %s\n", name.c_str());
        std::exit(2);
    }
    return w;
}

}  // namespace

int main(int argc, char** argv)
{
    long frames = 5000;
    if (argc == 3 && std::strcmp(argv[1], "--frames") == 0) {
        char* end = nullptr;
        frames = std::strtol(argv[2], &end, 10);
        if (*end != '\0' || frames < 1) frames = -1;
    } else if (argc != 1) {
        frames = -1;
    }
    if (frames < 0) {
        std::fprintf(stderr, "usage: airlark-bench-window-soak [--frames N]\n");
        return 2;
    }

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    airlark::RegisterFontSubstitutes();
    TForm1 form(',');
    form.CreateAboutWindow();
    form.HRTimer()->SetEnabled(false);  // the frames are driven here, back to back
    form.show();
    QCoreApplication::processEvents();

    using airlark::Bar, airlark::Button, airlark::Check, airlark::Radio;
    auto* start = Control<QPushButton>(form, Button::Start);
    auto* stop = Control<QPushButton>(form, Button::Stop);
    auto* settings = Control<QPushButton>(form, Button::Settings);
    auto* staticCamera = Control<QRadioButton>(form, Radio::StaticCamera);
    auto* followingCamera = Control<QRadioButton>(form, Radio::FollowingCamera);
    auto* throttle = Control<QScrollBar>(form, Bar::Throttle);
    auto* elevator = Control<QScrollBar>(form, Bar::Elevator);
    Control<QCheckBox>(form, Check::Osd)->setChecked(true);
    Control<QCheckBox>(form, Check::Vectors)->setChecked(true);
    Control<QCheckBox>(form, Check::Axis)->setChecked(true);  // the thrust line
    throttle->setValue(-20);                                  // 70 %
    start->click();

    std::uint64_t lcg = 12345;
    bool panelShown = false;
    long rssAt10k = -1;
    const auto t0 = std::chrono::steady_clock::now();
    for (long i = 1; i <= frames; ++i) {
        form.TimerTick();
        QCoreApplication::processEvents();  // paints the frame

        if (i % 1000 == 0) {
            (staticCamera->isChecked() ? followingCamera : staticCamera)->click();
        }
        if (i % 1700 == 0) {
            settings->click();
            panelShown = !panelShown;
        }
        // The widgets must have reached the window's model of the controls.
        const airlark::ControlState& ui = form.cockpit().ui();
        if (ui.staticCamera != staticCamera->isChecked() || ui.panelVisible != panelShown || !ui.osdVisible ||
            !form.sim().run.Started) {
            std::fprintf(stderr, "frame %ld: the controls did not reach the window\n", i);
            return 2;
        }
        if (i % 7000 == 0) {  // back to the start point now and then
            stop->click();
            start->click();
        }
        if (i % 150 == 0) {
            lcg = lcg * 6364136223846793005ull + 1442695040888963407ull;
            elevator->setValue(int(lcg >> 33) % 41 - 20);
        }
        if (i == 1000 || i == 10000 || i % 50000 == 0 || i == frames) {
            const long rss = RssKiB();
            if (i == 10000) rssAt10k = rss;
            std::printf("frame %7ld: resident %ld KiB\n", i, rss);
            std::fflush(stdout);
        }
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%ld frames (%llu computed) in %.1f s, %.0f us per frame\n", frames,
                static_cast<unsigned long long>(form.FrameCount()), s, s * 1e6 / double(frames));
    if (rssAt10k > 0 && frames > 10000) {
        const long growth = RssKiB() - rssAt10k;
        std::printf("growth from frame 10000 to %ld: %ld KiB (limit 2048 KiB)\n", frames, growth);
        if (growth >= 2048) return 1;
    }
    return 0;
}
