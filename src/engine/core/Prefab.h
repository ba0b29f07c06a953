#pragma once
// A template: a named factory that builds a fresh object tree. World::Instantiate runs it.
// Wherever the game holds "a template", the field is a Prefab.
#include <functional>
#include <string>
#include <utility>

namespace engine {

class SceneObject;
class Transform;

class Prefab {
public:
    // Builds the tree under `parent` (nullptr: as a root of the target scene) and returns its root.
    using Builder = std::function<SceneObject*(Transform* parent)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder) : m_name(std::move(name)), m_builder(std::move(builder)) {}

    const std::string& Name() const { return m_name; }
    explicit operator bool() const { return static_cast<bool>(m_builder); }
    SceneObject* Build(Transform* parent) const { return m_builder ? m_builder(parent) : nullptr; }

private:
    std::string m_name;
    Builder m_builder;
};

} // namespace engine
