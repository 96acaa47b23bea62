#include "app/window/fonts.h"

#include <mutex>

namespace airlark {

void RegisterFontSubstitutes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Carlito is metric-compatible with Calibri. The bitmap fonts of the
        // design have no metric twin: Liberation Sans at the same pixel
        // height sets Russian captions a hair narrower than DejaVu and keeps
        // them inside their design widths; DejaVu Sans Bold is the widest
        // heavy face at hand, closest to Arial Black.
        QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
        QFont::insertSubstitution("MS Serif", "Liberation Serif");
        QFont::insertSubstitution("Arial Black", "DejaVu Sans");
        QFont::insertSubstitution("Calibri", "Carlito");
        QFont::insertSubstitution("Arial", "Liberation Sans");
    });
}

namespace {

QFont PixelFont(const char* family, int pixels, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

}  // namespace

QFont WindowFont()
{
    return PixelFont("MS Sans Serif", 11);
}
QFont SuperscriptFont()
{
    return PixelFont("MS Serif", 11);
}
QFont StallFont()
{
    return PixelFont("Arial Black", 21, true);
}

}  // namespace airlark
