// The program's command line, parsed once at start-up. --help and --version
// answer on standard output without a display.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "app/session/screenshot.h"
#include "cockpit/texts.h"

namespace airlark {

struct CommandLine {
    int exitCode = -1;                 // 0 after --help or --version, 2 after a fault: the program ends with it
    QString screenshot;                // --screenshot FILE: fly a fixed flight, save the design area, quit
    QString recorderShots;             // --screenshot-recorder DIR: the trail and the plots in flight, saved, quit
    QString record;                    // --record FILE: every control event appended as it happens
    QString traceOut;                  // --trace-out FILE: the runner's row of every tick as it is flown
    QString replay;                    // --replay FILE: replay a saved flight from start-up
    Scene scene = Scene::Flight;       // --scene flight|settings: what --screenshot shows
    std::optional<Language> language;  // --lang en|ru: this run's language, over the stored choice
    QString modelFile;                 // NAME or FILE.json: a built-in model or a model file to open at start
    bool fresh = false;                // --fresh: the design values; the remembered settings neither read nor written
};

// The application's name, version and settings store; call before any parse.
void SetIdentity();

// Parses the arguments (the application's, without Qt's own options).
// Prints the help or the version to standard output, or names the fault on
// standard error, and sets exitCode for those.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace airlark
