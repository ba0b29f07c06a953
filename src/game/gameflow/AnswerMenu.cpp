/*
 * Gives the answer phase one front for its widgets. The calls that drive a widget first check that
 * it exists, so a scene can leave parts out. The treasure and the score are created on demand
 * under the content root and kept in references, which the Is... queries poll. Those queries
 * report a missing part as finished, so a state waiting on it moves on. ReturnFromLevel closes the
 * sequence by handing the scene change to a fader.
 */
#include "game/gameflow/AnswerMenu.h"

#include "game/foundation/ColorDefine.h"
#include "game/foundation/TransformExtension.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/AnswerButton.h"
#include "game/gameflow/SceneFlow.h"
#include "game/gameflow/Subtitle.h"
#include "game/gameflow/UIAdventurerCameraImage.h"
#include "game/gameflow/UILevelClearWindow.h"
#include "game/gameflow/UIResultScoreText.h"
#include "game/gameflow/UITreasureIcon.h"
#include "game/persistence/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {
// The voices the answer phase loads for itself: the route steps and the result.
constexpr SoundManager::VoiceType kAnswerVoices[] = {
    SoundManager::VoiceType::Forward,     SoundManager::VoiceType::TurnLeft,    SoundManager::VoiceType::TurnRight,
    SoundManager::VoiceType::Goal,        SoundManager::VoiceType::IsItCorrect, SoundManager::VoiceType::AnswerStart,
    SoundManager::VoiceType::Treasure};
} // namespace

Transform* AnswerMenu::ContentRoot() { return m_content ? &m_content->transform() : &transform(); }

SceneObject* AnswerMenu::CreateInContent(const Prefab& prefab) {
    // The template's own local placement is kept.
    return prefab ? World::Current().Instantiate(prefab, ContentRoot()) : nullptr;
}

void AnswerMenu::Start() {
    // The buttons stay hidden until the answer state enables them, after the player has answered
    // the level-clear window.
    EnableButtons(false);
    // A screen fader of the interface goes under it, so a fade covers the interface too. A fader in
    // the scene (in front of the camera, drawn once per eye in the viewer) stays with the camera.
    if (auto* fader = UIFader::Find()) fader->transform().SetParent(ContentRoot(), true);
}

void AnswerMenu::Update() {
    // The opening text is shown by the first Update and by no later one, so SetStartSubtitle has
    // to be called before then.
    if (m_isInitialized) return;
    m_isInitialized = true;
    SetSubtitle(m_startText);
    m_startText.clear();
}

void AnswerMenu::OnDestroy() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    for (auto voice : kAnswerVoices) sound->RemoveVoice(voice);
}

bool AnswerMenu::IsCameraImageScaling() const { return m_cameraImage && m_cameraImage->IsScaling(); }
bool AnswerMenu::IsCameraImageFading() const { return m_cameraImage && m_cameraImage->IsFading(); }
bool AnswerMenu::IsTreasureAnimating() const { return m_treasureImage && !m_treasureImage->IsEndAnimation(); }
bool AnswerMenu::IsShowScoreEnd() const { return !m_resultScore || m_resultScore->IsEnd(); }

void AnswerMenu::EnableButtons(bool isEnable) {
    // The row is optional, so each button is also switched by itself.
    if (m_buttonRow) m_buttonRow->SetActive(isEnable);
    if (m_answerButton) m_answerButton->gameObject().SetActive(isEnable);
    if (m_returnButton) m_returnButton->gameObject().SetActive(isEnable);
}

void AnswerMenu::SetSubtitle(const std::string& text) {
    // Text for a subtitle that is not ready is dropped and not kept for later.
    if (m_subtitle && m_subtitle->IsReady()) m_subtitle->SetText(text);
}

void AnswerMenu::SetCountdownText(float time, float maxTime) {
    if (!m_countdown) return;
    // Keeps the number from 1 to the whole seconds of maxTime. With a maxTime of 3, a time of 4.0
    // shows 3 and a time of 0.5 shows 1. The inner max holds the upper bound at 1 or more, because
    // std::clamp needs its low bound not to exceed its high one.
    const int shown = std::clamp(static_cast<int>(std::floor(time)), 1, std::max(1, static_cast<int>(maxTime)));
    m_countdown->SetText(std::to_string(shown));
}

