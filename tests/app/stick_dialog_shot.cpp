// Draws the joystick dialog as a user sees it with a transmitter plugged in
// (SDL's virtual joystick, mapped, sticks off centre, the start button held)
// and saves it as a PNG: the README's picture, and a check that the dialog
// builds and paints with a device.
//
//   airlark_stick_dialog_shot FILE.png [ru|en]
#include <cstdio>
#include <memory>
#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include "app/controls/stick_control.h"
#include "app/controls/stick_dialog.h"
#include "app/session/screenshot.h"
#include "app/window/form1.h"
#include "tests/app/shot.h"
#include "tests/input/virtual_stick.h"
#include "timer/hr_timer.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::optional<airlark::Language> language = airlark::testing::ShotSetUp(argc, argv, "FILE.png");
    if (!language) return 2;
    QTemporaryDir dir;
    TForm1 form(',');
    form.HRTimer()->SetEnabled(false);
    auto sticks = std::make_unique<airlark::StickControl>(
        form, std::make_unique<QSettings>(dir.filePath("s.ini"), QSettings::IniFormat));

    airlark::testing::VirtualStick stick(6, 8);
    if (!stick.ok()) {
        std::fprintf(stderr, "no virtual joystick\n");
        return 1;
    }
    form.TimerTick();
    airlark::StickDialog dialog(*sticks);
    dialog.show();
    const auto choose = [&dialog](const char* name, int index) {
        dialog.findChild<QComboBox*>(QString::fromLatin1(name))->setCurrentIndex(index);
    };
    choose("ThrottleAxis", 3);
    choose("ElevatorAxis", 2);
    choose("StartPauseButton", 1);
    choose("StopButton", 2);
    stick.Axis(0, 3000);
    stick.Axis(1, -9000);   // elevator a little forward
    stick.Axis(2, -19000);  // throttle lever at about 80 %
    stick.Axis(3, 800);
    stick.Button(0, true);
    for (int i = 0; i < 3; ++i) {
        form.TimerTick();
        dialog.Refresh();
        QCoreApplication::processEvents();
    }

    if (!airlark::SavePicture(dialog, QString::fromLocal8Bit(argv[1]))) return 1;
    stick.Detach();  // before SDL's joystick subsystem closes
    return 0;
}
