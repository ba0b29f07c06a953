#pragma once
// The title's start text: once it has finished appearing, a click fades to black and opens the
// main menu. Its button (on the same object) is interactable only from then on.
#include "game/foundation/Engine.h"
#include "game/foundation/SceneTypes.h"
#include "game/foundation/Timer.h"

namespace game {

class UIFader;

class UITitleStartText : public Component {
public:
    // Scene-configured.
    Ref<UIFader> m_fader;
    SceneTypes m_nextScene = SceneTypes::MainMenu;


    void OnClick();
    bool CanClick() const;

protected:
    void Start() override;
    void Update() override;

private:
    Timer m_timer;
};

} // namespace game
