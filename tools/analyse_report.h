// airlark-analyse --report: the model's report (report/report.h) as the
// window writes it, painted without a screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cockpit/texts.h"
#include "tools/analyse.h"

namespace airlark::tools {

// "ru" or "en".
std::optional<Language> ReportLanguage(std::string_view code);

// What a program built without Qt says first.
inline constexpr std::string_view kNoReport = "--report needs the program built with Qt";

// The request's model, set up as the analysis sets it, reported in the
// language to the file, written whole; "" when written, else why not.
std::string WriteReport(const AnalyseRequest& request, const std::string& path, Language language, const char* program);

}  // namespace airlark::tools
