#pragma once
// The tutorial's spoken hints with their subtitles, one after the other in a loop: a pause, a fade
// in, the text shown at least the display time and until its voice has ended, a fade out.
#include "game/foundation/Engine.h"
#include "game/foundation/ListPosition.h"
#include "game/foundation/Timer.h"
#include "game/foundation/Tweener.h"
#include "game/persistence/SoundManager.h"

#include <vector>

namespace engine {
class Text;
}

namespace game {

class UITutorialSubtitle : public Component {
public:
    enum class States : int32_t { Wait = 0, Fade = 1, Display = 2, Max = 3 };

    // Scene-configured.
    float m_displayDuration = 1;
    float m_fadeDuration = 1;
    std::vector<float> m_waitDurations; // the pause before each subtitle, one per tutorial row

    void Play() {
        m_state = States::Wait;
        m_timer.Reset();
    }
    void SetupNextText();
    void UpdateWait();
    void UpdateFade();
    void UpdateDisplay();

    States State() const { return m_state; }
    SoundManager::VoiceType CurrentVoice() const { return m_currentVoice; }
    int NextIndex() const { return m_listPos.Index; }

protected:
    void Start() override;
    void Update() override;

private:
    float WaitBefore(int index) const;
    void ApplyColour();
    States m_state = States::Max;
    States m_nextState = States::Max;
    Timer m_timer;
    ListPosition m_listPos;
    Tweener<Color> m_colourTweener = MakeColourTweener();
    Ref<engine::Text> m_text;
    SoundManager::VoiceType m_currentVoice = SoundManager::VoiceType::Max;
};

} // namespace game
