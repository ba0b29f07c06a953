#pragma once
// Builds the level's maze when the game scene starts: reads the level's map table (or generates a
// maze in Automatic mode), creates one room per cell, places the start and goal markers, unique
// objects and ghost locators, and computes the answer route with its spoken steps.
// It starts before the game state manager, which relies on the rooms being there.
#include "game/maze/BaseMapGenerator.h"
#include "game/maze/MapData.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

class CSVReader;
class FixedMapSettings;
class Room;

// A map that cannot be played: no start, no goal, start = goal, or the goal cannot be reached.
class MapRouteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FixedMapGenerator : public BaseMapGenerator {
public:
    // The level's (tagged TagDefine::MAP_GENERATOR); nullptr outside a level.
    static FixedMapGenerator* Find();
    int ExecutionOrder() const override { return -100; }

    // Scene-configured.
    std::string m_fileName;
    Ref<FixedMapSettings> m_settings;
    // What the level does when its map cannot be built: the menu scene to return to (none: stay).
    int m_fallbackScene = -1;

    bool IsEditor = false;

    int NumberOfViews() const { return m_mapData.NumberOfViews(); }
    const MapData& GetMapData() const { return m_mapData; }
    // Empty after a successful start; otherwise why the map could not be built.
    const std::string& LoadError() const { return m_loadError; }

    // The level's map: "Tables/Map/" + m_fileName + level, or a generated maze in Automatic mode.
    void Load();
    // The editor's drawing, row × column cell strings. Sets IsEditor: no answer route is made.
    void LoadInEditor(const std::vector<std::vector<std::string>>& data);
    // Builds this table instead of the level's own (tools and tests); the route is still made.
    void LoadTable(const CSVReader& table);

    // Throws MapRouteError when the map has no route.
    void SetupRooms();
    Room* CreateRoom(int x, int y);
    SceneObject* CreateUniqueObject(int& uniqueIndex);
    bool IsAllUniqueCreated() const;
    int GetUniqueIndex();
    void CreateAnswerList();

    static Vec3 GetDirections(Point start, Point target);
    static bool IsOppositeDirection(const Vec3& from, const Vec3& to);
    void CheckRotationVoice(Vec3& facing, const Vec3& directionOfNext, const Quat& rotation, VoiceType voiceToAdd);
    // The spoken steps of a route (start first), as CreateAnswerList makes them.
    static std::vector<VoiceType> CreateVoiceList(const std::vector<Point>& pathWithStart);

protected:
    void Start() override;

private:
    void AfterMapRead();

    MapData m_mapData;
    bool m_isTableGiven = false;
    std::string m_loadError;
};

} // namespace game
