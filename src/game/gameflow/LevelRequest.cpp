#include "game/gameflow/LevelRequest.h"

#include "game/gameflow/GameSetuper.h"

namespace game {

void StartLevel(LocalData& data, LevelRequest request) {
    if (request.mode == GameDefine::GameMode::Tutorial)
        request.level = GameDefine::TUTORIAL_LEVEL;
    else if (request.level == GameDefine::TUTORIAL_LEVEL)
        request.level = GameDefine::FIRST_LEVEL;
    data.SelectedLevel = request.level;
    data.GameMode = request.mode;
    data.PlayMap = std::move(request.map);
    data.ReturnScene = request.returnScene;
    data.IsExhibitionMode = request.exhibition;
    if (request.autoView) data.IsAutoMode = true;
    GameSetuper::Setup(data);
    if (request.viewDuration) data.ViewDuration = *request.viewDuration;
}

void RestartLevel(LocalData& data) {
    // The viewing time stays as the request left it (a time trial's budget is made whole again
    // when its map is read).
    const float viewDuration = data.ViewDuration;
    GameSetuper::Setup(data);
    data.ViewDuration = viewDuration;
}

} // namespace game
