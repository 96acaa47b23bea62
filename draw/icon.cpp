#include "draw/icon.h"

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <string_view>

namespace airlark {

namespace {

// A sailplane seen from above, nose up, on a sky-blue tile. Drawn pixel by
// pixel so it stays crisp at 16 x 16 with a handful of colours.
constexpr std::array<std::string_view, 16> kPixels{{
    ".oooooooooooooo.",
    "obbbbbbbbbbbbbbo",
    "obbbbbbrrbbbbbbo",
    "obbbbbbwgbbbbbbo",
    "obbbbbbccbbbbbbo",
    "obbbbbbwgbbbbbbo",
    "obwwwwwwwwwwwwbo",
    "obgggggwggggggbo",
    "obbbbbbwgbbbbbbo",
    "obbbbbbwgbbbbbbo",
    "obbbbbbwgbbbbbbo",
    "obbbbbbwgbbbbbbo",
    "obbbbwwwwwwbbbbo",
    "obbbbggwgggbbbbo",
    "obbbbbbbbbbbbbbo",
    ".oooooooooooooo.",
}};
static_assert(std::ranges::all_of(kPixels, [](std::string_view row) { return row.size() == 16; }));

QRgb Colour(char c)
{
    switch (c) {
    case 'o': return qRgb(0x23, 0x3f, 0x66);  // tile border
    case 'b': return qRgb(0x5b, 0x8f, 0xc8);  // sky
    case 'w': return qRgb(0xff, 0xff, 0xff);  // airframe
    case 'g': return qRgb(0xa9, 0xb8, 0xc8);  // airframe in shade
    case 'c': return qRgb(0x1d, 0x2b, 0x40);  // canopy
    case 'r': return qRgb(0xd8, 0x3a, 0x2e);  // nose cone
    default: return qRgba(0, 0, 0, 0);
    }
}

}  // namespace

QImage AirlarkIconImage(int size)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) image.setPixel(x, y, Colour(kPixels[y][x]));
    if (size == 16) return image;
    // Nearest neighbour: every art pixel becomes a crisp square block.
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon AirlarkIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(AirlarkIconImage(16)));
    icon.addPixmap(QPixmap::fromImage(AirlarkIconImage(32)));
    return icon;
}

}  // namespace airlark
