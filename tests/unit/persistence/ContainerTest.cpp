// The save-file container: compression vectors, scrambling, the codec round trip, damaged input,
// path joining, the magic number and the file writers.
#include "TestSupport.h"

#include "game/foundation/Errors.h"
#include "game/persistence/AtomicFile.h"
#include "game/persistence/Compression.h"
#include "game/persistence/Crypt.h"
#include "game/persistence/FileIOManager.h"
#include "game/persistence/FilePathUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace game;
using Bytes = std::vector<uint8_t>;

namespace {

// Pins the save-file format from the inside out: the compressed bytes, the scrambling laid over
// them, the codec that joins both, and the file manager that puts the result on disk. Fixed byte
// vectors hold the format itself, while round trips over random and text-like data cover the sizes
// around its limits. Damaged containers have to end in a FormatError that gives the reason. The
// codec tests work on bytes in memory; the file-manager tests share a fixture with a world and a
// temporary folder.
Bytes FromText(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The standard fixes the sequence of std::mt19937, so a seed gives the same bytes on each run and
// a failure can be repeated.
Bytes RandomBytes(size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    Bytes b(n);
    for (auto& x : b) x = static_cast<uint8_t>(rng());
    return b;
}

// Text-like data: words from a small vocabulary, so the compressor finds matches.
Bytes RandomText(size_t n, uint32_t seed) {
    static const char* words[] = {"temple ", "maze ", "forward ", "left ", "right ", "goal ", "torch ", "\n"};
    std::mt19937 rng(seed);
    std::string s;
    while (s.size() < n) s += words[rng() % 8];
    // The last word can overshoot, so the text is cut to exactly n bytes; the tests at the size
    // limits depend on it.
    s.resize(n);
    return FromText(s);
}

// Has to equal the key a new file manager starts with, because one test below scrambles its
// expected bytes with this key and compares them with what the manager wrote.
const Bytes kKey = FromText("WaymarkSaveKey16");

} // namespace

// One case checked both ways: compressing the input gives these bytes, and expanding the bytes
// gives the input back.
struct CompressionVector {
    const char* name;
    Bytes input;
    Bytes compressed;
};

// Each stream starts with the input's length as four little-endian bytes. In the run of twenty,
// 0x00 0x41 is one literal, 0x8F 0x00 copies 15 + 3 = 18 bytes from distance 1, and the last byte
// is a literal again: 1 + 18 + 1 = 20.
TEST(CompressionTest, KnownVectorsCompressAndExpandExactly) {
    const std::vector<CompressionVector> cases = {
        {"empty", {}, {0, 0, 0, 0}},
        {"three literals", {0x41, 0x42, 0x43}, {3, 0, 0, 0, 0x02, 0x41, 0x42, 0x43}},
        {"run of twenty", Bytes(20, 0x41), {0x14, 0, 0, 0, 0x00, 0x41, 0x8F, 0x00, 0x00, 0x41}},
        // "abc" stands 4 and 8 bytes back: of two equally long matches the nearest is taken.
        {"nearest of equal matches", FromText("abcXabcYabcZ"),
         {0x0C, 0, 0, 0, 0x03, 'a', 'b', 'c', 'X', 0x80, 0x03, 0x00, 'Y', 0x80, 0x03, 0x00, 'Z'}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compression::Compress(c.input), c.compressed) << c.name;
        EXPECT_EQ(Compression::Decompress(c.compressed), c.input) << c.name;
    }
}

// A literal control byte holds the run's length minus one, so 0x7F means 128 bytes, the longest
// run. It stands at index 4, right after the length field. Without matches, 300 bytes split into
// runs of 128, 128 and 44.
TEST(CompressionTest, LiteralRunsSplitAt128Bytes) {
    Bytes data = RandomBytes(300, 7); // no repeats of 3 bytes to speak of
    Bytes out = Compression::Compress(data);
    EXPECT_EQ(out[4], 0x7F); // first run is full
    EXPECT_EQ(Compression::Decompress(out), data);
}

// 1 2 3, zeros up to `repeatAt`, then 1 2 3 again: a match is possible only inside the window.
static Bytes RepeatAt(size_t repeatAt) {
    // Needs repeatAt to be at least 3, or the second 1 2 3 would overwrite the first. The repeat
    // ends the data, so its token also ends the compressed output.
    Bytes data(repeatAt + 3, 0);
    for (uint8_t k = 0; k < 3; ++k) data[k] = data[repeatAt + k] = static_cast<uint8_t>(k + 1);
    return data;
}

TEST(CompressionTest, MatchesReachTheWholeWindowButNoFurther) {
    Bytes inWindow = RepeatAt(2048);
    Bytes out = Compression::Compress(inWindow);
    // A 3-byte match at distance 2048: control 0x80 | 0x70 | 0, low byte 0xFF.
    EXPECT_EQ(Bytes(out.end() - 2, out.end()), (Bytes{0xF0, 0xFF}));
    EXPECT_EQ(Compression::Decompress(out), inWindow);

    // One byte further, the distance minus one would be 2048, which no longer fits the 11 bits a
    // match has for it. The zeros before the repeat end in a match (one literal zero, then 113 ×
    // 18 + 11), so the last three bytes form a run of their own under control byte 0x02.
    Bytes beyond = RepeatAt(2049);
    Bytes outBeyond = Compression::Compress(beyond);
    EXPECT_EQ(Bytes(outBeyond.end() - 4, outBeyond.end()), (Bytes{0x02, 1, 2, 3})) << "literals, not a match";
    EXPECT_EQ(Compression::Decompress(outBeyond), beyond);
}

// The sizes lie on both sides of the 128-byte literal run and the 2048-byte window. Random bytes
// stay mostly literals while the text gives matches, and the keys cover no scrambling, a normal
// key and a key of a single byte.
TEST(CodecTest, RandomDataRoundTripsWithAndWithoutKey) {
    const std::vector<size_t> sizes = {0, 1, 2, 3, 17, 127, 128, 129, 2047, 2048, 2049, 5000, 70000};
    for (const Bytes& key : {Bytes{}, kKey, Bytes{0xFF}}) {
        for (size_t n : sizes) {
            for (const Bytes& data : {RandomBytes(n, static_cast<uint32_t>(n)), RandomText(n, static_cast<uint32_t>(n))}) {
                Bytes in = data;
                Bytes encoded = FileIOManagerBase::DefaultEncode(key, in);
                EXPECT_EQ(in, data) << "encoding leaves its input alone";
                Bytes decoded = FileIOManagerBase::DefaultDecode(key, encoded);
                ASSERT_EQ(decoded, data) << "size " << n << " key " << key.size();
            }
        }
    }
}

// An empty key leaves out the scrambling only; the data is still compressed.
TEST(CodecTest, WithoutKeyTheFileIsThePlainContainer) {
    Bytes data = RandomText(500, 3);
    Bytes in = data;
    EXPECT_EQ(FileIOManagerBase::DefaultEncode({}, in), Compression::Compress(data));
}

// Each byte is XORed with the key byte at its position, but 0 and a byte equal to the key byte
// stay as they are. Plain XOR would turn that equal byte into 0. With key byte 0x61, 0x62 becomes
// 0x03 and comes back as 0x62, while 0x61 stays 0x61, so the same step undoes itself.
TEST(CryptTest, ScramblingIsAnExactInverseThatNeverMakesZero) {
    Bytes all(512);
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i);
    Bytes buf = all;
    Crypt::EncryptXor(kKey, buf);
    for (size_t i = 0; i < buf.size(); ++i) {
        uint8_t k = kKey[i % kKey.size()];
        // Both exceptions are really reached: at position 97 the value and key byte 97 % 16 = 1
        // are both 0x61.
        if (all[i] == 0) EXPECT_EQ(buf[i], 0);
        else if (all[i] == k) EXPECT_EQ(buf[i], k);
        else EXPECT_EQ(buf[i], all[i] ^ k);
        EXPECT_EQ(buf[i] == 0, all[i] == 0);
    }
    Crypt::DecryptXor(kKey, buf);
    EXPECT_EQ(buf, all);
}

