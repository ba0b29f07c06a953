/*
 * Turns a character and a pixel size into a bitmap on an atlas page, plus the numbers needed to
 * set it in a line. Glyph asks FindSlot for a face and glyph index, looks these up with the size
 * in m_glyphs, and on a miss has Rasterise render the bitmap into room reserved by Place. Slots
 * and glyph keys store positions in m_faces, so that list only grows until the destructor. A face
 * holds one current size, which must be set before loading a glyph or reading metrics or kerning.
 * With no face open, callers get empty glyphs and estimated metrics.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/core/Log.h"

#if !__EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
constexpr int kPadding = 1; // empty pixels around each bitmap so filtering never bleeds

FT_Library Lib(void* p) { return static_cast<FT_Library>(p); }

// An empty file means nothing was found; callers test that and not the index, since 0 is a valid
// face index within a font file.
struct Found {
    std::string file;
    int index = 0;
    std::string family;
};

#if __EMSCRIPTEN__
// The page bundles the two fonts under /fonts (web/CMakeLists.txt); there is no fontconfig.
Found MatchFamily(const char* family) {
    const std::string name = family;
    if (name == "DejaVu Sans") return {"/fonts/DejaVuSans.ttf", 0, name};
    if (name == "Droid Sans Fallback") return {"/fonts/DroidSansFallbackFull.ttf", 0, name};
    return {};
}
// An empty result makes AddFaceForCharacter return -1, so on the web the chain stays at the
// bundled fonts. The FcInit below lets the constructor run the same code on both platforms.
Found MatchCharacter(char32_t) { return {}; }
bool FcInit() { return true; }
#else
// The file fontconfig picks for a family name, with the family it actually chose.
Found MatchFamily(const char* family) {
    Found out;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pat) return out;
    // Both substitutions have to run before FcFontMatch: the first applies the user's
    // configuration, the second fills in what the pattern leaves open.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* file = nullptr;
        FcChar8* fam = nullptr;
        int index = 0;
        // The returned strings belong to the match pattern, so they are copied into std::string
        // before FcPatternDestroy frees them.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) out.file = reinterpret_cast<char*>(file);
        if (FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch) out.family = reinterpret_cast<char*>(fam);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return out;
}

// A font that has the character, if fontconfig knows one.
Found MatchCharacter(char32_t c) {
    Found out;
    FcPattern* pat = FcPatternCreate();
    FcCharSet* cs = FcCharSetCreate();
    FcCharSetAddChar(cs, static_cast<FcChar32>(c));
    FcPatternAddCharSet(pat, FC_CHARSET, cs);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcCharSet* has = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        // FcFontMatch returns the nearest font even when it lacks the character, so the charset of
        // the match is checked before its file is accepted.
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, c) &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            out.file = reinterpret_cast<char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
        }
        FcPatternDestroy(match);
    }
    // The pattern holds its own reference to the charset, so this one is released separately.
    FcCharSetDestroy(cs);
    FcPatternDestroy(pat);
    return out;
}
#endif

// Packs the face from bit 48 up, the size in bits 32 to 47 and the glyph in the low 32. Face 1,
// size 16, glyph 5 gives 0x0001001000000005. Sizes are clamped to 512 before they get here, so the
// mask cuts nothing off.
uint64_t Key(int face, unsigned glyph, int size) {
    return (static_cast<uint64_t>(face) << 48) | (static_cast<uint64_t>(size & 0xFFFF) << 32) | glyph;
}
} // namespace

// Owns one FreeType face and remembers the size last set on it, so runs of glyphs at one size skip
// the FreeType call. Sizes must go through SetSize, or sizeSet no longer matches the face.
struct GlyphAtlas::Face {
    FT_Face face = nullptr;
    std::string file;
    int sizeSet = 0;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
    void SetSize(int px) {
        if (sizeSet != px) {
            // A width of 0 tells FreeType to use the height for both.
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
            sizeSet = px;
        }
    }
};

GlyphAtlas::GlyphAtlas() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        Log::Error("Text: FreeType could not start; texts will not be drawn");
        // Leaves m_faces empty, the state that the glyph, metrics and kerning methods test first.
        return;
    }
    m_library = lib;
    if (!FcInit()) Log::Error("Text: fontconfig could not start");
    // Latin first, then the CJK fallback; fontconfig substitutes a near font when one is missing.
    for (const char* family : {"DejaVu Sans", "Droid Sans Fallback"}) {
        Found f = MatchFamily(family);
        if (f.file.empty()) {
            Log::Error("Text: no font found for \"{}\"", family);
            continue;
        }
        if (f.family != family)
            Log::Warning("Text: font \"{}\" is not installed, using \"{}\" ({})", family, f.family, f.file);
        // Both names can resolve to the same substitute file; a second face from it would add no
        // characters to the chain.
        bool known = std::any_of(m_faces.begin(), m_faces.end(), [&](const auto& x) { return x->file == f.file; });
        if (!known) OpenFace(f.file, f.index);
    }
    if (m_faces.empty()) Log::Error("Text: no font could be opened; texts will not be drawn");
}

GlyphAtlas::~GlyphAtlas() {
    // Faces have to go before the library: FT_Done_FreeType also frees the faces still open, and
    // ~Face would then free them again.
    m_faces.clear();
    if (m_library) FT_Done_FreeType(Lib(m_library));
}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

std::vector<std::string> GlyphAtlas::FaceFiles() const {
    std::vector<std::string> out;
    for (const auto& f : m_faces) out.push_back(f->file);
    return out;
}

// Returns the new face's position in m_faces, or -1 on failure. Appending keeps earlier positions
// valid for the slots and keys already cached.
int GlyphAtlas::OpenFace(const std::string& file, int index) {
    FT_Face face = nullptr;
    if (FT_New_Face(Lib(m_library), file.c_str(), index, &face) != 0) {
        Log::Error("Text: could not open font file {}", file);
        return -1;
    }
    auto f = std::make_unique<Face>();
    f->face = face;
    f->file = file;
    m_faces.push_back(std::move(f));
    return static_cast<int>(m_faces.size()) - 1;
}

int GlyphAtlas::AddFaceForCharacter(char32_t c) {
    Found f = MatchCharacter(c);
    if (f.file.empty()) return -1;
    for (size_t i = 0; i < m_faces.size(); ++i)
        if (m_faces[i]->file == f.file) return -1; // already in the chain and it lacks c
    return OpenFace(f.file, f.index);
}

// Finds the first face in chain order with a real glyph for c; FreeType's index 0 means there is
// none.
GlyphAtlas::Slot GlyphAtlas::FindSlot(char32_t c) {
    if (auto it = m_slots.find(c); it != m_slots.end()) return it->second;
    Slot slot{-1, 0};
    for (size_t i = 0; i < m_faces.size() && slot.face < 0; ++i)
        if (unsigned g = FT_Get_Char_Index(m_faces[i]->face, c)) slot = {static_cast<int>(i), g};
    if (slot.face < 0 && !m_faces.empty()) {
        int added = AddFaceForCharacter(c);
        if (added >= 0)
            if (unsigned g = FT_Get_Char_Index(m_faces[static_cast<size_t>(added)]->face, c)) slot = {added, g};
    }
    // A failed search is stored as well, as face -1, so an unknown character costs one fontconfig
    // lookup and not one per draw.
    m_slots[c] = slot;
    return slot;
}

bool GlyphAtlas::HasGlyph(char32_t c) {
    if (m_faces.empty()) return false;
    return FindSlot(c).face >= 0;
}

// The returned reference stays valid while more glyphs are added, because unordered_map does not
// move its elements when it grows.
const GlyphInfo& GlyphAtlas::Glyph(char32_t c, int pixelSize) {
    static const GlyphInfo kNone{};
    if (m_faces.empty()) return kNone;
    pixelSize = std::clamp(pixelSize, 1, 512);
    Slot slot = FindSlot(c);
    bool missing = slot.face < 0;
    // All missing characters of one size share this entry. A found character never has glyph index
    // 0, so the missing flag cannot land on a real glyph.
    if (missing) slot = {0, 0}; // the first face's "missing glyph" box
    uint64_t key = Key(slot.face, slot.glyphIndex, pixelSize);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;
    GlyphInfo& g = const_cast<GlyphInfo&>(Rasterise(key, slot, pixelSize));
    g.missing = missing;
    return g;
}

// Renders one glyph, copies it to a page and stores the result under key. A glyph that fails to
// load is stored too, with zero size and advance, so the error is logged once per key.
const GlyphInfo& GlyphAtlas::Rasterise(uint64_t key, Slot slot, int pixelSize) {
    GlyphInfo info;
    Face& face = *m_faces[static_cast<size_t>(slot.face)];
    face.SetSize(pixelSize);
    if (FT_Load_Glyph(face.face, slot.glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        FT_GlyphSlot gs = face.face->glyph;
        const FT_Bitmap& bm = gs->bitmap;
        info.width = static_cast<int>(bm.width);
        info.height = static_cast<int>(bm.rows);
        info.bearingX = gs->bitmap_left;
        info.bearingY = gs->bitmap_top;
        // FreeType gives the advance in 64ths of a pixel: 640 becomes 10.
        info.advance = static_cast<float>(gs->advance.x) / 64.0f;
        // A space has no bitmap but still needs its advance, so it takes no room on a page and
        // keeps only its metrics.
        if (info.width > 0 && info.height > 0 && bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            Place(info.width, info.height, info.page, info.x, info.y);
            CpuImage& page = *m_pages[static_cast<size_t>(info.page)];
            // Rows are copied one by one because the FreeType bitmap and the page have different
            // strides: pitch for the source, page.width for the target.
            for (int row = 0; row < info.height; ++row)
                std::memcpy(&page.pixels[static_cast<size_t>(info.y + row) * page.width + info.x],
                            bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch, static_cast<size_t>(info.width));
            ++page.version;
        } else {
            info.width = info.height = 0;
        }
        ++m_rasterised;
    } else {
        Log::Error("Text: glyph {} of {} could not be rasterised", slot.glyphIndex, face.file);
    }
    return m_glyphs.emplace(key, info).first->second;
}

// Packs bitmaps left to right on shelves as tall as their tallest bitmap. Padding is added to the
// right and below, while shelves start one pixel in from the edge: a 10 pixel wide bitmap at x 1
// moves the next one to x 12.
void GlyphAtlas::Place(int w, int h, int& outPage, int& outX, int& outY) {
    w = std::min(w + kPadding, kPageSize);
    h = std::min(h + kPadding, kPageSize);
    // An exact fit stays on the shelf: at x 1013 a padded width of 11 ends at 1024, at x 1014 it
    // opens the next one.
    if (m_pages.empty() || m_shelfX + w > kPageSize) { // next shelf
        m_shelfY += m_shelfHeight;
        m_shelfX = kPadding;
        m_shelfHeight = 0;
    }
    // Also taken when a taller bitmap no longer fits under the current shelf. Only the last page
    // is ever filled, so room left on earlier pages stays unused.
    if (m_pages.empty() || m_shelfY + h > kPageSize) { // next page
        m_pages.push_back(std::make_shared<CpuImage>(kPageSize, kPageSize, PixelFormat::Alpha8));
        m_shelfX = kPadding;
        m_shelfY = kPadding;
        m_shelfHeight = 0;
    }
    outPage = static_cast<int>(m_pages.size()) - 1;
    outX = m_shelfX;
    outY = m_shelfY;
    m_shelfX += w;
    m_shelfHeight = std::max(m_shelfHeight, h);
}

FontMetrics GlyphAtlas::Metrics(int pixelSize) {
    FontMetrics m;
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (m_faces.empty()) {
        m.ascender = pixelSize * 0.8f;
        m.descender = -pixelSize * 0.2f;
        m.lineHeight = static_cast<float>(pixelSize);
        return m;
    }
    // Only the first face sets the metrics, so a line keeps its height when some of its characters
    // come from a fallback face.
    Face& f = *m_faces[0];
    f.SetSize(pixelSize);
    const FT_Size_Metrics& sm = f.face->size->metrics;
    m.ascender = static_cast<float>(sm.ascender) / 64.0f;
    m.descender = static_cast<float>(sm.descender) / 64.0f;
    m.lineHeight = static_cast<float>(sm.height) / 64.0f;
    return m;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right, int pixelSize) {
    if (m_faces.empty()) return 0;
    Slot a = FindSlot(left), b = FindSlot(right);
    // Glyph indices mean something only within their own face, so a pair from two faces cannot be
    // looked up.
    if (a.face < 0 || a.face != b.face) return 0;
    Face& f = *m_faces[static_cast<size_t>(a.face)];
    if (!FT_HAS_KERNING(f.face)) return 0;
    // The default kerning mode scales to the face's current size, which another call may have left
    // different.
    f.SetSize(std::clamp(pixelSize, 1, 512));
    FT_Vector k{};
    if (FT_Get_Kerning(f.face, a.glyphIndex, b.glyphIndex, FT_KERNING_DEFAULT, &k) != 0) return 0;
    return static_cast<float>(k.x) / 64.0f;
}

} // namespace engine
