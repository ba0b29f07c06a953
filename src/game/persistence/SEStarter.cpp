/*
 * Plays its sound if a SoundManager exists, then destroys itself either way.
 */
#include "game/persistence/SEStarter.h"

namespace game {

void SEStarter::PlaySE() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(m_seTpPlay, false);
    gameObject().GetWorld().Destroy(this);
}

} // namespace game
