#pragma once
// A button that fades the screen to black and then loads a scene, and its variants that first write
// the player's choice (mode, level, first-time flag) into the play settings. A second click while
// the fade runs is ignored, so a double click loads once and clicks once.
#include "game/foundation/Engine.h"
#include "game/foundation/GameDefine.h"
#include "game/foundation/SceneTypes.h"

namespace game {

class IFader;

class ChangeSceneButton : public Component {
public:
    // Scene-configured.
    SceneTypes m_sceneToLoad = SceneTypes::Boot;
    float m_fadeDuration = GameDefine::FADE_DURATION;
    // The fader the scene hands over; without one, the scene's fader is looked up when it starts.
    Ref<IFader> m_fader;

    virtual void OnClick();
    virtual void PlaySE();
    virtual void ChangeScene();
    // The scene's fader (tagged TagDefine::FADER), else the in-game interface's.
    IFader* FindFader();

protected:
    void Start() override;
};

class AutoMazeButton : public ChangeSceneButton {
public:
    void PlaySE() override;
    void ChangeScene() override;
};

class RandomButton : public ChangeSceneButton {
public:
    static constexpr int MIN_LEVEL = 5;
    static constexpr int MAX_LEVEL = 16; // inclusive
    void PlaySE() override;
    void ChangeScene() override;
};

class TutorialButton : public ChangeSceneButton {
public:
    void PlaySE() override;
    void ChangeScene() override;
};

class EndlessModeButton : public TutorialButton {
public:
    void ChangeScene() override;
};

class MainMenuGameMode : public ChangeSceneButton {
public:
    // Scene-configured.
    GameDefine::GameMode m_mode = GameDefine::GameMode::Normal;
    int32_t m_startVoiceTypeCount = 3;

    void PlaySE() override;
    void ChangeScene() override;
    void PlayStartVoice();
    // StartGame1_0 while the level strip shows page index 1, otherwise StartGame0_0.
    int GetStartVoice() const;

protected:
    void Start() override;
};

} // namespace game
