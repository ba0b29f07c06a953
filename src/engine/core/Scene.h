#pragma once
// A loaded scene: a build index, a name and its root objects in order.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class World;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    Scene(std::string name, int buildIndex) : m_name(std::move(name)), m_buildIndex(buildIndex) {}

    const std::string& Name() const { return m_name; }
    int BuildIndex() const { return m_buildIndex; }
    bool IsLoaded() const { return m_isLoaded; }
    std::vector<SceneObject*> RootObjects() const;

private:
    friend class World;
    friend class Transform;
    std::string m_name;
    int m_buildIndex;
    bool m_isLoaded = true;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
};

// Progress of an asynchronous scene load.
struct AsyncOperation {
    float progress = 0;  // 0..1; 1 once the scene is in place
    bool isDone = false;
    bool allowSceneActivation = true; // while false the load holds at 0.9
};

} // namespace engine
