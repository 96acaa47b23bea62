#pragma once

#include <QIcon>

namespace airlark {

// The program's 16 x 16 icon (also offered at 32 x 32, pixels doubled), shared
// by the main window and the About dialog.
QIcon AirlarkIcon();

}  // namespace airlark
