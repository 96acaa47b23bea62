// Program entry: the command line, the application, the main window (the
// design area with its controls, then its creation handler), the About window
// hidden, the model menu and the remembered settings, then the event loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "app/controls/stick_control.h"
#include "app/files/flight_recorder.h"
#include "app/files/model_menu.h"
#include "app/session/command_line.h"
#include "app/session/main_window.h"
#include "app/session/screenshot.h"
#include "app/session/session_store.h"
#include "app/window/fonts.h"
#include "app/window/language.h"
#include "models/builtin_models.h"

namespace {

// Qt aborts when its X11 platform finds no display; say how to run instead.
bool NoDisplay(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0) return false;
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    return !set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv)
{
    airlark::SetIdentity();
    if (NoDisplay(argc, argv)) {
        // --help and --version need no display.
        QCoreApplication core(argc, argv);
        const airlark::CommandLine line = airlark::ParseCommandLine(core.arguments());
        if (line.exitCode >= 0) return line.exitCode;
        std::fprintf(stderr,
                     "airlark: no display; run it under a virtual one: "
                     "xvfb-run -s '-screen 0 1280x800x24' %s\n",
                     argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    const airlark::CommandLine line = airlark::ParseCommandLine(app.arguments());
    if (line.exitCode >= 0) return line.exitCode;
    airlark::RegisterFontSubstitutes();
    // Nothing may open the store before it is known to be a readable file
    // (a FIFO would hold the program up); --fresh points every QSettings at
    // an empty folder, so that the store is not even looked at.
    QTemporaryDir nowhere;
    QString storeFault;
    if (line.fresh)
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere.path());
    else
        storeFault = airlark::SetAsideUnreadableStore(airlark::StoreFile());
    // The window is built in its language: no switch at start-up.
    // --fresh reads nothing stored: the design's language unless --lang says.
    QSettings store;
    airlark::SetLanguage(
        line.language.value_or(line.fresh ? airlark::Language::Russian : airlark::StoredLanguage(store)));

    airlark::MainWindow window;
    TForm1& form1 = window.form();
    form1.CreateAboutWindow();

    // The screenshots are the same pictures on every machine: no remembered settings.
    const bool fresh = line.fresh || !line.screenshot.isEmpty() || !line.recorderShots.isEmpty();
    airlark::ModelMenu* models = &window.models();
    auto* session = new airlark::Session(window, *models, fresh ? nullptr : std::make_unique<QSettings>());
    // Faults met before the window shows are told once it is up.
    QStringList faults;
    if (!storeFault.isEmpty()) faults << storeFault;
    const auto report = std::exchange(models->report, [&faults](const QString& m) { faults << m; });
    // So is what an XFLR5 plane could not keep.
    QStringList notes;
    const auto tell = std::exchange(models->tell, [&notes](const QString& m) { notes << m; });
    if (const QString ignored = session->Restore(); !ignored.isEmpty()) faults << ignored;
    if (!line.modelFile.isEmpty()) {
        // A built-in model's name first, as the tools read --model.
        if (const auto index = airlark::models::BuiltInIndex(line.modelFile.toStdString()))
            models->OpenBuiltIn(*index);
        else
            models->Open(line.modelFile);
    }
    models->report = report;
    models->tell = tell;

    // The files first, so that a replay's flight is in them from its start.
    airlark::FlightRecorder& recorder = window.recorder();
    const std::pair<const QString*, QString (airlark::FlightRecorder::*)(const QString&)> files[] = {
        {&line.record, &airlark::FlightRecorder::RecordTo},
        {&line.traceOut, &airlark::FlightRecorder::TraceTo},
        {&line.replay, &airlark::FlightRecorder::ReplayFile},
    };
    for (const auto& [path, open] : files) {
        if (path->isEmpty()) continue;
        if (const QString error = (recorder.*open)(*path); !error.isEmpty()) {
            std::fprintf(stderr, "airlark: %s\n", qPrintable(error));
            return 2;
        }
    }
    window.show();
    // A screenshot waits for no one: its faults go to standard error only.
    const bool shooting = !line.screenshot.isEmpty() || !line.recorderShots.isEmpty();
    for (const QString& fault : faults) {
        std::fprintf(stderr, "airlark: %s\n", qPrintable(fault));
        if (!shooting) QTimer::singleShot(0, &window, [report, fault] { report(fault); });
    }
    for (const QString& note : notes) {
        std::fprintf(stderr, "airlark: %s\n",
                     qPrintable(QString(note).replace(QStringLiteral("\n\n"), QStringLiteral(" "))));
        if (!shooting) QTimer::singleShot(0, &window, [tell, note] { tell(note); });
    }
    if (!line.screenshot.isEmpty()) return airlark::TakeScreenshot(form1, line.screenshot, line.scene);
    if (!line.recorderShots.isEmpty()) return airlark::TakeRecorderScreenshots(window, line.recorderShots);
    return app.exec();
}
