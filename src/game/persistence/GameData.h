#pragma once
// The hub of the game's data: lives on the persistent game-data object with LocalData and survives
// every scene change. (Skeleton: the save records arrive with the persistence work.)
#include "game/foundation/Singleton.h"

namespace game {

class LocalData;

class GameData : public SingletonComponent<GameData> {
public:
    // The play settings on the same object.
    game::LocalData* LocalData() const;

protected:
    void Awake() override;
};

} // namespace game
