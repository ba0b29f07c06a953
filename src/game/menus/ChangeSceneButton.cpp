#include "game/menus/ChangeSceneButton.h"

#include "engine/core/Random.h"
#include "game/foundation/ColorDefine.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/InGameUI.h"
#include "game/gameflow/LevelRequest.h"
#include "game/gameflow/SceneFlow.h"
#include "game/menus/LevelButtonRoot.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SoundManager.h"

namespace game {
namespace {

void StopMusic() {
    if (SoundManager* s = SoundManager::Instance()) s->StopBGM(GameDefine::FADE_DURATION);
}

// The level buttons of the menu's row: the music fades out under the click.
void StopMusicAndClick() {
    StopMusic();
    SoundManager::OnButtonClick();
}

LocalData* Local() {
    return GameData::CurrentLocalData();
}

void StartAsRequested(LevelRequest request) {
    if (LocalData* l = Local()) StartLevel(*l, std::move(request));
}

// The level the menus show as chosen (the level select's last pick).
int ChosenLevel() {
    const LocalData* l = Local();
    return l ? l->SelectedLevel : GameDefine::FIRST_LEVEL;
}

void LoadScene(SceneTypes scene) {
    SceneFlow::ChangeScene(scene);
}

void ClearFirstTimeAndSave() {
    GameData* data = GameData::Instance();
    if (!data || !data->SystemData()) return;
    data->SystemData()->EnableFirstTimeFlag();
    data->SaveSystemData();
}

// The tutorial, ordinary (with its subtitles) or endless (the exhibition's, without).
std::function<void()> TutorialChange(SceneTypes scene, bool endless) {
    return [scene, endless] {
        ClearFirstTimeAndSave();
        StartAsRequested({.mode = GameDefine::GameMode::Tutorial, .exhibition = endless});
        LoadScene(scene);
    };
}

} // namespace

void ChangeSceneButton::Start() {
    if (!m_fader) m_fader = FindFader();
}

IFader* ChangeSceneButton::FindFader() {
    if (IFader* f = IFader::Find()) return f;
    if (InGameUI* ui = InGameUI::Find()) return ui->Fader();
    return nullptr;
}

void ChangeSceneButton::OnClick() {
    if (!m_fader) m_fader = FindFader();
    IFader* fader = m_fader.Get();
    if (!fader || fader->IsFading()) return;
    fader->FadeToScene(ColorDefine::TRANSPARENT_BLACK, m_fadeDuration, SceneChange());
    PlaySE();
}

void ChangeSceneButton::PlaySE() {
    SoundManager::OnButtonClick();
}

std::function<void()> ChangeSceneButton::SceneChange() const {
    return [scene = m_sceneToLoad] { LoadScene(scene); };
}

void AutoMazeButton::PlaySE() {
    StopMusicAndClick();
}

std::function<void()> AutoMazeButton::SceneChange() const {
    return [scene = m_sceneToLoad] {
        ClearFirstTimeAndSave();
        // A generated maze plays under the chosen level's number (the first level on a first
        // start), with the viewing time chosen in the menu.
        StartAsRequested({.level = ChosenLevel(), .mode = GameDefine::GameMode::Automatic});
        LoadScene(scene);
    };
}

void RandomButton::PlaySE() {
    StopMusicAndClick();
}

std::function<void()> RandomButton::SceneChange() const {
    return [scene = m_sceneToLoad] {
        StartAsRequested({.level = engine::Random::Range(MIN_LEVEL, MAX_LEVEL + 1), .mode = GameDefine::GameMode::Normal});
        LoadScene(scene);
    };
}

void TutorialButton::PlaySE() {
    StopMusicAndClick();
}

std::function<void()> TutorialButton::SceneChange() const {
    return TutorialChange(m_sceneToLoad, false);
}

std::function<void()> EndlessModeButton::SceneChange() const {
    return TutorialChange(m_sceneToLoad, true);
}

void MainMenuGameMode::Start() {
    m_fader = UIFader::Find();
}

void MainMenuGameMode::PlaySE() {
    StopMusic();
    PlayStartVoice();
}

int MainMenuGameMode::GetStartVoice() const {
    auto* root = World::Current().FindObjectOfType<LevelButtonRoot>();
    return static_cast<int>(root && root->CurrentPage() == 1 ? SoundManager::VoiceType::StartGame1_0
                                                             : SoundManager::VoiceType::StartGame0_0);
}

void MainMenuGameMode::PlayStartVoice() {
    const int voice = GetStartVoice() + engine::Random::Range(0, std::max(1, m_startVoiceTypeCount));
    if (SoundManager* s = SoundManager::Instance()) s->PlayVoice(voice);
}

std::function<void()> MainMenuGameMode::SceneChange() const {
    return [mode = m_mode, scene = m_sceneToLoad] {
        StartAsRequested({.level = ChosenLevel(), .mode = mode});
        LoadScene(scene);
    };
}

} // namespace game
