#pragma once
// Writes a map table into the editor's grid: each cell's marks into its node and a line for each
// doorway of its room code (a passage listed by both its cells is drawn once).
#include "game/foundation/CSVReader.h"
#include "game/maze/Directions.h"
#include "game/maze/MapData.h"

namespace game {

class UINode;
class UINodeManager;

class UIEditorFileLoader {
public:
    UIEditorFileLoader(const CSVReader& file, UINodeManager& nodeManager)
        : m_file(file), m_nodeManager(nodeManager) {}

    // Raises FormatError for a malformed table (nothing is written then).
    void Setup();
    void SetupNode(const MapData::CellData& data, int x, int y);
    void SetDataToNode(UINode& node, const MapData::CellData& data);
    void SetLinesToNode(UINode& node, const MapData::CellData& data);
    void ConnectLineToDirection(UINode& node, Directions direction);

private:
    const CSVReader& m_file;
    UINodeManager& m_nodeManager;
};

} // namespace game
