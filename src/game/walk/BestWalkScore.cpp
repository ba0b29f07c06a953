/*
 * Waits in Update until both the level button and the label are there, then fills in the label,
 * shows or hides it, and disables itself.
 */
#include "game/walk/BestWalkScore.h"

#include "game/menus/LevelSelectButton.h"
#include "game/walk/Progress.h"
#include "game/walk/WalkTableText.h"


namespace game {

std::optional<int> BestWalkScore::OfLevel(int level) {
    return Progress::BestWalkScore(Progress::OfPlayer(), level);
}

void BestWalkScore::Update() {
    auto* button = gameObject().GetComponent<LevelSelectButton>();
    SceneObject* label = m_label.Get();
    if (!button || !label) return;
    // A level of 0 or less is not looked up and hides the label.
    const std::optional<int> best = button->Level() > 0 ? OfLevel(button->Level()) : std::nullopt;
    if (best)
        if (auto* text = label->GetComponent<WalkTableText>()) text->SetSuffix(" " + std::to_string(*best));
    label->SetActive(best.has_value());
    SetEnabled(false);
}

} // namespace game
