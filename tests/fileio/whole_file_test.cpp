// Writing a file whole or not at all: what may be replaced is replaced with
// its mode kept and through its links; everything else is refused, and a
// refusal or a failure leaves the old file and no temporary behind.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "fileio/whole_file.h"

namespace airlark {
namespace {

namespace fs = std::filesystem;

struct Folder {
    Folder()
    {
        char name[] = "/tmp/airlark-whole-XXXXXX";
        EXPECT_TRUE(::mkdtemp(name));
        path = name;
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    // Every name in the folder: a temporary left behind shows here.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(path)) names.insert(entry.path().filename().string());
        return names;
    }
    std::string path;
};

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void Put(const std::string& path, const std::string& text, mode_t mode)
{
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

TEST(WholeFile, ReplacesARegularFileKeepingItsModeAndItsLinks)
{
    Folder d;
    const mode_t oldMask = ::umask(027);
    Put(d / "private.json", "old", 0600);
    Put(d / "shared.json", "old", 0664);
    Put(d / "target.json", "old", 0640);
    ASSERT_EQ(::symlink("target.json", (d / "relative").c_str()), 0);
    ASSERT_EQ(::symlink((d / "relative").c_str(), (d / "chain").c_str()), 0);  // a link to a link
    ASSERT_EQ(::symlink("made.json", (d / "dangling").c_str()), 0);

    struct Row {
        std::string path;
        std::string file;  // the file that holds the bytes afterwards
        mode_t mode;
    };
    const Row rows[] = {
        {d / "private.json", d / "private.json", 0600}, {d / "shared.json", d / "shared.json", 0664},
        {d / "new.json", d / "new.json", 0666 & ~027},  // as any new file under this umask
        {d / "relative", d / "target.json", 0640},      {d / "chain", d / "target.json", 0640},
        {d / "dangling", d / "made.json", 0666 & ~027},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        const std::string text = "{\"written\": \"" + r.path + "\"}\n";
        const WriteFault fault = WriteWholeFile(r.path, text);
        EXPECT_FALSE(fault) << FaultText(fault);
        EXPECT_EQ(Slurp(r.file), text);
        EXPECT_EQ(ModeOf(r.file), r.mode);
    }
    ::umask(oldMask);
    for (const char* link : {"relative", "chain", "dangling"}) EXPECT_TRUE(fs::is_symlink(d / link)) << link;
    EXPECT_EQ(d.Names(), (std::set<std::string>{"private.json", "shared.json", "new.json", "target.json", "relative",
                                                "chain", "dangling", "made.json"}));
    // Written in pieces, as an export is.
    WholeFileWriter pieces(d / "pieces.csv");
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(pieces.Write("row " + std::to_string(i) + "\n"));
    EXPECT_FALSE(fs::exists(d / "pieces.csv"));  // nothing under the name before the commit
    ASSERT_TRUE(pieces.Commit());
    EXPECT_EQ(Slurp(d / "pieces.csv").substr(0, 12), "row 0\nrow 1\n");
}

// Each refusal is made before a byte is written, so a FIFO without a reader
// never holds the writer; the old file, whatever it was, stays.
TEST(WholeFile, RefusesWhatIsNotAWritableRegularFile)
{
    Folder d;
    ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0666), 0);
    ASSERT_EQ(::mkdir((d / "folder").c_str(), 0755), 0);
    Put(d / "readonly.json", "kept", 0444);
    Put(d / "linked.json", "kept", 0644);
    ASSERT_EQ(::link((d / "linked.json").c_str(), (d / "other-name.json").c_str()), 0);
    ASSERT_EQ(::symlink("fifo", (d / "to-fifo").c_str()), 0);
    ASSERT_EQ(::symlink("loop", (d / "loop").c_str()), 0);
    // A device like /dev/full, made here where only root may make one.
    const bool device = ::mknod((d / "full").c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0;

    struct Row {
        std::string path;
        WriteFault::Kind kind;
        const char* says;
    };
    std::vector<Row> rows = {
        {d / "fifo", WriteFault::Kind::NotRegular, "not a regular file"},
        {d / "to-fifo", WriteFault::Kind::NotRegular, "not a regular file"},
        {d / "folder", WriteFault::Kind::NotRegular, "not a regular file"},
        {d / "readonly.json", WriteFault::Kind::ReadOnly, "read-only"},  // for root too
        {d / "linked.json", WriteFault::Kind::HardLinked, "2 hard links"},
        {d / "loop", WriteFault::Kind::System, "Too many levels of symbolic links"},
        {d / "missing-folder/new.json", WriteFault::Kind::System, "No such file or directory"},
        {d / "new.json/", WriteFault::Kind::System, "Is a directory"},
        {d / std::string("new\0.json", 9), WriteFault::Kind::NulInPath, "NUL"},
        {"", WriteFault::Kind::System, "No such file or directory"},
    };
    if (device) rows.push_back({d / "full", WriteFault::Kind::NotRegular, "not a regular file"});
    const std::set<std::string> before = d.Names();
    ::alarm(30);  // a hang ends the test program
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        const WriteFault fault = WriteWholeFile(r.path, "new bytes");
        EXPECT_EQ(fault.kind, r.kind);
        EXPECT_NE(FaultText(fault).find(r.says), std::string::npos) << FaultText(fault);
    }
    ::alarm(0);
    EXPECT_EQ(d.Names(), before);
    EXPECT_TRUE(fs::is_fifo(d / "fifo"));
    EXPECT_TRUE(!device || fs::is_character_file(d / "full"));
    for (const char* name : {"readonly.json", "linked.json", "other-name.json"}) EXPECT_EQ(Slurp(d / name), "kept");
    EXPECT_EQ(ModeOf(d / "readonly.json"), 0444u);
    if (!device) GTEST_SKIP() << "no device could be made here (not root); the rest passed";
}

// A write that fails midway (here a file size limit, as a full disk fails)
// leaves the old file whole and no temporary.
TEST(WholeFile, AFailedWriteKeepsTheOldFile)
{
    Folder d;
    Put(d / "model.json", "the old model", 0644);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const WriteFault fault = WriteWholeFile(d / "model.json", std::string(10'000, 'x'));
    WholeFileWriter pieces(d / "model.json");
    const bool first = pieces.Write(std::string(3000, 'y'));
    const bool second = pieces.Write(std::string(3000, 'y'));
    const bool committed = pieces.Commit();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(fault.kind, WriteFault::Kind::System);
    EXPECT_EQ(FaultText(fault), "File too large");
    EXPECT_TRUE(first);
    EXPECT_FALSE(second || committed);
    EXPECT_EQ(pieces.fault().kind, WriteFault::Kind::System);
    EXPECT_EQ(Slurp(d / "model.json"), "the old model");
    EXPECT_EQ(d.Names(), std::set<std::string>{"model.json"});
}

}  // namespace
}  // namespace airlark
