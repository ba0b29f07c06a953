/*
 * Drives the frame: each step runs module hooks, component hooks and task passes in a fixed order,
 * then applies the destroys and scene loads queued along the way. New components collect in a list
 * of additions that is merged into the sorted update list once per step. Activation and
 * deactivation share flags that keep their hooks paired, and construction scopes hold activations
 * back until a tree is complete. Destroying an object runs the hooks of its whole tree first,
 * unlinks the components next and frees the memory last.
 */
#include "engine/core/World.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
World* g_current = nullptr;
constexpr int kUntitledSceneIndex = -1;
} // namespace

World::World() : m_persistent(std::make_unique<Scene>("DontDestroyOnLoad", -2)) {
    m_previousCurrent = g_current;
    g_current = this;
    // Objects created before any scene is loaded land in an untitled scene, replaced by the first load.
    m_scenes.push_back(std::make_unique<Scene>("Untitled", kUntitledSceneIndex));
    m_activeScene = m_scenes.back().get();
}

World::~World() {
    Shutdown();
    if (g_current == this) g_current = m_previousCurrent;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("No engine world exists");
    return *g_current;
}
bool World::HasCurrent() { return g_current != nullptr; }

// ---- frame -------------------------------------------------------------------------------------

void World::Step(float deltaTime) {
    if (m_shutDown) return;
    m_time.deltaTime = deltaTime;
    m_time.time += deltaTime;
    m_time.frameCount += 1;
    const int frame = m_time.frameCount;

    ForEachModule([this](EngineModule& m) { m.OnInput(*this); });
    ForEachModule([this](EngineModule& m) { m.OnPhysics(*this); });

    MergeAdded();
    // The count is fixed after the merge: components created by the hooks below go to the list of
    // additions and wait for the next frame. Destroyed ones turn into null slots, so the indices
    // hold through all three loops.
    const size_t count = m_updateList.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_updateList[i];
        // Pending Start calls run before the first Update of the frame. A component that is
        // inactive now keeps m_started false and gets its Start in the first later frame that
        // finds it active and enabled.
        if (c && !c->m_started && c->m_awoken && !c->m_destroyed && c->IsActiveAndEnabled()) {
            c->m_started = true;
            c->Start();
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_updateList[i];
        if (c && c->m_started && !c->m_destroyed && c->IsActiveAndEnabled()) c->Update();
    }
    m_tasks.Resume(TaskWait::NextFrame, frame);
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_updateList[i];
        if (c && c->m_started && !c->m_destroyed && c->IsActiveAndEnabled()) c->LateUpdate();
    }
    ForEachModule([this](EngineModule& m) { m.OnTweens(*this); });
    ForEachModule([this](EngineModule& m) { m.OnRender(*this); });
    m_tasks.Resume(TaskWait::EndOfFrame, frame);
    ProcessDestroys();
    // Also frees the coroutine frames of tasks that finished or were stopped during the frame,
    // including those whose owners were just destroyed.
    m_tasks.StopOrphans();
    ProcessSceneRequests();
    ForEachModule([this](EngineModule& m) { m.OnFrameEnd(*this); });
}

void World::MergeAdded() {
    if (m_updateListHasHoles) {
        // Nulls must be gone before the sort, whose comparison dereferences both pointers.
        std::erase(m_updateList, nullptr);
        m_updateListHasHoles = false;
    }
    if (!m_added.empty()) {
        for (Component* c : m_added)
            if (c) m_updateList.push_back(c);
        m_added.clear();
        std::stable_sort(m_updateList.begin(), m_updateList.end(), [](Component* a, Component* b) {
            int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
            // Creation order breaks ties: execution orders 10, 0, 10 with sequences 1, 2, 3 end up
            // as sequences 2, 1, 3.
            return oa != ob ? oa < ob : a->m_sequence < b->m_sequence;
        });
    }
    // Positions shift through both the erase and the sort, so each index is written again;
    // DestroyComponentNow relies on it to find a slot without searching.
    for (size_t i = 0; i < m_updateList.size(); ++i) m_updateList[i]->m_updateIndex = i;
}

void World::RegisterComponent(Component* c) {
    c->m_sequence = ++m_nextSequence;
    // The top bit tells a slot of m_added from one of m_updateList: the third addition since a
    // merge stores that bit plus 2, a value no size of the update list can reach.
    c->m_updateIndex = kAddedSlot | m_added.size();
    m_added.push_back(c);
}

