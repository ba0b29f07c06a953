// Reading the player's files: regular files only, never a wait on a FIFO.
#include "TestSupport.h"

#include "game/persistence/DataFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using game::DataFileError;
using game::ReadDataFileText;

// Checks that ReadDataFileText returns a regular file's bytes unchanged, also through a symbolic
// link, and throws a DataFileError for a FIFO, a folder, a device and a missing path. The FIFO is
// the hard case, since opening one for reading normally blocks until a writer comes. The second
// test therefore reads on another thread and sets a time limit.
TEST(DataFile, ReadsARegularFileWholeAndThroughALink) {
    testing_support::TempDir dir;
    const auto path = dir.path() / "Settings.csv";
    std::ofstream(path, std::ios::binary) << "Language,ja\r\nMusicVolume,0.5\n";
    EXPECT_EQ(ReadDataFileText(path.string()), "Language,ja\r\nMusicVolume,0.5\n");
    std::filesystem::create_symlink(path, dir.path() / "link.csv");
    EXPECT_EQ(ReadDataFileText((dir.path() / "link.csv").string()), "Language,ja\r\nMusicVolume,0.5\n");
    std::ofstream(dir.path() / "empty");
    EXPECT_EQ(ReadDataFileText((dir.path() / "empty").string()), "");
}

TEST(DataFile, WhatIsNoRegularFileIsRefusedAtOnceNamingThePath) {
    testing_support::TempDir dir;
    const auto fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directories(dir.path() / "folder");
    const struct {
        std::filesystem::path path;
        const char* reason;
    } cases[] = {
        {fifo, "not a regular file"},
        {dir.path() / "folder", "not a regular file"},
        {"/dev/null", "not a regular file"},
        {dir.path() / "missing", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Read on the side: a reader that waits for a writer fails here instead of hanging the suite.
        auto read = std::async(std::launch::async, [&] {
            try {
                ReadDataFileText(c.path.string());
                return std::string("read");
            } catch (const DataFileError& e) {
                return std::string(e.what());
            }
        });
        if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "the read waited";
            // Opening the write end releases a reader blocked on the FIFO; without it the wait
            // below would never end. O_NONBLOCK keeps this open from blocking in turn when there
            // is no reader.
            const int writer = ::open(c.path.c_str(), O_WRONLY | O_NONBLOCK); // lets it go
            read.wait();
            if (writer >= 0) ::close(writer);
            continue;
        }
        // A path that was read without an error yields "read" here, so wrongly accepting it fails
        // the comparison too.
        EXPECT_EQ(read.get(), c.path.string() + ": " + c.reason);
    }
}

} // namespace
