#pragma once
// The one chooser of items: which kind goes at a room's spot. At random under two rules (never the
// kind chosen just before, never a kind the room already has unless it holds them all), or replayed
// from the item table that the recorder on the same object read.
//
// Unlike the other singletons it lives with its game scene: its templates and stock belong to the
// rooms of that scene, and the slot finds the scene's manager again after a scene change.
#include "game/foundation/Singleton.h"
#include "game/maze/Item.h"

#include <vector>

namespace game {

class ItemCreator;
class ItemRecorder;
class Room;

class ItemManager : public SingletonComponent<ItemManager> {
public:
    static constexpr int32_t START_COUNT = 9999;

    struct ItemData {
        Prefab Template;
        int32_t Count = 0; // items of this kind still allowed
    };

    // Scene-configured: one entry per kind, indexed by Item::ItemTypes.
    std::vector<ItemData> m_itemList;

    int RandomIndex() const;
    bool HasSpawnableItem() const;
    Item::ItemTypes LastItemSpawned() const { return m_lastItemSpawned; }

    Prefab GrabItemTemplate(ItemCreator& creator, int index);
    Prefab GetNextItem(ItemCreator& creator, int itemListIndex);
    Prefab GetRecordedItem(ItemCreator& creator, int itemListIndex);
    void RecordItem(Item::ItemTypes itemType, ItemCreator& creator, int itemListIndex);
    Item::ItemTypes SelectTemplate(ItemCreator& creator, bool isCheckStock, bool isCheckExisting);
    bool IsOnlyPossibleItem(const Room& room) const;
    void ResetStock();
    void SetupItemCount();

protected:
    void Start() override;

private:
    const std::string& TemplateName(Item::ItemTypes kind) const;

    std::vector<Item::ItemTypes> m_currentStock;
    Item::ItemTypes m_lastItemSpawned = Item::ItemTypes::Max;
    Ref<ItemRecorder> m_recorder;
};

} // namespace game
