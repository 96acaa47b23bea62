// What a running window costs: the whole program as main() builds it, with
// nothing stored, on Qt's offscreen platform and ticked by its own timer, is
// left idle (stopped, as it starts) and flown (60 % throttle, "Пуск"; then
// also with "OSD" and "Силы и скорости" ticked) for --seconds N each
// (default 15, after a second to settle), once on a quiet machine and once
// beside two busy processes. Prints the process's CPU time (every thread,
// from getrusage) as a share of one core, and the frames it ran per second.
//
// Each case runs in a child process of its own, a fresh window each time.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "app/files/model_menu.h"
#include "app/session/language.h"
#include "app/session/session_store.h"
#include "app/window/fonts.h"
#include "app/window/form1.h"
#include "app/window/main_window.h"
#include "bench/app/child_process.h"
#include "bench/busy_neighbours.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

void Settle(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// Child: one case; prints "cpu <CPU s> <wall s> <frames>".
int Child(int argc, char** argv, const std::string& what, double seconds)
{
    QApplication app(argc, argv);
    airlark::RegisterFontSubstitutes();
    const QTemporaryDir nowhere;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere.path());
    airlark::SetLanguage(airlark::Language::Russian);
    airlark::MainWindow window;
    TForm1& form = window.form();
    form.CreateAboutWindow();
    auto* models = new airlark::ModelMenu(window);
    auto* session = new airlark::Session(window, *models, nullptr);
    session->Restore();
    window.show();

    if (what != "idle") {
        airlark::Cockpit& cockpit = form.cockpit();
        cockpit.MoveBar(airlark::Bar::Throttle, -10);  // 60 % throttle
        if (what == "osd") {
            cockpit.SetCheck(airlark::Check::Osd, true);
            cockpit.SetCheck(airlark::Check::Vectors, true);
        }
        cockpit.ClickButton(airlark::Button::Start);
        form.SyncControls();
    }
    Settle(1.0);

    const std::uint64_t frames0 = form.FrameCount();
    const double cpu0 = CpuSeconds();
    const auto wall0 = Clock::now();
    Settle(seconds);
    const double cpu = CpuSeconds() - cpu0;
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    std::printf("cpu %.6f %.6f %llu\n", cpu, wall, static_cast<unsigned long long>(form.FrameCount() - frames0));
    return 0;
}

struct Figures {
    double cpuPercent = -1;
    double framesPerSecond = 0;
};

Figures Measure(const char* self, const char* what, const char* seconds)
{
    Figures f;
    RunChild({self, "--child", what, seconds}, [&f](const char* line) {
        double cpu = 0, wall = 0;
        unsigned long long frames = 0;
        if (std::sscanf(line, "cpu %lf %lf %llu", &cpu, &wall, &frames) == 3 && wall > 0) {
            f.cpuPercent = 100 * cpu / wall;
            f.framesPerSecond = double(frames) / wall;
        }
    });
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) return Child(argc, argv, argv[2], std::atof(argv[3]));
    std::string seconds = "15";
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc && std::atof(argv[i + 1]) > 0) {
            seconds = argv[++i];
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc &&
                   (std::strcmp(argv[i + 1], "quiet") == 0 || std::strcmp(argv[i + 1], "loaded") == 0)) {
            only = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--seconds N] [--only quiet|loaded]   (default 15 s a case)\n", argv[0]);
            return 2;
        }
    }
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return 2;
    self[n] = '\0';

    std::printf("window (offscreen), %s s a case; CPU of the whole process as %% of one core\n", seconds.c_str());
    std::printf("%-32s %12s %12s\n", "case", "CPU % core", "frames/s");
    const std::pair<const char*, const char*> cases[] = {
        {"idle", "idle (stopped)"}, {"flying", "flying"}, {"osd", "flying, OSD and vectors"}};
    bool ok = true, met = true;
    for (const char* load : {"quiet", "loaded"}) {
        if (!only.empty() && only != load) continue;
        const bool loaded = std::strcmp(load, "loaded") == 0;
        const BusyNeighbours neighbours(loaded ? 2 : 0);
        for (const auto& [what, label] : cases) {
            const Figures f = Measure(self, what, seconds.c_str());
            ok = ok && f.cpuPercent >= 0;
            met = met && f.cpuPercent <= 5;
            const std::string row = std::string(label) + (loaded ? ", loaded" : ", quiet");
            std::printf("%-32s %12.1f %12.1f\n", row.c_str(), f.cpuPercent, f.framesPerSecond);
            std::fflush(stdout);
        }
    }
    std::printf("\ntarget: every case at or below 5 %% of a core: %s\n", met ? "met" : "MISSED");
    return ok ? 0 : 1;
}
