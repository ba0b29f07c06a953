/*
 * Shows the mode's picture and plays the voice at the start, then stays until StartFadeOut is
 * called. Update drives that fade, and its end callback sets the last colour and destroys the
 * whole object, so the icon cannot be shown again.
 */
#include "game/gameflow/UITreasureIcon.h"

#include "game/foundation/ColorDefine.h"
#include "game/foundation/LocalData.h"
#include "game/menus/UIImageEntryAnimation.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SoundManager.h"

#include <algorithm>

namespace game {

UITreasureIcon::UITreasureIcon() : m_colourTweener(MakeColourTweener()) {}

void UITreasureIcon::Start() {
    m_animator = gameObject().GetComponent<UIImageEntryAnimation>();
    const LocalData* local = GameData::CurrentLocalData();
    // Without game data the mode is 0, and a value out of range is clamped to 0..2; the size test
    // below covers a shorter picture list.
    const int mode = std::clamp(local ? static_cast<int>(local->GameMode) : 0, 0, 2);
    if (m_image && static_cast<size_t>(mode) < m_images.size()) m_image->SetNativeTexture(m_images[static_cast<size_t>(mode)]);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayVoice(SoundManager::VoiceType::Treasure);
}

bool UITreasureIcon::IsEndAnimation() const { return !m_animator || m_animator->IsTweenEnd; }

void UITreasureIcon::Update() {
    if (!m_colourTweener.IsActive) return;
    m_colourTweener.Update(World::Current().GetTime().deltaTime);
    // Tested again because the step may have ended the fade; the last colour is then OnFadeEnd's
    // to write.
    if (m_colourTweener.IsActive) ApplyColour(m_colourTweener.CurrentValue);
}

void UITreasureIcon::StartFadeOut(float duration) {
    m_colourTweener.Start(ColorDefine::WHITE, ColorDefine::TRANSPARENT_WHITE, duration, [this] { OnFadeEnd(); });
}

void UITreasureIcon::OnFadeEnd() {
    ApplyColour(m_colourTweener.TargetValue());
    World::Current().Destroy(&gameObject());
}

void UITreasureIcon::ApplyColour(const Color& c) {
    if (m_image) m_image->color = c;
}

} // namespace game
