/*
 * Furnishes a room model with items when it starts. Start may remove the creator by chance;
 * otherwise SetupItems finds the room and the tagged spots, and PlaceItem asks the ItemManager for
 * a template per spot and hangs the copy below it.
 */
#include "game/maze/ItemCreator.h"

#include "game/foundation/TagDefine.h"
#include "game/maze/Item.h"
#include "game/maze/ItemManager.h"
#include "game/maze/Room.h"

namespace game {

void ItemCreator::Start() {
    // A scene without an item manager (a bare maze, as tests and previews build it) has no items.
    if (!ItemManager::Instance()) return;
    if (engine::Random::Range(0, 100) >= RATE_OF_APPEARANCE) {
        gameObject().GetWorld().Destroy(this);
        return;
    }
    SetupItems();
}

void ItemCreator::SetupItems() {
    // The room has to be known before the first spot is filled, because the manager reads it
    // through GetRoom to avoid kinds already present.
    m_room = gameObject().GetComponentInParent<Room>(true);
    int index = 0;
    // The spots are collected first: placing an item adds children below them.
    std::vector<Transform*> spots;
    for (const auto& child : gameObject().Children())
        if (child->CompareTag(TagDefine::ITEM_LOCATOR)) spots.push_back(&child->transform());
    for (Transform* spot : spots) PlaceItem(index++, *spot);
}

void ItemCreator::PlaceItem(int index, Transform& spot) {
    ItemManager* manager = ItemManager::Instance();
    if (!manager) return;
    const Prefab itemTemplate = manager->GrabItemTemplate(*this, index);
    if (!itemTemplate) return;
    SceneObject* object = gameObject().GetWorld().Instantiate(itemTemplate, nullptr, spot.Position(), spot.Rotation());
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) {
        Log::Error("The item template \"{}\" has no Item", itemTemplate.Name());
        if (object) gameObject().GetWorld().Destroy(object);
        return;
    }
    // Done only once the item is known to exist, so a failed spot adds no kind to the room. The
    // cast needs Room::ItemType to number the kinds as Item::ItemTypes does.
    if (Room* room = m_room.Get()) room->AddItemTypeToList(static_cast<Room::ItemType>(item->Type()));
    item->Index = index;
    Transform& t = object->transform();
    t.SetParent(&spot, true);
    // With the local values reset, the item takes the spot's exact pose and inherits its scale.
    t.SetLocalPosition(Vec3(0, 0, 0));
    t.SetLocalRotation(engine::math::Identity());
    t.SetLocalScale(Vec3(1, 1, 1));
}

} // namespace game
