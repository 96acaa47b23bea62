// The printed report: the model's side view as the flight picture draws it,
// its figures in the stability window's words, and its glide polar, on one
// A4 page of PDF. The window ("Файл → Отчёт…") and airlark-analyse
// --report both lay it out here, in the language the translator installed
// gives.
#pragma once

#include <string>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include "cockpit/controls.h"
#include "cockpit/texts.h"
#include "sim/state.h"

namespace airlark::report {

// One line of the report's figures: a section's heading has no value.
struct Line {
    QString label, value;
};

// The figures in the report's order, for the page and for the tests.
std::vector<Line> ReportLines(const Simulation& sim, const BarPositions& bars, char decimal);

// The model alone at rest, level, in the following camera scaled to fit.
QImage SideView(const Simulation& sim);

// The whole page; the model named in its title.
QByteArray ReportPdf(const Simulation& sim, const BarPositions& bars, const QString& modelName, char decimal);

// Writes the page whole (fileio's one writer); "" when written, else why
// not, in English.
std::string WriteReport(const std::string& path, const QByteArray& pdf);

// Installs the program's own translation for a language (none for
// Russian), for a program without the window's language switch.
bool UseLanguage(Language language);

// The report's words (their context for the translation).
class Words {
    Q_DECLARE_TR_FUNCTIONS(airlark::report::Words)
};

}  // namespace airlark::report
