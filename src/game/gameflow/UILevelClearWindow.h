#pragma once
// The level-clear window: asks whether the player's own route was right. Yes saves the level's
// result (the completion flag of the mode, or in time trial the score); No saves nothing. Either
// way the window closes and the answer state goes on; once it is gone, the revealed map can be
// panned and zoomed. Once it has opened, its default answer has the keyboard's focus (when the
// window has a focus navigator).
#include "game/foundation/Engine.h"

#include <functional>

namespace game {

class ScoreData;

class UILevelClearWindow : public Component {
public:
    // Told the player's answer once it is saved; handed over by whoever opens the window (the
    // answer menu, for the answer state).
    std::function<void(bool isComplete)> m_onAnswered;

    int ScoreDataIndex() const;

    // Bound to the yes button (true) and the no button (false). Only the first answer counts.
    void OnSelected(bool isComplete);
    // Writes the level's score file; false (and a log line) when it could not be written.
    bool Save();
    int GetScoreIndex(int fileIndex) const;
    ScoreData* GetScoreData() const;
    void SaveScore(int scoreIndex, ScoreData& data) const;
    void SaveClearLevel(int scoreIndex, ScoreData& data) const;

protected:
    // The yes and no buttons (made not interactable) answer only once the window has opened.
    void Update() override;
    void OnDestroy() override;

private:
    void SetButtonsInteractable(bool isInteractable);

    bool m_isSelected = false;
    bool m_isOpen = false;
};

} // namespace game
