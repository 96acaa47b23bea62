// Reading a named file: only a regular file, never blocking, never more than
// the limit, whatever size the file reports.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fileio/regular_file.h"

namespace airlark {
namespace {

TEST(RegularFile, OnlyARegularFileWithinItsLimitIsRead)
{
    char dir[] = "/tmp/airlark-fileio-XXXXXX";
    ASSERT_TRUE(::mkdtemp(dir));
    const std::string d = dir;
    const std::string fifo = d + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(d + "/ten", std::ios::binary) << std::string(10, '\0');
    std::ofstream(d + "/eleven", std::ios::binary) << std::string("0123456789\n");
    ASSERT_EQ(::symlink((d + "/ten").c_str(), (d + "/link").c_str()), 0);

    struct Row {
        std::string path;
        RegularFile::Fault fault;
        std::size_t bytes;
        const char* says;
    };
    const Row rows[] = {
        {d + "/ten", RegularFile::Fault::None, 10, ""},
        {d + "/link", RegularFile::Fault::None, 10, ""},
        {d + "/eleven", RegularFile::Fault::TooLarge, 0, "larger than 10 bytes"},
        {d + "/missing", RegularFile::Fault::Unreadable, 0, "No such file or directory"},
        {d, RegularFile::Fault::NotRegular, 0, "not a regular file"},
        {fifo, RegularFile::Fault::NotRegular, 0, "not a regular file"},         // no wait for a writer
        {"/dev/zero", RegularFile::Fault::NotRegular, 0, "not a regular file"},  // reports size 0, never ends
        {"/dev/null", RegularFile::Fault::NotRegular, 0, "not a regular file"},
    };
    ::alarm(30);  // a hang ends the test program
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        const RegularFile f = ReadRegularFile(r.path, 10);
        EXPECT_EQ(f.fault, r.fault);
        EXPECT_EQ(f.bytes.size(), r.bytes);
        EXPECT_NE(FaultText(f, 10).find(r.says), std::string::npos) << FaultText(f, 10);
    }
    ::alarm(0);
    // A file larger than one read's chunk, read whole.
    const std::string big(300'001, 'x');
    std::ofstream(d + "/big", std::ios::binary) << big;
    EXPECT_EQ(ReadRegularFile(d + "/big", big.size()).bytes, big);
    EXPECT_EQ(ReadRegularFile(d + "/big", big.size() - 1).fault, RegularFile::Fault::TooLarge);
    for (const char* name : {"/fifo", "/ten", "/eleven", "/link", "/big"}) std::remove((d + name).c_str());
    ::rmdir(dir);
}

}  // namespace
}  // namespace airlark
