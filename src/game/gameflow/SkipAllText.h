#pragma once
// The skip-all label: shown only while skipping every viewpoint is enabled (debug runs).
#include "game/foundation/Engine.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"

namespace game {

class SkipAllText : public Component {
protected:
    void Start() override {
        LocalData* local = GameData::CurrentLocalData();
        if (local && local->IsSkipAllEnabled)
            World::Current().Destroy(this);
        else
            gameObject().SetActive(false);
    }
};

} // namespace game
