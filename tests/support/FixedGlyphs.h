#pragma once
// A glyph source for tests of 3D text layout that need no font: every glyph advances 12 px and is
// 10 × 20 px (a space has no picture); lines are 30 px apart.
#include "engine/render/TextMesh.h"

#include <memory>

namespace testing_support {

class FixedGlyphs : public engine::GlyphSource {
public:
    bool GetGlyph(char32_t c, int, engine::GlyphMetrics& g) override {
        g.advance = 12;
        g.size = c == U' ' ? engine::Vec2(0) : engine::Vec2(10, 20);
        g.bearing = {1, 20};
        return true;
    }
    float LineHeight(int) override { return 30; }
    float Ascender(int) override { return 20; }
    std::shared_ptr<engine::Texture> Atlas() override { return nullptr; }
};

} // namespace testing_support
