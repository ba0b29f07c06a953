/*
 * Listens for voices that start and puts their text on one line at a time. Update registers the
 * listener once the sound manager exists; each start reaches Show, which looks the text up through
 * TextOf and writes it to the screen's line or the strip. Update then counts the time shown and
 * calls Clear when the line is due to go. An empty m_shown means nothing is showing.
 */
#include "game/gameflow/SpokenSubtitles.h"

#include "engine/ui/Text.h"
#include "game/foundation/CSVReader.h"
#include "game/gameflow/Subtitle.h"
#include "game/persistence/GameData.h"
#include "game/persistence/GameLanguage.h"

namespace game {

// The range tests rely on the order of the VoiceType values: a voice inserted between Forward and
// Goal, or between TutorialLookAround and TutorialEnd, is left out here too.
bool SpokenSubtitles::IsShownHere(VoiceType voice) {
    const int n = static_cast<int>(voice);
    const bool routeStep = n >= static_cast<int>(VoiceType::Forward) && n <= static_cast<int>(VoiceType::Goal);
    const bool tutorial = n >= static_cast<int>(VoiceType::TutorialLookAround) && n <= static_cast<int>(VoiceType::TutorialEnd);
    const bool walk = voice == VoiceType::WalkPrompt || voice == VoiceType::OutOfMoves;
    return !routeStep && !tutorial && !walk && voice != VoiceType::Max;
}

std::string SpokenSubtitles::TextOf(VoiceType voice) {
    // Read again after a change of language (the menus can change it between two lines).
    const std::string path = GameLanguage::GetMessageTablePath() + TABLE_NAME;
    if (path != m_tablePath) {
        // The path is stored before loading, so a failed read is not tried again until the
        // language's path changes; rows read before the failure stay.
        m_tablePath = path;
        m_texts.clear();
        CSVReader table("//");
        try {
            table.Load(path);
            for (int r = 0; r < table.RowCount(); ++r)
                if (table.GetColumnCount(r) == 2) m_texts[table.GetInt(r, 0)] = table.GetString(r, 1);
        } catch (const std::exception& e) {
            // The lines are still spoken, without their subtitles.
            Log::Error("The spoken lines' subtitles could not be read: {}", e.what());
        }
    }
    const auto it = m_texts.find(static_cast<int>(voice));
    return it == m_texts.end() ? std::string() : it->second;
}

engine::Text* SpokenSubtitles::Line() { return m_line.Get(); }

void SpokenSubtitles::Update() {
    if (!m_sound && SoundManager::Instance()) {
        m_sound = SoundManager::Instance();
        m_listener = m_sound->m_onVoiceStarted.AddListener(engine::WhileAlive(*this, [this](VoiceType v) { Show(v); }));
    }
    if (m_shown.empty()) return;
    m_shownFor += gameObject().GetWorld().GetTime().deltaTime;
    const bool speaking = m_sound && m_sound->IsPlayingVoice(m_voice);
    // Both conditions must hold: a voice of 0.8 s keeps its line for about 1.5 s, one of 4 s for
    // about 4 s.
    if (!speaking && m_shownFor >= MIN_SECONDS) Clear();
}

void SpokenSubtitles::OnDestroy() {
    if (m_sound && m_listener >= 0) m_sound->m_onVoiceStarted.RemoveListener(m_listener);
}

void SpokenSubtitles::Show(VoiceType voice) {
    if (!IsShownHere(voice)) return;
    // Clearing comes before the settings check, so an old line goes even when subtitles have just
    // been turned off.
    Clear();
    if (!GameData::CurrentAccessibility().subtitles) return;
    const std::string text = TextOf(voice);
    if (text.empty()) {
        Log::Warning("The spoken line {} has no subtitle", static_cast<int>(voice));
        return;
    }
    m_voice = voice;
    m_shown = text;
    m_shownFor = 0;
    // The screen's own subtitle line, where one shows, keeps every spoken line in one place.
    Subtitle* own = gameObject().GetWorld().FindObjectOfType<Subtitle>();
    if (own && own->IsReady()) {
        m_screenLine = own;
        own->SetText(text);
    } else if (engine::Text* line = Line()) {
        line->SetText(text);
    }
}

void SpokenSubtitles::Clear() {
    // A line the screen has written over since is the screen's to clear.
    if (m_screenLine && m_screenLine->Text() == m_shown) m_screenLine->Clear();
    if (engine::Text* line = Line()) line->SetText("");
    m_screenLine.Reset();
    m_shown.clear();
    m_voice = VoiceType::Max;
}

} // namespace game
