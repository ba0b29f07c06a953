/*
 * Moves a figure round a closed loop of waypoints while its opacity swings back and forth
 * independently. Start collects the waypoints in ID order, and the first Update begins the patrol.
 * From then on the end of the move tween starts the pause, and the end of the turn starts the next
 * leg. The opacity is updated in every state, even when there is no waypoint to go to.
 */
#include "game/gameflow/Ghost.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/GhostLocator.h"

#include <algorithm>

namespace game {

void Ghost::Start() {
    m_locations.clear();
    m_currentTargetIndex = -1;
    m_waitTimer = Timer(m_waitDuration);
    FindAllLocations();
    InitializeColourSetup();
    m_state = States::Initialize;
}

void Ghost::InitializeColourSetup() {
    auto* renderer = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    // Returning here leaves m_material unset, which makes UpdateColour do nothing.
    if (!renderer || !renderer->SharedMaterial() || m_fadeDuration <= 0) return;
    m_material = renderer;
    m_defaultColour = renderer->GetMaterial()->GetColor();
    m_alphaTweener.Start(m_maxAlpha, m_minAlpha, m_fadeDuration, [this] { OnAlphaEnd(); });
}

// Each end starts the tween the other way with this same callback, so the fade never stops.
void Ghost::OnAlphaEnd() { m_alphaTweener.StartReverse([this] { OnAlphaEnd(); }); }

void Ghost::UpdateColour() {
    engine::MeshRenderer* veil = m_material.Get();
    if (!veil) return;
    m_alphaTweener.Update(gameObject().GetWorld().GetTime().deltaTime);
    Color c = m_defaultColour;
    // Scales the material's own opacity instead of replacing it: a default alpha of 0.5 at a tween
    // value of 0.35 gives 0.175.
    c.a *= m_alphaTweener.CurrentValue;
    veil->GetMaterial()->SetColor(c);
}

void Ghost::FindAllLocations() {
    std::vector<GhostLocator*> locators;
    for (SceneObject* o : gameObject().GetWorld().FindObjectsWithTag(TagDefine::GHOST_LOCATOR))
        if (auto* l = o->GetComponent<GhostLocator>()) locators.push_back(l);
    // A stable sort keeps waypoints with equal IDs in the order in which they were found.
    std::stable_sort(locators.begin(), locators.end(),
                     [](const GhostLocator* a, const GhostLocator* b) { return CompareLocators(*a, *b) < 0; });
    for (GhostLocator* l : locators) m_locations.emplace_back(&l->gameObject());
}

int Ghost::CompareLocators(const GhostLocator& a, const GhostLocator& b) { return a.ID - b.ID; }

void Ghost::Update() {
    UpdateColour();
    switch (m_state) {
    case States::Initialize:
        SetupAnimationController();
        StartMove();
        break;
    case States::Waiting: UpdateWait(); break;
    case States::Moving: UpdateMoving(); break;
    default: break;
    }
}

int Ghost::GetNextLocation() const {
    // Wraps at the end: with three waypoints, index 2 leads to 3 and so back to 0. The starting
    // index of -1 leads to 0 as well.
    const int next = m_currentTargetIndex + 1;
    return next >= static_cast<int>(m_locations.size()) ? 0 : next;
}

void Ghost::StartMove() {
    if (m_locations.empty()) {
        // Max has no case in Update, so the patrol stays off until StartMove is called again.
        m_state = States::Max; // nowhere to go: the ghost stays where it appeared
        return;
    }
    m_currentTargetIndex = GetNextLocation();
    m_state = States::Moving;
    const SceneObject* target = m_locations[static_cast<size_t>(m_currentTargetIndex)].Get();
    const Vec3 from = transform().Position();
    const Vec3 to = target ? target->transform().Position() : from;
    // A leg without duration ends on the next frame instead of never.
    m_moveTweener.Start(from, to, std::max(m_moveDuration, 1e-6f), [this] { OnMoveEnd(); });
    transform().SetPosition(m_moveTweener.CurrentValue);
    Face(m_currentTargetIndex);
}

void Ghost::UpdateMoving() {
    m_moveTweener.Update(gameObject().GetWorld().GetTime().deltaTime);
    // The tween's update may call OnMoveEnd, which places the ghost and switches to Waiting. The
    // check keeps the tween's value from overwriting that position.
    if (m_state == States::Moving) transform().SetPosition(m_moveTweener.CurrentValue);
}

void Ghost::OnMoveEnd() {
    // Reads the waypoint's position afresh, so the leg ends on it even if it moved meanwhile.
    if (const SceneObject* reached = m_locations[static_cast<size_t>(m_currentTargetIndex)].Get())
        transform().SetPosition(reached->transform().Position());
    if (m_waitDuration <= 0) {
        StartMove();
        return;
    }
    m_state = States::Waiting;
    m_waitTimer.Reset();
    // Face turns the ghost at once, so it serves here to measure the target angles: the present
    // ones are saved, the turned ones read, and the saved ones put back before the tween begins.
    const Vec3 from = transform().LocalEulerAngles();
    Face(GetNextLocation());
    const Vec3 to = transform().LocalEulerAngles();
    m_rotationTweener.Start(from, to, m_waitDuration);
    transform().SetLocalEulerAngles(from);
}

void Ghost::UpdateWait() {
    const float dt = gameObject().GetWorld().GetTime().deltaTime;
    m_waitTimer.Update(dt);
    m_rotationTweener.Update(dt);
    transform().SetLocalEulerAngles(m_rotationTweener.CurrentValue);
    // The finished turn ends the pause, not m_waitTimer; both run for m_waitDuration.
    if (!m_rotationTweener.IsActive) StartMove();
}

void Ghost::SetupAnimationController() {
    if (m_animator && m_animationController) m_animator->SetController(m_animationController);
}

// The index must be valid for m_locations. Both callers run only when the list has entries.
void Ghost::Face(int index) {
    const SceneObject* target = m_locations[static_cast<size_t>(index)].Get();
    if (!target) return;
    Vec3 to = target->transform().Position();
    // Levelling the target to the ghost's own height keeps it from tilting towards higher or lower
    // waypoints.
    to.y = transform().Position().y;
    // A target at practically the same spot gives no direction to look in, so the heading is kept.
    if (glm::length(to - transform().Position()) > 1e-4f) transform().LookAt(to);
}

} // namespace game