// ---- activation --------------------------------------------------------------------------------

void World::RunActivation(Component& c) {
    if (c.m_destroyed) return;
    if (!c.m_awoken) {
        // The flag goes up before the hook, so an activation triggered from inside Awake does not
        // call it again. Awake does not depend on m_enabled; OnEnable does.
        c.m_awoken = true;
        c.Awake();
    }
    if (c.m_enabled && !c.m_enabledCalled && c.m_object->ActiveInHierarchy() && !c.m_destroyed) {
        c.m_enabledCalled = true;
        c.OnEnable();
    }
}

void World::RunDeactivation(Component& c) {
    // Deactivation ends the component's tasks for good: activating it again does not revive them.
    // OnDisable runs only if an OnEnable came before it, which m_enabledCalled records.
    m_tasks.StopOwnedBy(&c);
    if (c.m_enabledCalled) {
        c.m_enabledCalled = false;
        c.OnDisable();
    }
}

void World::UpdateActiveState(SceneObject& o, bool parentActive) {
    bool active = parentActive && o.m_activeSelf && o.m_scene != nullptr;
    if (active != o.m_activeInHierarchy) {
        o.m_activeInHierarchy = active;
        // Index loops: a hook may add components to this object.
        for (size_t i = 0; i < o.m_components.size(); ++i) {
            Component& c = *o.m_components[i];
            if (active) {
                // Queued as references, because the component may be destroyed or its object
                // deactivated before the scope ends; the flush checks for both.
                if (m_constructionDepth > 0)
                    m_pendingActivation.emplace_back(&c);
                else
                    RunActivation(c);
            } else {
                RunDeactivation(c);
            }
        }
    }
    // Passes the member, not the local, as a hook above may have changed the state in the
    // meantime.
    for (size_t i = 0; i < o.m_children.size(); ++i) UpdateActiveState(*o.m_children[i], o.m_activeInHierarchy);
}

World::ConstructionScope::~ConstructionScope() {
    // The depth is already 0 when the flush starts, so activations caused by its hooks run at once
    // unless they open a scope of their own.
    if (--m_world.m_constructionDepth == 0) m_world.FlushPendingActivations();
}

void World::FlushPendingActivations() {
    // Activations may start new constructions; drain until nothing is left.
    while (!m_pendingActivation.empty()) {
        auto pending = std::move(m_pendingActivation);
        m_pendingActivation.clear();
        for (auto& ref : pending)
            if (Component* c = ref.Get(); c && c->m_object->ActiveInHierarchy()) RunActivation(*c);
    }
}

// ---- objects -----------------------------------------------------------------------------------

Scene* World::TargetScene() {
    if (m_buildTarget) return m_buildTarget;
    if (m_activeScene) return m_activeScene;
    return m_persistent.get();
}

SceneObject* World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<SceneObject>(std::move(name), *this);
    SceneObject* o = owned.get();
    if (parent) {
        SceneObject& p = parent->gameObject();
        o->m_parent = &p;
        o->m_scene = p.m_scene;
        p.m_children.push_back(std::move(owned));
        o->m_activeInHierarchy = p.m_activeInHierarchy;
    } else {
        Scene* s = TargetScene();
        o->m_scene = s;
        s->m_roots.push_back(std::move(owned));
        o->m_activeInHierarchy = true;
    }
    return o;
}

SceneObject* World::Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) {
        Log::Error("Instantiate: the template is empty");
        return nullptr;
    }
    ConstructionScope scope(*this);
    return prefab.Build(parent);
}

SceneObject* World::Instantiate(const Prefab& prefab, Transform* parent, const Vec3& position,
                                const Quat& rotation) {
    if (!prefab) {
        Log::Error("Instantiate: the template is empty");
        return nullptr;
    }
    ConstructionScope scope(*this);
    SceneObject* o = prefab.Build(parent);
    // The pose is set while the scope still holds the hooks back, so Awake and OnEnable already
    // see it.
    if (o) o->transform().SetPositionAndRotation(position, rotation);
    return o;
}

void World::Destroy(SceneObject* object) {
    // The pending flag keeps a second request for the same object out of the queue. The object
    // itself stays in its tree until ProcessDestroys.
    if (!object || object->m_pendingDestroy) return;
    object->m_pendingDestroy = true;
    m_destroyObjects.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->m_pendingDestroy) return;
    component->m_pendingDestroy = true;
    m_destroyComponents.emplace_back(component);
}

