/*
 * Settles once, at start, whether its object stays, then removes either itself or the object.
 */
#include "game/devicecamera/DebugOnlyObject.h"

#include "engine/app/Device.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"

namespace game {

void DebugOnlyObject::Start() {
    // Without local data, the device's development flag alone decides.
    const LocalData* local = GameData::CurrentLocalData();
    const bool debugging = (local && local->IsDebugMode) || engine::Device::IsDev();
    World& world = gameObject().GetWorld();
    if (debugging)
        world.Destroy(this);
    else
        world.Destroy(&gameObject());
}

} // namespace game
