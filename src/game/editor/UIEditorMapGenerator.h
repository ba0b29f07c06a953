#pragma once
// The editor's 3D preview: tears down the previous preview's maze and generator, then builds the
// drawing with a fresh map generator (rooms, markers, unique objects, ghost locators; no route).
#include "engine/core/Prefab.h"
#include "game/foundation/Engine.h"

#include <string>
#include <vector>

namespace game {

class UIEditorMapGenerator : public Component {
public:
    using StringTable = std::vector<std::vector<std::string>>;

    // Scene-configured: a template carrying a FixedMapGenerator, tagged "MapGenerator".
    Prefab m_mapGeneratorTemplate;
    // After each preview is made, with its column and row count (the scene frames its camera).
    Event<int, int> onMapGenerated;

    void GenerateMap(const StringTable& data);
    void DestroyAllObjectWithTag(const std::string& tag);
};

} // namespace game
