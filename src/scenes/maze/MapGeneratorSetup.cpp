/*
 * Assembles the map generator object: a grid, the settings with the room templates, and the
 * generator that is pointed at both. The options decide whether it starts inactive and whether it
 * gets marker templates, and the returned parts point at the components so that callers can go on
 * configuring them.
 */
#include "scenes/maze/MapGeneratorSetup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/foundation/TagDefine.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/FixedMapSettings.h"
#include "game/maze/Grid.h"
#include "game/maze/RoomGeometry.h"
#include "scenes/maze/MazeTemplates.h"

namespace scenes::maze {

MapGeneratorParts BuildMapGenerator(engine::World& w, const MapGeneratorOptions& options) {
    MapGeneratorParts parts;
    parts.object = w.CreateObject("MapGenerator", options.parent);
    parts.object->SetTag(game::TagDefine::MAP_GENERATOR);
    // Comes before any component is added, so that none of them is ever attached to an active
    // object when the caller asked for an inactive one.
    if (options.inactive) parts.object->SetActive(false);
    parts.grid = &parts.object->AddComponent<game::Grid>();
    parts.grid->m_viewHeight = game::room::kEyeHeight;
    parts.settings = &parts.object->AddComponent<game::FixedMapSettings>();
    parts.settings->Rooms = RoomTemplates();
    auto& generator = parts.object->AddComponent<game::FixedMapGenerator>();
    generator.m_grid = parts.grid;
    generator.m_settings = parts.settings;
    generator.m_cellSpacing = engine::Vec2(game::room::kSize, game::room::kSize);
    generator.m_fileName = options.levelFileName;
    generator.m_fallbackScene = options.fallbackScene;
    // The locator template set here is the one AddViewingExtras later wraps to bring the ghost, so
    // that call has to follow this one.
    if (options.markers) {
        generator.m_startObject = MarkerTemplate(MarkerKind::Start);
        generator.m_goalObject = MarkerTemplate(MarkerKind::Goal);
        generator.m_ghostLocatorTemplate = MarkerTemplate(MarkerKind::GhostLocator);
        generator.m_uniqueObjects = UniqueObjectTemplates(options.uniqueObjectCount);
    }
    parts.generator = &generator;
    return parts;
}

} // namespace scenes::maze
