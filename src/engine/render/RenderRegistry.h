#pragma once
// The cameras, lights, drawables and visibility cells of a world that are enabled and active, kept up to date by
// their OnEnable/OnDisable, so a frame never has to search the scene for them.
#include <algorithm>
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

    template <class T> static void Add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T> static void Remove(std::vector<T*>& list, T* item) { std::erase(list, item); }
};

} // namespace engine
