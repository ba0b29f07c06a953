#pragma once
// An item in a room: a torch, flower, statue or drawing standing at one of the room model's item
// spots. In time trial it can be gazed at once; after that it darkens and is no longer watchable.
#include "game/foundation/Engine.h"

#include <cstdint>

namespace game {

class Item : public Component {
public:
    enum class ItemTypes : int32_t { Torch = 0, Flower = 1, Statue = 2, Drawing = 3, Max = 4 };
    // What every mesh of a watched item is multiplied by.
    static inline const Color WATCHED_COLOUR{0.35f, 0.35f, 0.35f, 1.0f};

    // Scene-configured per template.
    ItemTypes m_itemType = ItemTypes::Torch;

    ItemTypes Type() const { return m_itemType; }
    bool IsWatchable = false;
    int32_t Index = -1; // the spot number within its creator

    void OnWatched();

protected:
    void Start() override;
};

} // namespace game
