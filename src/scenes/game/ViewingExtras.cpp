/*
 * Fits a built game scene with the items, the ghost and the debug read-outs that go with viewing.
 * AddViewingExtras changes objects that already exist: it adds item components to the map
 * generator, wraps that generator's ghost locator template, sets callbacks on the gaze inputs and
 * tunes the camera. The item and ghost templates are prefabs, so their objects appear only when
 * something builds them. A ghost comes by two steps: building a locator hands it the ghost
 * template, from which the ghost itself can be built later.
 */
#include "scenes/game/ViewingExtras.h"

#include "art/Props.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/TextMesh.h"
#include "game/devicecamera/DebugOnlyObject.h"
#include "game/devicecamera/GyroCamera.h"
#include "game/devicecamera/RayVisualizer.h"
#include "game/devicecamera/TextMeshFpsCounter.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/Ghost.h"
#include "game/gameflow/GhostLocator.h"
#include "game/gameflow/ViewInput.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/ItemManager.h"
#include "game/maze/ItemRecorder.h"
#include "scenes/Wiring.h"
#include "scenes/config/Game.h"

namespace scenes {

using engine::SceneObject;
using engine::Vec3;

namespace {

// Names of their own: the look inside bears the plain names, and so do the rooms' wall torches.
constexpr const char* kItemNames[] = {"TorchItem", "FlowerItem", "StatueItem", "DrawingItem"};
// What a gaze can hit, per kind (the look's rough extent at scale 1; the drawing hangs on a wall).
const Vec3 kItemBounds[] = {{0.5f, 2.0f, 0.5f}, {0.6f, 1.0f, 0.6f}, {0.8f, 1.8f, 0.9f}, {1.3f, 1.0f, 0.2f}};
const Vec3 kItemCentres[] = {{0, 1.0f, 0}, {0, 0.5f, 0}, {0, 0.9f, 0}, {0, 1.6f, 0.03f}};

void AddItems(SceneObject& mapGenerator) {
    auto& manager = mapGenerator.AddComponent<game::ItemManager>();
    // The list index equals the item kind, as the templates are pushed in enum order. A new kind
    // before Max also needs an entry in the name, bounds and centre tables, which are indexed
    // without a check.
    for (int kind = 0; kind < static_cast<int>(game::Item::ItemTypes::Max); ++kind)
        manager.m_itemList.push_back({ItemTemplate(kind), 0});
    auto& recorder = mapGenerator.AddComponent<game::ItemRecorder>();
    recorder.m_fileName = config::kItemTableName;
    recorder.m_reverseFileName = config::kReverseItemTableName;
    recorder.m_recordTime = config::kItemRecordSeconds;
}

// The map generator's ghost locator, with the ghost it brings.
void AddGhost(SceneObject& mapGenerator) {
    auto* generator = mapGenerator.GetComponent<game::FixedMapGenerator>();
    if (!generator) return;
    engine::Prefab locator = generator->m_ghostLocatorTemplate;
    // The wrapper keeps its own copy of the old template and builds through it. Reading the
    // generator's field inside the lambda instead would find the wrapper itself and recurse
    // without end. A locator template assigned to the generator after this point would lose the
    // ghost.
    generator->m_ghostLocatorTemplate = engine::Prefab(locator.Name(), [locator](engine::Transform* parent) {
        SceneObject* o = locator.Build(parent);
        if (auto* l = o ? o->GetComponentInChildren<game::GhostLocator>(true) : nullptr) l->m_ghostTemplate = GhostTemplate();
        return o;
    });
}

// Looking at an item in time trial gains time once: the gaze input asks the item itself.
void HookItemsToTheGaze(engine::World& w) {
    for (game::ViewInput* input : w.FindObjectsOfType<game::ViewInput>(true)) {
        // Both callbacks capture nothing and look the item up on the object they are handed, so an
        // object without an Item is simply not watchable and watching it does nothing.
        input->m_isWatchable = [](SceneObject& o) {
            const game::Item* item = o.GetComponent<game::Item>();
            return item && item->IsWatchable;
        };
        input->m_onWatched = [](SceneObject& o) {
            if (game::Item* item = o.GetComponent<game::Item>()) item->OnWatched();
        };
    }
}

// The FPS read-out hangs in front of the eye (in the viewer, once per eye at that depth).
void AddFpsReadout(SceneObject& camera) {
    SceneObject* readout = camera.GetWorld().CreateObject("FpsReadout", &camera.transform());
    readout->transform().SetLocalPosition(config::kFpsReadoutPosition);
    auto& text = readout->AddComponent<engine::TextMesh>();
    // Starts from the component's present options, so whatever is not set below keeps its value.
    engine::TextLayoutOptions options = text.Options();
    options.characterSize = config::kFpsReadoutCharacterSize;
    options.anchor = engine::TextAnchor::UpperLeft;
    options.alignment = engine::TextAlignment::Left;
    options.color = engine::Color(0.55f, 1.0f, 0.55f, 1);
    text.SetOptions(options);
    readout->AddComponent<game::TextMeshFpsCounter>().m_updateInterval = config::kFpsReadoutInterval;
    readout->AddComponent<game::DebugOnlyObject>();
}

} // namespace

// The kind must be 0 to 3. It serves as table index, as game::Item::ItemTypes and as
// art::ItemKind, so all three must keep the same order. The lambda captures only this number and
// asks for the current world when it builds, so the prefab holds on to no world.
engine::Prefab ItemTemplate(int kind) {
    return engine::Prefab(kItemNames[kind], [kind](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        SceneObject* root = w.CreateObject(kItemNames[kind], parent);
        root->SetTag(game::TagDefine::ITEM);
        root->AddComponent<game::Item>().m_itemType = static_cast<game::Item::ItemTypes>(kind);
        // The item faces the room's centre from its corner; a drawing hangs on a wall instead.
        SceneObject* placed = root;
        if (kind == static_cast<int>(game::Item::ItemTypes::Drawing)) {
            placed = w.CreateObject("OnTheWall", &root->transform());
            // The offset is turned together with the object, so the drawing ends up behind its own
            // +z side and that side points back at the root, whatever the angle. With a turn of 90
            // degrees, for example, it would stand at −x and face +x.
            const engine::Quat turn = engine::math::Euler(0, config::kDrawingTurn, 0);
            placed->transform().SetLocalRotation(turn);
            placed->transform().SetLocalPosition(turn * Vec3(0, 0, -config::kDrawingWallDistance));
        }
        auto& box = placed->AddComponent<engine::BoxCollider>();
        // The collider sits beside the scaled look, not under it, so the scale has to be
        // multiplied into its centre and size by hand; otherwise the box would no longer match
        // what is seen.
        box.center = kItemCentres[kind] * config::kItemScale;
        box.size = kItemBounds[kind] * config::kItemScale;
        art::BuildItem(w, &placed->transform(), static_cast<art::ItemKind>(kind))
            ->transform()
            .SetLocalScale(Vec3(config::kItemScale));
        return root;
    });
}

engine::Prefab GhostTemplate() {
    return engine::Prefab("Ghost", [](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        SceneObject* root = w.CreateObject("Ghost", parent);
        root->SetTag(game::TagDefine::GHOST);
        // The look's model floats with the animator.
        SceneObject* look = art::BuildGhost(w, &root->transform());
        // Only the look is scaled; the root that carries the Ghost component keeps its own scale.
        look->transform().SetLocalScale(Vec3(config::kGhostScale));
        auto& ghost = root->AddComponent<game::Ghost>();
        ghost.m_animator = &Required(look->GetComponentInChildren<engine::Animator>(true), "the ghost's animator");
        ghost.m_moveDuration = config::kGhostMoveSeconds;
        ghost.m_waitDuration = config::kGhostWaitSeconds;
        ghost.m_minAlpha = config::kGhostMinAlpha;
        ghost.m_fadeDuration = config::kGhostFadeSeconds;
        // Made inside the build, so each ghost gets a controller of its own.
        ghost.m_animationController = std::make_shared<engine::BobSwayController>();
        return root;
    });
}

// The camera must already carry a GyroCamera, and the map generator its final ghost locator
// template. Without a FixedMapGenerator the ghost step is skipped and the rest still runs. Meant
// to be called once per scene, since a second call would add every component again.
void AddViewingExtras(engine::World& w, SceneObject& mapGenerator, SceneObject& camera) {
    AddItems(mapGenerator);
    AddGhost(mapGenerator);
    HookItemsToTheGaze(w);
    Required(camera.GetComponent<game::GyroCamera>(), "the view's gyroscope camera").m_isDisableAfterStart =
        config::kGyroCameraDisableAfterStart;
    camera.AddComponent<game::RayVisualizer>();
    AddFpsReadout(camera);
}

} // namespace scenes
