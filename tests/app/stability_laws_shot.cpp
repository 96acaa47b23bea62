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

#include "app/session/main_window.h"
#include "app/session/screenshot.h"
#include "app/views/stability_window.h"
#include "tests/app/shot.h"
#include "timer/hr_timer.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::optional<airlark::Language> language = airlark::testing::ShotSetUp(argc, argv, "DIR");
    if (!language) return 2;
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
    if (!airlark::SavePicture(tool, dir.filePath(QStringLiteral("stability-designed.png")))) return 1;
    window.findChild<QAction*>(QStringLiteral("actionTextbookLaws"))->trigger();
    settle();
    if (!airlark::SavePicture(tool, dir.filePath(QStringLiteral("stability-textbook.png")))) return 1;
    return 0;
}
