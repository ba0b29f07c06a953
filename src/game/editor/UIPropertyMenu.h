#pragma once
// The property panel: edits the selected node's start and goal marks, view number, unique mark and
// ghost number. It is active when the editor starts (so its boxes start up) and hides itself on
// its second frame; a node click shows it.
#include "game/foundation/Engine.h"

namespace engine {
class Toggle;
}

namespace game {

class UICheckBox;
class UINode;
class UINodeData;

class UIPropertyMenu : public Component {
public:
    static constexpr int DISABLE_FRAME = 2;

    // Scene-configured.
    Ref<engine::Toggle> m_startCheckBox;
    Ref<engine::Toggle> m_goalCheckBox;
    Ref<UICheckBox> m_viewCheckBox;
    Ref<UICheckBox> m_uniqueCheckBox;
    Ref<UICheckBox> m_ghostCheckBox;

    UINode* SelectedNode() const { return m_selectedNode.Get(); }

    void SetNode(UINode& node);
    // Bound to the change events of the panel's toggles and number fields.
    void UpdateProperty();
    void SetProperty(const UINodeData& data);
    // Bound to the view and ghost boxes: turned on by the user, the box's field gets the lowest
    // number no other node of the grid uses, so that marking a view takes one click.
    void OnViewToggled(bool isOn);
    void OnGhostToggled(bool isOn);

protected:
    void Update() override;

private:
    void FillLowestUnused(UICheckBox* box, bool isView);

    Ref<UINode> m_selectedNode;
    int m_frameCount = 0;
    bool m_isInitialized = false;
    bool m_isUpdateDisabled = false;
};

} // namespace game
