#pragma once
// The editor's grid of nodes, one a maze cell, laid out in the grid's rectangle at m_space apart.
// It builds and rebuilds the grid from the two size fields (integers only), creates the lines,
// and converts the drawing into the string table of the map format.
#include "engine/core/Prefab.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Point.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class InputField;
class RectTransform;
} // namespace engine

namespace game {

class UINode;
class UILineDrawer;
class UIPropertyMenu;

class UINodeManager : public Component {
public:
    using StringTable = std::vector<std::vector<std::string>>;

    // Scene-configured.
    Ref<SceneObject> m_lineRoot;
    Ref<UIPropertyMenu> m_propertyRoot;
    Ref<engine::InputField> m_widthInputField;
    Ref<engine::InputField> m_heightInputField;
    Prefab m_nodeTemplate;
    Prefab m_lineTemplate;
    Vec3 m_space{0, 0, 0};
    int m_width = 0;
    int m_height = 0;
    // The largest column and row count the size fields accept (a bigger value is lowered to it).
    int m_maxSize = 10;

    int SpaceWidth() const { return static_cast<int>(m_space.x); }
    int RowCount() const { return m_height; }
    int ColumnCount() const { return m_width; }

    void InitializeGrid();
    void RegenerateGrid();
    void DestroyUnusedNodes();
    UINode* CreateNode(int x, int y);
    UILineDrawer* CreateLine(UINode& startNode, const Vec2& pos);

    UINode* GetNode(int x, int y) const;
    bool IsInvalidIndex(int x, int y) const { return x < 0 || y < 0 || x >= m_width || y >= m_height; }
    bool IsInvalidIndex(Point p) const { return IsInvalidIndex(p.X, p.Y); }
    static bool IsInvalidSize(int size) { return size <= 0; }

    // Bound to the end of an edit of the size fields.
    void ResizeWidth();
    void ResizeHeight();
    // Both sizes at once (limited to m_maxSize); rebuilds also when they are the current ones.
    void Resize(int width, int height);

    bool IsCollideWithNode(const Vec2& pos, const UINode* ignore, UINode*& target) const;

    void DestroyAllUnattachedLines();
    void DestroyAllLines();
    void ClearData();

    StringTable ConvertToData() const;
    void ShowProperty(UINode& node);

    // Every node, row by row.
    std::vector<UINode*> Nodes() const;

protected:
    void Start() override;

private:
    // The value of a size field, or nothing when it holds no size; puts the size that holds back into it.
    std::optional<int> ReadSize(engine::InputField* field, int current);
    void ShowSizes();

    std::vector<std::vector<Ref<UINode>>> m_grid; // [row][column]
    Ref<engine::RectTransform> m_transform;
};

} // namespace game