void AnswerMenu::DestroyCountdown() {
    if (m_countdown) World::Current().Destroy(&m_countdown->gameObject());
    // With the reference cleared, a later SetCountdownText returns early.
    m_countdown = nullptr;
}

void AnswerMenu::StartCameraImageEntry(float duration) {
    if (m_cameraImage) m_cameraImage->StartEntry(duration);
}

void AnswerMenu::FadeCameraImage(float duration) {
    // Serves both answers. After a "no" neither treasure nor score has been created, and the
    // checks below pass over them.
    if (m_cameraImage) m_cameraImage->FadeOut(duration);
    if (m_treasureImage) m_treasureImage->StartFadeOut(duration);
    // Starts from the colour shown now, so the background does not jump if it is not at its full
    // darkness.
    if (m_treasureBackground)
        m_treasureBackground->StartFade(m_treasureBackground->CurrentColour(), ColorDefine::TRANSPARENT_BLACK, duration, nullptr);
    if (m_resultScore) m_resultScore->Close();
}

void AnswerMenu::StartCameraImageScale(float duration, bool isScaleUp) {
    if (!m_cameraImage) return;
    if (isScaleUp)
        m_cameraImage->ScaleUp(duration);
    else
        m_cameraImage->ScaleDown(duration);
}

void AnswerMenu::DisableCameraImage() {
    if (m_cameraImage) m_cameraImage->gameObject().SetActive(false);
}

void AnswerMenu::CreateTreasure() {
    if (SceneObject* o = CreateInContent(m_treasureTemplate)) m_treasureImage = o->GetComponent<UITreasureIcon>();
}

void AnswerMenu::StartTreasureBackgroundFade() {
    if (!m_treasureBackground) return;
    // StartFade paints the transparent start colour in this same call, so the background does not
    // flash up as it is switched on.
    m_treasureBackground->gameObject().SetActive(true);
    m_treasureBackground->StartFade(ColorDefine::TRANSPARENT_BLACK, BG_TARGET_COLOUR, m_treasureBackground->m_fadeDuration, nullptr);
}

void AnswerMenu::DestroyTreasureBackground() {
    if (m_treasureBackground) World::Current().Destroy(&m_treasureBackground->gameObject());
    m_treasureBackground = nullptr;
}

void AnswerMenu::CreateScoreText() {
    if (SceneObject* o = CreateInContent(m_resultScoreTemplate)) m_resultScore = o->GetComponent<UIResultScoreText>();
}

void AnswerMenu::DestroyScoreText() {
    if (m_resultScore) World::Current().Destroy(&m_resultScore->gameObject());
    m_resultScore = nullptr;
}

void AnswerMenu::OnAnswerCheckEnd(std::function<void(bool isComplete)> onAnswered) {
    ClearSubtitle();
    // Docks under m_windowParent when there is one, otherwise in the content. Without a window
    // template CreateInContent returns null, so no window opens and onAnswered is not called.
    SceneObject* window = m_windowParent && m_levelCompleteWindowTemplate
                              ? World::Current().Instantiate(m_levelCompleteWindowTemplate, &m_windowParent->transform())
                              : CreateInContent(m_levelCompleteWindowTemplate);
    if (window)
        if (auto* clear = window->GetComponentInChildren<UILevelClearWindow>()) clear->m_onAnswered = std::move(onAnswered);
}

void AnswerMenu::ReturnFromLevel() {
    // A second click during the fade is ignored. The flag is not set back, because this menu is on
    // its way out with its scene.
    if (m_isReturning) return;
    m_isReturning = true;
    EnableButtons(false);
    SoundManager::OnButtonClick();
    const SceneTypes scene = SceneFlow::SceneAfterLevel(m_returnScene); // the editor, for a drawing it plays
    // The fader handed over by the answer state comes first and the search by tag is the fallback.
    // With neither, the scene changes at once, without a fade.
    IFader* fader = m_screenFader ? m_screenFader.Get() : IFader::Find();
    if (!fader) {
        SceneFlow::ChangeScene(scene);
        return;
    }
    fader->FadeToScene(ColorDefine::TRANSPARENT_BLACK, GameDefine::FADE_DURATION, [scene] {
        SceneFlow::ChangeScene(scene);
    });
}

} // namespace game
