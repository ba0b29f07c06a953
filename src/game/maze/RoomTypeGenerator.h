#pragma once
// The rules between doorways and room codes: an editor node's lines → its room code, and a code →
// the code of its left–right mirror image.
#include "game/maze/Directions.h"
#include "game/maze/Room.h"

#include <array>
#include <vector>

namespace game {

class RoomTypeGenerator {
public:
    static constexpr int CROSS = 0;
    static constexpr int DEAD_END_START = 1;
    static constexpr int DEAD_END_END = 4;
    static constexpr int STRAIGHT_SIDE = 5;
    static constexpr int STRAIGHT_UP_DOWN = 6;
    static constexpr int L_START = 7;
    static constexpr int L_END = 10;
    static constexpr int T_START = 11;
    static constexpr int T_END = 14;
    static constexpr int EMPTY = 15;

    // Entry k: the open side of dead end 1 + k.
    static constexpr std::array<Directions, 4> DEAD_END_DIRECTION_ORDERS{Directions::Down, Directions::Left,
                                                                        Directions::Up, Directions::Right};
    // Entry k: the closed side of T room 11 + k.
    static constexpr std::array<Directions, 4> T_DIRECTION_ORDERS{Directions::Up, Directions::Right,
                                                                 Directions::Down, Directions::Left};

    static bool IsDeadEndID(int id) { return id >= DEAD_END_START && id <= DEAD_END_END; }
    static bool IsStraightID(int id) { return id == STRAIGHT_SIDE || id == STRAIGHT_UP_DOWN; }
    static bool IsLID(int id) { return id >= L_START && id <= L_END; }
    static bool IsTID(int id) { return id >= T_START && id <= T_END; }

    // The shape group of a room code (Empty for 15 and anything outside 0–15).
    static Room::RoomType GetRoomTypeFromID(int id);

    int GetRoomID(const DirectionSlots& lines) const;
    Room::RoomType GetRoomTypeFromPathCount(const DirectionSlots& lines) const;
    static int GetLineCount(const DirectionSlots& lines);
    static std::vector<Directions> FindPathDirections(const DirectionSlots& lines, bool isFindPath);
    static int FindSingleDirectionID(const DirectionSlots& lines, bool isFindPath, int start, int end,
                                     const std::array<Directions, 4>& directionOrders);
    int GetDeadEndID(const DirectionSlots& lines) const;
    int GetStraightID(const DirectionSlots& lines) const;
    int GetLID(const DirectionSlots& lines) const;
    int GetTID(const DirectionSlots& lines) const;

    static int GetMirrorRoomID(int id);
    static int ConvertDeadEndToMirrorID(int id);
    static int ConvertLToMirrorID(int id);
    static int ConvertTToMirrorID(int id);
};

class UIRoomDirectionGenerator {
public:
    // The doorways of a room code, in the order the editor draws their lines; empty for 0 and 15.
    std::vector<Directions> CreateLineDirectionFromType(int type) const;
    static void AddStraightDirectionsToList(int type, std::vector<Directions>& list);
    static void AddLDirectionsToList(int type, std::vector<Directions>& list);
    static void AddTDirectionsToList(int type, std::vector<Directions>& list);
};

// Every open side of a room code, for all codes including the cross (0: all four; 15: none).
std::vector<Directions> OpenSidesOfRoomCode(int code);

} // namespace game
