/*
 * Carries a node's marks into the panel's boxes and the user's changes back into the node. SetNode
 * fills the boxes while m_isUpdateDisabled is set; after that, UpdateProperty copies the state of
 * all the boxes into the selected node and refreshes its text and colour. FillLowestUnused
 * proposes a number by looking at the other nodes of the same grid.
 */
#include "game/editor/UIPropertyMenu.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/editor/UICheckBox.h"
#include "game/editor/UINode.h"
#include "game/editor/UINodeManager.h"

#include <set>

namespace game {

void UIPropertyMenu::Update() {
    if (m_isInitialized) return;
    // The first update counts to 1, the second to 2 and hides the panel. The flag then stops the
    // count, so a panel shown later stays open.
    if (++m_frameCount >= DISABLE_FRAME) {
        m_isInitialized = true;
        gameObject().SetActive(false);
    }
}

void UIPropertyMenu::SetNode(UINode& node) {
    // While the boxes are filled, m_selectedNode is still the previous node. Without the flag, a
    // change event would write the new node's marks into that one.
    m_isUpdateDisabled = true;
    SetProperty(node.Data());
    m_isUpdateDisabled = false;
    m_selectedNode = &node;
}

void UIPropertyMenu::SetProperty(const UINodeData& data) {
    if (auto* t = m_startCheckBox.Get()) t->SetIsOn(data.IsStart);
    if (auto* t = m_goalCheckBox.Get()) t->SetIsOn(data.IsGoal);
    auto set = [](UICheckBox* box, int number) {
        if (!box) return;
        box->SetToggle(number != UINodeData::INVALID_ID);
        if (number != UINodeData::INVALID_ID) box->SetInputField(number);
    };
    set(m_viewCheckBox.Get(), data.ViewID);
    set(m_uniqueCheckBox.Get(), data.UniqueID);
    set(m_ghostCheckBox.Get(), data.GhostID);
}

void UIPropertyMenu::UpdateProperty() {
    UINode* node = m_selectedNode.Get();
    if (!node || m_isUpdateDisabled) return;
    UINodeData& data = node->Data();
    data.IsStart = m_startCheckBox && m_startCheckBox->IsOn();
    data.IsGoal = m_goalCheckBox && m_goalCheckBox->IsOn();
    // A box that is off gives INVALID_ID, whatever number its field still holds.
    auto number = [](UICheckBox* box) { return box && box->IsOn() ? box->Value() : UINodeData::INVALID_ID; };
    data.ViewID = number(m_viewCheckBox.Get());
    // The unique mark carries no number of its own.
    data.UniqueID = m_uniqueCheckBox && m_uniqueCheckBox->IsOn() ? 0 : UINodeData::INVALID_ID;
    data.GhostID = number(m_ghostCheckBox.Get());
    node->UpdateText();
    node->UpdateColour();
}

void UIPropertyMenu::OnViewToggled(bool isOn) {
    if (isOn) FillLowestUnused(m_viewCheckBox.Get(), true);
}

void UIPropertyMenu::OnGhostToggled(bool isOn) {
    if (isOn) FillLowestUnused(m_ghostCheckBox.Get(), false);
}

void UIPropertyMenu::FillLowestUnused(UICheckBox* box, bool isView) {
    UINode* selected = m_selectedNode.Get();
    if (m_isUpdateDisabled || !box || !selected || !selected->Owner()) return;
    if (box->Value() != UINodeData::INVALID_ID) return; // a number the user typed stays
    // Nodes without a mark add INVALID_ID, which does no harm as the search starts at 0. With 0, 1
    // and 3 taken by others, the result is 2.
    std::set<int> used;
    for (UINode* node : selected->Owner()->Nodes())
        if (node != selected) used.insert(isView ? node->Data().ViewID : node->Data().GhostID);
    int lowest = 0;
    while (used.count(lowest))
        ++lowest;
    box->SetInputField(lowest);
}

} // namespace game
