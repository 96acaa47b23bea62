// Draws "Полёт → Центровка…" after two scales' readings were put on the
// trainer, and writes the trainer's report: the README's pictures
// (docs/centring.png, and docs/report.png rendered from the PDF by
// scripts/shot-centring), and a check that both are made.
//
//   airlark_centring_shot FOLDER [ru|en]
#include <cstdio>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSaveFile>

#include "app/files/model_menu.h"
#include "app/files/report_export.h"
#include "app/session/main_window.h"
#include "app/window/fonts.h"
#include "app/window/language.h"
#include "timer/hr_timer.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::optional<airlark::Language> language =
        argc == 3 ? airlark::ParseLanguage(QString::fromLocal8Bit(argv[2])) : airlark::Language::Russian;
    if (argc < 2 || argc > 3 || !language) {
        std::fprintf(stderr, "usage: %s FOLDER [ru|en]\n", argv[0]);
        return 2;
    }
    airlark::RegisterFontSubstitutes();
    airlark::SetLanguage(*language);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    airlark::MainWindow window(',');
    window.form().HRTimer()->SetEnabled(false);
    window.show();
    if (!window.models().OpenBuiltIn(1)) return 1;  // the trainer

    window.findChild<QAction*>(QStringLiteral("actionCentring"))->trigger();
    auto* dialog = window.findChild<QDialog*>(QStringLiteral("CentringDialog"));
    if (!dialog) return 1;
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("mainReading"))->setValue(1050);
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("tailReading"))->setValue(50);
    dialog->findChild<QPushButton*>(QStringLiteral("placeScales"))->click();
    dialog->adjustSize();
    QCoreApplication::processEvents();

    QSaveFile out(folder.filePath(QStringLiteral("centring.png")));
    if (!out.open(QIODevice::WriteOnly) || !dialog->grab().save(&out, "PNG") || !out.commit()) {
        std::fprintf(stderr, "cannot write centring.png\n");
        return 1;
    }
    const QString fault = window.report().Write(folder.filePath(QStringLiteral("report.pdf")));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", fault.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
