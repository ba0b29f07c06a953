#pragma once
// A text mesh in the 3D scene whose transparency pulses for ever.
#include "engine/render/TextMesh.h"
#include "game/menus/BaseFadeLoopText.h"

namespace game {

class UIFadeLoopText3D : public BaseFadeLoopText<engine::TextMesh> {
public:
    void SetupTextComponent() override { m_text = gameObject().GetComponent<engine::TextMesh>(); }
    void UpdateTextColour() override {
        if (m_text && m_colourTweener) m_text->SetColor(m_colourTweener->CurrentValue);
    }
};

} // namespace game
