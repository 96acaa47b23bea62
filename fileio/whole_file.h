// A file written whole or not at all, the one way every writer (the window's
// saves and exports, the screenshot, Python's Model.save) replaces a file:
// the bytes go to a temporary file in the target's folder, are synced, and
// the temporary is renamed over the target. On any fault the old file is as
// it was and no temporary is left.
//
// What the target may be, decided before a byte is written:
// - a new path: created with mode 0666 less the umask, as any new file;
// - a regular file: replaced, its mode (and, where allowed, its owner) kept;
// - a symbolic link: written through, its final target replaced, the link kept;
// - anything else that exists (a FIFO, a device, a folder): refused;
// - a file without a write bit for the writer: refused, also for root (its
//   mode bits are read, not access(), which lets root write anything);
// - a file with more than one hard link: refused, since the rename would part
//   its names and writing in place could leave it cut;
// - a path holding a NUL: refused (the system would read a shorter name).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace airlark {

struct WriteFault {
    enum class Kind { None, NulInPath, NotRegular, ReadOnly, HardLinked, System };
    Kind kind = Kind::None;
    int error = 0;          // errno of a System fault
    std::size_t links = 0;  // a HardLinked file's count of names
    explicit operator bool() const { return kind != Kind::None; }
};

// The fault in English, without the path ("not a regular file (a FIFO, a
// device or a folder)", strerror's text); "" for None.
std::string FaultText(const WriteFault& fault);

// Writes a file whole in pieces (a long export as it is made). Destroyed
// without Commit(), it drops the temporary and leaves the target as it was.
class WholeFileWriter {
public:
    explicit WholeFileWriter(std::string_view path);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // The first fault met so far (the target refused, a write failed).
    const WriteFault& fault() const { return fault_; }

    // Appends bytes to the temporary; false once any fault was met.
    bool Write(std::string_view bytes);

    // Syncs the temporary and renames it over the target; false, with the
    // fault, when anything failed (the temporary is then gone).
    bool Commit();

private:
    void Open();
    void Fail(WriteFault::Kind kind, int error = 0);
    void Drop();

    WriteFault fault_;
    std::string target_;  // the file replaced: the path, or the last target of its links
    std::string temp_;
    int fd_ = -1;
};

// The whole text at once.
WriteFault WriteWholeFile(std::string_view path, std::string_view bytes);

}  // namespace airlark
