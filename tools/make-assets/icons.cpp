// Writes the program icon into a hicolor theme tree for the desktop menu:
// DIR/NxN/apps/airlark.png for every size the package installs.
// Usage: airlark-make-icons DIR
#include <cstdio>

#include <QDir>
#include <QImage>
#include <QString>

#include "draw/icon.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: airlark-make-icons DIR\n");
        return 2;
    }
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        const QString file = folder + QStringLiteral("/airlark.png");
        if (!QDir().mkpath(folder) || !airlark::AirlarkIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "airlark-make-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
