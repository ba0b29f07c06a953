#pragma once
// A translucent figure that patrols the maze along the ghost waypoints: it walks a leg to the next
// waypoint, then pauses there while it turns towards the one after, forever. Apart from the patrol,
// its veil slowly fades between m_maxAlpha and m_minAlpha of its own opacity, over m_fadeDuration.
#include "engine/render/Animator.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Timer.h"
#include "game/foundation/Tweener.h"

#include <memory>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace game {

class GhostLocator;

class Ghost : public Component {
public:
    enum class States : int32_t { Initialize = 0, Waiting = 1, Moving = 2, Max = 3 };

    // Scene-configured: the look's animator and what drives it.
    Ref<engine::Animator> m_animator;
    std::shared_ptr<engine::AnimationController> m_animationController;
    float m_moveDuration = 4.0f; // one leg between waypoints
    float m_waitDuration = 1.0f; // the pause at a waypoint, spent turning towards the next
    float m_fadeDuration = 1.0f; // one way of the veil's fade; 0: no fading
    float m_maxAlpha = 1.0f;
    float m_minAlpha = 0.35f;

    States State() const { return m_state; }
    int CurrentTargetIndex() const { return m_currentTargetIndex; }
    int LocationCount() const { return static_cast<int>(m_locations.size()); }

    void FindAllLocations();
    void StartMove();
    int GetNextLocation() const;
    void OnMoveEnd();
    void SetupAnimationController();
    void UpdateWait();
    void UpdateMoving();
    static int CompareLocators(const GhostLocator& a, const GhostLocator& b);
    void InitializeColourSetup();
    void OnAlphaEnd();
    void UpdateColour();

protected:
    void Start() override;
    void Update() override;

private:
    // Turns the ghost about the vertical axis towards waypoint `index`.
    void Face(int index);

    Tweener<float> m_alphaTweener = MakeFloatTweener();
    Tweener<Vec3> m_moveTweener = MakeVector3Tweener();
    Tweener<Vec3> m_rotationTweener = MakeVector3Tweener();
    std::vector<Ref<SceneObject>> m_locations;
    int m_currentTargetIndex = -1;
    Color m_defaultColour{1, 1, 1, 1};
    Ref<engine::MeshRenderer> m_material; // the veil: its renderer's own copy of the shared material
    Timer m_waitTimer;
    States m_state = States::Initialize;
};

} // namespace game
