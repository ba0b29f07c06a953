#pragma once
// A mode's help button: opens the mode's description panel, one at a time.
#include "engine/ui/RectTransform.h"
#include "game/foundation/Engine.h"
#include "game/foundation/TransformExtension.h"

namespace game {

class ModeDescriptionButton : public Component {
public:
    static constexpr int TARGET_CHILD_COUNT = 1;

    // Scene-configured.
    Prefab m_objectTemplate;
    Ref<SceneObject> m_spawnTarget;

    bool IsSpawnable() const {
        return m_objectTemplate && m_spawnTarget &&
               m_spawnTarget->transform().ChildCount() <= TARGET_CHILD_COUNT;
    }
    void OnClick() {
        if (!IsSpawnable()) {
            Log::Error("template or Spawn target on mode button is NULL!");
            return;
        }
        if (SceneObject* panel = World::Current().Instantiate(m_objectTemplate, &m_spawnTarget->transform()))
            TransformExtension::ResetLocal(panel->transform());
    }
};

} // namespace game
