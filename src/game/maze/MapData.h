#pragma once
// The in-memory map: a rows × columns array of cells read from a map table or converted from a
// generated maze. Cell (x, y) is column x, row y; row 0 is the first line that is not a comment.
#include "game/foundation/GameDefine.h"
#include "game/maze/AutoMazeNode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class CSVReader;

class MapData {
public:
    static constexpr char SEPARATOR = '_';
    static constexpr char TAG_LOCATOR = 'v';
    static constexpr char TAG_START = 's';
    static constexpr char TAG_GOAL = 'g';
    static constexpr char TAG_UNIQUE = 'u';
    static constexpr char TAG_FLOOR = 'f';
    static constexpr char TAG_GHOST = 'm';
    static constexpr int EMPTY_ROOM = 15;

    class CellData {
    public:
        enum class TargetType : int32_t { None = 0, Start = 1, Goal = 2 };
        struct ObjectData {
            int32_t ID = -1;
            bool HasObject = false;
        };

        CellData() = default;
        CellData(int32_t type, bool hasLocator, TargetType targetType, bool hasUniqueObject, bool isFlippedFloor,
                 int32_t locatorID, int32_t uniqueID, int32_t ghostID)
            : Type(type), Target(targetType), LocatorData{locatorID, hasLocator},
              UniqueObjectData{uniqueID, hasUniqueObject}, GhostData{ghostID, ghostID >= 0},
              IsFlippedFloor(isFlippedFloor) {}

        int32_t Type = EMPTY_ROOM;
        TargetType Target = TargetType::None;
        ObjectData LocatorData;
        ObjectData UniqueObjectData;
        ObjectData GhostData;
        bool IsFlippedFloor = false;

        bool HasCameraLocator() const { return LocatorData.HasObject; }
        int32_t LocatorID() const { return LocatorData.ID; }
        bool HasUniqueObject() const { return UniqueObjectData.HasObject; }
        int32_t UniqueObjectID() const { return UniqueObjectData.ID; }
        bool HasGhostLocator() const { return GhostData.HasObject; }
        int32_t GhostLocatorID() const { return GhostData.ID; }
        bool IsEmptyRoom() const { return Type == EMPTY_ROOM; }
        bool IsStart() const { return Target == TargetType::Start; }
        bool IsGoal() const { return Target == TargetType::Goal; }
    };
    using TargetType = CellData::TargetType;

    MapData() = default;
    // Reads with the current game mode (Reverse mirrors the map, see below).
    explicit MapData(const CSVReader& dataFile);
    MapData(const CSVReader& dataFile, GameDefine::GameMode mode);
    explicit MapData(const std::vector<std::vector<AutoMazeNode>>& nodes);

    // Builds the cells of a loaded table. A malformed table raises FormatError naming the table, the
    // row and the column; nothing is read outside a row. In Reverse mode every row is read from its end,
    // every room replaced by its mirror image, and unique objects are left out.
    void Setup(const CSVReader& dataFile);
    void SetupForAutoMaze(const std::vector<std::vector<AutoMazeNode>>& nodes);

    const CellData& GetData(int x, int y) const { return m_data.at(static_cast<size_t>(y)).at(static_cast<size_t>(x)); }
    CellData CreateCellData(const CSVReader& dataFile, int x, int y);
    std::vector<std::string> GetCellString(const CSVReader& dataFile, int x, int y) const;
    int GetRoomID(const std::string& data, const CSVReader& dataFile, int x, int y) const;

    static CellData AutoMazeConverter(const AutoMazeNode& node);
    static int GetRoomTypeOfAutoMaze(const AutoMazeNode& node);

    int NumRows() const { return static_cast<int>(m_data.size()); }
    int NumColumns() const { return m_data.empty() ? 0 : static_cast<int>(m_data[0].size()); }
    int NumberOfViews() const { return m_numberOfViews; }
    bool IsUniqueEnabled() const { return m_mode != GameDefine::GameMode::Reverse; }
    bool IsReverse() const { return m_mode == GameDefine::GameMode::Reverse; }

    // The game mode of the running game (Normal when no game data exists, as in tools and tests).
    static GameDefine::GameMode CurrentGameMode();

private:
    [[noreturn]] static void Fail(const CSVReader& dataFile, int x, int y, std::string_view what);
    static int ParseNumber(const std::string& text, const CSVReader& dataFile, int x, int y, std::string_view what);

    std::vector<std::vector<CellData>> m_data;
    int32_t m_numberOfViews = 0;
    GameDefine::GameMode m_mode = GameDefine::GameMode::Normal;
};

} // namespace game
