#pragma once
// A mode's help button: opens the mode's description panel, one at a time: a second mode's
// description takes the place of the first.
#include "engine/ui/RectTransform.h"
#include "game/foundation/Engine.h"
#include "game/foundation/TransformExtension.h"

namespace game {

class ModeDescriptionButton : public Component {
public:
    // The spawn target's own children (its anchor), which stay.
    static constexpr int _TARGET_CHILD_COUNT = 1;

    // Scene-configured.
    Prefab m_objectTemplate;
    Ref<SceneObject> m_spawnTarget;

    void OnClick() {
        if (!m_objectTemplate || !m_spawnTarget) {
            Log::Error("template or Spawn target on mode button is NULL!");
            return;
        }
        Transform& target = m_spawnTarget->transform();
        // The panel shown goes at the end of the frame: hidden at once, it is not drawn under the new one.
        for (int i = target.ChildCount() - 1; i >= _TARGET_CHILD_COUNT; --i) {
            SceneObject& shown = target.GetChild(i)->gameObject();
            shown.SetActive(false);
            World::Current().Destroy(&shown);
        }
        if (SceneObject* panel = World::Current().Instantiate(m_objectTemplate, &target))
            TransformExtension::ResetLocal(panel->transform());
    }
};

} // namespace game