TEST(CryptTest, RangesUseThePositionInTheWholeBufferAndEmptyKeysDoNothing) {
    Bytes whole = RandomBytes(100, 5), part = whole;
    Crypt::EncryptXor(kKey, whole);
    // 37 is no multiple of the key's 16 bytes, so the second piece has to go on with key byte 37 %
    // 16 = 5. Starting it at key byte 0 would give other bytes than scrambling the whole.
    Crypt::EncryptXor(kKey, part, 0, 37);
    Crypt::EncryptXor(kKey, part, 37, 63);
    EXPECT_EQ(part, whole);

    Bytes same = RandomBytes(10, 6), copy = same;
    Crypt::EncryptXor({}, same);
    Crypt::EncryptXor(kKey, same, 0, 0);
    Crypt::EncryptXor(kKey, same, 50, 10); // wholly outside: nothing, nothing read
    EXPECT_EQ(same, copy);
}

struct DamagedCase {
    const char* name;
    Bytes data;
    const char* reason; // what the error says
};

// The length field is a signed little-endian int32, so four 0xFF bytes read as -1. A two-byte
// match yields at most 18 bytes, which is why two bytes of data can be refused for a huge declared
// length before anything is expanded.
TEST(CodecTest, DamagedContainersAreFormatErrors) {
    const std::vector<DamagedCase> cases = {
        {"shorter than the length field", {1, 0, 0}, "shorter than its 4-byte length field"},
        {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x41}, "negative length -1"},
        {"length the stream cannot reach", {0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x41}, "declared length 2147483647 is more than 2 bytes of data can hold"},
        {"declared length without tokens", {5, 0, 0, 0}, "declared length 5 is more than 0 bytes"},
        {"literal run past the end", {3, 0, 0, 0, 0x02, 0x41}, "runs past the end"},
        {"literal run with none of its bytes", {1, 0, 0, 0, 0x00}, "runs past the end"},
        {"match without its second byte", {3, 0, 0, 0, 0x80}, "runs past the end"},
        {"match before the start", {3, 0, 0, 0, 0x80, 0x00}, "reaches before the start"},
        {"output beyond the declared length", {1, 0, 0, 0, 0x01, 0x41, 0x42}, "output beyond the declared length 1"},
        {"match beyond the declared length", {3, 0, 0, 0, 0x00, 0x41, 0x80, 0x00}, "output beyond the declared length 3"},
        {"output short of the declared length", {3, 0, 0, 0, 0x00, 0x41}, "ends after 1 of 3 bytes"},
    };
    for (const auto& c : cases) {
        Bytes data = c.data;
        try {
            FileIOManagerBase::DefaultDecode({}, data);
            // Reached only when decoding returned. An exception of another type is not caught
            // below and fails the test through the framework.
            ADD_FAILURE() << c.name << ": read without an error";
        } catch (const FormatError& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(c.reason)) << c.name;
        }
    }
}

