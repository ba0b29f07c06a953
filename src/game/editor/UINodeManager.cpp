/*
 * Keeps a table of nodes in step with the current width and height and turns it into the strings
 * of a map table. The size fields and Resize change the two counts first and then call
 * RegenerateGrid, which drops the nodes outside the new bounds, keeps those inside, and creates
 * the rest. The operations on the whole drawing walk the cells through Nodes, which passes over a
 * cell without a node. Lines are separate objects, so they have to be destroyed through their
 * nodes before a node goes.
 */
#include "game/editor/UINodeManager.h"

#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/UILineDrawer.h"
#include "game/editor/UINode.h"
#include "game/editor/UIPropertyMenu.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/TransformExtension.h"

#include <algorithm>

namespace game {

void UINodeManager::Start() {
    m_transform = &engine::RectOf(gameObject());
    InitializeGrid();
    ShowSizes();
}

void UINodeManager::InitializeGrid() {
    // A negative height would turn into a huge unsigned number, hence the limit at 0. A node that
    // could not be created still takes its place as a null entry, so column x stays at index x.
    m_grid.assign(static_cast<size_t>(std::max(0, m_height)), {});
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            m_grid[static_cast<size_t>(y)].emplace_back(CreateNode(x, y));
}

void UINodeManager::RegenerateGrid() {
    // This has to run while m_grid still has the old shape and m_width and m_height are already
    // the new ones. Going from 5 to 3 columns, it removes columns 3 and 4 of each row, and the
    // loop below carries columns 0 to 2 over.
    DestroyUnusedNodes();
    std::vector<std::vector<Ref<UINode>>> next(static_cast<size_t>(m_height));
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            // The new size may be larger than the old table, so both indices are checked against
            // what the table really holds.
            const bool wasInside = static_cast<size_t>(y) < m_grid.size() &&
                                   static_cast<size_t>(x) < m_grid[static_cast<size_t>(y)].size();
            UINode* old = wasInside ? m_grid[static_cast<size_t>(y)][static_cast<size_t>(x)].Get() : nullptr;
            // A cell inside the old table whose node no longer exists also gets a new one here.
            next[static_cast<size_t>(y)].emplace_back(old ? old : CreateNode(x, y));
        }
    m_grid = std::move(next);
}

void UINodeManager::DestroyUnusedNodes() {
    for (size_t y = 0; y < m_grid.size(); ++y)
        for (size_t x = 0; x < m_grid[y].size(); ++x) {
            if (static_cast<int>(y) < m_height && static_cast<int>(x) < m_width) continue;
            if (UINode* node = m_grid[y][x].Get()) {
                // Lines hang under the line root or the manager, not under their node, so
                // destroying the node alone would leave them behind.
                if (node->IsInitialized) node->DestroyAllLines();
                gameObject().GetWorld().Destroy(&node->gameObject());
            }
            m_grid[y][x].Reset();
        }
}

UINode* UINodeManager::CreateNode(int x, int y) {
    Transform* parent = m_transform ? &m_transform->transform() : &transform();
    SceneObject* o =
        gameObject().GetWorld().Instantiate(m_nodeTemplate, parent, Vec3(0, 0, 0), engine::math::Identity());
    if (!o) return nullptr;
    // The local transform is cleared first, since the anchored position below is meant to count
    // from a neutral state.
    TransformExtension::ResetLocal(o->transform());
    o->SetName("Node" + std::to_string(x) + "_" + std::to_string(y));
    // With m_space at (80, 80), the node of column 2, row 1 sits at (160, 80).
    engine::RectOf(*o).SetAnchoredPosition(
        {static_cast<float>(x) * m_space.x, static_cast<float>(y) * m_space.y});
    UINode* node = o->GetComponent<UINode>();
    if (node) node->SetIndex({x, y});
    return node;
}

// Returns null when the template cannot be instantiated or carries no UILineDrawer; otherwise the
// line is set up with its start node and position before the caller gets it.
UILineDrawer* UINodeManager::CreateLine(UINode& startNode, const Vec2& pos) {
    Transform* parent = m_lineRoot ? &m_lineRoot->transform() : &transform();
    SceneObject* o =
        gameObject().GetWorld().Instantiate(m_lineTemplate, parent, Vec3(0, 0, 0), engine::math::Identity());
    if (!o) return nullptr;
    TransformExtension::ResetLocal(o->transform());
    UILineDrawer* line = o->GetComponent<UILineDrawer>();
    if (line) line->Setup(*this, startNode, pos);
    return line;
}

