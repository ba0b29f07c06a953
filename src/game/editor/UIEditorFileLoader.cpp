#include "game/editor/UIEditorFileLoader.h"

#include "game/editor/UILineDrawer.h"
#include "game/editor/UINode.h"
#include "game/editor/UINodeManager.h"
#include "game/maze/RoomTypeGenerator.h"

namespace game {

void UIEditorFileLoader::Setup() {
    // Read as drawn, whatever mode was played last: Reverse would mirror it and drop unique marks.
    const MapData map(m_file, GameDefine::GameMode::Normal);
    for (int y = 0; y < map.NumRows(); ++y)
        for (int x = 0; x < map.NumColumns(); ++x)
            SetupNode(map.GetData(x, y), x, y);
}

void UIEditorFileLoader::SetupNode(const MapData::CellData& data, int x, int y) {
    if (data.IsEmptyRoom()) return;
    UINode* node = m_nodeManager.GetNode(x, y);
    if (!node) return;
    SetDataToNode(*node, data);
    SetLinesToNode(*node, data);
}

void UIEditorFileLoader::SetDataToNode(UINode& node, const MapData::CellData& data) {
    UINodeData& d = node.Data();
    d.IsStart = data.IsStart();
    d.IsGoal = data.IsGoal();
    d.ViewID = data.LocatorData.ID;
    d.GhostID = data.HasGhostLocator() ? data.GhostData.ID : UINodeData::INVALID_ID; // below 0: no ghost
    d.UniqueID = data.UniqueObjectData.ID;
    node.UpdateText();
    node.UpdateColour();
}

void UIEditorFileLoader::SetLinesToNode(UINode& node, const MapData::CellData& data) {
    for (Directions d : UIRoomDirectionGenerator().CreateLineDirectionFromType(data.Type))
        ConnectLineToDirection(node, d);
}

void UIEditorFileLoader::ConnectLineToDirection(UINode& node, Directions direction) {
    const Point step = UINode::DirectionToIndex(direction);
    const Point target{node.Index().X + step.X, node.Index().Y + step.Y};
    UINode* other = m_nodeManager.GetNode(target.X, target.Y);
    // The passage's other cell may have drawn it already: no line is made just to be thrown away.
    if (!other || !node.IsConnectable(*other)) return;
    UILineDrawer* line = m_nodeManager.CreateLine(node, node.Position());
    if (line && !line->ConnectNodes(*other, false)) node.gameObject().GetWorld().Destroy(&line->gameObject());
}

} // namespace game
