// Draws the stability window under the designed laws, with the textbook's
// neutral point and margin of the same model beside them, and under the
// textbook laws, and saves both as PNGs: the README's picture, and a check
// that the window paints under either laws.
//
//   airlark_stability_laws_shot DIR [ru|en]
#include <cstdio>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QSaveFile>

#include "app/session/main_window.h"
#include "app/views/stability_window.h"
#include "app/window/fonts.h"
#include "app/window/language.h"
#include "timer/hr_timer.h"

namespace {

bool Save(QWidget& w, const QString& file)
{
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) && w.grab().save(&out, "PNG") && out.commit()) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::optional<airlark::Language> language =
        argc == 3 ? airlark::ParseLanguage(QString::fromLocal8Bit(argv[2])) : airlark::Language::Russian;
    if (argc < 2 || argc > 3 || !language) {
        std::fprintf(stderr, "usage: %s DIR [ru|en]\n", argv[0]);
        return 2;
    }
    airlark::RegisterFontSubstitutes();
    airlark::SetLanguage(*language);
    airlark::MainWindow window(',');
    window.form().HRTimer()->SetEnabled(false);
    window.show();
    airlark::StabilityWindow& tool = window.stability();
    tool.show();
    const auto settle = [&] {
        for (int i = 0; i < 3; ++i) {
            window.form().TimerTick();
            QCoreApplication::processEvents();
        }
    };
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    settle();
    if (!Save(tool, dir.filePath(QStringLiteral("stability-designed.png")))) return 1;
    window.findChild<QAction*>(QStringLiteral("actionTextbookLaws"))->trigger();
    settle();
    if (!Save(tool, dir.filePath(QStringLiteral("stability-textbook.png")))) return 1;
    return 0;
}
