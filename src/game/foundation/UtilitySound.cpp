// The utility operations that reach the sound manager.
#include "game/foundation/Utility.h"
#include "game/persistence/SoundManager.h"

namespace game {

void Utility::OnButtonClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(SoundManager::SEType::SE_CLICK, false);
}

} // namespace game