TEST(CodecTest, AnotherKeyNeverYieldsTheRecord) {
    Bytes record = RandomText(56, 9);
    Bytes in = record;
    Bytes encoded = FileIOManagerBase::DefaultEncode(kKey, in);
    Bytes other = FromText("AnotherKeyOf16ch");
    // Two outcomes are allowed: the garbled container is refused, or it happens to be readable and
    // gives other bytes than the record.
    try {
        EXPECT_NE(FileIOManagerBase::DefaultDecode(other, encoded), record);
    } catch (const FormatError&) {
    }
}

// The first character is the lowest byte: 0x53, 0x61, 0x76, 0x65 make 0x65766153 = 1702256979.
// Written low byte first, the number therefore shows the letters in reading order.
TEST(FileIOTest, MagicIdIsTheFourCharactersLittleEndian) {
    EXPECT_EQ(FileIOManagerBase::ToMagicID(u'S', u'a', u'v', u'e'), 1702256979);
}

TEST(FileIOTest, CombineJoinsPieces) {
    struct Case {
        std::vector<std::optional<std::string>> pieces;
        std::string expected;
    };
    // Missing and empty pieces are skipped, backslashes become slashes, and a separator is added
    // only where none stands yet. An absolute piece drops what came before it, and a slash at the
    // very end is kept.
    const std::vector<Case> cases = {
        {{"/data/x", "GameFile/"}, "/data/x/GameFile/"},
        {{"a\\b", "c"}, "a/b/c"},
        {{"a/", "b"}, "a/b"},
        {{"a", "/abs", "c"}, "/abs/c"},
        {{std::nullopt, "", "a", std::nullopt, "b"}, "a/b"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FilePathUtil::Combine(c.pieces), c.expected);
}

// Gives each test a world, an empty temporary folder and a file manager. Members are built in the
// order they are declared, so hw has to stay above fm, whose initializer creates its object in
// that world.
class FileManagerTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
    testing_support::HeadlessWorld hw;
    testing_support::TempDir dir;
    FileIOManager& fm = hw.world().CreateObject("files")->AddComponent<FileIOManager>();
};

