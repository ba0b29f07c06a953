#pragma once
// The editor's small buttons: overwrite the loaded map, empty the grid, and play the drawing.
#include "game/foundation/Engine.h"
#include "game/foundation/SceneTypes.h"

#include <string>

namespace game {

class UINodeConverter;
class UINodeManager;

// Writes the drawing over the map it was loaded from (keeping a dated backup of the old file).
class UIUpdateButton : public Component {
public:
    Ref<UINodeConverter> m_nodeConverter; // knows the drawing's name and the file it came from
    void OnClick();
};

class UIClearButton : public Component {
public:
    Ref<UINodeManager> m_nodeManager;
    Ref<UINodeConverter> m_nodeConverter; // forgets the drawing's name and the loaded file
    void OnClick();
};

// Plays the drawing at once in Normal mode with the chosen viewing time; the level comes back to
// the editor, which shows the drawing again. A drawing that cannot be played says why and stays.
class UIPlayButton : public Component {
public:
    Ref<UINodeManager> m_nodeManager;
    Ref<UINodeConverter> m_nodeConverter; // its message window shows why a drawing cannot be played
    int m_playLevel = 1; // the level number the drawing plays as (never the tutorial's)
    SceneTypes m_returnScene = SceneTypes::Editor;

    // The reason the drawing cannot be played, or empty.
    std::string CheckPlayable() const;
    void OnClick();
};

// Back to the menu. The drawing is kept, as for a play, and shown again when the editor opens.
class UIBackButton : public Component {
public:
    Ref<UINodeManager> m_nodeManager;
    Ref<UINodeConverter> m_nodeConverter; // the drawing's name
    SceneTypes m_sceneToLoad = SceneTypes::MainMenu;
    void OnClick();
};

} // namespace game
