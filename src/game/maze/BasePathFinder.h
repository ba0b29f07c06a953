#pragma once
// A* over a grid with unit steps and the Manhattan estimate. The subclass decides which cells exist
// and which neighbours are joined. Among equally short paths the result is fixed by the neighbour
// order (Up, Down, Left, Right), the insertion order of the open list and the rule that a later entry
// wins only when strictly better: callers (and the spoken route) rely on exactly that choice.
#include "game/foundation/Point.h"
#include "game/maze/SearchNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace game {

template <class T> class BasePathFinder {
public:
    static constexpr std::array<Point, 4> NEIGHBOR_DIRECTIONS{Point(0, -1), Point(0, 1), Point(-1, 0), Point(1, 0)};

    virtual ~BasePathFinder() = default;

    // The cells of a shortest path after the start, ending with the end cell; empty when the two are
    // equal, when no path exists, or when either cell holds no room.
    std::vector<Point> FindPath(Point startPoint, Point endPoint) {
        if (startPoint == endPoint) return {};
        ResetSearchNodes();
        SearchNode* startNode = NodeAt(startPoint);
        SearchNode* endNode = NodeAt(endPoint);
        if (!startNode || !endNode) return {};
        startNode->InOpenList = true;
        startNode->DistanceTraveled = 0;
        startNode->DistanceToGoal = Heuristic(startPoint, endPoint);
        m_openList.push_back(startNode);
        while (!m_openList.empty()) {
            SearchNode* best = FindBestNode();
            if (!best) break;
            if (best == endNode) return FindFinalPath(startNode, endNode);
            for (SearchNode* n : best->Neighbors) {
                if (!n || !n->Walkable) continue;
                const float g = best->DistanceTraveled + 1.0f;
                const float h = Heuristic(n->Position, endPoint);
                if (n->InOpenList || n->InClosedList) {
                    if (g < n->DistanceTraveled) {
                        n->DistanceToGoal = g + h;
                        n->DistanceTraveled = g;
                        n->Parent = best;
                    }
                } else {
                    n->Parent = best;
                    n->InOpenList = true;
                    n->DistanceToGoal = g + h;
                    n->DistanceTraveled = g;
                    m_openList.push_back(n);
                }
            }
            m_openList.erase(std::find(m_openList.begin(), m_openList.end(), best));
            best->InClosedList = true;
        }
        return {};
    }

    static float Heuristic(Point a, Point b) {
        return static_cast<float>(std::abs(a.X - b.X) + std::abs(a.Y - b.Y));
    }

protected:
    BasePathFinder(T& map, Point size) : m_levelWidth(size.X), m_levelHeight(size.Y), m_map(&map) {}

    // Called by the subclass constructor, once its virtual functions can be used.
    void InitializeSearchNodes() {
        m_searchNodes.assign(static_cast<size_t>(std::max(0, m_levelWidth) * std::max(0, m_levelHeight)), nullptr);
        m_storage.clear();
        for (int x = 0; x < m_levelWidth; ++x)
            for (int y = 0; y < m_levelHeight; ++y) {
                if (!IsValidCell(x, y)) continue;
                auto node = std::make_unique<SearchNode>();
                node->Position = Point(x, y);
                node->Walkable = true;
                m_searchNodes[Slot(x, y)] = node.get();
                m_storage.push_back(std::move(node));
            }
        for (auto& node : m_storage)
            for (size_t k = 0; k < 4; ++k) {
                const Point p = node->Position + NEIGHBOR_DIRECTIONS[k];
                if (p.X < 0 || p.X > m_levelWidth - 1 || p.Y < 0 || p.Y > m_levelHeight - 1) continue;
                SearchNode* n = m_searchNodes[Slot(p.X, p.Y)];
                if (!n || !n->Walkable) continue;
                if (!IsWalkableCell(node->Position, p, NEIGHBOR_DIRECTIONS[k])) continue;
                node->Neighbors[k] = n;
            }
    }

    virtual bool IsValidCell(int x, int y) = 0;
    virtual bool IsWalkableCell(Point originalIndex, Point neighborIndex, Point direction) = 0;

    void ResetSearchNodes() {
        m_openList.clear();
        m_closedList.clear();
        for (auto& node : m_storage) {
            node->InOpenList = node->InClosedList = false;
            node->DistanceToGoal = node->DistanceTraveled = std::numeric_limits<float>::max();
            node->Parent = nullptr;
        }
    }

    // The open entry with the smallest estimate; ties go to the entry that was added first.
    SearchNode* FindBestNode() {
        if (m_openList.empty()) return nullptr;
        SearchNode* best = m_openList.front();
        for (SearchNode* n : m_openList)
            if (n->DistanceToGoal < best->DistanceToGoal) best = n;
        return best;
    }

    std::vector<Point> FindFinalPath(SearchNode* startNode, SearchNode* endNode) {
        m_closedList.clear();
        for (SearchNode* n = endNode; n && n != startNode; n = n->Parent) m_closedList.push_back(n);
        std::vector<Point> out;
        out.reserve(m_closedList.size());
        for (auto it = m_closedList.rbegin(); it != m_closedList.rend(); ++it) out.push_back((*it)->Position);
        return out;
    }

    SearchNode* NodeAt(Point p) const {
        if (p.X < 0 || p.Y < 0 || p.X >= m_levelWidth || p.Y >= m_levelHeight) return nullptr;
        return m_searchNodes[Slot(p.X, p.Y)];
    }

    int m_levelWidth = 0;
    int m_levelHeight = 0;
    int m_cellWidth = 1;
    int m_cellHeight = 1;
    std::vector<SearchNode*> m_openList;
    std::vector<SearchNode*> m_closedList;
    T* m_map;

private:
    size_t Slot(int x, int y) const { return static_cast<size_t>(x) * static_cast<size_t>(m_levelHeight) + static_cast<size_t>(y); }

    std::vector<SearchNode*> m_searchNodes; // [column][row], empty where no cell exists
    std::vector<std::unique_ptr<SearchNode>> m_storage;
};

} // namespace game
