#include "game/menus/UITitleStartText.h"

#include "game/foundation/ColorDefine.h"
#include "game/foundation/UIFader.h"
#include "game/foundation/Utility.h"
#include "game/menus/UITextEntryAnimation.h"
#include "game/persistence/SoundManager.h"

namespace game {

void UITitleStartText::Start() {
    auto* entry = gameObject().GetComponent<UITextEntryAnimation>();
    m_timer = Timer(entry ? entry->TotalDuration() : 0.0f);
}

void UITitleStartText::Update() {
    m_timer.Update(gameObject().GetWorld().GetTime().deltaTime);
}

bool UITitleStartText::CanClick() const {
    return m_timer.IsTimeUp() && m_fader && !m_fader->IsFading();
}

void UITitleStartText::OnClick() {
    if (!CanClick()) return;
    if (SoundManager* s = SoundManager::Instance()) s->PlaySE(SoundManager::SEType::SE_CLICK, false);
    m_fader->FadeToScene(ColorDefine::TRANSPARENT_BLACK, FADE_DURATION, [scene = m_nextScene] {
        Utility::ChangeScene(scene, Utility::SceneLoadType::Normal, engine::LoadSceneMode::Single);
    });
}

} // namespace game
