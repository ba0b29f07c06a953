/*
 * Turns a map table, a generated maze or an editor drawing into rooms standing in the grid, then
 * works out the route from start to goal and its spoken steps. Start drives this: the map is read
 * into m_mapData, SetupRooms sizes the grid and makes the rooms row by row, and CreateAnswerList
 * searches the result. The search comes last because it needs the rooms and their indexes in
 * place. Failures are thrown as exceptions, which Start catches and answers by changing to the
 * fallback scene if there is one.
 */
#include "game/maze/FixedMapGenerator.h"

#include "game/foundation/CSVReader.h"
#include "game/foundation/Errors.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/Utility.h"
#include "game/gameflow/GhostLocator.h"
#include "game/gameflow/SceneFlow.h"
#include "game/maze/FixedMapPathFinder.h"
#include "game/maze/FixedMapSettings.h"
#include "game/maze/GenerateMaze.h"
#include "game/maze/Grid.h"
#include "game/maze/ItemCreator.h"
#include "game/maze/Room.h"
#include "game/persistence/GameData.h"
#include "game/persistence/Notices.h"

#include <fmt/format.h>

namespace game {

namespace {

// The two quarter turns of the route, tried in this order: clockwise seen from above first.
struct Turn {
    Quat rotation;
    RouteVoice voice;
};

const Turn& TurnAt(int i) {
    static const Turn turns[2] = {{engine::math::AngleAxis(90.0f, engine::math::Up), RouteVoice::TurnRight},
                                  {engine::math::AngleAxis(-90.0f, engine::math::Up), RouteVoice::TurnLeft}};
    return turns[i];
}

// Applies one quarter turn to facing and accepts it only if the result points along next; the
// minus sign here and the one in IsOppositeDirection cancel out. On a match facing becomes the new
// heading, which the following step is measured against, and a Forward follows the turn because
// the route also enters the next cell. Otherwise nothing changes.
void CheckRotation(std::vector<RouteVoice>& voices, Vec3& facing, const Vec3& next, const Quat& rotation, RouteVoice voice) {
    const Vec3 result = rotation * facing;
    if (FixedMapGenerator::IsOppositeDirection(result, -next)) {
        voices.push_back(voice);
        voices.push_back(RouteVoice::Forward);
        facing = result;
    }
}

} // namespace

void FixedMapGenerator::Start() {
    SetupUniqueFlags();
    try {
        // A map already set by LoadTable or LoadInEditor is kept, so those must be called before
        // this point.
        if (!IsEditor && !m_isTableGiven) Load();
        SetupRooms();
    } catch (const std::exception& e) {
        // A level whose map is missing, malformed or has no route cannot be played: say so plainly
        // and leave the scene to the fallback instead of stopping the program.
        m_loadError = e.what();
        Log::Error("The maze could not be built: {}", m_loadError);
        World& world = gameObject().GetWorld();
        const int scene = IsEditor ? -1 : SceneFlow::SceneAfterLevel(m_fallbackScene);
        if (scene >= 0 && world.HasScene(scene)) {
            Log::Info("Returning to scene {} ({})", world.SceneName(scene), scene);
            Notices::Post(Notices::Row::NoticeLevelNotBuilt);
            // As a level left by the player: the scene it returns to finds what it needs loaded
            // (the main menu its texts).
            SceneFlow::ChangeScene(static_cast<SceneTypes>(scene), SceneFlow::SceneLoadType::Normal,
                                 engine::LoadSceneMode::Single);
        }
    }
}

// A map carried by PlayMap takes the place of the level's table, and in Automatic mode a generated
// maze is used instead of either. Without local data the level is 0 and the mode Normal.
void FixedMapGenerator::Load() {
    LocalData* local = GameData::CurrentLocalData();
    const int level = local ? local->SelectedLevel : 0;
    const auto mode = local ? local->GameMode : GameDefine::GameMode::Normal;
    CSVReader reader("//");
    std::string name = m_fileName + std::to_string(level);
    if (local && local->PlayMap.IsSet()) {
        name = local->PlayMap.Name;
        reader.SetData(local->PlayMap.Rows);
    } else {
        reader.Load("Tables/Map/" + name);
    }
    Log::Info("Loaded map name = {}", name);
    if (mode == GameDefine::GameMode::Automatic) {
        GenerateMaze maze;
        m_mapData = MapData(maze.autoMazeNode_);
    } else {
        m_mapData = MapData(reader, mode);
    }
    AfterMapRead();
}

void FixedMapGenerator::LoadTable(const CSVReader& table) {
    m_mapData = MapData(table);
    m_isTableGiven = true;
    AfterMapRead();
}

// Needs m_mapData filled: a time trial without a positive budget of its own gets its viewing time
// from the number of viewpoints. With 5 viewpoints it is 5 times TIME_TRIAL_VIEW_DURATION.
void FixedMapGenerator::AfterMapRead() {
    if (LocalData* local = GameData::CurrentLocalData(); local && local->IsTimeTrial())
        local->ViewDuration = local->TimeTrialBudget > 0 ? local->TimeTrialBudget
                                                         : static_cast<float>(NumberOfViews()) * GameDefine::TIME_TRIAL_VIEW_DURATION;
}

void FixedMapGenerator::LoadInEditor(const std::vector<std::vector<std::string>>& data) {
    IsEditor = true;
    CSVReader reader("//");
    reader.SetData(data);
    // The drawing as drawn: a Reverse game played before must not mirror it.
    m_mapData = MapData(reader, GameDefine::GameMode::Normal);
}

void FixedMapGenerator::SetupRooms() {
    Grid* grid = m_grid.Get();
    if (!grid) throw MapRouteError("the map generator has no grid");
    if (!m_settings) throw MapRouteError("the map generator has no room templates");
    grid->InstantiateGrid(m_mapData.NumColumns(), m_mapData.NumRows());
    int built = 0;
    for (int y = 0; y < m_mapData.NumRows(); ++y)
        for (int x = 0; x < m_mapData.NumColumns(); ++x)
            if (CreateRoom(x, y)) ++built;
    Log::Info("Rooms built = {} of {} x {}", built, m_mapData.NumColumns(), m_mapData.NumRows());
    // Without this test, a drawing that has no start or goal yet would throw in the editor.
    if (!IsEditor) CreateAnswerList();
}

Room* FixedMapGenerator::CreateRoom(int x, int y) {
    const MapData::CellData& c = m_mapData.GetData(x, y);
    // The grid cell stays empty, so the path finder makes no node for it.
    if (c.IsEmptyRoom()) return nullptr;
    World& world = gameObject().GetWorld();
    const auto& templates = m_settings->Rooms;
    // The room code comes from the map data, so it is checked before it indexes the templates; the
    // negative test has to precede the cast to size_t.
    if (c.Type < 0 || static_cast<size_t>(c.Type) >= templates.size() || !templates[static_cast<size_t>(c.Type)])
        throw MissingResourceError(fmt::format("no room template for room code {} (cell {}, {})", c.Type, x, y));
    SceneObject* object = world.Instantiate(templates[static_cast<size_t>(c.Type)], nullptr);
    Room* room = object ? object->GetComponent<Room>() : nullptr;
    if (!room) throw MissingResourceError(fmt::format("the template of room code {} has no Room", c.Type));
    room->IsCreateRoom = true;
    // Columns run along +x and rows along -z: with a spacing of (4, 4), column 2 of row 3 stands
    // at (8, 0, -12).
    object->transform().SetPosition(Vec3(static_cast<float>(x) * m_cellSpacing.x, 0.0f, -static_cast<float>(y) * m_cellSpacing.y));
    room->CameraLocatorID = c.HasCameraLocator() ? c.LocatorID() : -1;

    auto placeInRoom = [&](const Prefab& prefab) -> SceneObject* {
        SceneObject* o = world.Instantiate(prefab, nullptr);
        if (!o) return nullptr;
        o->transform().SetParent(&object->transform(), true);
        o->transform().SetLocalPosition(Vec3(0, 0, 0));
        o->transform().SetLocalScale(Vec3(1, 1, 1));
        return o;
    };
    // The start is tested first, so a cell flagged as both counts as the start alone. If several
    // cells carry the same flag, the last one built is the one remembered.
    if (c.IsStart() || c.IsGoal()) {
        if (SceneObject* marker = placeInRoom(c.IsStart() ? m_startObject : m_goalObject))
            marker->transform().Rotate(Vec3(0, room->GetStartRotation(), 0));
        room->IsTarget = true;
        if (c.IsStart()) {
            m_startRoom = room;
        } else {
            room->IsCreateRoom = false;
            m_goalRoom = room;
        }
        if (auto* items = object->GetComponent<ItemCreator>()) world.Destroy(items);
    }
    // Stays -1 when the cell asks for no unique object or when they have all been used up; the
    // room then records -1 as its UniqueType.
    int uniqueIndex = -1;
    if (c.HasUniqueObject())
        if (SceneObject* unique = CreateUniqueObject(uniqueIndex)) {
            unique->transform().SetParent(&object->transform(), true);
            unique->transform().SetLocalPosition(Vec3(0, 0, 0));
            unique->transform().SetLocalScale(Vec3(1, 1, 1));
        }
    room->HasGhost = c.HasGhostLocator();
    if (room->HasGhost)
        if (SceneObject* ghost = placeInRoom(m_ghostLocatorTemplate))
            if (auto* locator = ghost->GetComponentInChildren<GhostLocator>(true)) locator->ID = c.GhostLocatorID();
    // SetRoom also gives the room its index, which CreateAnswerList reads for both ends of the
    // route.
    m_grid->GetCell(x, y)->SetRoom(room);
    room->UniqueType = uniqueIndex;
    return room;
}

bool FixedMapGenerator::IsAllUniqueCreated() const {
    for (bool created : m_hasCreatedUnique)
        if (!created) return false;
    return true;
}

// Draws until it hits an index not used yet, then marks it. At least one flag must be false or the
// loop does not end; CreateUniqueObject checks this first.
int FixedMapGenerator::GetUniqueIndex() {
    const int count = static_cast<int>(m_hasCreatedUnique.size());
    while (true) {
        const int index = engine::Random::Range(0, count);
        if (!m_hasCreatedUnique[static_cast<size_t>(index)]) {
            m_hasCreatedUnique[static_cast<size_t>(index)] = true;
            return index;
        }
    }
}

SceneObject* FixedMapGenerator::CreateUniqueObject(int& uniqueIndex) {
    uniqueIndex = -1;
    if (m_hasCreatedUnique.size() != m_uniqueObjects.size()) SetupUniqueFlags();
    if (IsAllUniqueCreated()) return nullptr;
    uniqueIndex = GetUniqueIndex();
    return gameObject().GetWorld().Instantiate(m_uniqueObjects[static_cast<size_t>(uniqueIndex)], nullptr);
}

// World direction of a step between two cells; a greater row is -z, as in CreateRoom. The column
// is compared first, so cells that differ in both give the horizontal direction, and equal cells
// give zero.
Vec3 FixedMapGenerator::GetDirections(Point start, Point target) {
    if (target.X < start.X) return Vec3(-1, 0, 0);
    if (target.X > start.X) return Vec3(1, 0, 0);
    if (target.Y > start.Y) return Vec3(0, 0, -1);
    if (target.Y < start.Y) return Vec3(0, 0, 1);
    return Vec3(0, 0, 0);
}

bool FixedMapGenerator::IsOppositeDirection(const Vec3& from, const Vec3& to) {
    return engine::math::Approximately(from, -to);
}

void FixedMapGenerator::CheckRotationVoice(Vec3& facing, const Vec3& directionOfNext, const Quat& rotation, VoiceType voiceToAdd) {
    CheckRotation(VoiceList, facing, directionOfNext, rotation, voiceToAdd);
}

// The heading at the start is the direction of the first step, so a route opens without a turn.
// For (0,0), (1,0), (1,1) it faces +x, then finds -z a right turn away, and the result is Forward,
// TurnRight, Goal.
std::vector<RouteVoice> FixedMapGenerator::CreateVoiceList(const std::vector<Point>& path) {
    std::vector<RouteVoice> voices;
    if (path.size() < 2) return voices;
    Vec3 facing = GetDirections(path[0], path[1]);
    voices.push_back(RouteVoice::Forward);
    for (size_t i = 2; i < path.size(); ++i) {
        const Vec3 d = GetDirections(path[i - 1], path[i]);
        if (engine::math::Approximately(d, facing)) {
            voices.push_back(RouteVoice::Forward);
            continue;
        }
        // Both turns are tried without stopping: after a match facing equals d, and a further
        // quarter turn cannot give d again.
        for (int t = 0; t < 2; ++t) CheckRotation(voices, facing, d, TurnAt(t).rotation, TurnAt(t).voice);
    }
    voices.push_back(RouteVoice::Goal);
    // On a route from the path finder the entry before Goal is the Forward into the goal cell,
    // which Goal replaces. A route of two cells is left with Goal alone.
    voices.erase(voices.end() - 2);
    return voices;
}

void FixedMapGenerator::CreateAnswerList() {
    Room* start = m_startRoom.Get();
    Room* goal = m_goalRoom.Get();
    if (!start) throw MapRouteError("the map has no start room");
    if (!goal) throw MapRouteError("the map has no goal room");
    if (start == goal || start->Index() == goal->Index()) throw MapRouteError("the start room is the goal room");
    FixedMapPathFinder finder(*m_grid);
    // FindPath leaves out the start cell, which is put in front below, and returns nothing when
    // there is no route.
    std::vector<Point> steps = finder.FindPath(start->Index(), goal->Index());
    if (steps.empty())
        throw MapRouteError(fmt::format("the goal {} cannot be reached from the start {}", goal->Index().ToString(),
                                        start->Index().ToString()));
    PathList.clear();
    PathList.push_back(start->Index());
    PathList.insert(PathList.end(), steps.begin(), steps.end());
    VoiceList = CreateVoiceList(PathList);
    Log::Info("Answer voice count = {}", VoiceList.size());
}

FixedMapGenerator* FixedMapGenerator::Find() { return Utility::FindByTag<FixedMapGenerator>(TagDefine::MAP_GENERATOR); }

} // namespace game
