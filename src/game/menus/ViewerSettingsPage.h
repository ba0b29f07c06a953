#pragma once
// The head-mounted viewer's settings page in the menu room: gaze buttons for the text size, the
// subtitles and their background, calmer motion and the hold to pause, and a way back. Every choice
// is kept as the settings window's page keeps it (AccessibilityPage::Change). The chosen one of a
// group is marked (a check before its name, in gold) and takes no gaze, so a look resting on it
// changes nothing; the back action (Escape, a gamepad's B) closes the page as its Back button does.
// Nothing on the page takes a look until the view has turned away from where it was as the page
// opened: a page opens where the eyes already rest, and no choice may be made by not moving.
#include "game/foundation/Engine.h"
#include "game/menus/AccessibilityChoices.h"

#include <vector>

namespace engine {
class Collider;
class TextMesh;
} // namespace engine

namespace game {

class StairCursor;

class ViewerSettingsPage : public Component {
public:
    // Scene-configured.
    struct Choice {
        const AccessibilityChoice* choice;
        Ref<StairCursor> button;
        Ref<engine::Collider> target;
        Ref<engine::TextMesh> label;
        std::string name; // the label's text without the mark
    };
    std::vector<Choice> m_choices;
    struct Switch {
        const AccessibilitySwitch* option;
        Ref<engine::TextMesh> state; // "On" or "Off"
    };
    std::vector<Switch> m_switches;
    Ref<engine::TextMesh> m_holdToPauseValue;
    std::vector<Ref<engine::Collider>> m_otherTargets; // the switches', the steps' and the way back's
    std::vector<Ref<SceneObject>> m_hidden; // the room's own buttons, away while the page is open
    engine::Color m_colour{1, 1, 1, 1}, m_chosenColour{1, 1, 1, 1}; // a choice's name, and the chosen one's
    float m_freshLookDegrees = 4;

    // The room's buttons back, the page gone.
    void Close();
    // What a chosen choice's name reads: the check mark before it.
    static std::string MarkedName(const std::string& name);

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();
    bool TakesLooks();
    std::vector<int> m_shownChosen; // per choice: -1 not yet shown, else whether it shows as chosen
    engine::Vec3 m_openedFacing{0, 0, 0}; // the view's direction as the page opened
    bool m_takesLooks = false;
};

} // namespace game
