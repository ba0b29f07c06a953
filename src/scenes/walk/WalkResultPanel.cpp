#include "scenes/walk/WalkResultPanel.h"

#include "art/Palette.h"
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
#include "scenes/menus/MenuWidgets.h"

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
    engine::Text& result = menus::Label(inner, "WalkResult",
                                        game::WalkResultText::Of(score, walk->SecondsWalked(), *walk->EndReason()),
                                        {0, config::kWalkResultTextY}, config::kWalkResultTextSize,
                                        config::kWalkResultFontSize, art::palette::Sand);
    result.lineSpacing = config::kWalkResultLineSpacing;
    engine::Button& next = menus::Clicks(menus::SandButton(inner, "ContinueButton", {0, config::kWalkResultButtonY},
                                                           config::kWalkResultButtonSize));
    menus::ButtonLabel(next, game::WalkTextTable::Text(game::WalkTextTable::Row::Continue),
                       config::kWalkResultButtonFontSize);
    next.SetInteractable(false); // the window lets it answer once it has opened
    engine::Ref<game::UILevelClearWindow> w = &window;
    const bool completed = score.completed;
    next.onClick.AddListener([w, completed] {
        if (w) w->OnSelected(completed);
    });
}

} // namespace scenes::walk
