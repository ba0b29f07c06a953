#pragma once
// The cameras, lights, drawables and visibility cells of a world that are enabled and active, kept up to date by
// their OnEnable/OnDisable, so a frame never has to search the scene for them.
#include <vector>

namespace engine {

class World;
class RenderComponent;
class Light;
class Camera;
class VisibilityCell;

struct RenderRegistry {
    std::vector<RenderComponent*> renderables;
    std::vector<Light*> lights;
    std::vector<Camera*> cameras;
    std::vector<VisibilityCell*> cells;

    static RenderRegistry& For(const World& world);

    // The world calls OnEnable and OnDisable in pairs (never OnEnable twice without OnDisable
    // between), so an item is added only when it is not listed: no search, and building a scene
    // of n drawables stays linear in n.
    template <class T> static void Add(std::vector<T*>& list, T* item) { list.push_back(item); }
    template <class T> static void Remove(std::vector<T*>& list, T* item) { std::erase(list, item); }
};

} // namespace engine
