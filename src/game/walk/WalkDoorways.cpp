/*
 * Switches objects built by the scene on and off to show what the walk asks for: doorway markers,
 * glows, ring segments and the prompt. Nothing about the walk is stored here; the objects' own
 * active flags are the state. One index means one direction in the markers, the glows and the
 * arrays passed to Place. Place also puts out the glows, and Hide empties the ring.
 */
#include "game/walk/WalkDoorways.h"

#include "engine/render/TextMesh.h"
#include "game/persistence/GameData.h"

#include <cmath>

namespace game {

void WalkDoorways::Place(const Vec3& centre, const std::array<Vec3, 4>& directions, const std::array<bool, 4>& open) {
    for (size_t i = 0; i < m_doorways.size(); ++i) {
        SceneObject* marker = m_doorways[i].Get();
        if (!marker) continue;
        marker->SetActive(open[i]);
        // A closed doorway's direction may be a zero vector, as WalkState passes it, which gives
        // LookRotation nothing to look along.
        if (!open[i]) continue;
        marker->transform().SetPosition(centre + directions[i] * m_reach + Vec3(0, m_height, 0));
        marker->transform().SetRotation(engine::math::LookRotation(directions[i]));
    }
    Highlight(std::nullopt);
}

void WalkDoorways::Hide() {
    for (auto& marker : m_doorways)
        if (marker) marker->SetActive(false);
    SetDwell(0);
}

void WalkDoorways::Highlight(std::optional<int> faced) {
    for (size_t i = 0; i < m_glows.size(); ++i) {
        SceneObject* glow = m_glows[i].Get();
        if (!glow) continue;
        const bool on = faced && *faced == static_cast<int>(i);
        if (glow->ActiveSelf() != on) glow->SetActive(on);
    }
}

void WalkDoorways::SetDwell(float fraction) {
    // Rounding up lights a first segment as soon as the fraction is above 0: with 8 segments, 0.3
    // gives 2.4 and so 3. The clamp takes a dwell that has run past its full time.
    const size_t shown = static_cast<size_t>(std::ceil(std::clamp(fraction, 0.0f, 1.0f) * m_ringSegments.size()));
    for (size_t i = 0; i < m_ringSegments.size(); ++i)
        if (SceneObject* segment = m_ringSegments[i].Get())
            if (segment->ActiveSelf() != (i < shown)) segment->SetActive(i < shown);
}

void WalkDoorways::ShowPrompt(const std::string& text) {
    if (!m_prompt) return;
    m_prompt->SetActive(true);
    // The prompt is the subtitle of the walk's spoken line: with the player's subtitles off it stays
    // (a script still finds it when the walk begins) but shows nothing, neither its text nor its band.
    const bool subtitles = GameData::CurrentAccessibility().subtitles;
    if (auto* mesh = m_prompt->GetComponent<engine::TextMesh>()) mesh->SetText(subtitles ? text : "");
    for (int i = 0; i < m_prompt->transform().ChildCount(); ++i)
        m_prompt->transform().GetChild(i)->gameObject().SetActive(subtitles);
}

void WalkDoorways::HidePrompt() {
    if (m_prompt) m_prompt->SetActive(false);
}

bool WalkDoorways::IsPromptShown() const { return m_prompt && m_prompt->ActiveSelf(); }

} // namespace game
