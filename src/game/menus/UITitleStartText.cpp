#include "game/menus/UITitleStartText.h"

#include "engine/ui/Button.h"

#include "game/foundation/ColorDefine.h"
#include "game/foundation/GameDefine.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/SceneFlow.h"
#include "game/menus/UITextEntryAnimation.h"
#include "game/persistence/SoundManager.h"

namespace game {

void UITitleStartText::Start() {
    auto* entry = gameObject().GetComponent<UITextEntryAnimation>();
    m_timer = Timer(entry ? entry->TotalDuration() : 0.0f);
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetInteractable(CanClick());
}

// The mark is a control only while a click on it acts: before that (it is still appearing, or the
// screen is fading) it takes no press, so a player's click and a script's `press` wait for it
// instead of being dropped.
void UITitleStartText::Update() {
    m_timer.Update(gameObject().GetWorld().GetTime().deltaTime);
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetInteractable(CanClick());
}

bool UITitleStartText::CanClick() const {
    return m_timer.IsTimeUp() && m_fader && !m_fader->IsFading();
}

void UITitleStartText::OnClick() {
    if (!CanClick()) return;
    if (SoundManager* s = SoundManager::Instance()) s->PlaySE(SoundManager::SEType::SE_CLICK, false);
    m_fader->FadeToScene(ColorDefine::TRANSPARENT_BLACK, GameDefine::FADE_DURATION, [scene = m_nextScene] {
        SceneFlow::ChangeScene(scene);
    });
}

} // namespace game
