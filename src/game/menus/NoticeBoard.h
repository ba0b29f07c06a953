#pragma once
// Shows the posted notices (persistence/Notices) over whatever scene is on, one at a time: a panel
// built from m_panelTemplate, its headline and reason in the player's language. A panel goes when
// its close button is pressed or after m_showSeconds (a player in the viewer need not find the
// button), and the next notice follows. It takes no press but its close button's: the scene under it
// goes on and stays in reach.
#include "game/foundation/Engine.h"
#include "game/foundation/Singleton.h"
#include "game/persistence/Notices.h"

namespace game {

class NoticeBoard : public SingletonComponent<NoticeBoard> {
public:
    // Scene-configured. The template's tree holds "Headline" and "Reason" (texts with a
    // UIMessageText) and a button "NoticeCloseButton".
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
