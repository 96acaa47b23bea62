// Load and save times of model files, as the window meets them: reading and
// checking a document, reading a file from disk, opening it in the window
// (applied bar by bar through the Cockpit and mirrored in the widgets), and
// saving through QSaveFile. Also the largest file allowed, to show that a
// hostile file costs little. Prints the median and the worst of many runs.
//   airlark-bench-models [FOLDER]   (files go to a new folder inside FOLDER,
//                                    by default the system's temporary one)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/files/model_menu.h"
#include "app/session/main_window.h"
#include "app/window/fonts.h"
#include "models/model_file.h"
#include "timer/hr_timer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 300;

void Report(const char* what, const std::function<void(int)>& run)
{
    std::vector<double> us;
    for (int i = 0; i < kRuns; ++i) {
        const auto t0 = Clock::now();
        run(i);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    std::printf("%-52s %9.1f us %9.1f us\n", what, us[us.size() / 2], us.back());
}

void WriteBytes(const QString& path, const std::string& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes.data(), qint64(bytes.size()));
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    airlark::RegisterFontSubstitutes();
    airlark::MainWindow window;
    window.form().HRTimer()->SetEnabled(false);
    auto* menu = &window.models();
    menu->report = [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); };
    window.show();

    // The writer syncs the file to the disk before renaming it: the save time
    // is mostly the disk's, so the folder is named in the output.
    QTemporaryDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/airlark-bench-XXXXXX") : QString());
    if (!dir.isValid()) {
        std::fprintf(stderr, "airlark-bench-models: cannot make a folder: %s\n", qPrintable(dir.errorString()));
        return 1;
    }
    std::printf("files in %s\n", qPrintable(dir.path()));
    const airlark::models::Model trainer = *airlark::ModelMenu::BuiltIn(1);
    const airlark::models::Model glider = *airlark::ModelMenu::BuiltIn(2);
    const std::string document = airlark::models::WriteModel(trainer);
    const QString files[2] = {dir.filePath("trainer.json"), dir.filePath("glider.json")};
    WriteBytes(files[0], document);
    WriteBytes(files[1], airlark::models::WriteModel(glider));
    // The largest file allowed: the model padded with blanks to 1 MB.
    const QString big = dir.filePath("big.json");
    WriteBytes(big, document + std::string(airlark::models::kMaxFileBytes - document.size(), ' '));
    const std::string bigPath = big.toStdString();
    const std::string trainerPath = files[0].toStdString();

    std::printf("%-52s %12s %12s\n", "figure (offscreen platform)", "median", "worst");
    airlark::models::Model m;
    Report("parse and check a document (in memory)", [&](int) { airlark::models::ParseModel(document, "x", m); });
    Report("load a model file from disk", [&](int) { airlark::models::LoadModelFile(trainerPath, m); });
    Report("open in the window (load, apply, mirror)", [&](int i) { menu->Open(files[i % 2]); });
    Report("write a document (in memory)", [&](int) { (void)airlark::models::WriteModel(trainer); });
    Report("save through QSaveFile", [&](int i) { airlark::WriteModelFile(files[i % 2], i % 2 ? glider : trainer); });
    Report("load the largest file allowed (1 MB)", [&](int) { airlark::models::LoadModelFile(bigPath, m); });
    return 0;
}
