// iconmaker: paints the game's application icon at build time.
//   iconmaker OUT_DIR SIZE...   -> OUT_DIR/<SIZE>x<SIZE>/apps/waymark.png (the hicolor theme's layout)
#include "art/Textures.h"
#include "engine/render/Texture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

// Paints and writes one square PNG per size argument, each in its own size folder under the output
// directory. Sizes are checked and written one at a time, so a bad later size ends the run with 2
// after earlier icons are already on disk; a failed write returns 1.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: iconmaker OUT_DIR SIZE...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        int size = 0;
        auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
        // The end check rejects trailing characters: "48px" parses as 48 but stops at "p".
        // Overflow and empty text set ec.
        if (ec != std::errc() || end != arg.data() + arg.size() || size < 16 || size > 1024) {
            std::fprintf(stderr, "iconmaker: size \"%s\" is not a whole number from 16 to 1024\n", argv[i]);
            return 2;
        }
        const auto icon = art::AppIconTexture(size);
        const std::string px = std::to_string(size);
        const std::filesystem::path file = out / (px + "x" + px) / "apps" / "waymark.png";
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        // Rows are tightly packed, four bytes a pixel: size 48 gives a stride of 192.
        if (error || !stbi_write_png(file.string().c_str(), size, size, 4, icon->Pixels().data(), size * 4)) {
            std::fprintf(stderr, "iconmaker: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
