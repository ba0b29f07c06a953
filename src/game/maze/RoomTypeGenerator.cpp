#include "game/maze/RoomTypeGenerator.h"

#include <algorithm>

namespace game {

Room::RoomType RoomTypeGenerator::GetRoomTypeFromID(int id) {
    if (id == CROSS) return Room::RoomType::Cross;
    if (IsDeadEndID(id)) return Room::RoomType::End;
    if (IsStraightID(id)) return Room::RoomType::Straight;
    if (IsLID(id)) return Room::RoomType::L;
    if (IsTID(id)) return Room::RoomType::T;
    return Room::RoomType::Empty;
}

int RoomTypeGenerator::GetLineCount(const DirectionSlots& lines) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), true));
}

std::vector<Directions> RoomTypeGenerator::FindPathDirections(const DirectionSlots& lines, bool isFindPath) {
    std::vector<Directions> out;
    for (int k = 0; k < 4; ++k)
        if (lines[static_cast<size_t>(k)] == isFindPath) out.push_back(static_cast<Directions>(k));
    return out;
}

Room::RoomType RoomTypeGenerator::GetRoomTypeFromPathCount(const DirectionSlots& lines) const {
    switch (GetLineCount(lines)) {
    case 1: return Room::RoomType::End;
    case 2: {
        auto d = FindPathDirections(lines, true);
        const bool straight = (d[0] == Directions::Up && d[1] == Directions::Down) ||
                              (d[0] == Directions::Right && d[1] == Directions::Left);
        return straight ? Room::RoomType::Straight : Room::RoomType::L;
    }
    case 3: return Room::RoomType::T;
    case 4: return Room::RoomType::Cross;
    default: return Room::RoomType::Empty;
    }
}

int RoomTypeGenerator::GetRoomID(const DirectionSlots& lines) const {
    switch (GetRoomTypeFromPathCount(lines)) {
    case Room::RoomType::Cross: return CROSS;
    case Room::RoomType::End: return GetDeadEndID(lines);
    case Room::RoomType::Straight: return GetStraightID(lines);
    case Room::RoomType::L: return GetLID(lines);
    case Room::RoomType::T: return GetTID(lines);
    default: return EMPTY;
    }
}

int RoomTypeGenerator::FindSingleDirectionID(const DirectionSlots& lines, bool isFindPath, int start, int end,
                                             const std::array<Directions, 4>& orders) {
    auto dirs = FindPathDirections(lines, isFindPath);
    if (dirs.empty()) return start;
    const Directions d = dirs[0];
    if (d == orders[0]) return start;
    if (d == orders[1]) return start + 1;
    if (d == orders[2]) return start + 2;
    if (d == orders[3]) return end;
    return start;
}

int RoomTypeGenerator::GetDeadEndID(const DirectionSlots& lines) const {
    return FindSingleDirectionID(lines, true, DEAD_END_START, DEAD_END_END, DEAD_END_DIRECTION_ORDERS);
}

int RoomTypeGenerator::GetStraightID(const DirectionSlots& lines) const {
    auto d = FindPathDirections(lines, true);
    return !d.empty() && (d[0] == Directions::Left || d[0] == Directions::Right) ? STRAIGHT_SIDE : STRAIGHT_UP_DOWN;
}

int RoomTypeGenerator::GetLID(const DirectionSlots& lines) const {
    auto has = [&](Directions d) { return lines[static_cast<size_t>(d)]; };
    if (has(Directions::Right) && has(Directions::Down)) return 7;
    if (has(Directions::Down) && has(Directions::Left)) return 8;
    if (has(Directions::Up) && has(Directions::Right)) return 9;
    return 10;
}

int RoomTypeGenerator::GetTID(const DirectionSlots& lines) const {
    return FindSingleDirectionID(lines, false, T_START, T_END, T_DIRECTION_ORDERS);
}

int RoomTypeGenerator::ConvertDeadEndToMirrorID(int id) { return id == 2 ? 4 : id == 4 ? 2 : id; }
int RoomTypeGenerator::ConvertLToMirrorID(int id) {
    switch (id) {
    case 7: return 8;
    case 8: return 7;
    case 9: return 10;
    case 10: return 9;
    default: return id;
    }
}
int RoomTypeGenerator::ConvertTToMirrorID(int id) { return id == 12 ? 14 : id == 14 ? 12 : id; }

int RoomTypeGenerator::GetMirrorRoomID(int id) {
    if (id < CROSS || id > EMPTY) return EMPTY;
    if (IsDeadEndID(id)) return ConvertDeadEndToMirrorID(id);
    if (IsLID(id)) return ConvertLToMirrorID(id);
    if (IsTID(id)) return ConvertTToMirrorID(id);
    return id;
}

std::vector<Directions> UIRoomDirectionGenerator::CreateLineDirectionFromType(int type) const {
    std::vector<Directions> list;
    if (RoomTypeGenerator::IsDeadEndID(type))
        list.push_back(RoomTypeGenerator::DEAD_END_DIRECTION_ORDERS[static_cast<size_t>(type - 1)]);
    else if (RoomTypeGenerator::IsStraightID(type))
        AddStraightDirectionsToList(type, list);
    else if (RoomTypeGenerator::IsLID(type))
        AddLDirectionsToList(type, list);
    else if (RoomTypeGenerator::IsTID(type))
        AddTDirectionsToList(type, list);
    return list;
}

void UIRoomDirectionGenerator::AddStraightDirectionsToList(int type, std::vector<Directions>& list) {
    if (type == 5) list.insert(list.end(), {Directions::Left, Directions::Right});
    else list.insert(list.end(), {Directions::Up, Directions::Down});
}

void UIRoomDirectionGenerator::AddLDirectionsToList(int type, std::vector<Directions>& list) {
    switch (type) {
    case 7: list.insert(list.end(), {Directions::Right, Directions::Down}); break;
    case 8: list.insert(list.end(), {Directions::Down, Directions::Left}); break;
    case 9: list.insert(list.end(), {Directions::Up, Directions::Right}); break;
    default: list.insert(list.end(), {Directions::Up, Directions::Left}); break;
    }
}

void UIRoomDirectionGenerator::AddTDirectionsToList(int type, std::vector<Directions>& list) {
    const Directions closed = RoomTypeGenerator::T_DIRECTION_ORDERS[static_cast<size_t>(type - 11)];
    for (Directions d : {Directions::Up, Directions::Down, Directions::Right, Directions::Left})
        if (d != closed) list.push_back(d);
}

std::vector<Directions> OpenSidesOfRoomCode(int code) {
    if (code == RoomTypeGenerator::CROSS) return {Directions::Up, Directions::Down, Directions::Right, Directions::Left};
    return UIRoomDirectionGenerator().CreateLineDirectionFromType(code);
}

} // namespace game
