// Every character of every packaged text table, in every language, has a real glyph in the fonts
// the game finds (no empty boxes on screen).
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

// Each file is read as raw bytes, decoded to code points and looked up one by one in the shared
// atlas, the same one the other tests use.
TEST(GlyphCoverage, EveryCharacterOfEveryTextTableHasAGlyph) {
    const fs::path tables = fs::path(WAYMARK_SOURCE_DIR) / "assets" / "Tables";
    int files = 0;
    std::set<std::string> folders;
    auto& atlas = engine::GlyphAtlas::Shared();
    for (const auto& entry : fs::recursive_directory_iterator(tables)) {
        const std::string folder = entry.path().parent_path().filename().string();
        // Only the name of the folder directly above a file is tested for the "Text_" prefix, so
        // tables kept elsewhere are passed over.
        if (!entry.is_regular_file() || folder.rfind("Text_", 0) != 0) continue;
        folders.insert(folder);
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        for (char32_t c : engine::utf8::Decode(ss.str())) {
            // These characters are never drawn as a shape, so a missing glyph for them would be no
            // fault.
            if (c == U'\n' || c == U'\r' || c == U'\t' || c == U'\uFEFF') continue;
            EXPECT_NE(c, U'\uFFFD') << entry.path() << " is not valid UTF-8";
            EXPECT_TRUE(atlas.HasGlyph(c)) << entry.path() << ": U+" << std::hex << static_cast<uint32_t>(c);
        }
    }
    // Without these two checks an empty or moved folder would pass, since the loop would have
    // nothing to test.
    EXPECT_EQ(folders, (std::set<std::string>{"Text_cn", "Text_eg", "Text_fr", "Text_ge", "Text_jp"}));
    EXPECT_GE(files, 25);
}