TEST_F(FileManagerTest, BinaryRecordsRoundTripAndMissingFilesAreNotRead) {
    const std::string path = Path("rec");
    EXPECT_TRUE(fm.WriteBinaryEncode(path, [](BinaryWriter& w) {
        w.WriteInt32(-7);
        w.WriteBoolean(true);
        w.WriteInt32(123456);
    }));
    int32_t a = 0, c = 0;
    bool b = false;
    EXPECT_TRUE(fm.ReadBinaryDecode(path, [&](BinaryReader& r) {
        a = r.ReadInt32();
        b = r.ReadBoolean();
        c = r.ReadInt32();
        // The record is 4 + 1 + 4 = 9 bytes and is used up here, so one more read has to throw.
        EXPECT_THROW(r.ReadBoolean(), FormatError) << "nothing is read past the record";
    }));
    EXPECT_EQ(a, -7);
    EXPECT_TRUE(b);
    EXPECT_EQ(c, 123456);

    bool called = false;
    // A missing file gives false without running the callback, so the caller's values stay as they
    // were.
    EXPECT_FALSE(fm.ReadBinaryDecode(Path("none"), [&](BinaryReader&) { called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(FileManagerTest, TheFileIsTheScrambledContainerOfTheRecord) {
    Bytes record = {1, 2, 3, 0, 0, 0, 0x41};
    fm.WriteEncode(Path("f"), record);
    // The order matters: the record is compressed first, and the scrambling then covers the whole
    // container, its length field included.
    Bytes expected = Compression::Compress(record);
    Crypt::EncryptXor(kKey, expected);
    EXPECT_EQ(FileIOManager::ReadAll(Path("f")), expected);
}

TEST_F(FileManagerTest, NoCompressWriterKeysEachByteByItsPositionAcrossPieces) {
    // Longer than the work buffer, so that it cannot go out in one piece. The key set below has 14
    // characters; starting it again at the second piece would show unless the buffer size were a
    // multiple of 14.
    Bytes data = RandomBytes(FileIOManagerBase::maxWorkBufferSize + 1001, 2);
    fm.SetCryptKey("odd-length-key");
    EXPECT_TRUE(fm.WriteEncodeNoCompress(Path("raw"), data));
    Bytes expected = data;
    Crypt::EncryptXor(fm.CryptKeyBytes(), expected);
    EXPECT_EQ(FileIOManager::ReadAll(Path("raw")), expected);
    Bytes back = FileIOManager::ReadAll(Path("raw"));
    EXPECT_EQ(fm.DecodeNoCompress(back), data);
}

TEST_F(FileManagerTest, AnInterruptedWriteKeepsTheOldFile) {
    const std::string path = Path("score0");
    Bytes oldBytes = FromText("old complete file");
    AtomicFile::WriteAll(path, oldBytes);
    std::string temp;
    {
        // Written content goes to a temporary file, and the target is untouched until Commit. The
        // destructor removes the temporary, so the checks on the folder have to come after this
        // scope closes.
        AtomicFile half(path);
        temp = half.TempPath();
        half.Write(FromText("new but"));
        EXPECT_TRUE(std::filesystem::exists(temp));
        // dropped here without Commit: the process died half-way
    }
    EXPECT_EQ(FileIOManager::ReadAll(path), oldBytes);
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary left";
}

TEST_F(FileManagerTest, FoldersAreCreatedAndFilesTestedAndDeleted) {
    const std::string file = Path("a/b/c/system");
    // Takes the path of the file and makes the folders above it, not a folder called system.
    fm.CreateDirectory(file);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "a/b/c"));
    EXPECT_FALSE(fm.Exists(file));
    EXPECT_FALSE(fm.Exists(Path("a/b"))) << "a folder is not a file";
    fm.Write(file, Bytes{9});
    EXPECT_TRUE(fm.Exists(file));
    fm.Delete(file);
    EXPECT_FALSE(fm.Exists(file));
}

TEST_F(FileManagerTest, WriteFailuresNameTheFile) {
    const std::string path = Path("nofolder/x");
    try {
        fm.Write(path, Bytes{1});
        FAIL() << "writing into a missing folder must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("nofolder/x"), std::string::npos) << e.what();
    }
}

// A 44-byte header is followed by 16-bit samples, so four samples add 8 bytes. Samples start at
// byte 44, which puts the second one, 1.0, at bytes 46 and 47 as 0x7FFF, low byte first.
TEST_F(FileManagerTest, SoundClipsAreWaveFiles) {
    SoundClipData clip{2, 22050, {0.0f, 1.0f, -1.0f, 0.5f}};
    fm.WriteSound(Path("s.wav"), clip);
    Bytes wav = FileIOManager::ReadAll(Path("s.wav"));
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(wav[22], 2); // channels
    EXPECT_EQ(wav[46], 0xFF);
    EXPECT_EQ(wav[47], 0x7F); // 1.0 → 32767
}

// Unset and empty are two different cases: without the variable the default key applies, while an
// empty value is taken as it is.
TEST(KeySettingTest, TheEnvironmentSettingOverridesTheDefault) {
    testing_support::ScopedEnv env;
    env.Unset(FileIOManager::CRYPT_KEY_SETTING);
    EXPECT_EQ(FileIOManager::KeySetting(), FileIOManager::DEFAULT_CRYPT_KEY);
    EXPECT_EQ(std::string(FileIOManager::DEFAULT_CRYPT_KEY).size(), 16u);
    env.Set(FileIOManager::CRYPT_KEY_SETTING, "my-own-key");
    EXPECT_EQ(FileIOManager::KeySetting(), "my-own-key");
    env.Set(FileIOManager::CRYPT_KEY_SETTING, "");
    EXPECT_EQ(FileIOManager::KeySetting(), "") << "set but empty: no scrambling";
}
