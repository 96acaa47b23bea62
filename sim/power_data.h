// The power system's measured tables (data/power), embedded in the program
// at build time, so an installed program needs no data folder.
#pragma once

#include <span>
#include <string_view>

namespace airlark {

struct DataFile {
    std::string_view name;  // the path under data/power, "uiuc-vol1/apce_9x6_static_rd0987.txt"
    std::string_view text;
};

// Every embedded file, sorted by name.
std::span<const DataFile> PowerDataFiles();

}  // namespace airlark
