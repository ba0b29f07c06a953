#pragma once
// The in-game interface (object tag "InGameUI"): the gauge that shows the hold-to-pause progress
// (and, with time recovery on, the gaze on an item), the parent of the tutorial subtitle, and a
// fader. The gauge's full span is the pause hold time.
#include "game/foundation/Engine.h"

namespace engine {
class Slider;
}

namespace game {

class IFader;

class InGameUI : public Component {
public:
    // The level's (tagged TagDefine::IN_GAME_UI); nullptr outside a level.
    static InGameUI* Find();
    // Scene-configured.
    Ref<engine::Slider> m_itemGauge;
    Ref<SceneObject> m_textParent;
    Ref<SceneObject> m_pauseMenuParent;
    Prefab m_tutorialSubtitleTemplate;
    Ref<IFader> m_fader;

    IFader* Fader() const { return m_fader.Get(); }
    bool IsGaugeFull() const { return m_viewDuration <= m_currentDuration; }
    float GaugeTime() const { return m_currentDuration; }
    bool IsGaugeVisible() const { return m_gaugeVisible; }
    SceneObject* TutorialSubtitle() const { return m_tutorialSubtitle.Get(); }

    // Empties the gauge and, with isHide, hides it.
    void ResetGauge(bool isHide);
    // Shows the gauge and fills it by `amount` seconds; returns the gauge's value (0..1).
    float AddViewTime(float amount);
    virtual void UpdateBar();
    // Plays the tutorial subtitle, if the tutorial made one. The subtitle's own component is
    // reached through m_onStartSubtitle, which its template wires.
    void StartSubtitle();
    Event<SceneObject&> m_onStartSubtitle;

protected:
    void Start() override;
    void Update() override;

private:
    void SetGaugeVisible(bool visible);

    Ref<SceneObject> m_tutorialSubtitle;
    float m_viewDuration = 1;
    float m_currentDuration = 0;
    bool m_isInitialized = false;
    bool m_gaugeVisible = false;
};

} // namespace game
