#pragma once
// The main menu's first-start tips: on the first start, once the scene's opening fade is over, the
// tips window opens above the fader with the tutorial button inside it.
#include "game/foundation/Engine.h"

namespace engine {
class RectTransform;
}

namespace game {

class IFader;

class MainMenu : public Component {
public:
    enum class States : int32_t { Initialize = 0, Normal = 1, Max = 2 };

    // Scene-configured.
    Prefab m_firstTimeTipsWindowTemplate;
    Ref<SceneObject> m_windowSpawnTarget;
    Ref<IFader> m_fader;
    Ref<SceneObject> m_tutorialButton;

    void CreateWindow();
    States State() const { return m_state; }
    SceneObject* FirstTimeWindow() const { return m_firstTimeWindow.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    Ref<SceneObject> m_firstTimeWindow;
    States m_state = States::Normal;
};

class MenuDecider : public Component {
public:
    // Scene-configured.
    Prefab m_3DMenuTemplate;
    Prefab m_UIMenuTemplate;
    Ref<SceneObject> m_viewerGaze; // switched on for the viewer's menu

protected:
    void Start() override;
};

} // namespace game
