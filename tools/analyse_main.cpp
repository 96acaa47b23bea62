// airlark-analyse [--model NAME|FILE] [--balance MARGIN] [--trim-speed V]
//                 [--sweep PARAM FROM TO N] [--polar] [--print-model]
//                 [--report FILE.pdf [--language ru|en]] [SCRIPT]
// Sets the model up from a model file, then from a script of control events
// (applied in file order, ticks ignored), and prints its stability as one
// JSON object: the equilibrium, the neutral point and static margin, the
// dynamic modes, where the CG sits on the chord; and what each design option
// asks for beside them. airlark-analyse --list-models names the built-in
// models; --print-model prints the model file it flies instead. Exit status: 0 done (also after --help, --version and --list-models, which
// print to standard output), 1 output failed, 2 bad command line, bad model
// file or bad script (nothing on standard output).
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/design.h"
#include "cockpit/texts.h"
#include "models/builtin_models.h"
#include "tools/analyse.h"
#include "tools/analyse_report.h"
#include "tools/trace.h"

namespace {

void PrintUsage(std::FILE* to)
{
    std::fprintf(to,
                 "usage: airlark-analyse [--model NAME|FILE] [--balance MARGIN] [--trim-speed V]\n"
                 "                       [--sweep PARAM FROM TO N] [--polar] [--print-model]\n"
                 "                       [--report FILE.pdf [--language ru|en]] [SCRIPT]\n"
                 "       airlark-analyse --list-models\n"
                 "Prints the equilibrium, the neutral point and static margin and the dynamic\n"
                 "modes of the model as a model file and a script of control events set it up,\n"
                 "as JSON.\n"
                 "  --model NAME|FILE  a built-in model by name (trainer, glider, ...), a model\n"
                 "                file or an XFLR5 plane (.xml), applied first; what a plane's\n"
                 "                model cannot keep is said on standard error\n"
                 "  --balance MARGIN  the CG shift (whole mm, all x positions alike) for the\n"
                 "                static margin nearest MARGIN %% (-100 to 100)\n"
                 "  --trim-speed V  the elevator step whose equilibrium flies nearest V m/s,\n"
                 "                found within 2 %% of V (at least 0.2 m/s)\n"
                 "  --sweep PARAM FROM TO N  the analysis at N values of PARAM from FROM to TO,\n"
                 "                each rounded to the nearest bar step, none beyond the\n"
                 "                control's range; PARAM is one of\n"
                 "                %s\n"
                 "  --polar       the glide polar over the elevator's range at the throttle set\n"
                 "  --print-model print the model file it flies (the model and the SCRIPT's\n"
                 "                events, as the window saves it) instead of the analysis\n"
                 "  --report FILE.pdf  also write the model's report (side view, figures, polar)\n"
                 "                as a PDF page, in Russian or with --language en in English\n"
                 "  --list-models print the built-in models' names and what each teaches, and exit\n"
                 "  --help        print this help and exit\n"
                 "  --version     print the version and exit\n"
                 "  SCRIPT        a file of events 'TICK CONTROL [VALUE]' applied in order (ticks\n"
                 "                ignored), or - for standard input; without both the design's setup\n"
                 "The manual: man airlark-analyse (every figure of the JSON); man airlark-trace for\n"
                 "the script's controls and the model file's keys.\n",
                 airlark::tools::SweepParameterNames(60).c_str());
}

int Usage(const std::string& fault)
{
    std::fprintf(stderr, "airlark-analyse: %s\n", fault.c_str());
    PrintUsage(stderr);
    return 2;
}

// A finite number and nothing else.
std::optional<double> Number(std::string_view text)
{
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* script = nullptr;
    std::optional<std::string> modelFile;
    std::optional<double> balance, trimSpeed;
    std::optional<airlark::tools::SweepAsked> sweep;
    bool polar = false;
    bool printModel = false;
    std::optional<std::string> report;
    airlark::Language language = airlark::Language::Russian;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (const auto value = airlark::trace::OptionValue("--model", argc, argv, i)) {
            modelFile = std::string(*value);
            continue;
        }
        if (a == "--model") return Usage("--model needs a value");
        if (const auto value = airlark::trace::OptionValue("--balance", argc, argv, i)) {
            balance = Number(*value);
            if (!balance || !airlark::analysis::MarginAskable(*balance / 100))
                return Usage("--balance needs " + airlark::analysis::MarginAskedRange());
            continue;
        }
        if (a == "--balance") return Usage("--balance needs " + airlark::analysis::MarginAskedRange());
        if (const auto value = airlark::trace::OptionValue("--trim-speed", argc, argv, i)) {
            trimSpeed = Number(*value);
            if (!trimSpeed || !(*trimSpeed > 0)) return Usage("--trim-speed needs a speed in m/s above 0");
            continue;
        }
        if (a == "--trim-speed") return Usage("--trim-speed needs a speed in m/s above 0");
        if (a == "--sweep") {
            if (i + 4 >= argc) return Usage("--sweep needs PARAM FROM TO N");
            airlark::tools::SweepAsked asked;
            asked.parameter = airlark::analysis::SweepParameterNamed(argv[i + 1]);
            if (!asked.parameter)
                return Usage("unknown sweep parameter '" + std::string(argv[i + 1]) + "' (one of " +
                             airlark::tools::SweepParameterNames() + ")");
            const std::optional<double> from = Number(argv[i + 2]), to = Number(argv[i + 3]), n = Number(argv[i + 4]);
            if (!from || !to) return Usage("--sweep needs numbers FROM and TO");
            if (!n || *n != std::floor(*n) || *n < 1 || *n > airlark::tools::kMaxSweepValues)
                return Usage("--sweep needs a whole N from 1 to " + std::to_string(airlark::tools::kMaxSweepValues));
            asked.from = *from;
            asked.to = *to;
            asked.n = int(*n);
            sweep = asked;
            i += 4;
            continue;
        }
        if (a == "--polar") {
            polar = true;
            continue;
        }
        if (a == "--print-model") {
            printModel = true;
            continue;
        }
        if (const auto value = airlark::trace::OptionValue("--report", argc, argv, i)) {
            report = std::string(*value);
            continue;
        }
        if (a == "--report") return Usage("--report needs a file");
        if (const auto value = airlark::trace::OptionValue("--language", argc, argv, i)) {
            const std::optional<airlark::Language> named = airlark::tools::ReportLanguage(*value);
            if (!named) return Usage("--language needs ru or en");
            language = *named;
            continue;
        }
        if (a == "--language") return Usage("--language needs ru or en");
        if (a == "--help") {
            PrintUsage(stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (a == "--list-models") {
            const std::string list = airlark::models::BuiltInModelList();
            const bool written = std::fwrite(list.data(), 1, list.size(), stdout) == list.size();
            return std::fflush(stdout) == 0 && written ? 0 : 1;
        }
        if (a == "--version") {
            std::printf("airlark-analyse %s\n%s", AIRLARK_VERSION, airlark::kLicenceNotice);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (a.size() > 1 && a[0] == '-') return Usage("unknown option '" + std::string(a) + "'");
        if (script) return Usage("more than one SCRIPT");
        script = argv[i];
    }

    airlark::tools::AnalyseRequest request;
    if (modelFile) {
        airlark::models::Model model;
        airlark::models::Imported imported;
        if (const auto error =
                airlark::models::LoadNamedModel(*modelFile, model, airlark::Language::English, &imported)) {
            std::fprintf(stderr, "airlark-analyse: %s\n", error->message.c_str());
            return 2;
        }
        if (!imported.notKept.empty())
            std::fprintf(stderr, "airlark-analyse: %s: %s\n", modelFile->c_str(), imported.notKept.c_str());
        request.model = model;
    }
    if (script &&
        !airlark::trace::ReadScriptFile("airlark-analyse", script, airlark::trace::kEveryTick, request.events))
        return 2;
    request.balance = balance;
    request.trimSpeed = trimSpeed;
    request.sweep = sweep;
    request.polar = polar;
    request.printModel = printModel;
    const airlark::tools::AnalyseResult result = airlark::tools::AnalyseJson(request);
    if (!result.error.empty()) return Usage("--sweep: " + result.error);
    if (report) {
        const std::string fault = airlark::tools::WriteReport(request, *report, language, argv[0]);
        if (!fault.empty()) {
            std::fprintf(stderr, "airlark-analyse: %s\n", fault.c_str());
            return fault.starts_with(airlark::tools::kNoReport) ? 2 : 1;
        }
    }
    const std::string& text = result.json;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "airlark-analyse: cannot write: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
