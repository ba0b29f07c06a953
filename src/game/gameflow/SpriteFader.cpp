/*
 * Looks the sprite up on each call; with none, setting does nothing and reading gives the
 * tweener's current value.
 */
#include "game/gameflow/SpriteFader.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

engine::SpriteRenderer* SpriteFader::Sprite() const { return gameObject().GetComponent<engine::SpriteRenderer>(); }

void SpriteFader::SetColour(const Color& colour) {
    if (auto* s = Sprite()) s->color = colour;
}

Color SpriteFader::CurrentColour() const {
    auto* s = Sprite();
    return s ? s->color : m_colourTweener.CurrentValue;
}

} // namespace game
