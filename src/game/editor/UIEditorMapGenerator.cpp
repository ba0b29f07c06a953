#include "game/editor/UIEditorMapGenerator.h"

#include "game/gameflow/TagDefine.h"
#include "game/maze/FixedMapGenerator.h"

namespace game {

void UIEditorMapGenerator::DestroyAllObjectWithTag(const std::string& tag) {
    World& world = gameObject().GetWorld();
    for (SceneObject* o : world.FindObjectsWithTag(tag)) world.Destroy(o);
}

void UIEditorMapGenerator::GenerateMap(const StringTable& data) {
    DestroyAllObjectWithTag(TagDefine::GHOST);
    DestroyAllObjectWithTag(TagDefine::GHOST_LOCATOR);
    DestroyAllObjectWithTag(TagDefine::ROOM);
    // Every generator, also one made earlier in the same frame that is not yet started.
    DestroyAllObjectWithTag(TagDefine::MAP_GENERATOR);
    SceneObject* o = gameObject().GetWorld().Instantiate(m_mapGeneratorTemplate, nullptr);
    FixedMapGenerator* generator = o ? o->GetComponentInChildren<FixedMapGenerator>(true) : nullptr;
    if (!generator) {
        Log::Error("The editor's preview template has no map generator");
        return;
    }
    generator->LoadInEditor(data);
    const int rows = static_cast<int>(data.size());
    onMapGenerated.Invoke(rows > 0 ? static_cast<int>(data[0].size()) : 0, rows);
}

} // namespace game
