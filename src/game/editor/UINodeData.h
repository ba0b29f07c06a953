#pragma once
// What the user marked on one node of the editor's grid: start, goal, and the numbers of a camera
// view, a unique object and a ghost (−1: none).
#include <cstdint>
#include <string>

namespace game {

class UINodeData {
public:
    static constexpr int32_t INVALID_ID = -1;

    bool IsStart = false;
    bool IsGoal = false;
    int32_t ViewID = INVALID_ID;
    int32_t UniqueID = INVALID_ID;
    int32_t GhostID = INVALID_ID;

    bool HasView() const { return ViewID != INVALID_ID; }
    bool HasUnique() const { return UniqueID != INVALID_ID; }
    bool HasGhost() const { return GhostID != INVALID_ID; }

    void Reset() { *this = UINodeData(); }
    bool operator==(const UINodeData&) const = default;

    // The node's tag suffix in the map format: "_s" then view, unique and ghost; a goal writes
    // "_g" and nothing else (a start that is also marked goal stays a start).
    std::string ToString() const {
        std::string out;
        if (!IsStart && IsGoal) return "_g";
        if (IsStart) out += "_s";
        if (HasView()) out += "_v" + std::to_string(ViewID);
        if (HasUnique()) out += "_u" + std::to_string(UniqueID);
        if (HasGhost()) out += "_m" + std::to_string(GhostID);
        return out;
    }
};

} // namespace game
