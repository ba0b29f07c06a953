#pragma once
// Images: a sprite (part of a CPU image) drawn plain, nine-sliced or filled, and the raw image
// that shows any texture, a render texture included.
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// (Not engine::Sprite, the renderer's sprite of a texture: one name for two types would clash at link time.)
struct UiSprite {
    std::shared_ptr<CpuImage> image;
    UiRect uv{0, 0, 1, 1};            // part of the image: x, y is the top-left, v grows downward
    Vec4 border{0, 0, 0, 0};          // nine-slice borders in image pixels: left, bottom, right, top
    float pixelsPerUnit = 1;          // image pixels per canvas unit for the borders

    static std::shared_ptr<UiSprite> FromImage(std::shared_ptr<CpuImage> image) {
        auto s = std::make_shared<UiSprite>();
        s->image = std::move(image);
        return s;
    }
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<UiSprite> sprite; // none: a plain coloured rectangle
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;           // 0..1, for Filled
    bool fillClockwise = true;      // Radial360 starts at the top
    bool fillFromEnd = false;       // Horizontal from the right, Vertical from the top

    void Populate(UiMeshContext& ctx) override;

private:
    void Sliced(UiMeshContext& ctx, const UiRect& r, const UiTexture& t);
    void Radial(UiMeshContext& ctx, const UiRect& r, const UiRect& uv, const UiTexture& t, float amount);
};

class RawImage : public Graphic {
public:
    UiTexture texture;                   // nothing: white
    std::shared_ptr<const void> keepAlive; // what the texture points at
    UiRect uvRect{0, 0, 1, 1};

    void SetImage(std::shared_ptr<CpuImage> image) {
        texture = {image.get(), nullptr};
        keepAlive = std::move(image);
    }
    // A texture of the renderer (an engine::Texture, e.g. a camera's RenderTexture).
    void SetNativeTexture(std::shared_ptr<const void> tex) {
        texture = {nullptr, tex.get()};
        keepAlive = std::move(tex);
    }
    void Populate(UiMeshContext& ctx) override;
};

} // namespace engine
