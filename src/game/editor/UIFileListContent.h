#pragma once
// The list of maps the editor can load: the user's maps, then the packaged samples. An entry's
// object bears the map's name; a user map that cannot be played is marked.
#include "engine/core/Prefab.h"
#include "engine/ui/EventHandlers.h"
#include "game/foundation/Engine.h"

#include <string>

namespace game {

class UIFileListContent : public Component {
public:
    // Scene-configured: one entry (a rectangle with a text among its children and a UIFileSelectButton).
    Prefab m_scrollContentTemplate;
    float m_entryHeight = 30;
    Color m_entryColour{1, 1, 1, 1};
    Color m_selectedColour{1, 0.8f, 0.3f, 1};      // the chosen entry's plate
    Color m_selectedTextColour{0.2f, 0.15f, 0.05f, 1}; // and its text, dark on the plate
    Color m_invalidColour{1, 0.45f, 0.4f, 1};

    SceneObject* SelectedItem() const { return m_selectedItem.Get(); }
    void Select(SceneObject* entry);
    // The selected entry's map name (empty without a selection).
    std::string GetFileName() const;
    // Lists the maps again (after a save); the selection is kept by name.
    void Refresh();

protected:
    void Start() override { Refresh(); }

private:
    void Colour(SceneObject& entry, bool selected);
    Ref<SceneObject> m_selectedItem;
};

// On a list entry: a click selects it.
class UIFileSelectButton : public Component, public engine::IPointerClickHandler {
public:
    bool IsInvalid = false;
    void OnClick();
    void OnPointerClick(engine::PointerEventData&) override { OnClick(); }
};

} // namespace game
