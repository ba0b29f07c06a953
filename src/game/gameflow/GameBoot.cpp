#include "game/gameflow/GameBoot.h"

#include "engine/app/Device.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/Utility.h"
#include "game/gameflow/LevelRequest.h"
#include "game/gameflow/SceneFlow.h"
#include "game/persistence/GameData.h"

namespace game {

void GameBoot::Start() { engine::Device::SetKeepScreenAwake(true); }

void GameBoot::Update() {
    if (m_done) return; // the scene change is requested once; the boot scene goes away with it
    if (m_frameCount >= m_waitFrames) {
        m_done = true;
        Utility::AdjustFrameRate(GameDefine::FPS);
        game::LocalData* local = GameData::CurrentLocalData();
        if (local && local->IsBenchmarkMode) {
            // An unlimited run that views by itself, of the level set up so far.
            StartLevel(*local, {.level = local->SelectedLevel,
                                .mode = local->GameMode,
                                .map = local->PlayMap,
                                .returnScene = local->ReturnScene,
                                .autoView = true,
                                .viewDuration = GameDefine::NO_LIMIT_VIEW_DURATION});
            SceneFlow::ChangeScene(SceneTypes::Random);
        } else {
            SceneFlow::ChangeScene(m_sceneToLoad);
        }
    } else {
        ++m_frameCount;
    }
}

} // namespace game
