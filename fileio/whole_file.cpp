#include "fileio/whole_file.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace airlark {

namespace {

// Linux follows at most 40 links in a path; a longer chain is a loop.
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool InGroup(gid_t gid)
{
    if (gid == ::getegid()) return true;
    const int n = ::getgroups(0, nullptr);
    if (n <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(n));
    const int got = ::getgroups(n, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[std::size_t(i)] == gid) return true;
    return false;
}

// By the mode bits the writer's class has: root passes access() for any
// file, yet a file nobody may write is meant to stay as it is.
bool ModeLetsWrite(const struct stat& st)
{
    const uid_t uid = ::geteuid();
    if (uid == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    if (st.st_uid == uid) return (st.st_mode & S_IWUSR) != 0;
    if (InGroup(st.st_gid)) return (st.st_mode & S_IWGRP) != 0;
    return (st.st_mode & S_IWOTH) != 0;
}

// A name beside the target that no other file has: created here, so that
// the system gives it the mode and default ACL a new file gets.
int CreateTemporary(const std::string& target, std::string& temp)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    // Hidden, and short enough for the folder's name limit however long the target's name.
    const std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1).substr(0, 200);
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder + "." + name + ".";
        for (int i = 0; i < 8; ++i) temp += kLetters[letter(random)];
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::string FaultText(const WriteFault& fault)
{
    switch (fault.kind) {
    case WriteFault::Kind::None: return {};
    case WriteFault::Kind::NulInPath: return "the path holds a NUL character";
    case WriteFault::Kind::NotRegular: return "not a regular file (a FIFO, a device or a folder); not replaced";
    case WriteFault::Kind::ReadOnly: return "the file is read-only; not replaced";
    case WriteFault::Kind::HardLinked:
        return "the file has " + std::to_string(fault.links) + " hard links, which a new file would part; not replaced";
    case WriteFault::Kind::System: return std::strerror(fault.error);
    }
    return {};
}

WholeFileWriter::WholeFileWriter(std::string_view path) : target_(path)
{
    Open();
}

void WholeFileWriter::Open()
{
    if (target_.find('\0') != std::string::npos) return Fail(WriteFault::Kind::NulInPath);
    if (target_.empty()) return Fail(WriteFault::Kind::System, ENOENT);
    // The link's last target is the file replaced; the links stay.
    struct stat st {};
    bool exists = false;
    for (int links = 0;; ++links) {
        if (::lstat(target_.c_str(), &st) != 0) {
            if (errno != ENOENT) return Fail(WriteFault::Kind::System, errno);
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            break;
        }
        if (links == kMaxLinks) return Fail(WriteFault::Kind::System, ELOOP);
        std::string to(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(target_.c_str(), to.data(), to.size());
        if (n < 0) return Fail(WriteFault::Kind::System, errno);
        if (std::size_t(n) == to.size()) return Fail(WriteFault::Kind::System, ENAMETOOLONG);  // grew meanwhile
        to.resize(std::size_t(n));
        target_ = to.front() == '/' ? to : FolderOf(target_) + "/" + to;
    }
    if (target_.back() == '/') return Fail(WriteFault::Kind::System, EISDIR);
    if (exists) {
        if (!S_ISREG(st.st_mode)) return Fail(WriteFault::Kind::NotRegular);
        if (!ModeLetsWrite(st)) return Fail(WriteFault::Kind::ReadOnly);
        if (st.st_nlink > 1) {
            fault_.links = std::size_t(st.st_nlink);
            return Fail(WriteFault::Kind::HardLinked);
        }
    }
    fd_ = CreateTemporary(target_, temp_);
    if (fd_ < 0) {
        temp_.clear();
        return Fail(WriteFault::Kind::System, errno);
    }
    if (exists) {
        // The owner first: a change of owner clears the set-id bits the mode then restores.
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) (void)!::fchown(fd_, st.st_uid, st.st_gid);
        if (::fchmod(fd_, st.st_mode & 07777) != 0) return Fail(WriteFault::Kind::System, errno);
    }
}

WholeFileWriter::~WholeFileWriter()
{
    Drop();
}

void WholeFileWriter::Fail(WriteFault::Kind kind, int error)
{
    if (!fault_) {
        fault_.kind = kind;
        fault_.error = error;
    }
    Drop();
}

void WholeFileWriter::Drop()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

bool WholeFileWriter::Write(std::string_view bytes)
{
    if (fault_) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail(WriteFault::Kind::System, n < 0 ? errno : EIO);
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

bool WholeFileWriter::Commit()
{
    if (fault_) return false;
    // Every byte on the disk before the name points at them.
    if (::fsync(fd_) != 0) {
        Fail(WriteFault::Kind::System, errno);
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || ::rename(temp_.c_str(), target_.c_str()) != 0) {
        Fail(WriteFault::Kind::System, errno);
        return false;
    }
    temp_.clear();
    // The rename itself on the disk; a folder some file systems cannot sync changes nothing.
    const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return true;
}

WriteFault WriteWholeFile(std::string_view path, std::string_view bytes)
{
    WholeFileWriter file(path);
    if (file.Write(bytes)) file.Commit();
    return file.fault();
}

}  // namespace airlark
