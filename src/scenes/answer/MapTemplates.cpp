// The 2D answer map's templates: tiles turned like their rooms, markers, the walking figure.
#include "art/Palette.h"
#include "art/Props.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/gameflow/Adventurer.h"
#include "game/gameflow/CameraLocatorUI.h"
#include "game/maze/Map2D.h"
#include "game/maze/MapTile2D.h"
#include "scenes/answer/AnswerTemplates.h"
#include "scenes/config/Answer.h"

#include <string>
#include "scenes/walk/WalkPathTemplate.h"

namespace scenes::answer {

namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vec3;
using TileType = game::Map2D::TileType;

engine::World& W() { return engine::World::Current(); }

// The tile pictures are painted in their own turn; this turn (about the tile's normal, seen from
// above: positive is anticlockwise) brings each to its room shape's base turn: End open Up, L Up
// and Right, T closed Down.
struct TileArt {
    art::MapTileKind kind;
    float turn;
};
TileArt ArtOf(TileType type) {
    switch (type) {
    case TileType::End: return {art::MapTileKind::End, 180};
    case TileType::I: return {art::MapTileKind::I, 0};
    case TileType::L: return {art::MapTileKind::L, 90};
    case TileType::T: return {art::MapTileKind::T, 180};
    case TileType::Start: return {art::MapTileKind::Start, 180};
    case TileType::Goal: return {art::MapTileKind::Goal, 180};
    default: return {art::MapTileKind::Cross, 0};
    }
}

// A tile lies flat (its picture's plane turned onto the ground, the picture's top towards the
// map's Up). It has a slot for each of a room's four items, over the picture.
engine::Prefab TileTemplate(TileType type) {
    return engine::Prefab("MapTile" + std::to_string(static_cast<int>(type)), [type](Transform* parent) {
        SceneObject* root = W().CreateObject("MapTile" + std::to_string(static_cast<int>(type)), parent);
        root->transform().SetLocalEulerAngles({90, 0, 0});
        auto& tile = root->AddComponent<game::MapTile2D>();
        tile.m_scaleDuration = config::kMapTilePopupSeconds;
        const float o = config::kMapItemSlotOffset;
        const Vec3 slots[] = {{-o, o, 0}, {o, o, 0}, {-o, -o, 0}, {o, -o, 0}};
        for (int i = 0; i < 4; ++i) {
            SceneObject* slot = W().CreateObject("ItemSlot" + std::to_string(i), &root->transform());
            slot->transform().SetLocalPosition(slots[i] + Vec3(0, 0, -0.01f)); // just above the picture
            slot->transform().SetLocalScale(Vec3(config::kMapItemMarkerScale));
            tile.m_itemSlots.emplace_back(slot);
        }
        const TileArt a = ArtOf(type);
        SceneObject* picture = art::BuildMapTile(W(), &root->transform(), a.kind);
        picture->transform().SetLocalEulerAngles({0, 0, a.turn});
        return root;
    });
}

// A marker template: the art's medallion at the size the map wants (the map resets the root).
engine::Prefab MarkerTemplate(int kind, float scale) {
    return engine::Prefab("MapMarker" + std::to_string(kind), [kind, scale](Transform* parent) {
        SceneObject* root = W().CreateObject("MapMarker", parent);
        SceneObject* medallion = art::BuildMapMarker(W(), &root->transform(), kind);
        medallion->transform().SetLocalScale(Vec3(scale));
        medallion->transform().SetLocalPosition({0, 0, -0.02f});
        return root;
    });
}

// The viewpoint's number on a small gold medallion in the middle of its tile; the label grows with the tile.
engine::Prefab ViewLabelTemplate() {
    return engine::Prefab("ViewLabel", [](Transform* parent) {
        SceneObject* root = W().CreateObject("ViewLabel", parent);
        auto& marker = root->AddComponent<game::CameraLocatorUI>();
        SceneObject* label = W().CreateObject("Label", &root->transform());
        marker.m_label = label;
        SceneObject* badge = art::BuildViewMedallion(W(), &label->transform());
        badge->transform().SetLocalPosition(config::kMapViewLabelOffset);
        badge->transform().SetLocalEulerAngles({90, 0, 0});
        badge->transform().SetLocalScale(Vec3(config::kMapViewMedallionSize));
        SceneObject* number = W().CreateObject("Number", &label->transform());
        number->transform().SetLocalPosition(config::kMapViewLabelOffset + Vec3(0, 0.01f, 0));
        number->transform().SetLocalEulerAngles({90, 0, 0});
        engine::TextLayoutOptions options;
        options.characterSize = config::kMapViewNumberSize;
        options.color = art::palette::CarvedInk;
        auto& text = number->AddComponent<engine::TextMesh>();
        text.SetOptions(options);
        // Over the medallion (blended things draw in queue order).
        text.GetMaterial().renderQueue = config::kMapViewNumberQueue;
        return root;
    });
}

} // namespace

engine::Prefab MapAdventurerTemplate() {
    return engine::Prefab("MapAdventurer", [](Transform* parent) {
        SceneObject* root = W().CreateObject("MapAdventurer", parent);
        auto& figure = root->AddComponent<game::Adventurer>();
        SceneObject* icon = art::BuildAdventurerIcon(W(), &root->transform());
        icon->transform().SetLocalEulerAngles({90, 0, 0});
        icon->transform().SetLocalPosition({0, 0.05f, 0});
        icon->transform().SetLocalScale(Vec3(0.6f));
        SceneObject* start = W().CreateObject("CameraStartLocator", &root->transform());
        start->transform().SetLocalPosition({0, config::kMapCameraStartHeight, 0});
        SceneObject* zoom = W().CreateObject("CameraZoomTargetLocator", &root->transform());
        zoom->transform().SetLocalPosition({0, config::kMapCameraZoomHeight, 0});
        figure.m_startLocator = start;
        figure.m_zoomTargetLocator = zoom;
        return root;
    });
}

engine::Prefab Map2DTemplate() {
    return engine::Prefab("Map2D", [](Transform* parent) {
        SceneObject* root = W().CreateObject("Map2D", parent);
        root->transform().SetLocalPosition(config::kMap2DOrigin);
        auto& map = root->AddComponent<game::Map2D>();
        for (int t = 0; t < static_cast<int>(TileType::Max); ++t) map.m_tileTemplates.push_back(TileTemplate(static_cast<TileType>(t)));
        using Item = game::Map2D::ItemType;
        for (int k = 0; k < static_cast<int>(Item::Max); ++k) {
            const bool unique = k >= static_cast<int>(Item::Unique0) && k <= static_cast<int>(Item::Unique2);
            // Item markers are made small by their slot; unique and ghost markers sit on the tile itself.
            map.m_objectTemplates.push_back(MarkerTemplate(k, unique || k == static_cast<int>(Item::Ghost) ? config::kMapUniqueMarkerScale : 1.0f));
        }
        map.m_viewUITemplate = ViewLabelTemplate();
        map.m_adventurerTemplate = MapAdventurerTemplate();
        walk::AddWalkPath(*root); // a walked route: the player's path beside it
        return root;
    });
}

} // namespace scenes::answer
