#include "app/session/command_line.h"

#include <cstdio>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "app/window/language.h"
#include "models/builtin_models.h"

namespace airlark {

namespace {

// What a path names: the file's device and inode when it exists (a link or
// another spelling names the same file), else the absolute path.
QString FileIdentity(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return QStringLiteral("%1:%2").arg(quint64(st.st_dev)).arg(quint64(st.st_ino));
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Two options naming one file would read what the other empties, or write
// over each other; told before any file is touched. "" when all differ.
QString SameFileFault(const std::vector<std::pair<const char*, QString>>& files)
{
    std::vector<QString> ids;
    for (const auto& f : files) ids.push_back(f.second.isEmpty() ? QString() : FileIdentity(f.second));
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j)
            if (!ids[i].isEmpty() && ids[i] == ids[j])
                return QStringLiteral("%1 and %2 name the same file '%3'")
                    .arg(QLatin1String(files[i].first), QLatin1String(files[j].first), files[j].second);
    return {};
}

}  // namespace

void SetIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Airlark"));
    QCoreApplication::setApplicationName(QStringLiteral("Airlark"));
    QCoreApplication::setApplicationVersion(QStringLiteral(AIRLARK_VERSION));
    // Ties the window to its menu entry (airlark.desktop) and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("airlark"));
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
    const QCommandLineOption recorderShots(
        QStringLiteral("screenshot-recorder"),
        QStringLiteral("Fly a fixed flight with the trail and the plots shown, save trail.png and plots.png "
                       "into <dir>, quit."),
        QStringLiteral("dir"));
    parser.addOption(recorderShots);
    const QCommandLineOption record(
        QStringLiteral("record"),
        QStringLiteral("Write every control event to <file> as it happens, each line flushed at once, so a "
                       "killed program leaves every event up to its end (a new flight starts the file anew)."),
        QStringLiteral("file"));
    const QCommandLineOption traceOut(
        QStringLiteral("trace-out"),
        QStringLiteral("Write the row of every tick flown to <file> in airlark-trace's format, flushed each tick."),
        QStringLiteral("file"));
    const QCommandLineOption replay(QStringLiteral("replay"),
                                    QStringLiteral("Replay the flight saved in <file> from start-up; any input "
                                                   "of yours takes over."),
                                    QStringLiteral("file"));
    parser.addOptions({record, traceOut, replay});
    const QCommandLineOption scene(
        QStringLiteral("scene"),
        QStringLiteral("What --screenshot shows: flight (default) or settings (the panel open)."),
        QStringLiteral("flight|settings"));
    parser.addOption(scene);
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Show the texts in English (en) or Russian (ru) this time."),
                                  QStringLiteral("en|ru"));
    parser.addOption(lang);
    const QCommandLineOption fresh(QStringLiteral("fresh"),
                                   QStringLiteral("Start from the design values; neither read nor write the "
                                                  "remembered settings."));
    parser.addOption(fresh);
    const QCommandLineOption listModels(
        QStringLiteral("list-models"), QStringLiteral("Print the built-in models' names and what each teaches, quit."));
    parser.addOption(listModels);
    parser.addPositionalArgument(
        QStringLiteral("model"),
        QStringLiteral("A built-in model by name (trainer, glider, ...: see --list-models), a model file (JSON) "
                       "or an XFLR5 plane (XML) to open."),
        QStringLiteral("[model]"));

    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "airlark: %s\nTry 'airlark --help'.\n", qPrintable(parser.errorText()));
        line.exitCode = 2;
        return line;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        std::fputs(
            "\nThe manual: man airlark (the window, the keys, the files); man airlark-trace and\n"
            "man airlark-analyse for the programs without a window.\n",
            stdout);
        line.exitCode = 0;
        return line;
    }
    if (parser.isSet(listModels)) {
        std::fputs(models::BuiltInModelList().c_str(), stdout);
        line.exitCode = 0;
        return line;
    }
    if (parser.isSet(version)) {
        std::printf("Airlark %s\n%s", qPrintable(QCoreApplication::applicationVersion()), kLicenceNotice);
        line.exitCode = 0;
        return line;
    }
    if (parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "airlark: more than one model file\nTry 'airlark --help'.\n");
        line.exitCode = 2;
        return line;
    }
    line.screenshot = parser.value(screenshot);
    line.recorderShots = parser.value(recorderShots);
    line.record = parser.value(record);
    line.traceOut = parser.value(traceOut);
    line.replay = parser.value(replay);
    if (parser.isSet(scene)) {
        const QString name = parser.value(scene);
        if (name == QLatin1String("settings")) {
            line.scene = Scene::Settings;
        } else if (name != QLatin1String("flight")) {
            std::fprintf(stderr, "airlark: --scene needs flight or settings, not '%s'\n", qPrintable(name));
            line.exitCode = 2;
        }
    }
    if (parser.isSet(lang)) {
        line.language = ParseLanguage(parser.value(lang));
        if (!line.language) {
            std::fprintf(stderr, "airlark: --lang needs en or ru, not '%s'\n", qPrintable(parser.value(lang)));
            line.exitCode = 2;
        }
    }
    line.fresh = parser.isSet(fresh);
    if (!parser.positionalArguments().isEmpty()) line.modelFile = parser.positionalArguments().first();
    const QString same = SameFileFault({{"--record", line.record},
                                        {"--trace-out", line.traceOut},
                                        {"--replay", line.replay},
                                        {"--screenshot", line.screenshot},
                                        {"the model file", line.modelFile}});
    if (!same.isEmpty()) {
        std::fprintf(stderr, "airlark: %s\nTry 'airlark --help'.\n", qPrintable(same));
        line.exitCode = 2;
    }
    return line;
}

}  // namespace airlark