void World::SetSceneRecursive(SceneObject& o, Scene* scene) {
    o.m_scene = scene;
    for (auto& c : o.m_children) SetSceneRecursive(*c, scene);
}

// Takes ownership out of the parent's list, or out of the scene's roots if there is no parent, and
// keeps the order of the remaining siblings. m_parent and m_scene keep their old values; the
// result is null when the object is not found.
std::unique_ptr<SceneObject> World::Detach(SceneObject& o) {
    auto take = [&](std::vector<std::unique_ptr<SceneObject>>& list) -> std::unique_ptr<SceneObject> {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == &o) {
                auto owned = std::move(*it);
                list.erase(it);
                return owned;
            }
        return nullptr;
    };
    if (o.m_parent) return take(o.m_parent->m_children);
    if (o.m_scene) return take(o.m_scene->m_roots);
    return nullptr;
}

// Visits parents before children and runs OnDisable before OnDestroy. A component that never woke
// gets no OnDestroy, and m_destroyed makes a later visit skip it.
void World::RunDestroyHooks(SceneObject& o) {
    for (size_t i = 0; i < o.m_components.size(); ++i) {
        Component& c = *o.m_components[i];
        if (c.m_destroyed) continue;
        RunDeactivation(c);
        if (c.m_awoken) c.OnDestroy();
        c.m_destroyed = true;
        o.ForgetLookups();
    }
    for (size_t i = 0; i < o.m_children.size(); ++i) RunDestroyHooks(*o.m_children[i]);
}

void World::DestroyComponentNow(Component& c) {
    m_tasks.StopOwnedBy(&c);
    ForEachModule([&c](EngineModule& m) { m.OnComponentDestroyed(c); });
    // The stored pointer is compared too, in case the index no longer describes this component's
    // slot. The slot becomes null instead of being erased, because Step may be walking the list by
    // index.
    if (c.m_updateIndex < m_updateList.size() && m_updateList[c.m_updateIndex] == &c) {
        m_updateList[c.m_updateIndex] = nullptr;
        m_updateListHasHoles = true;
    } else if (const size_t slot = c.m_updateIndex & ~kAddedSlot;
               (c.m_updateIndex & kAddedSlot) && slot < m_added.size() && m_added[slot] == &c) {
        // Its slot is left empty (the merge skips it): erasing would make destroying many new
        // components quadratic in their number.
        m_added[slot] = nullptr;
        // This value has the top bit set and a masked slot far beyond the end of m_added, so a
        // repeated call matches neither list.
        c.m_updateIndex = static_cast<size_t>(-1);
    }
}

// Unlinks the tree's components from tasks, modules and update lists; the memory itself goes when
// the caller releases the detached root.
void World::FreeObjectTree(SceneObject& o) {
    for (auto& c : o.m_components) DestroyComponentNow(*c);
    for (auto& child : o.m_children) FreeObjectTree(*child);
}

void World::DestroyImmediate(SceneObject* object) {
    if (!object) return;
    object->m_pendingDestroy = true;
    // Hooks first, while the whole tree still exists, then free it.
    RunDestroyHooks(*object);
    FreeObjectTree(*object);
    std::unique_ptr<SceneObject> owned = Detach(*object);
    owned.reset();
}

void World::DestroyImmediate(Component* component) {
    if (!component) return;
    SceneObject& o = *component->m_object;
    if (!component->m_destroyed) {
        RunDeactivation(*component);
        if (component->m_awoken) component->OnDestroy();
        component->m_destroyed = true;
        o.ForgetLookups();
    }
    DestroyComponentNow(*component);
    std::erase_if(o.m_components, [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    o.ForgetLookups();
}

void World::ProcessDestroys() {
    // Hooks may queue further destroys, so this repeats until both queues are empty. A reference
    // gives null for a target that is already gone, for example a child queued together with its
    // root.
    while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
        auto comps = std::move(m_destroyComponents);
        m_destroyComponents.clear();
        for (auto& r : comps)
            if (Component* c = r.Get()) DestroyImmediate(c);
        auto objs = std::move(m_destroyObjects);
        m_destroyObjects.clear();
        for (auto& r : objs)
            if (SceneObject* o = r.Get()) DestroyImmediate(o);
    }
}

void World::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    SceneObject& root = object->transform().Root().gameObject();
    if (root.m_scene == m_persistent.get()) return;
    // Detach finds the root through m_scene, so the scene pointers may change only afterwards.
    std::unique_ptr<SceneObject> owned = Detach(root);
    if (!owned) return;
    m_persistent->m_roots.push_back(std::move(owned));
    SetSceneRecursive(root, m_persistent.get());
}

