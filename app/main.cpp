// Program entry: the application, the main window (its controls, then its
// creation handler), the About window hidden, then the event loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>

#include "fonts.h"
#include "form1.h"
#include "screenshot.h"

namespace {

// Qt aborts when its X11 platform finds no display; say how to run instead.
bool NoDisplay(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0) return false;
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    return !set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv)
{
    if (NoDisplay(argc, argv)) {
        std::fprintf(stderr, "airlark: no display; run it under a virtual one: "
                             "xvfb-run -s '-screen 0 1280x800x24' %s\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    airlark::RegisterFontSubstitutes();

    const QString shot = airlark::ScreenshotPath(app.arguments());
    TForm1 form1;
    form1.CreateAboutWindow();
    form1.show();
    if (!shot.isEmpty()) return airlark::TakeScreenshot(form1, shot);
    return app.exec();
}
