#pragma once
// A mode icon of the mode window: shows the "completed" picture when the chosen level has been
// completed in its mode, then leaves the picture as it is.
#include "engine/ui/Image.h"
#include "game/foundation/Engine.h"
#include "game/foundation/GameDefine.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"

#include <memory>

namespace game {

class CompletionIcon : public Component {
public:
    // Scene-configured.
    std::shared_ptr<engine::UiSprite> m_completedImage;
    GameDefine::GameMode m_iconType = GameDefine::GameMode::Normal;

protected:
    void Start() override {
        LocalData* local = GameData::CurrentLocalData();
        GameData* data = GameData::Instance();
        if (local && data) {
            const int level = local->SelectedLevel;
            const int f = ScoreData::GetFileIndexFromLevel(level);
            ScoreData* record = data->GetScoreData(f);
            auto* image = gameObject().GetComponent<engine::Image>();
            if (record && image && record->IsCompleted(m_iconType, ScoreData::GetScoreIndex(level, f)))
                image->sprite = m_completedImage;
        }
        World::Current().Destroy(this);
    }
};

} // namespace game
