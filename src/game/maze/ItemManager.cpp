/*
 * Decides which item template goes to a creator's spot. GrabItemTemplate either replays the kind
 * from the recorder's table or has SelectTemplate draw one at random, which is then passed on for
 * recording if the level is being recorded. The last kind chosen and the stock are shared by all
 * creators, so one room's choice affects the next room's. Start must have filled the stock before
 * a draw that checks it.
 */
#include "game/maze/ItemManager.h"

#include "game/foundation/LocalData.h"
#include "game/maze/ItemCreator.h"
#include "game/maze/ItemRecorder.h"
#include "game/maze/Room.h"
#include "game/persistence/GameData.h"

#include <algorithm>

namespace game {

void ItemManager::Start() {
    ResetStock();
    SetupItemCount();
    // Max is no real kind, so the first draw cannot count as a repeat.
    m_lastItemSpawned = Item::ItemTypes::Max;
    m_recorder = gameObject().GetComponent<ItemRecorder>();
    if (m_itemList.size() != static_cast<size_t>(Item::ItemTypes::Max))
        Log::Error("The item manager needs one template per item kind ({}), it has {}: no items are chosen",
                   static_cast<int>(Item::ItemTypes::Max), m_itemList.size());
}

int ItemManager::RandomIndex() const { return engine::Random::Range(0, static_cast<int>(m_itemList.size())); }

bool ItemManager::HasSpawnableItem() const {
    return std::any_of(m_itemList.begin(), m_itemList.end(), [](const ItemData& d) { return d.Count > 0; });
}

Prefab ItemManager::GrabItemTemplate(ItemCreator& creator, int index) {
    LocalData* local = GameData::CurrentLocalData();
    // Playback needs a table that was read: a level without one is furnished at random.
    if (local && local->IsPlaybackObject() && m_recorder && m_recorder->HasTable()) return GetRecordedItem(creator, index);
    return GetNextItem(creator, index);
}

Prefab ItemManager::GetNextItem(ItemCreator& creator, int itemListIndex) {
    // The rules need all four kinds to choose from (with fewer, a room could wait forever).
    if (m_itemList.size() != static_cast<size_t>(Item::ItemTypes::Max)) return {};
    // Once no kind has a count above 0, the stock check is turned off and drawing goes on without
    // counting.
    const Item::ItemTypes kind = SelectTemplate(creator, HasSpawnableItem(), true);
    RecordItem(kind, creator, itemListIndex);
    // The creator adds the kind to its room's list when it places the item.
    return m_itemList[static_cast<size_t>(kind)].Template;
}

Prefab ItemManager::GetRecordedItem(ItemCreator& creator, int itemListIndex) {
    const int kind = m_recorder ? m_recorder->GetItemIndexFromRecord(creator, itemListIndex) : -1;
    // Covers a missing recorder (-1) as well as a kind outside the list; the empty template
    // returned makes PlaceItem leave the spot bare.
    if (kind < 0 || kind >= static_cast<int>(m_itemList.size())) {
        Log::Error("ERROR - error in finding recorded item");
        return {};
    }
    return m_itemList[static_cast<size_t>(kind)].Template;
}

void ItemManager::RecordItem(Item::ItemTypes itemType, ItemCreator& creator, int itemListIndex) {
    LocalData* local = GameData::CurrentLocalData();
    if (local && local->IsRecordObject() && m_recorder) m_recorder->RecordItem(itemType, creator, itemListIndex);
}

const std::string& ItemManager::TemplateName(Item::ItemTypes kind) const {
    return m_itemList[static_cast<size_t>(kind)].Template.Name();
}

// Draws kinds until one passes the rules. If the last kind was Flower (1) and the room holds Torch
// (0) and Flower, draws of 0 and 1 are both refused, and 2 or 3 is taken. Every refusal draws
// again, so at least one kind must be able to pass or the loop would not end.
Item::ItemTypes ItemManager::SelectTemplate(ItemCreator& creator, bool isCheckStock, bool isCheckExisting) {
    auto inStock = [&](Item::ItemTypes k) { return std::find(m_currentStock.begin(), m_currentStock.end(), k) != m_currentStock.end(); };
    const Room* room = creator.GetRoom();
    while (true) {
        const auto kind = static_cast<Item::ItemTypes>(RandomIndex());
        // More than 3 entries means all four kinds are in stock, so refusing the previous one
        // still leaves others to draw.
        if (m_currentStock.size() > 3 && kind == m_lastItemSpawned) {
            Log::Info("Stock is full AND spawn type is same as previous, item type = {}", TemplateName(kind));
            continue;
        }
        if (isCheckStock && !inStock(kind)) {
            Log::Info("Run out of item! : Item = {}", TemplateName(kind));
            continue;
        }
        if (isCheckExisting && room && room->IsItemInList(static_cast<Room::ItemType>(kind))) {
            // A room holding every stocked kind may get a duplicate, since refusing would leave
            // nothing to choose. With Torch, Flower and Statue present, Drawing is still missing,
            // so a second Torch is refused.
            if (!IsOnlyPossibleItem(*room)) {
                Log::Info("Already has item! : Item = {}", TemplateName(kind));
                continue;
            }
            Log::Info("Already has item but is the only possible item : Item = {}", TemplateName(kind));
        }
        if (isCheckStock) {
            m_itemList[static_cast<size_t>(kind)].Count -= 1;
            if (m_currentStock.empty()) ResetStock();
        }
        m_lastItemSpawned = kind;
        return kind;
    }
}

bool ItemManager::IsOnlyPossibleItem(const Room& room) const {
    return std::all_of(m_currentStock.begin(), m_currentStock.end(),
                       [&](Item::ItemTypes k) { return room.IsItemInList(static_cast<Room::ItemType>(k)); });
}

void ItemManager::ResetStock() {
    // The stock lists which kinds may be drawn, one entry per kind; how many of each remain is
    // kept in ItemData::Count.
    m_currentStock = {Item::ItemTypes::Torch, Item::ItemTypes::Flower, Item::ItemTypes::Statue, Item::ItemTypes::Drawing};
}

void ItemManager::SetupItemCount() {
    // Overwrites any count configured in the scene.
    for (ItemData& d : m_itemList) d.Count = START_COUNT;
}

} // namespace game
