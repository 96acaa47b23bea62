#include "screenshot.h"

#include <cstdio>

#include <QCheckBox>
#include <QCoreApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

#include "form1.h"
#include "hr_timer.h"

namespace airlark {

namespace {

constexpr int kFrames = 600;  // 6 s of flight: airborne and climbing

template <typename T>
T* Control(TForm1& form, const char* name)
{
    return form.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

int TakeScreenshot(TForm1& form, const QString& path)
{
    // Frames are driven here, one after another, not by the clock.
    form.HRTimer()->SetEnabled(false);
    Control<QCheckBox>(form, "CheckBox3")->setChecked(true);
    Control<QCheckBox>(form, "CheckBox4")->setChecked(true);
    Control<QScrollBar>(form, "ScrollBar5")->setValue(-10);  // 60 % throttle
    Control<QPushButton>(form, "Button1")->click();
    for (int i = 0; i < kFrames; ++i) {
        form.TimerTick();
        QCoreApplication::processEvents();
    }
    if (!form.grab().save(path)) {
        std::fprintf(stderr, "airlark: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

}  // namespace airlark
