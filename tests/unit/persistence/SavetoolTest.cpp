// savetool as a user runs it: on files the game writes.
#include "TestSupport.h"

#include "game/persistence/FileIOManager.h"
#include "game/persistence/ScoreData.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

using namespace game;

namespace {

// Holds the exit status and the merged output of one run. The status is -1 if the process could
// not be started or did not exit normally.
struct ToolRun {
    int status;
    std::string output;
};

ToolRun Savetool(const std::string& args) {
    const std::string tool = std::string(WAYMARK_BINARY_DIR) + "/tools/savetool/savetool";
    // The key variable is removed from the environment so that a developer's own setting cannot
    // change the result; a test that wants another key passes --key. Standard error is joined to
    // standard output, so error messages can be checked in the same string.
    std::string cmd = "env -u WAYMARK_SAVE_KEY " + std::string(WAYMARK_RUN_PREFIX) + tool + " " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 256> buf{};
    while (p && std::fgets(buf.data(), buf.size(), p)) out += buf.data();
    // pclose waits for the child and returns a wait status, not an exit code, hence the decoding
    // in the next line. The -1 used when popen fails does not count as a normal exit either.
    int rc = p ? ::pclose(p) : -1;
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, out};
}

class SavetoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(WAYMARK_BINARY_DIR) + "/tools/savetool/savetool"))
            GTEST_SKIP() << "savetool is not built";
    }
    std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
    testing_support::HeadlessWorld hw;
    testing_support::TempDir dir;
    // Initialised through hw, so it must stay declared after it: members are built in declaration
    // order.
    FileIOManager& fm = hw.world().CreateObject("files")->AddComponent<FileIOManager>();
};

} // namespace

TEST_F(SavetoolTest, ShowsTheRecordOfAScoreFileWrittenWithTheDefaultKey) {
    ScoreData score(ScoreData::Types::Normal, Path("score1"));
    score.UpdateScore(2, 4242);
    score.SetComplete(GameDefine::GameMode::Reverse, 2, true);
    // No key is set on the manager and none is passed to the tool, so this passes only while both
    // use the same default.
    fm.WriteBinaryEncode(score.Path(), [&](BinaryWriter& w) { score.Save(w); });

    ToolRun r = Savetool("show " + Path("score1"));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("record: score (56 bytes)"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("magic: 0x65766153 \"Save\""), std::string::npos) << r.output;
    // Only reverse mode was marked complete, so normal mode must show a dash.
    EXPECT_NE(r.output.find("slot 2 (level 11): score 4242, normal -, reverse cleared"), std::string::npos) << r.output;

    // A wrong key has to end in an error, not in a printout of wrongly decoded bytes.
    ToolRun wrongKey = Savetool("--key other show " + Path("score1"));
    EXPECT_EQ(wrongKey.status, 1) << wrongKey.output;
}

TEST_F(SavetoolTest, DecodeAndEncodeConvertBetweenContainerAndRecord) {
    fm.SetCryptKey("k");
    // The record is 4 + 4 + 1 + 4 = 13 bytes, the size expected of the decoded file below.
    fm.WriteBinaryEncode(Path("system"), [](BinaryWriter& w) {
        w.WriteInt32(FileIOManagerBase::ToMagicID(u'S', u'a', u'v', u'e'));
        w.WriteInt32(1);
        w.WriteBoolean(false);
        w.WriteInt32(3);
    });
    ASSERT_EQ(Savetool("--key k decode " + Path("system") + " " + Path("raw")).status, 0);
    EXPECT_EQ(std::filesystem::file_size(Path("raw")), 13u);
    ASSERT_EQ(Savetool("--key k encode " + Path("raw") + " " + Path("again")).status, 0);
    // Compares whole containers, so encoding must give the same bytes for the same record and key.
    EXPECT_EQ(FileIOManager::ReadAll(Path("again")), FileIOManager::ReadAll(Path("system")));
    ToolRun shown = Savetool("--key k show " + Path("again"));
    EXPECT_NE(shown.output.find("first time: no\ngame version: 3"), std::string::npos) << shown.output;
}

TEST_F(SavetoolTest, BadFilesAndArgumentsExitWithStatusOne) {
    // Two bytes cannot hold the four-byte length that opens a container.
    fm.Write(Path("short"), std::vector<uint8_t>{1, 2});
    // Covers a truncated file, a missing file, an unknown command and a command without its
    // operands.
    for (const std::string& args : {"show " + Path("short"), "show " + Path("missing"), std::string("frobnicate"),
                                    std::string("decode")}) {
        ToolRun r = Savetool(args);
        EXPECT_EQ(r.status, 1) << args << "\n" << r.output;
        EXPECT_FALSE(r.output.empty()) << args;
    }
    EXPECT_NE(Savetool("show " + Path("short")).output.find("shorter than its 4-byte length field"), std::string::npos);
}
