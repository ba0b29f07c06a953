#pragma once
// The subtitles of the spoken lines that no screen writes itself (the viewing countdown, the last
// viewpoint's call, game over, the loading call, the level's start call, the answer's own lines):
// a line shows while its voice plays, and at least MIN_SECONDS, on the screen's own subtitle line
// where one shows (the answer's band), else on this strip at the bottom of the screen. With the
// player's subtitles off nothing shows. The route's steps, the tutorial and the walk write their
// own lines (Subtitles, Tutorial and Walk tables); every other line's text is in the Spoken table.
#include "game/foundation/Engine.h"
#include "game/foundation/Singleton.h"
#include "game/persistence/SoundManager.h"

#include <map>
#include <string>

namespace engine {
class Text;
}

namespace game {

class Subtitle;

class SpokenSubtitles : public SingletonComponent<SpokenSubtitles> {
public:
    using VoiceType = SoundManager::VoiceType;
    static constexpr float MIN_SECONDS = 1.5f;
    static constexpr const char* TABLE_NAME = "Spoken";

    // Scene-configured: this strip's line.
    Ref<engine::Text> m_line;

    // Whether a voice's subtitle is shown here (the others are their screens' own).
    static bool IsShownHere(VoiceType voice);
    // The voice's text in the current language ("" when the table has none).
    std::string TextOf(VoiceType voice);
    // The line shown now (on whichever line it went), "" when none.
    const std::string& Shown() const { return m_shown; }

protected:
    void Awake() override { OnAwake(); }
    void Update() override;
    void OnDestroy() override;

private:
    void Show(VoiceType voice);
    void Clear();
    engine::Text* Line();

    Ref<SoundManager> m_sound;
    int m_listener = -1;
    std::string m_tablePath; // the language's table the texts were read from
    std::map<int, std::string> m_texts;
    VoiceType m_voice = VoiceType::Max;
    std::string m_shown;
    float m_shownFor = 0;
    Ref<Subtitle> m_screenLine; // the screen's own line it went to, if any
};

} // namespace game
