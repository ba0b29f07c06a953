#include "scenes/walk/WalkResultPanel.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/UILevelClearWindow.h"
#include "game/walk/WalkResultText.h"
#include "game/walk/WalkState.h"
#include "game/walk/WalkTextTable.h"
#include "scenes/config/Walk.h"
#include "scenes/style/Style.h"

namespace scenes::walk {

void ShowWalkResult(game::UILevelClearWindow& window, engine::SceneObject& inner, engine::SceneObject& question,
                    engine::Button& yes, engine::Button& no) {
    game::GameStateManager* gsm = game::GameStateManager::Find();
    const game::WalkState* walk = gsm ? gsm->State<game::WalkState>() : nullptr;
    if (!walk || !walk->Result() || !walk->EndReason()) return;
    question.SetActive(false);
    yes.gameObject().SetActive(false);
    no.gameObject().SetActive(false);

    const game::WalkScore score = *walk->Result();
    engine::Text& result = style::StyledLabel(inner, "WalkResult",
                                              game::WalkResultText::Of(score, walk->SecondsWalked(), *walk->EndReason()),
                                              {0, config::kWalkResultTextY}, config::kWalkResultTextSize,
                                              style::TextRole::Body);
    result.lineSpacing = config::kWalkResultLineSpacing;
    result.fontSize = config::kWalkResultFontSize; // a little below the body's, so the longest language fits
    engine::Button& next = style::Clicks(style::SandButton(inner, "ContinueButton", {0, config::kWalkResultButtonY},
                                                           config::kWalkResultButtonSize));
    style::ButtonLabel(next, game::WalkTextTable::Text(game::WalkTextTable::Row::Continue),
                       style::FontSize(style::TextRole::Button));
    next.SetInteractable(false); // the window lets it answer once it has opened
    engine::Ref<game::UILevelClearWindow> w = &window;
    const bool completed = score.completed;
    next.onClick.AddListener([w, completed] {
        if (w) w->OnSelected(completed);
    });
}

} // namespace scenes::walk
