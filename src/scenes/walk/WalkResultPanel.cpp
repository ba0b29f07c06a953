/*
 * Swaps the level-clear window's question for a summary of the finished walk, and its two answers
 * for a single button. The figures come from the WalkState held by the game state manager, and the
 * score's completed flag is what the button later hands to the window through OnSelected.
 */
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

void ShowWalkResult(game::UILevelClearWindow& window, engine::Text& question, engine::SceneObject& answerRow,
                    engine::Button& yes, engine::Button& no) {
    game::GameStateManager* gsm = game::GameStateManager::Find();
    const game::WalkState* walk = gsm ? gsm->State<game::WalkState>() : nullptr;
    // All checks come before the first change, so a window without a walk result keeps its
    // question and both buttons untouched.
    if (!walk || !walk->Result() || !walk->EndReason()) return;
    yes.gameObject().SetActive(false);
    no.gameObject().SetActive(false);

    const game::WalkScore score = *walk->Result();
    question.gameObject().SetName("WalkResult");
    question.SetText(game::WalkResultText::Of(score, walk->SecondsWalked(), *walk->EndReason()));
    question.lineSpacing = config::kWalkResultLineSpacing;
    style::SetTextSize(question, config::kWalkResultFontSize); // a little below the body's; it shrinks further where it must
    engine::Button& next = style::Clicks(style::SandButton(answerRow, "ContinueButton", {0, 0}, {0, 0}));
    // The anchors span the row from 0 to 1 in height, so the zero height in the size adds nothing
    // and only the width is fixed.
    engine::RectOf(next.gameObject()).Set({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {config::kWalkResultButtonWidth, 0});
    style::ButtonLabel(next, game::WalkTextTable::Text(game::WalkTextTable::Row::Continue),
                       style::FontSize(style::TextRole::Button));
    next.SetInteractable(false); // the window lets it answer once it has opened
    engine::Ref<game::UILevelClearWindow> w = &window;
    // Copied because the click comes after this function has returned and its score is gone.
    const bool completed = score.completed;
    next.onClick.AddListener([w, completed] {
        if (w) w->OnSelected(completed);
    });
}

} // namespace scenes::walk
