#include "game/maze/QuitLocationRoot.h"

#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"

namespace game {

void QuitLocationRoot::Start() {
    // Without play settings the default holds: skipping is offered.
    bool skipOffered = true;
    if (LocalData* local = GameData::CurrentLocalData()) skipOffered = local->IsSkipTurnEnabled;
    if (skipOffered)
        gameObject().GetWorld().Destroy(this);
    else
        gameObject().SetActive(false);
}

} // namespace game
