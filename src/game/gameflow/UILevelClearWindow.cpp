/*
 * Takes one yes or no answer about the level and records a yes. Update waits for the entry
 * animation, then enables the buttons once; OnSelected takes the first press, disables them again,
 * saves or plays the cancel sound, starts the closing animation and reports the answer. Save finds
 * the record of the selected level and has SaveScore or SaveClearLevel change it, depending on the
 * mode, before the file is written. When the window is destroyed, the camera gets its pan and zoom
 * back.
 */
#include "game/gameflow/UILevelClearWindow.h"

#include "engine/render/Camera.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "game/devicecamera/PinchZoomer.h"
#include "game/devicecamera/TouchCameraControl.h"
#include "game/foundation/LocalData.h"
#include "game/gameflow/GameStateManager.h"
#include "game/menus/UIImageEntryAnimation.h"
#include "game/persistence/GameData.h"
#include "game/persistence/ScoreCalculator.h"
#include "game/persistence/SoundManager.h"

namespace game {

namespace {
int SelectedLevel() {
    const LocalData* local = GameData::CurrentLocalData();
    return local ? local->SelectedLevel : 0;
}
} // namespace

// A record is found in two steps: the level gives the file, then level and file together give the
// place inside it.
int UILevelClearWindow::ScoreDataIndex() const { return ScoreData::GetFileIndexFromLevel(SelectedLevel()); }

int UILevelClearWindow::GetScoreIndex(int fileIndex) const {
    return ScoreData::GetScoreIndex(SelectedLevel(), fileIndex);
}

ScoreData* UILevelClearWindow::GetScoreData() const {
    GameData* data = GameData::Instance();
    return data ? data->GetScoreData(ScoreDataIndex()) : nullptr;
}

void UILevelClearWindow::Update() {
    // This also keeps a later frame from enabling the buttons again after OnSelected has disabled
    // them.
    if (m_isOpen) return;
    auto* animation = gameObject().GetComponentInChildren<UIImageEntryAnimation>();
    // A window without an entry animation opens on its first update.
    if (animation && !animation->IsTweenEnd) return;
    m_isOpen = true;
    SetButtonsInteractable(true);
    // The default answer wears the focus frame from the start: Return (pad A) gives it at once.
    if (auto* navigator = gameObject().GetComponent<engine::FocusNavigator>()) navigator->SetFocus(navigator->firstSelected.Get());
}

void UILevelClearWindow::SetButtonsInteractable(bool isInteractable) {
    for (auto* button : gameObject().GetComponentsInChildren<engine::Selectable>(true)) button->SetInteractable(isInteractable);
}

void UILevelClearWindow::OnSelected(bool isComplete) {
    // The window closes with an animation; a second press meanwhile must not answer (or save) twice.
    if (m_isSelected) return;
    m_isSelected = true;
    SetButtonsInteractable(false);
    if (isComplete) {
        // A failed save is only logged; the window still closes and the answer is still passed on.
        Save();
    } else if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySE(SoundManager::SEType::SE_CANCEL, false);
    }
    if (auto* animation = gameObject().GetComponentInChildren<UIImageEntryAnimation>()) animation->StartClose();
    if (m_onAnswered) m_onAnswered(isComplete);
}

bool UILevelClearWindow::Save() {
    GameData* gameData = GameData::Instance();
    ScoreData* data = GetScoreData();
    const LocalData* local = GameData::CurrentLocalData();
    if (!gameData || !data || !local) {
        Log::Error("The level's result could not be saved: no game data");
        return false;
    }
    // A map played by table (the editor's drawing, --map) is no packaged level: it has no record,
    // and writing one would mark the level it plays as cleared.
    if (local->PlayMap.IsSet()) {
        Log::Info("{} is not a level of the game: nothing is saved", local->PlayMap.Name);
        // Counts as success, since having nothing to save is not a failure.
        return true;
    }
    const int scoreIndex = GetScoreIndex(ScoreDataIndex());
    if (local->IsTimeTrial())
        SaveScore(scoreIndex, *data);
    else
        SaveClearLevel(scoreIndex, *data);
    if (!gameData->SaveScoreData(*data)) {
        Log::Error("The level's result could not be saved to {}", data->Path());
        return false;
    }
    return true;
}

void UILevelClearWindow::SaveScore(int scoreIndex, ScoreData& data) const {
    const float remaining = GameStateManager::RemainingViewingTime();
    // The same time source and formula as in UIResultScoreText, so that the saved score agrees
    // with the one shown.
    const int32_t score = ScoreCalculator::CalculateScoreFromTime(remaining);
    Log::Info("Time trial result: {} s left, score {}", remaining, score);
    data.UpdateScore(scoreIndex, score, false);
}

void UILevelClearWindow::SaveClearLevel(int scoreIndex, ScoreData& data) const {
    const LocalData* local = GameData::CurrentLocalData();
    if (local) data.SetComplete(local->GameMode, scoreIndex, true);
}

void UILevelClearWindow::OnDestroy() {
    engine::Camera* camera = engine::Camera::Main();
    // Without a main camera there is nothing to give control back to, and either of the two
    // controls may be absent as well.
    if (!camera) return;
    if (auto* zoom = camera->gameObject().GetComponent<PinchZoomer>()) zoom->SetEnabled(true);
    if (auto* pan = camera->gameObject().GetComponent<TouchCameraControl>()) pan->SetEnabled(true);
}

} // namespace game
