/*
 * Requests the configured music once, then destroys the component on both paths, so a missing
 * SoundManager is logged and never retried.
 */
#include "game/persistence/BgmStarter.h"

namespace game {

void BgmStarter::Start() {
    if (SoundManager* sound = SoundManager::Instance()) {
        if (!sound->IsPlayingBgm(m_bgmToPlay)) sound->PlayBGM(m_bgmToPlay, 1.0f, true);
    } else {
        Log::Error("BgmStarter: there is no SoundManager");
    }
    gameObject().GetWorld().Destroy(this);
}

} // namespace game
