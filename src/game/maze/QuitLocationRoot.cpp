#include "game/maze/QuitLocationRoot.h"

#include "game/gameflow/LocalData.h"
#include "game/persistence/GameData.h"

namespace game {

void QuitLocationRoot::Start() {
    // Without play settings the default holds: skipping is offered.
    bool skipOffered = true;
    if (GameData* data = GameData::Instance())
        if (LocalData* local = data->LocalData()) skipOffered = local->IsSkipTurnEnabled;
    if (skipOffered)
        gameObject().GetWorld().Destroy(this);
    else
        gameObject().SetActive(false);
}

} // namespace game
