// A file the user names, read whole and bounded: anything but a regular file
// (a FIFO, a device, a directory) is refused before a byte is read, without
// blocking, and the read stops at the limit whatever size the file reports.
#pragma once

#include <cstddef>
#include <string>

namespace airlark {

struct RegularFile {
    enum class Fault { None, Unreadable, NotRegular, TooLarge };
    Fault fault = Fault::None;
    int error = 0;      // errno of an Unreadable file
    std::string bytes;  // the whole file when fault is None
};

// At most maxBytes; one byte more makes it TooLarge.
RegularFile ReadRegularFile(const std::string& path, std::size_t maxBytes);

// The fault in English ("not a regular file", "larger than 1048576 bytes",
// strerror's text); "" for None.
std::string FaultText(const RegularFile& file, std::size_t maxBytes);

}  // namespace airlark
