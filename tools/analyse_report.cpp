/*
 * Reads the report's language code and writes the request's model as a PDF. WriteReport makes its
 * own Simulation and Cockpit, sets them up through SetUp, paints the page and saves it, handing
 * any fault back as text. Without AIRLARK_REPORT no Qt code is compiled and it returns a refusal
 * instead.
 */
#include "tools/analyse_report.h"

#ifdef AIRLARK_REPORT
#include <QGuiApplication>
#include <QtGlobal>

#include "report/report.h"
#endif

namespace airlark::tools {

std::optional<Language> ReportLanguage(std::string_view code)
{
    if (code == "ru") return Language::Russian;
    if (code == "en") return Language::English;
    return std::nullopt;
}

std::string WriteReport(const AnalyseRequest& request, const std::string& path, Language language, const char* program)
{
#ifdef AIRLARK_REPORT
    // Fonts need a platform; no screen is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so both must outlive app.
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    QGuiApplication app(argc, argv);
    if (!report::UseLanguage(language)) return "the English texts are missing from the program";
    Simulation sim;
    Cockpit cockpit(sim, '.', analysis::FindSteadyFlight);
    SetUp(request, cockpit);
    const models::Model model = request.model ? *request.model : models::DesignModel();
    const char decimal = language == Language::English ? '.' : ',';
    const QByteArray pdf =
        report::ReportPdf(sim, cockpit.ui().bars, QString::fromStdString(models::NameIn(model, language)), decimal);
    const std::string fault = report::WriteReport(path, pdf);
    return fault.empty() ? fault : path + ": " + fault;
#else
    (void)request;
    (void)path;
    (void)language;
    (void)program;
    // Must begin with kNoReport: main matches that prefix to choose status 2.
    return std::string(kNoReport) + " (AIRLARK_GUI)";
#endif
}

}  // namespace airlark::tools
