#pragma once
// What the walk shows in the maze: a marker in each open doorway of the room the player stands in
// (named Doorway<Up|Down|Left|Right>, so scripts can gaze at them), the glow on the doorway faced,
// the ring that fills while the viewer's gaze rests on it, and the spoken prompt's subtitle
// (WalkPrompt). The scene builds the objects; the walk state says what to show.
#include "game/foundation/Engine.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

class WalkDoorways : public Component {
public:
    // Scene-configured: the four doorway markers in the walk's direction order and the glow that
    // lights each when it is faced; the ring's segments in filling order; the subtitle (a TextMesh).
    std::array<Ref<SceneObject>, 4> m_doorways;
    std::array<Ref<SceneObject>, 4> m_glows;
    std::vector<Ref<SceneObject>> m_ringSegments;
    Ref<SceneObject> m_prompt;
    // How far into the doorway (from the room's centre) and how high the marker stands.
    float m_reach = 2.0f;
    float m_height = 1.25f;

    // Shows the markers of the open doorways around `centre`; `directions` are the world directions
    // of the four map directions.
    void Place(const Vec3& centre, const std::array<Vec3, 4>& directions, const std::array<bool, 4>& open);
    void Hide();
    void Highlight(std::optional<int> faced);
    // The ring shows `fraction` (0 hides it).
    void SetDwell(float fraction);
    void ShowPrompt(const std::string& text);
    void HidePrompt();
    bool IsPromptShown() const;
};

} // namespace game