// ---- lookups -----------------------------------------------------------------------------------

static void Walk(SceneObject& o, const std::function<void(SceneObject&)>& fn) {
    // The callback may add children, which the index loop then visits, but it must leave this
    // object alive, because its children are read afterwards.
    fn(o);
    for (size_t i = 0; i < o.Children().size(); ++i) Walk(*o.Children()[i], fn);
}

void World::ForEachObject(const std::function<void(SceneObject&)>& fn) const {
    for (const auto& s : m_scenes)
        for (size_t i = 0; i < s->m_roots.size(); ++i) Walk(*s->m_roots[i], fn);
    for (size_t i = 0; i < m_persistent->m_roots.size(); ++i) Walk(*m_persistent->m_roots[i], fn);
}

// The walk of ForEachObject that stops at the first object `match` accepts; with `activeOnly` it
// does not enter inactive objects (everything below one is inactive too).
static SceneObject* FirstIn(SceneObject& o, const std::function<bool(SceneObject&)>& match, bool activeOnly) {
    if (activeOnly && !o.ActiveInHierarchy()) return nullptr;
    if (match(o)) return &o;
    for (size_t i = 0; i < o.Children().size(); ++i)
        if (SceneObject* found = FirstIn(*o.Children()[i], match, activeOnly)) return found;
    return nullptr;
}

SceneObject* World::FirstObject(const std::function<bool(SceneObject&)>& match, bool activeOnly) const {
    for (const auto& s : m_scenes)
        for (size_t i = 0; i < s->m_roots.size(); ++i)
            if (SceneObject* found = FirstIn(*s->m_roots[i], match, activeOnly)) return found;
    for (size_t i = 0; i < m_persistent->m_roots.size(); ++i)
        if (SceneObject* found = FirstIn(*m_persistent->m_roots[i], match, activeOnly)) return found;
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    return FirstObject([&](SceneObject& o) { return o.CompareTag(tag); }, true);
}

std::vector<SceneObject*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    ForEachObject([&](SceneObject& o) {
        if (o.ActiveInHierarchy() && o.CompareTag(tag)) out.push_back(&o);
    });
    return out;
}

SceneObject* World::Find(std::string_view name) const {
    return FirstObject([&](SceneObject& o) { return o.Name() == name; }, true);
}

// ---- scenes ------------------------------------------------------------------------------------

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    m_sceneBuilders[buildIndex] = {std::move(name), std::move(builder)};
}

std::string World::SceneName(int buildIndex) const {
    auto it = m_sceneBuilders.find(buildIndex);
    return it == m_sceneBuilders.end() ? std::string() : it->second.first;
}

void World::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (!HasScene(buildIndex)) {
        Log::Error("Scene with build index {} is not registered", buildIndex);
        return;
    }
    m_sceneRequests.push_back({buildIndex, mode, nullptr, 0});
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!HasScene(buildIndex)) {
        Log::Error("Scene with build index {} is not registered", buildIndex);
        // An unknown index yields an operation that is already done, so code polling it does not
        // wait forever.
        op->isDone = true;
        return op;
    }
    m_sceneRequests.push_back({buildIndex, mode, op, kAsyncLoadFrames});
    return op;
}

Scene* World::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    if (!HasScene(buildIndex)) {
        Log::Error("Scene with build index {} is not registered", buildIndex);
        return nullptr;
    }
    return BuildScene(buildIndex, mode);
}

void World::UnloadScene(Scene* scene) {
    if (scene) m_unloadRequests.push_back(scene);
}

void World::UnloadNow(Scene* scene) {
    // Only pointers are compared, so a second request for a scene that is already unloaded ends
    // here without touching the freed scene.
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& s) { return s.get() == scene; });
    if (it == m_scenes.end()) return;
    while (!scene->m_roots.empty()) DestroyImmediate(scene->m_roots.back().get());
    scene->m_isLoaded = false;
    std::unique_ptr<Scene> owned = std::move(*it);
    m_scenes.erase(it);
    // The oldest loaded scene takes over, or null if none is left. The scene is freed only on
    // return, after the list and this pointer have let go of it.
    if (m_activeScene == scene) m_activeScene = m_scenes.empty() ? nullptr : m_scenes.front().get();
}

