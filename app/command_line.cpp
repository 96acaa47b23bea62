#include "command_line.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>

namespace airlark {

void SetIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Airlark"));
    QCoreApplication::setApplicationName(QStringLiteral("Airlark"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.6.3"));
}

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Side-view simulator of the longitudinal flight of an electric RC model aeroplane."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Fly a fixed 6 s flight, save the window to <file>, quit."),
                                        QStringLiteral("file"));
    parser.addOption(screenshot);

    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "airlark: %s\nTry 'airlark --help'.\n", qPrintable(parser.errorText()));
        line.exitCode = 2;
        return line;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        line.exitCode = 0;
        return line;
    }
    if (parser.isSet(version)) {
        std::printf("Airlark %s\n", qPrintable(QCoreApplication::applicationVersion()));
        line.exitCode = 0;
        return line;
    }
    line.screenshot = parser.value(screenshot);
    return line;
}

}  // namespace airlark
