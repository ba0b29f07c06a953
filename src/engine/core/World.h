#pragma once
// The World runs the frame loop and owns the scenes, their objects, the frame tasks and the modules.
//
// One frame, in this order: input → physics step (trigger/contact events) → Start of components not
// yet started → Update → tasks waiting for the next frame → LateUpdate → tweens → render → tasks
// waiting for the end of the frame → deferred destroys → requested scene loads.
//
// The engine modules, in the order engine::AddEngineModules (app/EngineModules.h) adds them, which is
// the order their hooks run within a step: InputSystem (input: polls its source) → UISystem (input:
// this frame's pointer becomes UI events) → PhysicsWorld (physics step) → TweenSystem (tweens) →
// Renderer (render) → UiRendering (the UI's overlay pass, drawn by the renderer) → AudioSystem
// (frame end: the null device mixes the frame's time).
#include "engine/core/EngineModule.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running program (the most recently created one that still exists).
    static World& Current();
    static bool HasCurrent();

    // Time and the frame.
    const Time& GetTime() const { return m_time; }
    void SetTargetFrameRate(int fps) { m_time.targetFrameRate = fps; }
    int TargetFrameRate() const { return m_time.targetFrameRate; }
    void SetRealClock(bool real) { m_time.realClock = real; }
    // Runs one frame with the given delta time in seconds.
    void Step(float deltaTime);
    // Runs one frame of exactly 1 / target frame rate (the headless clock).
    void StepFixed() { Step(m_time.FixedDelta()); }
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) StepFixed();
    }

    // Modules.
    template <class T, class... A> T& AddModule(A&&... args) {
        auto m = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *m;
        m_modules.push_back(std::move(m));
        m_moduleLookups.clear();
        return ref;
    }
    // Every module, in the order they were added (the order their hooks run).
    std::vector<const EngineModule*> Modules() const {
        std::vector<const EngineModule*> out;
        for (const auto& m : m_modules) out.push_back(m.get());
        return out;
    }
    // Asked many times a frame (every canvas asks for the UI): answers are kept by type.
    template <class T> T* GetModule() const {
        const std::type_info* type = &typeid(T);
        for (const auto& [asked, answer] : m_moduleLookups)
            if (asked == type) return static_cast<T*>(answer);
        T* found = nullptr;
        for (const auto& m : m_modules)
            if (auto* t = dynamic_cast<T*>(m.get())) {
                found = t;
                break;
            }
        m_moduleLookups.emplace_back(type, const_cast<void*>(static_cast<const void*>(found)));
        return found;
    }

    // Objects. Without a parent a new object is a root of the scene being built, else of the active scene.
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
    SceneObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // With a world position and rotation for the new root.
    SceneObject* Instantiate(const Prefab& prefab, Transform* parent, const Vec3& position, const Quat& rotation);
    // Deferred to the end of the frame.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(SceneObject* object);
    void DestroyImmediate(Component* component);
    // Moves the object's root into the persistent scene, which survives scene changes.
    void DontDestroyOnLoad(SceneObject* object);

    // Lookups over the loaded scenes (then the persistent one), depth-first in sibling order.
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    SceneObject* Find(std::string_view name) const;
    // First component of type T on an active object (and enabled, unless includeInactive).
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        FirstObject(
            [&](SceneObject& o) {
                for (auto* c : o.GetComponents<T>())
                    if (includeInactive || c->Enabled()) {
                        found = c;
                        return true;
                    }
                return false;
            },
            !includeInactive);
        return found;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject([&](SceneObject& o) {
            if (!includeInactive && !o.ActiveInHierarchy()) return;
            for (auto* c : o.GetComponents<T>())
                if (includeInactive || c->Enabled()) out.push_back(c);
        });
        return out;
    }
    // Every object of every loaded scene and of the persistent scene, parents before children.
    void ForEachObject(const std::function<void(SceneObject&)>& fn) const;
    // The first object in that order that `match` accepts (or null); `activeOnly` skips inactive
    // objects and everything below them.
    SceneObject* FirstObject(const std::function<bool(SceneObject&)>& match, bool activeOnly) const;

    // Scenes, registered by build index.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    bool HasScene(int buildIndex) const { return m_sceneBuilders.count(buildIndex) > 0; }
    std::string SceneName(int buildIndex) const;
    // At the end of this frame.
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Over the next frames; the operation reports progress and completion.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // At once (program start, tests).
    Scene* LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // At the end of this frame: destroys the scene's objects.
    void UnloadScene(Scene* scene);
    // Moves every root of `source` into `destination` and removes `source`.
    void MergeScenes(Scene* source, Scene* destination);
    Scene* GetActiveScene() const { return m_activeScene; }
    void SetActiveScene(Scene* scene);
    int SceneCount() const { return static_cast<int>(m_scenes.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene& PersistentScene() { return *m_persistent; }
    // Frames an asynchronous load takes before its scene is built.
    static constexpr int kAsyncLoadFrames = 3;

    // Frame tasks.
    TaskScheduler& Tasks() { return m_tasks; }

    // Program end: OnApplicationQuit on every component, then every scene destroyed.
    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }
    void Shutdown();

    // While a scope lives, new components wait with Awake/OnEnable until the outermost scope ends,
    // so a builder can wire a whole tree before any of it wakes.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& w) : m_world(w) { ++m_world.m_constructionDepth; }
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        World& m_world;
    };

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    struct SceneRequest {
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op; // null for an immediate load
        int framesLeft = 0;
    };

    // By index: a hook may add a module (a test's own, say).
    template <class F> void ForEachModule(F&& f) {
        for (size_t i = 0; i < m_modules.size(); ++i) f(*m_modules[i]);
    }
    void RegisterComponent(Component* c);
    void RunActivation(Component& c);
    void RunDeactivation(Component& c);
    void UpdateActiveState(SceneObject& o, bool parentActive);
    void FlushPendingActivations();
    void SetSceneRecursive(SceneObject& o, Scene* scene);
    std::unique_ptr<SceneObject> Detach(SceneObject& o);
    void DestroyComponentNow(Component& c);
    void FreeObjectTree(SceneObject& o);
    void RunDestroyHooks(SceneObject& o);
    void ProcessDestroys();
    void ProcessSceneRequests();
    Scene* BuildScene(int buildIndex, LoadSceneMode mode);
    void UnloadNow(Scene* scene);
    void MergeAdded();
    Scene* TargetScene();

    Time m_time;
    std::vector<std::unique_ptr<EngineModule>> m_modules;
    mutable std::vector<std::pair<const std::type_info*, void*>> m_moduleLookups; // GetModule's answers
    std::vector<std::unique_ptr<Scene>> m_scenes; // loaded scenes in load order
    std::unique_ptr<Scene> m_persistent;
    Scene* m_activeScene = nullptr;
    Scene* m_buildTarget = nullptr;
    std::map<int, std::pair<std::string, SceneBuilder>> m_sceneBuilders;
    std::vector<SceneRequest> m_sceneRequests;
    std::vector<Scene*> m_unloadRequests;

    std::vector<Component*> m_updateList; // sorted by execution order, then creation; null = removed
    std::vector<Component*> m_added;      // created since the last merge (destroyed ones leave an empty slot)
    static constexpr size_t kAddedSlot = ~(~size_t(0) >> 1); // marks a Component::m_updateIndex as a slot of m_added
    bool m_updateListHasHoles = false;
    uint64_t m_nextSequence = 0;

    int m_constructionDepth = 0;
    std::vector<Ref<Component>> m_pendingActivation;
    std::vector<Ref<SceneObject>> m_destroyObjects;
    std::vector<Ref<Component>> m_destroyComponents;

    TaskScheduler m_tasks;
    bool m_quitRequested = false;
    bool m_shutDown = false;
    World* m_previousCurrent = nullptr;
};

// Shorthands for the current world.
inline void Destroy(SceneObject* o) { World::Current().Destroy(o); }
inline void Destroy(Component* c) { World::Current().Destroy(c); }
inline SceneObject* Instantiate(const Prefab& p, Transform* parent = nullptr) {
    return World::Current().Instantiate(p, parent);
}

} // namespace engine