Scene* World::BuildScene(int buildIndex, LoadSceneMode mode) {
    auto& [name, builder] = m_sceneBuilders.at(buildIndex);
    if (mode == LoadSceneMode::Single) {
        while (!m_scenes.empty()) UnloadNow(m_scenes.back().get());
    }
    m_scenes.push_back(std::make_unique<Scene>(name, buildIndex));
    Scene* scene = m_scenes.back().get();
    if (mode == LoadSceneMode::Single || !m_activeScene) m_activeScene = scene;
    Scene* previousTarget = m_buildTarget;
    m_buildTarget = scene;
    {
        ConstructionScope scope(*this);
        builder(*scene);
        // Restored before the scope ends: the builder's roots belong to this scene, but roots
        // created by the hooks that the scope releases go to the previous target or the active
        // scene.
        m_buildTarget = previousTarget;
    }
    m_tasks.StopOrphans();
    return scene;
}

void World::ProcessSceneRequests() {
    for (Scene* s : std::exchange(m_unloadRequests, {})) UnloadNow(s);
    auto requests = std::move(m_sceneRequests);
    m_sceneRequests.clear();
    for (auto& r : requests) {
        if (r.op) {
            if (r.framesLeft > 0) {
                --r.framesLeft;
                // With 3 load frames, the first three passes report 0.3, 0.6 and 0.9, and the
                // fourth builds the scene if activation is allowed.
                r.op->progress = 0.9f * static_cast<float>(kAsyncLoadFrames - r.framesLeft) / kAsyncLoadFrames;
                m_sceneRequests.push_back(r);
                continue;
            }
            if (!r.op->allowSceneActivation) {
                r.op->progress = 0.9f;
                m_sceneRequests.push_back(r);
                continue;
            }
            BuildScene(r.buildIndex, r.mode);
            r.op->progress = 1.0f;
            r.op->isDone = true;
        } else {
            BuildScene(r.buildIndex, r.mode);
        }
    }
}

void World::MergeScenes(Scene* source, Scene* destination) {
    if (!source || !destination || source == destination) return;
    for (auto& r : source->m_roots) {
        // Only ownership and scene pointers change: no activation, deactivation or destroy hook
        // runs for the moved objects.
        SetSceneRecursive(*r, destination);
        destination->m_roots.push_back(std::move(r));
    }
    source->m_roots.clear();
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& s) { return s.get() == source; });
    // A source outside m_scenes, such as the persistent scene, gives up its roots but stays.
    if (it != m_scenes.end()) {
        source->m_isLoaded = false;
        std::unique_ptr<Scene> owned = std::move(*it);
        m_scenes.erase(it);
        if (m_activeScene == source) m_activeScene = destination;
    }
}

void World::SetActiveScene(Scene* scene) {
    for (auto& s : m_scenes)
        if (s.get() == scene) m_activeScene = scene;
}

Scene* World::GetSceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) return nullptr;
    return m_scenes[static_cast<size_t>(index)].get();
}

Scene* World::GetSceneByBuildIndex(int buildIndex) const {
    // Additive loads can bring in the same index twice; the one loaded first is returned.
    for (const auto& s : m_scenes)
        if (s->BuildIndex() == buildIndex) return s.get();
    return nullptr;
}

// ---- program end -------------------------------------------------------------------------------

void World::Shutdown() {
    if (m_shutDown) return;
    ForEachObject([](SceneObject& o) {
        for (size_t i = 0; i < o.Components().size(); ++i) {
            Component& c = *o.Components()[i];
            if (c.m_awoken && !c.m_destroyed) c.OnApplicationQuit();
        }
    });
    m_tasks.Clear();
    while (!m_scenes.empty()) UnloadNow(m_scenes.back().get());
    while (!m_persistent->m_roots.empty()) DestroyImmediate(m_persistent->m_roots.back().get());
    // Hooks run during the teardown may have started new tasks.
    m_tasks.Clear();
    m_shutDown = true;
    m_moduleLookups.clear(); // before: a module going away must not be handed out
    // Modules go after the objects, because DestroyComponentNow still notifies them.
    m_modules.clear();
    // A lookup made from a module's destructor would have stored an answer again.
    m_moduleLookups.clear();
}

} // namespace engine
