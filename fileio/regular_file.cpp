#include "fileio/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace airlark {

RegularFile ReadRegularFile(const std::string& path, std::size_t maxBytes)
{
    RegularFile out;
    const auto unreadable = [&out](int e) {
        out.fault = RegularFile::Fault::Unreadable;
        out.error = e;
        out.bytes.clear();
        return out;
    };
    // Non-blocking: opening a FIFO without a writer must not hold the caller.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return unreadable(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.fault = RegularFile::Fault::NotRegular;
        return out;
    }
    // Grows by what was read, not by the size reported: a file may grow or shrink meanwhile.
    const std::size_t limit = maxBytes + 1;
    std::size_t have = 0;
    for (;;) {
        if (out.bytes.size() == have) out.bytes.resize(std::min(limit, have + (std::size_t(1) << 16) + have / 2));
        const ssize_t got = ::read(fd, out.bytes.data() + have, out.bytes.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int e = errno;
            ::close(fd);
            return unreadable(e);
        }
        if (got == 0) break;
        have += std::size_t(got);
        if (have == limit) break;
    }
    ::close(fd);
    out.bytes.resize(have);
    if (have > maxBytes) {
        out.fault = RegularFile::Fault::TooLarge;
        out.bytes.clear();
    }
    return out;
}

std::string FaultText(const RegularFile& file, std::size_t maxBytes)
{
    switch (file.fault) {
    case RegularFile::Fault::None: return {};
    case RegularFile::Fault::Unreadable: return std::strerror(file.error);
    case RegularFile::Fault::NotRegular: return "not a regular file";
    case RegularFile::Fault::TooLarge: return "larger than " + std::to_string(maxBytes) + " bytes";
    }
    return {};
}

}  // namespace airlark
