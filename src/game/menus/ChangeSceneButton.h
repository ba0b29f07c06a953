#pragma once
// A button that fades the screen to black and then loads a scene, and its variants that first write
// the player's choice (mode, level, first-time flag) into the play settings. A second click while
// the fade runs is ignored, so a double click loads once and clicks once.
//
// The click hands the fader the whole scene change, made of values (SceneChange): the button may be
// gone by the end of the fade (its window closed), and the change still happens.
#include "game/foundation/Engine.h"
#include "game/gameflow/GameDefine.h"
#include "game/gameflow/SceneTypes.h"

#include <functional>

namespace game {

class IFader;

class ChangeSceneButton : public Component {
public:
    // Scene-configured.
    SceneTypes m_sceneToLoad = SceneTypes::Boot;
    bool m_isFindFaderFromParent = true;
    float m_fadeDuration = 0.65f;
    Ref<IFader> m_fader;

    virtual void OnClick();
    virtual void PlaySE();
    // What this button's click does at the end of the fade; it holds no pointer to the button.
    virtual std::function<void()> SceneChange() const;
    // The scene change at once, without a fade.
    void ChangeScene() const { SceneChange()(); }
    // The fader on the second child of the third ancestor, or (not from the parent) the one tagged
    // "Fader", else the in-game interface's.
    IFader* FindFader();

protected:
    void Start() override;
};

class AutoMazeButton : public ChangeSceneButton {
public:
    AutoMazeButton() {
        m_isFindFaderFromParent = true;
        m_fadeDuration = 0.65f;
    }
    void PlaySE() override;
    std::function<void()> SceneChange() const override;
};

class RandomButton : public ChangeSceneButton {
public:
    static constexpr int MIN_LEVEL = 5;
    static constexpr int MAX_LEVEL = 16; // inclusive
    void PlaySE() override;
    std::function<void()> SceneChange() const override;
};

class TutorialButton : public ChangeSceneButton {
public:
    void PlaySE() override;
    std::function<void()> SceneChange() const override;
};

class EndlessModeButton : public TutorialButton {
public:
    std::function<void()> SceneChange() const override;
};

class MainMenuGameMode : public ChangeSceneButton {
public:
    // Scene-configured.
    GameDefine::GameMode m_mode = GameDefine::GameMode::Normal;
    int32_t m_startVoiceTypeCount = 3;

    void PlaySE() override;
    std::function<void()> SceneChange() const override;
    void PlayStartVoice();
    // StartGame1_0 while the level strip shows page index 1, otherwise StartGame0_0.
    int GetStartVoice() const;

protected:
    void Start() override;
};

} // namespace game
