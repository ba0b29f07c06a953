/*
 * Hangs a one-line label on a level button, its text set through WalkTableText's Best row, and
 * hands it to a BestWalkScore component.
 */
#include "scenes/walk/LevelBestScore.h"

#include "art/Palette.h"
#include "engine/core/SceneObject.h"
#include "game/walk/BestWalkScore.h"
#include "game/walk/WalkTableText.h"
#include "scenes/config/Progress.h"
#include "scenes/style/Style.h"

namespace scenes::walk {

void AddBestWalkScore(engine::SceneObject& levelButton) {
    engine::Text& label = style::Label(levelButton, "BestScore", "", config::kLevelBestScorePlace,
                                       config::kLevelBestScoreSize, config::kLevelBestScoreFontSize, art::palette::Sand);
    label.wrap = false;
    label.gameObject().AddComponent<game::WalkTableText>().m_row = game::WalkTextTable::Row::Best;
    label.gameObject().SetActive(false); // until the button knows its level has a score
    // The component sits on the button, not on the label, which starts inactive; it gets the
    // label's whole object.
    levelButton.AddComponent<game::BestWalkScore>().m_label = &label.gameObject();
}

} // namespace scenes::walk
