/*
 * Keeps a gaze-driven settings page in step with the current accessibility options. Start records
 * the view's direction; Update then runs Refresh, which redraws only the choices whose state
 * changed but rewrites the switch and hold texts each time. TakesLooks keeps the colliders off
 * until the view has turned far enough.
 */
#include "game/menus/ViewerSettingsPage.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/gameflow/StairCursor.h"
#include "game/menus/AccessibilityPage.h"

#include <algorithm>
#include <cmath>

namespace game {

// A no-break space: the mark and the name stay on one line.
std::string ViewerSettingsPage::MarkedName(const std::string& name) { return "\u2713\u00A0" + name; }

void ViewerSettingsPage::Close() {
    for (const Ref<SceneObject>& o : m_hidden)
        if (o) o->SetActive(true);
    World::Current().Destroy(&gameObject());
}

void ViewerSettingsPage::Start() {
    // Recorded before Refresh: against the zero default the angle would be 90 degrees and the page
    // would take looks at once.
    if (const engine::Camera* camera = engine::Camera::Main()) m_openedFacing = camera->transform().Forward();
    Refresh();
}

// Once true it stays true, so looking back to the opening direction does not turn the targets off
// again.
bool ViewerSettingsPage::TakesLooks() {
    if (m_takesLooks) return true;
    const engine::Camera* camera = engine::Camera::Main();
    // The clamp matters: a dot product rounded just past 1 would make acos return NaN, which is
    // not below the limit and would pass as a turn.
    const float turned = camera ? glm::degrees(std::acos(std::clamp(glm::dot(camera->transform().Forward(), m_openedFacing), -1.0f, 1.0f)))
                                : 180.0f;
    if (turned < m_freshLookDegrees) return false;
    m_takesLooks = true;
    // While waiting, Refresh noted each choice as shown with its target off; -1 makes it visit
    // them again and enable the unchosen ones.
    m_shownChosen.assign(m_choices.size(), -1); // every target afresh
    return true;
}

void ViewerSettingsPage::Update() {
    if (engine::Input::GetActionDown(engine::Action::Back)) return Close();
    Refresh();
}

void ViewerSettingsPage::Refresh() {
    const AccessibilityOptions options = AccessibilityPage::Current();
    const bool live = TakesLooks();
    for (const Ref<engine::Collider>& target : m_otherTargets)
        if (target) target->SetEnabled(live);
    m_shownChosen.resize(m_choices.size(), -1);
    for (size_t i = 0; i < m_choices.size(); ++i) {
        Choice& c = m_choices[i];
        const bool chosen = c.choice->chosen(options);
        if (m_shownChosen[i] == static_cast<int>(chosen)) continue;
        m_shownChosen[i] = chosen;
        // Chosen, it takes no gaze; chosen no longer, it fills afresh from the next look.
        if (c.target) c.target->SetEnabled(live && !chosen);
        if (!chosen && c.button) c.button->Reset();
        if (c.label) {
            c.label->SetText(chosen ? MarkedName(c.name) : c.name);
            c.label->SetColor(chosen ? m_chosenColour : m_colour);
        }
    }
    for (const Switch& s : m_switches)
        if (s.state) s.state->SetText(SwitchText(options.*(s.option->field)));
    if (m_holdToPauseValue) m_holdToPauseValue->SetText(HoldToPauseText(options.holdToPause));
}

} // namespace game
