#pragma once
// The pause mark: a small control in a corner of the game view, shown on a touch screen (in each
// eye's half in the viewer) while the level may pause. A tap on it opens the pause menu at once; a
// press held LONG_PRESS_SECONDS recentres the gyroscope's look instead (the view faces forward
// again) and pauses nothing. The finger on it never also counts as the screen held anywhere, which
// pauses after the hold-to-pause time.
#include "engine/ui/EventHandlers.h"
#include "game/foundation/Engine.h"

namespace game {

class GameStateManager;

class PauseMark : public Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float LONG_PRESS_SECONDS = 1.0f;

    // Scene-configured: the control itself (named "PauseMark"), shown and hidden by this one.
    Ref<SceneObject> m_mark;

    // Whether a finger is on a pause mark now.
    static bool HoldsAFinger() { return s_fingersHeld > 0; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void Update() override;
    void OnDisable() override { Release(); }
    void OnDestroy() override { Release(); }

private:
    void Release();

    Ref<GameStateManager> m_gameState; // the level's, found once
    bool m_pressed = false;
    bool m_recentred = false; // this press has recentred: its release pauses nothing
    float m_heldFor = 0;
    static inline int s_fingersHeld = 0;
};

} // namespace game
