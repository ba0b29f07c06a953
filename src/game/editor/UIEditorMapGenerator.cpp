/*
 * Rebuilds the 3D preview from a table of cell strings. Tag sweeps clear what an earlier run left
 * in the world, a new template instance is searched for its generator, the generator builds the
 * table, and listeners hear the size last.
 */
#include "game/editor/UIEditorMapGenerator.h"

#include "game/foundation/TagDefine.h"
#include "game/maze/FixedMapGenerator.h"

namespace game {

void UIEditorMapGenerator::DestroyAllObjectWithTag(const std::string& tag) {
    // Inactive ones too, and one made earlier this frame that has not been activated yet.
    World& world = gameObject().GetWorld();
    // Matches are gathered first and destroyed afterwards, so the world's objects are not changed
    // while ForEachObject walks them.
    std::vector<SceneObject*> tagged;
    world.ForEachObject([&](SceneObject& o) {
        if (o.CompareTag(tag) && !o.IsPendingDestroy()) tagged.push_back(&o);
    });
    for (SceneObject* o : tagged)
        world.Destroy(o);
}

void UIEditorMapGenerator::GenerateMap(const StringTable& data) {
    DestroyAllObjectWithTag(TagDefine::GHOST);
    DestroyAllObjectWithTag(TagDefine::GHOST_LOCATOR);
    DestroyAllObjectWithTag(TagDefine::ROOM);
    DestroyAllObjectWithTag(TagDefine::MAP_GENERATOR);
    SceneObject* o = gameObject().GetWorld().Instantiate(m_mapGeneratorTemplate, nullptr);
    FixedMapGenerator* generator = o ? o->GetComponentInChildren<FixedMapGenerator>(true) : nullptr;
    if (!generator) {
        Log::Error("The editor's preview template has no map generator");
        return;
    }
    generator->LoadInEditor(data);
    const int rows = static_cast<int>(data.size());
    // The first row gives the width: 3 rows of 5 cells send (5, 3), an empty table sends (0, 0).
    onMapGenerated.Invoke(rows > 0 ? static_cast<int>(data[0].size()) : 0, rows);
}

} // namespace game
