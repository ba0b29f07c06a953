#pragma once
// Gaining time by looking at items: a ray from the centre of the view fills the in-game gauge
// while it rests on a watchable item; when the gauge is full the viewing time grows by 10 s and the
// item is spent. Governed by GameDefine::IS_RECOVERY_ENABLED (off): the component removes itself
// when it starts unless m_isRecoveryEnabled, which takes the switch's value, is on.
//
// What makes an object an item is the item system's: m_isWatchable and m_onWatched reach it
// (the scene wires them; by default any object tagged "Item" is watchable and a watched one is
// greyed).
#include "game/foundation/Engine.h"

#include <functional>
#include <vector>

namespace game {

class IFader;
class InGameUI;

class ViewInput : public Component {
public:
    static constexpr float RAY_LENGTH = 20.0f;

    // Scene-configured.
    Ref<SceneObject> m_camera;
    bool m_isRecoveryEnabled;
    std::function<bool(SceneObject&)> m_isWatchable;
    std::function<void(SceneObject&)> m_onWatched;

    ViewInput();
    SceneObject* Target() const { return m_target.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    bool IsValidTarget(SceneObject& target) const;
    SceneObject* FindItemInParent(SceneObject& current) const;
    void OnLookTarget(SceneObject& target);
    void OnNoTarget();
    void OnTimeGaugeFull(InGameUI& ui);

    Ref<SceneObject> m_target;
    Ref<IFader> m_fader;
    std::vector<Ref<SceneObject>> m_watched;
};

} // namespace game
