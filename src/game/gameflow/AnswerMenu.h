#pragma once
// The interface of the answer phase: the subtitle line, the countdown number, the adventurer's
// camera image, the darkening background with the places where the treasure and the time-trial
// score appear, the replay and return buttons, and the level-clear window it opens at the end of
// the first playback. Leaving the interface (the scene) unloads the route and result voices.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/Engine.h"
#include "game/foundation/SceneTypes.h"

#include <functional>
#include <string>

namespace game {

class AnswerButton;
class IFader;
class Subtitle;
class UIAdventurerCameraImage;
class UIResultScoreText;
class UITreasureIcon;

class AnswerMenu : public Component {
public:
    static constexpr Color BG_TARGET_COLOUR{0, 0, 0, 0.4f};

    // Scene-configured.
    Ref<AnswerButton> m_answerButton;
    Ref<engine::Button> m_returnButton;
    Ref<SceneObject> m_buttonRow; // holds both buttons and their keyboard focus, shown with them
    Ref<Subtitle> m_subtitle;
    Ref<engine::Text> m_countdown;
    Ref<UIAdventurerCameraImage> m_cameraImage;
    Ref<IFader> m_treasureBackground;
    Prefab m_levelCompleteWindowTemplate;
    // What the treasure, the score and a screen fader of the interface are made under (the
    // interface itself when none is given), and where the level-clear window docks (the content
    // when none is given).
    Ref<SceneObject> m_content;
    Ref<SceneObject> m_windowParent;
    Prefab m_treasureTemplate;
    Prefab m_resultScoreTemplate;
    SceneTypes m_returnScene = SceneTypes::MainMenu;
    // The game's screen fader, which the return fades to black (given by the answer state: the fader
    // is hidden while the answer is shown, so no search by its tag finds it).
    Ref<IFader> m_screenFader;

    bool IsCameraImageScaling() const;
    bool IsCameraImageFading() const;
    bool IsTreasureAnimating() const;
    bool IsShowScoreEnd() const;

    void EnableButtons(bool isEnable);
    void SetSubtitle(const std::string& text);
    void ClearSubtitle() { SetSubtitle(""); }
    void SetStartSubtitle(const std::string& text) { m_startText = text; }
    void SetCountdownText(float time, float maxTime);
    void DestroyCountdown();
    void StartCameraImageEntry(float duration);
    void FadeCameraImage(float duration);
    void StartCameraImageScale(float duration, bool isScaleUp);
    void DisableCameraImage();
    void CreateTreasure();
    void StartTreasureBackgroundFade();
    void DestroyTreasureBackground();
    void CreateScoreText();
    void DestroyScoreText();
    // Opens the level-clear window, which tells `onAnswered` the player's answer.
    void OnAnswerCheckEnd(std::function<void(bool isComplete)> onAnswered);
    // Leaves the level: a fade to black, then the scene the level returns to.
    void ReturnFromLevel();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Transform* ContentRoot();
    SceneObject* CreateInContent(const Prefab& prefab);

    std::string m_startText;
    bool m_isInitialized = false;
    Ref<UITreasureIcon> m_treasureImage;
    Ref<UIResultScoreText> m_resultScore;
    bool m_isReturning = false;
};

} // namespace game
