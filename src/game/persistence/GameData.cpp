#include "game/persistence/GameData.h"

#include "game/gameflow/LocalData.h"

namespace game {

game::LocalData* GameData::LocalData() const { return gameObject().GetComponent<game::LocalData>(); }

void GameData::Awake() { OnAwake(); }

} // namespace game
