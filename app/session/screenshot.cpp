#include "app/session/screenshot.h"

#include <cstdio>
#include <utility>

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

#include "app/files/flight_recorder.h"
#include "app/files/save_whole.h"
#include "app/session/main_window.h"
#include "app/views/flight_plots.h"
#include "app/views/trail_view.h"
#include "app/window/form1.h"
#include "timer/hr_timer.h"

namespace airlark {

namespace {

constexpr int kFrames = 600;  // 6 s of flight: airborne and climbing

template <typename T, typename Id>
T* Control(TForm1& form, Id id)
{
    return form.findChild<T*>(QString::fromStdString(airlark::ObjectName(id)));
}

}  // namespace

bool SavePicture(QWidget& widget, const QString& path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QString reason;
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    if (!widget.grab().save(&buffer, format.isEmpty() ? nullptr : format.constData()))
        reason = QStringLiteral("cannot encode the picture");
    else
        reason = SaveWhole(path, std::string_view(png.constData(), std::size_t(png.size())));
    if (reason.isEmpty()) return true;
    std::fprintf(stderr, "airlark: cannot write %s: %s\n", qPrintable(path), qPrintable(reason));
    return false;
}

int TakeScreenshot(TForm1& form, const QString& path, Scene scene)
{
    // Frames are driven here, one after another, not by the clock.
    form.HRTimer()->SetEnabled(false);
    Control<QCheckBox>(form, airlark::Check::Osd)->setChecked(true);
    Control<QCheckBox>(form, airlark::Check::Vectors)->setChecked(true);
    Control<QScrollBar>(form, airlark::Bar::Throttle)->setValue(-10);  // 60 % throttle
    Control<QPushButton>(form, airlark::Button::Start)->click();
    if (scene == Scene::Settings) Control<QPushButton>(form, airlark::Button::Settings)->click();
    for (int i = 0; i < kFrames; ++i) {
        form.TimerTick();
        QCoreApplication::processEvents();
    }
    return SavePicture(form, path) ? 0 : 1;
}

int TakeRecorderScreenshots(MainWindow& window, const QString& dir)
{
    TForm1& form = window.form();
    form.HRTimer()->SetEnabled(false);
    window.trail().action()->setChecked(true);
    window.plots().show();
    window.plots().move(window.geometry().topRight() + QPoint(8, 0));
    // Full throttle, a climb into loops, zoomed out to 50 px/m.
    window.recorder().Replay({{0, -50, ControlKind::ScrollBar, Number(airlark::Bar::Throttle)},
                              {0, 50, ControlKind::ScrollBar, Number(airlark::Bar::Zoom)},
                              {0, 0, ControlKind::Button, Number(airlark::Button::Start)},
                              {150, -24, ControlKind::ScrollBar, Number(airlark::Bar::Elevator)}});
    for (int i = 0; i < 4000; ++i) {
        form.TimerTick();
        if (i % 4 == 0) QCoreApplication::processEvents();
    }
    window.plots().area().SetCursorX(window.plots().area().width() * 3 / 4);
    QCoreApplication::processEvents();
    for (const auto& [widget, name] : {std::pair<QWidget*, const char*>{&form, "trail.png"},
                                       std::pair<QWidget*, const char*>{&window.plots(), "plots.png"}}) {
        const QString path = QDir(dir).filePath(QString::fromLatin1(name));
        if (!SavePicture(*widget, path)) return 1;
    }
    return 0;
}

}  // namespace airlark
