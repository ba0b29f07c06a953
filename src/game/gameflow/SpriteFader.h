#pragma once
// A fader whose colour is the tint of the sprite on its object (a gaze button's flash and glow).
#include "game/foundation/UIFader.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SpriteFader : public IFader {
public:
    SpriteFader() { m_isFadeOnStart = false; }
    void OnFade() override { SetColour(m_colourTweener.StartValue()); }
    void UpdateColour() override { SetColour(m_colourTweener.CurrentValue); }
    void SetColour(const Color& colour) override;
    Color CurrentColour() const override;

private:
    engine::SpriteRenderer* Sprite() const;
};

} // namespace game
