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
    const QCommandLineOption fresh(QStringLiteral("fresh"),
                                   QStringLiteral("Start from the design values; neither read nor write the "
                                                  "remembered settings."));
    parser.addOption(fresh);
    parser.addPositionalArgument(QStringLiteral("model"), QStringLiteral("A model file to open (JSON)."),
                                 QStringLiteral("[model.json]"));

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
    if (parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "airlark: more than one model file\nTry 'airlark --help'.\n");
        line.exitCode = 2;
        return line;
    }
    line.screenshot = parser.value(screenshot);
    line.fresh = parser.isSet(fresh);
    if (!parser.positionalArguments().isEmpty()) line.modelFile = parser.positionalArguments().first();
    return line;
}

}  // namespace airlark
