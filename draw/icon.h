#pragma once

#include <QIcon>
#include <QImage>

namespace airlark {

// The program's 16 x 16 icon (also offered at 32 x 32, pixels doubled), shared
// by the main window and the About dialog.
QIcon AirlarkIcon();

// The icon art at size x size pixels (a multiple of 16 keeps the blocks even);
// needs no application object, so build tools can draw the desktop icons.
QImage AirlarkIconImage(int size);

}  // namespace airlark
