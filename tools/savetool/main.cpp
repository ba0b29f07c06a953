// savetool: look into the game's save files and convert them.
//   savetool show FILE          the decoded record of a system or score file
//   savetool decode FILE OUT    container → raw record bytes
//   savetool encode IN OUT      raw record bytes → container
// The key is the game's setting (WAYMARK_SAVE_KEY, else the default); --key overrides it.
#include "engine/core/Log.h"
#include "game/foundation/Errors.h"
#include "game/persistence/AtomicFile.h"
#include "game/persistence/FileIOManager.h"
#include "game/persistence/ScoreData.h"
#include "game/persistence/SystemData.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

using namespace game;
using Bytes = std::vector<uint8_t>;

namespace {

// Sizes in bytes of the two decoded records. Show tells the kinds apart by these alone, so they
// must differ and must follow any change to the record layouts.
constexpr size_t kSystemRecordSize = 13;
constexpr size_t kScoreRecordSize = 56;

// Used by both show and decode. The key text is passed on as its plain bytes, without a
// terminating zero.
Bytes Decode(const std::string& key, const std::string& path) {
    Bytes bytes = FileIOManager::ReadAll(path);
    Bytes keyBytes(key.begin(), key.end());
    return FileIOManagerBase::DefaultDecode(keyBytes, bytes);
}

std::string MagicText(int32_t magic) {
    std::string s;
    for (int k = 0; k < 4; ++k) {
        // Takes the lowest byte first, which is the order in a little-endian file: 0x44434241
        // gives "ABCD". The cast to unsigned keeps the sign bit out of the shift, and bytes
        // outside printable ASCII become dots.
        char c = static_cast<char>((static_cast<uint32_t>(magic) >> (8 * k)) & 0xFF);
        s += (c >= 0x20 && c < 0x7F) ? c : '.';
    }
    return s;
}

// The page of a file named score<N>, for showing level numbers.
std::optional<int> PageOf(const std::string& path) {
    std::smatch m;
    std::string name = std::filesystem::path(path).filename().string();
    // The whole name has to match: "score12" gives 12, "score12.bak" gives nothing. At most four
    // digits are accepted, so stoi can't overflow.
    if (std::regex_match(name, m, std::regex("score([0-9]{1,4})"))) return std::stoi(m[1]);
    return std::nullopt;
}

// A foreign magic number is only remarked on in the output; the caller carries on with the record.
void PrintHeader(const std::string& path, const char* kind, size_t size, int32_t magic, int32_t version) {
    std::printf("file: %s\nrecord: %s (%zu bytes)\nmagic: 0x%08X \"%s\"%s\nversion: %d\n", path.c_str(), kind, size,
                static_cast<uint32_t>(magic), MagicText(magic).c_str(),
                magic == SystemData::MagicID ? "" : " (not a save record)", version);
}

int Show(const std::string& key, const std::string& path) {
    Bytes record = Decode(key, path);
    // This reader serves the header alone. It has moved eight bytes on after the two reads, so the
    // record's own Load gets a new reader that starts at byte 0.
    BinaryReader header(record);
    const int32_t magic = header.ReadInt32();
    const int32_t version = header.ReadInt32();
    if (record.size() == kSystemRecordSize) {
        PrintHeader(path, "system", record.size(), magic, version);
        SystemData data(path);
        BinaryReader r(record);
        data.Load(r);
        std::printf("first time: %s\ngame version: %d\n", data.IsFirstTime() ? "yes" : "no", data.GameVersion());
        return 0;
    }
    if (record.size() == kScoreRecordSize) {
        PrintHeader(path, "score", record.size(), magic, version);
        ScoreData data(ScoreData::Types::Normal, path);
        BinaryReader r(record);
        data.Load(r);
        const std::optional<int> page = PageOf(path);
        for (int i = 0; i < ScoreData::SLOT_COUNT; ++i) {
            // Levels count from 1 across pages: page 0, slot 0 is level 1, and page 1 goes on
            // where page 0 ended. With a file name that gives no page, the slots are shown without
            // levels.
            std::string level = page ? " (level " + std::to_string(*page * ScoreData::SLOT_COUNT + i + 1) + ")" : "";
            std::printf("slot %d%s: score %d, normal %s, reverse %s\n", i, level.c_str(), data.GetScore(i),
                        data.HasClearedNormal(i) ? "cleared" : "-", data.HasClearedExtra(i) ? "cleared" : "-");
        }
        return 0;
    }
    // The thrown text names the size found and both sizes expected; main adds the hint about a
    // wrong key.
    throw FormatError("decoded record is " + std::to_string(record.size()) + " bytes: neither a system (" +
                      std::to_string(kSystemRecordSize) + ") nor a score record (" +
                      std::to_string(kScoreRecordSize) + ")");
}

int DecodeFile(const std::string& key, const std::string& in, const std::string& out) {
    // Decoding comes before any writing, so a file that fails to decode leaves the output path
    // untouched.
    Bytes record = Decode(key, in);
    AtomicFile::WriteAll(out, record);
    std::printf("%s: %zu record bytes written to %s\n", in.c_str(), record.size(), out.c_str());
    return 0;
}

int EncodeFile(const std::string& key, const std::string& in, const std::string& out) {
    Bytes record = FileIOManager::ReadAll(in);
    // The limit is the largest signed 32-bit number, 2147483647 bytes; a longer record is refused
    // before it is encoded.
    if (record.size() > 0x7FFFFFFFu) throw std::runtime_error(in + " is too large for a save file");
    Bytes keyBytes(key.begin(), key.end());
    Bytes container = FileIOManagerBase::DefaultEncode(keyBytes, record);
    AtomicFile::WriteAll(out, container);
    std::printf("%s: %zu record bytes encoded into %s (%zu bytes)\n", in.c_str(), record.size(), out.c_str(),
                container.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false);
    CLI::App app{"savetool: show, decode and encode Waymark save files"};
    app.require_subcommand(1);
    // Optional, so that an empty key given on purpose differs from no --key at all.
    std::optional<std::string> keyOption;
    app.add_option("--key", keyOption, "Key text (default: the WAYMARK_SAVE_KEY setting, else the built-in default)");
    // All three subcommands write into these two strings. They can't clash, since exactly one
    // subcommand is accepted per run.
    std::string file, out;
    auto* show = app.add_subcommand("show", "Print the decoded record of a system or score file");
    show->add_option("FILE", file, "Save file")->required();
    auto* decode = app.add_subcommand("decode", "Write the raw record bytes of a save file");
    decode->add_option("FILE", file, "Save file")->required();
    decode->add_option("OUT", out, "Raw record output")->required();
    auto* encode = app.add_subcommand("encode", "Write a save file from raw record bytes");
    encode->add_option("IN", file, "Raw record input")->required();
    encode->add_option("OUT", out, "Save file output")->required();
    // Lets an option of the main program stand after the subcommand too, as in "savetool show FILE
    // --key TEXT".
    for (auto* sub : {show, decode, encode}) sub->fallthrough();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit prints the help or the error and gives 0 for a help request. The library's various
        // error codes are folded into 1.
        return app.exit(e) == 0 ? 0 : 1;
    }
    const std::string key = keyOption ? *keyOption : FileIOManager::KeySetting();
    try {
        if (*show) return Show(key, file);
        if (*decode) return DecodeFile(key, file, out);
        // One subcommand is required, so if it is neither show nor decode it must be encode.
        return EncodeFile(key, file, out);
    } catch (const FormatError& e) {
        // A wrong key and a damaged file can both end in a format error, so the message offers
        // both causes.
        std::fprintf(stderr, "savetool: %s: %s (a damaged file, or one written with another key)\n", file.c_str(),
                     e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "savetool: %s\n", e.what());
        return 1;
    }
}
