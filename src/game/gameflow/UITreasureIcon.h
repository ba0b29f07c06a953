#pragma once
// The treasure shown after a right answer: one picture per mode (Normal, Time, Reverse) on its
// image, an entry animation, and the voice "Treasure".
#include "engine/ui/Image.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Tweener.h"

#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace game {

class UIImageEntryAnimation;

class UITreasureIcon : public Component {
public:
    UITreasureIcon();

    // Scene-configured: index 0 Normal, 1 Time, 2 Reverse.
    std::vector<std::shared_ptr<engine::Texture>> m_images;
    // Scene-configured: the image that shows the mode's picture and fades out.
    Ref<engine::RawImage> m_image;

    bool IsEndAnimation() const;
    void StartFadeOut(float duration);
    void OnFadeEnd();

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyColour(const Color& c);

    Tweener<Color> m_colourTweener;
    Ref<UIImageEntryAnimation> m_animator;
};

} // namespace game
