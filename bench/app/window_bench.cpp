// Start-up to the first painted frame (the design area alone, in Russian and
// with the English translation loaded, and the whole program with remembered
// settings restored), and resident memory over a long run.
//
// The start-up figure is taken from outside: this program starts itself
// again as a child on Qt's offscreen platform and times the span from the
// spawn to the child's report that Image1 has painted a computed frame
// (ticked by the real timer). The memory figures come from a child that then
// drives TimerTick itself, painting after every frame.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "app/files/model_menu.h"
#include "app/session/main_window.h"
#include "app/session/session_store.h"
#include "app/window/fonts.h"
#include "app/window/form1.h"
#include "app/window/language.h"
#include "app/window/picture_box.h"
#include "bench/app/child_process.h"
#include "timer/hr_timer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStartRuns = 7;
constexpr int kFrames = 10000;

long RssKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

// The whole program as main() builds it, its settings restored from `store`.
struct Program {
    explicit Program(const char* store)
    {
        window.form().CreateAboutWindow();
        session = new airlark::Session(
            window, *models, std::make_unique<QSettings>(QString::fromLocal8Bit(store), QSettings::IniFormat));
        if (!session->Restore().isEmpty()) std::fprintf(stderr, "window-bench: the store was ignored\n");
    }
    airlark::MainWindow window;
    airlark::ModelMenu* models = &window.models();
    airlark::Session* session = nullptr;
};

// Child: a store as a user leaves it, for the restoring start-ups.
int WriteStore(int argc, char** argv, const char* store)
{
    QApplication app(argc, argv);
    Program program(store);
    program.models->OpenBuiltIn(1);
    program.models->Pin();
    airlark::Cockpit& cockpit = program.window.form().cockpit();
    cockpit.ClickRadio(airlark::Radio::StaticCamera);
    cockpit.MoveBar(airlark::Bar::SlowDown, 300);
    cockpit.SetCheck(airlark::Check::Osd, true);
    cockpit.SetCheck(airlark::Check::Vectors, true);
    program.session->Save();
    return 0;
}

// Child: the program's own start-up sequence, reporting on stdout; with a
// store, the whole program with its settings restored.
int Child(int argc, char** argv, bool longRun, const char* store = nullptr, bool english = false)
{
    QApplication app(argc, argv);
    airlark::RegisterFontSubstitutes();
    if (english) airlark::SetLanguage(airlark::Language::English);
    std::unique_ptr<Program> program;
    std::unique_ptr<TForm1> alone;
    if (store)
        program = std::make_unique<Program>(store);
    else
        alone = std::make_unique<TForm1>();
    TForm1& form = store ? program->window.form() : *alone;
    QWidget& window = store ? static_cast<QWidget&>(program->window) : form;
    if (!store) form.CreateAboutWindow();
    auto* image1 = form.findChild<airlark::PictureBox*>(QStringLiteral("Image1"));
    bool reported = false;
    QObject::connect(image1, &airlark::PictureBox::painted, &form, [&] {
        if (reported || form.FrameCount() == 0) return;
        reported = true;
        std::printf("painted\n");
        std::fflush(stdout);
        // Leave once this paint has been flushed to the window.
        if (!longRun) QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    window.show();
    if (!longRun) return app.exec();

    while (!reported) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    form.HRTimer()->SetEnabled(false);
    const auto t0 = Clock::now();
    for (int i = 1; i <= kFrames; ++i) {
        form.TimerTick();
        QCoreApplication::processEvents();
        if (i == 1000 || i == 2000 || i == 5000 || i == kFrames) std::printf("rss %d %ld\n", i, RssKiB());
    }
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    std::printf("frame %.3f\n", s * 1e6 / kFrames);
    return 0;
}

struct ChildRun {
    double firstFrameMs = -1;
    std::vector<std::string> lines;
};

ChildRun Run(const char* self, const char* mode, const char* store = nullptr)
{
    ChildRun run;
    const auto t0 = Clock::now();
    RunChild({self, mode, store}, [&](const char* line) {
        if (run.firstFrameMs < 0 && std::strncmp(line, "painted", 7) == 0)
            run.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        run.lines.emplace_back(line);
    });
    return run;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--first-frame") == 0) return Child(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "--first-frame-en") == 0) return Child(argc, argv, false, nullptr, true);
    if (argc > 1 && std::strcmp(argv[1], "--frames") == 0) return Child(argc, argv, true);
    if (argc > 2 && std::strcmp(argv[1], "--first-frame-restored") == 0) return Child(argc, argv, false, argv[2]);
    if (argc > 2 && std::strcmp(argv[1], "--write-store") == 0) return WriteStore(argc, argv, argv[2]);

    const char* self = "/proc/self/exe";
    char path[4096];
    const ssize_t n = readlink(self, path, sizeof path - 1);
    if (n > 0) path[n] = '\0';

    const QTemporaryDir dir;
    const std::string store = dir.filePath(QStringLiteral("Airlark.conf")).toStdString();
    Run(n > 0 ? path : argv[0], "--write-store", store.c_str());

    std::printf("%-64s %10s\n", "figure (offscreen platform)", "value");
    const std::string none = dir.filePath(QStringLiteral("none.conf")).toStdString();
    struct Start {
        const char* what;
        const char* mode;
        const char* store;
    };
    const Start kinds[] = {
        {"design area alone", "--first-frame", ""},
        {"design area alone, English", "--first-frame-en", ""},
        {"program, nothing stored", "--first-frame-restored", none.c_str()},
        {"program, settings restored", "--first-frame-restored", store.c_str()},
    };
    bool all = true;
    for (const Start& k : kinds) {
        std::vector<double> starts;
        for (int i = 0; i < kStartRuns; ++i) {
            const ChildRun run = Run(n > 0 ? path : argv[0], k.mode, k.store);
            if (run.firstFrameMs >= 0) starts.push_back(run.firstFrameMs);
        }
        all = all && starts.size() == std::size_t(kStartRuns);
        if (starts.empty()) continue;
        std::sort(starts.begin(), starts.end());
        const std::string what = std::string("start to first painted frame, ") + k.what;
        std::printf("%-64s %7.1f ms\n", (what + ", median").c_str(), starts[starts.size() / 2]);
        std::printf("%-64s %7.1f ms\n", (what + ", worst").c_str(), starts.back());
    }

    const ChildRun run = Run(n > 0 ? path : argv[0], "--frames");
    for (const std::string& line : run.lines) {
        int frames = 0;
        long kib = 0;
        double us = 0;
        if (std::sscanf(line.c_str(), "rss %d %ld", &frames, &kib) == 2) {
            const std::string what = "resident memory after " + std::to_string(frames) + " frames";
            std::printf("%-64s %7.1f MB\n", what.c_str(), double(kib) / 1024.0);
        } else if (std::sscanf(line.c_str(), "frame %lf", &us) == 1)
            std::printf("%-64s %7.1f us\n", "frame with its paint, mean", us);
    }
    return all ? 0 : 1;
}
