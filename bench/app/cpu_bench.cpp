// What a running window costs: the whole program as main() builds it, with
// nothing stored, on Qt's offscreen platform (or --platform xcb, say under
// xvfb-run) and ticked by its own timer, is left idle (stopped, as it starts)
// and flown (60 % throttle, "Пуск"; then also with "OSD" and "Силы и
// скорости" ticked) for --seconds N each (default 15, after a second to
// settle), once on a quiet machine and once beside two busy processes. Prints
// the process's CPU time (every thread, from getrusage) as a share of one
// core, and the frames it ran per second. On an X display it also prints the
// X server's CPU over the same seconds: the picture's flush is copied there.
//
// Each case runs in a child process of its own, a fresh window each time.
#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "app/files/model_menu.h"
#include "app/session/main_window.h"
#include "app/session/session_store.h"
#include "app/window/fonts.h"
#include "app/window/form1.h"
#include "app/window/language.h"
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

// The X server of $DISPLAY (an Xvfb, Xorg or X process with ":N" among its
// arguments), or 0.
long XServer()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || display[0] != ':') return 0;
    const std::string name(display, std::strcspn(display, "."));
    DIR* proc = opendir("/proc");
    if (!proc) return 0;
    long found = 0;
    while (const dirent* e = readdir(proc)) {
        const long pid = std::atol(e->d_name);
        if (pid <= 0) continue;
        std::ifstream f("/proc/" + std::string(e->d_name) + "/cmdline");
        std::string arg;
        std::vector<std::string> args;
        while (std::getline(f, arg, '\0')) args.push_back(arg);
        if (args.empty()) continue;
        const std::string program = args[0].substr(args[0].rfind('/') + 1);
        if (program != "Xvfb" && program != "Xorg" && program != "X") continue;
        for (const std::string& a : args)
            if (a == name) found = pid;
    }
    closedir(proc);
    return found;
}

// The process's user and system time, in seconds; -1 when unreadable.
double ProcessCpuSeconds(long pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(f, line)) return -1;
    // Past the command's parentheses: fields 3 on; utime and stime are 14 and 15.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::atof(field.c_str());
        if (i == 15) stime = std::atof(field.c_str());
    }
    return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

void Settle(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// Child: one case; prints "cpu <CPU s> <wall s> <frames> <X server's CPU s, or -1>".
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
    auto* models = &window.models();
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

    const long server = QGuiApplication::platformName() == QLatin1String("xcb") ? XServer() : 0;
    const std::uint64_t frames0 = form.FrameCount();
    const double cpu0 = CpuSeconds();
    const double server0 = server ? ProcessCpuSeconds(server) : -1;
    const auto wall0 = Clock::now();
    Settle(seconds);
    const double cpu = CpuSeconds() - cpu0;
    const double serverCpu = server0 >= 0 ? ProcessCpuSeconds(server) - server0 : -1;
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    std::printf("cpu %.6f %.6f %llu %.6f\n", cpu, wall, static_cast<unsigned long long>(form.FrameCount() - frames0),
                serverCpu);
    return 0;
}

struct Figures {
    double cpuPercent = -1;
    double framesPerSecond = 0;
    double serverPercent = -1;  // none measured
};

Figures Measure(const char* self, const char* what, const char* seconds, const char* platform)
{
    Figures f;
    RunChild(
        {self, "--child", what, seconds},
        [&f](const char* line) {
            double cpu = 0, wall = 0, server = -1;
            unsigned long long frames = 0;
            if (std::sscanf(line, "cpu %lf %lf %llu %lf", &cpu, &wall, &frames, &server) == 4 && wall > 0) {
                f.cpuPercent = 100 * cpu / wall;
                f.framesPerSecond = double(frames) / wall;
                if (server >= 0) f.serverPercent = 100 * server / wall;
            }
        },
        platform);
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) return Child(argc, argv, argv[2], std::atof(argv[3]));
    std::string seconds = "15";
    std::string only;
    std::string platform = "offscreen";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc && std::atof(argv[i + 1]) > 0) {
            seconds = argv[++i];
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc &&
                   (std::strcmp(argv[i + 1], "quiet") == 0 || std::strcmp(argv[i + 1], "loaded") == 0)) {
            only = argv[++i];
        } else if (std::strcmp(argv[i], "--platform") == 0 && i + 1 < argc) {
            platform = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: %s [--seconds N] [--only quiet|loaded] [--platform offscreen|xcb]   (default 15 s a "
                         "case, offscreen)\n",
                         argv[0]);
            return 2;
        }
    }
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return 2;
    self[n] = '\0';

    std::printf("window (%s), %s s a case; CPU of the whole process as %% of one core\n", platform.c_str(),
                seconds.c_str());
    std::printf("%-32s %12s %12s %14s\n", "case", "CPU % core", "frames/s", "X server %");
    const std::pair<const char*, const char*> cases[] = {
        {"idle", "idle (stopped)"}, {"flying", "flying"}, {"osd", "flying, OSD and vectors"}};
    bool ok = true, met = true;
    for (const char* load : {"quiet", "loaded"}) {
        if (!only.empty() && only != load) continue;
        const bool loaded = std::strcmp(load, "loaded") == 0;
        const BusyNeighbours neighbours(loaded ? 2 : 0);
        for (const auto& [what, label] : cases) {
            const Figures f = Measure(self, what, seconds.c_str(), platform.c_str());
            ok = ok && f.cpuPercent >= 0;
            met = met && f.cpuPercent >= 0 && f.cpuPercent <= 5;
            const std::string row = std::string(label) + (loaded ? ", loaded" : ", quiet");
            std::printf("%-32s %12.1f %12.1f", row.c_str(), f.cpuPercent, f.framesPerSecond);
            if (f.serverPercent >= 0)
                std::printf(" %14.1f\n", f.serverPercent);
            else
                std::printf(" %14s\n", "-");
            std::fflush(stdout);
        }
    }
    std::printf("\ntarget: every case at or below 5 %% of a core: %s\n", met ? "met" : "MISSED");
    return ok ? 0 : 1;
}