UINode* UINodeManager::GetNode(int x, int y) const {
    // The table's own size is checked besides the current one, because the two differ between a
    // change of m_width or m_height and the end of RegenerateGrid.
    if (IsInvalidIndex(x, y) || static_cast<size_t>(y) >= m_grid.size() ||
        static_cast<size_t>(x) >= m_grid[static_cast<size_t>(y)].size())
        return nullptr;
    return m_grid[static_cast<size_t>(y)][static_cast<size_t>(x)].Get();
}

// Cells without a node are left out, so an index in this list cannot be turned back into a row and
// column by dividing by the width.
std::vector<UINode*> UINodeManager::Nodes() const {
    std::vector<UINode*> out;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (UINode* n = GetNode(x, y)) out.push_back(n);
    return out;
}

// With a limit of 10, "25" gives 10 and the field then shows 10; "0" or "abc" gives nothing and
// the field goes back to `current`.
std::optional<int> UINodeManager::ReadSize(engine::InputField* field, int current) {
    if (!field) return std::nullopt;
    int value = 0;
    std::optional<int> out;
    // Empty, a lone minus, 0 or a negative number is no size: the field shows the size that holds again.
    if (CSVReader::TryParseInt(field->text(), value) && !IsInvalidSize(value))
        out = std::min(value, m_maxSize);
    const int shown = out.value_or(current);
    // Compares the text and not the value, so "07" is tidied to "7". Setting it without
    // notification keeps the correction from counting as another edit.
    if (field->text() != std::to_string(shown)) field->SetTextWithoutNotify(std::to_string(shown));
    return out;
}

void UINodeManager::ResizeWidth() {
    const std::optional<int> w = ReadSize(m_widthInputField.Get(), m_width);
    if (!w || *w == m_width) return;
    m_width = *w;
    RegenerateGrid();
}

void UINodeManager::ResizeHeight() {
    const std::optional<int> h = ReadSize(m_heightInputField.Get(), m_height);
    if (!h || *h == m_height) return;
    m_height = *h;
    RegenerateGrid();
}

void UINodeManager::Resize(int width, int height) {
    // One bad size rejects both, so the grid is never left half resized.
    if (IsInvalidSize(width) || IsInvalidSize(height)) return;
    m_width = std::min(width, m_maxSize);
    m_height = std::min(height, m_maxSize);
    RegenerateGrid();
    ShowSizes();
}

void UINodeManager::ShowSizes() {
    if (auto* f = m_widthInputField.Get()) f->SetTextWithoutNotify(std::to_string(m_width));
    if (auto* f = m_heightInputField.Get()) f->SetTextWithoutNotify(std::to_string(m_height));
}

// The first hit in row order wins when nodes overlap; `target` is null whenever the result is
// false.
bool UINodeManager::IsCollideWithNode(const Vec2& pos, const UINode* ignore, UINode*& target) const {
    target = nullptr;
    for (UINode* node : Nodes()) {
        if (node == ignore) continue;
        if (node->IsCollide(pos)) {
            target = node;
            return true;
        }
    }
    return false;
}

void UINodeManager::DestroyAllUnattachedLines() {
    SceneObject* root = m_lineRoot.Get();
    if (!root) return;
    for (const auto& child : root->Children())
        if (auto* line = child->GetComponent<UILineDrawer>(); line && !line->IsPlaced())
            gameObject().GetWorld().Destroy(child.get());
}

void UINodeManager::DestroyAllLines() {
    for (UINode* node : Nodes())
        if (node->IsInitialized) node->DestroyAllLines();
}

void UINodeManager::ClearData() {
    for (UINode* node : Nodes())
        if (node->IsInitialized) node->Reset();
}

// The table has m_height rows of m_width cells whatever the state of the nodes. A missing node
// gets a fixed text and not a blank, because CSVReader drops empty cells and the columns after it
// would shift.
UINodeManager::StringTable UINodeManager::ConvertToData() const {
    StringTable data(static_cast<size_t>(std::max(0, m_height)),
                     std::vector<std::string>(static_cast<size_t>(std::max(0, m_width))));
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (UINode* node = GetNode(x, y))
                data[static_cast<size_t>(y)][static_cast<size_t>(x)] = node->ConvertToData();
            else
                data[static_cast<size_t>(y)][static_cast<size_t>(x)] = "15";
    return data;
}

void UINodeManager::ShowProperty(UINode& node) {
    UIPropertyMenu* menu = m_propertyRoot.Get();
    if (!menu) return;
    menu->gameObject().SetActive(true);
    menu->SetNode(node);
}

} // namespace game
