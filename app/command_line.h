// The program's command line, parsed once at start-up. --help and --version
// answer on standard output without a display.
#pragma once

#include <QString>
#include <QStringList>

namespace airlark {

struct CommandLine {
    int exitCode = -1;   // 0 after --help or --version, 2 after a fault: the program ends with it
    QString screenshot;  // --screenshot FILE: fly a fixed flight, save the design area, quit
};

// The application's name, version and settings store; call before any parse.
void SetIdentity();

// Parses the arguments (the application's, without Qt's own options).
// Prints the help or the version to standard output, or names the fault on
// standard error, and sets exitCode for those.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace airlark
