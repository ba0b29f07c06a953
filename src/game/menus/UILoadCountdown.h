#pragma once
// The loading scene's countdown: the game scene is built in the background and added beside the
// loading scene; the countdown runs from StartUpdate, the game scene's arrival is greeted with the
// voice Prepare0, and when the count reaches 0 the screen fades to black, the loading scene's
// objects move into the game scene, the countdown goes and the game fades in.
#include "game/foundation/Engine.h"
#include "game/foundation/SceneTypes.h"
#include "game/foundation/Timer.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class IFader;

class UILoadCountdown : public Component {
public:
    // Scene-configured.
    float m_duration = 3;
    int32_t m_maxDisplayDuration = 3;
    SceneTypes m_nextScene = SceneTypes::Game;
    Ref<IFader> m_fader;


    void StartUpdate() { m_isEnabled = true; }
    void UpdateSE();
    void ChangeScene();

    bool IsEnabled() const { return m_isEnabled; }
    bool HasPlayedSE() const { return m_hasPlayedSE; }
    const Timer& CountdownTimer() const { return m_timer; }
    // The number shown for a remaining time: ⌊remaining⌋ + 1, limited to 0 .. the largest shown.
    static int DisplayNumber(float remaining, int maxDisplay);

protected:
    void Start() override;
    void Update() override;

private:
    bool IsNextSceneLoaded() const;
    Ref<engine::Image> m_image;
    Ref<engine::Text> m_text;
    Timer m_timer;
    bool m_isEnabled = false;
    bool m_hasPlayedSE = false;
};

} // namespace game
