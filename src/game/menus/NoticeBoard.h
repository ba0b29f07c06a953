#pragma once
// Shows the posted notices (persistence/Notices) over whatever scene is on, one at a time: a panel
// built from m_panelTemplate, its headline and reason in the player's language. A panel goes when
// its close button is pressed or after m_showSeconds (a player in the viewer need not find the
// button), and the next notice follows. It takes no press but its close button's: the scene under it
// goes on and stays in reach.
#include "game/foundation/Engine.h"
#include "game/foundation/Singleton.h"
#include "game/persistence/Notices.h"

namespace engine {
class Button;
}

namespace game {

// On the root of a notice panel: its parts, for the board to fill in.
class NoticePanelParts : public Component {
public:
    // Scene-configured: the panel's back (it shrinks when a notice has no reason), the headline and
    // the reason (texts with a UIMessageText) and the close button.
    Ref<SceneObject> m_back;
    Ref<SceneObject> m_headline;
    Ref<SceneObject> m_reason;
    Ref<engine::Button> m_closeButton;
};

class NoticeBoard : public SingletonComponent<NoticeBoard> {
public:
    // Scene-configured. The template's root carries its NoticePanelParts.
    Prefab m_panelTemplate;
    float m_showSeconds = 10;

    // The panel on screen, or nullptr.
    SceneObject* Shown() const { return m_shown.Get(); }
    void Close();

protected:
    void Awake() override { OnAwake(); }
    void Update() override;

private:
    void Show(const Notices::Notice& notice);
    Ref<SceneObject> m_shown;
    float m_shownFor = 0;
};

} // namespace game
