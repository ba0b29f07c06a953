/*
 * Turns a steady look at an item into extra viewing time. In each frame that is not fading, a ray
 * through the view's centre looks for an unspent item, on the hit object first and then among its
 * ancestors. A find feeds the in-game gauge with the frame's time, while a miss resets it and
 * stops the filling sound. A full gauge adds time to the viewing state and puts the item in
 * m_watched, which later target checks consult.
 */
#include "game/gameflow/ViewInput.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/UIFader.h"
#include "game/foundation/Utility.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/InGameUI.h"
#include "game/gameflow/ViewingState.h"
#include "game/persistence/SoundManager.h"

#include <algorithm>

namespace game {

ViewInput::ViewInput() : m_isRecoveryEnabled(GameDefine::IS_RECOVERY_ENABLED) {
    m_isWatchable = [](SceneObject& o) { return o.CompareTag(TagDefine::ITEM); };
    m_onWatched = [](SceneObject& o) { Utility::ChangeColourInChildMesh(o, Color(0.35f, 0.35f, 0.35f, 1), false); };
}

void ViewInput::Start() {
    if (!m_isRecoveryEnabled) gameObject().GetWorld().Destroy(this);
}

// The tag is tested before m_isWatchable, so a predicate wired by the scene can narrow the choice
// of items but not widen it. With no predicate set, nothing is a target.
bool ViewInput::IsValidTarget(SceneObject& target) const {
    if (!target.CompareTag(TagDefine::ITEM) || !m_isWatchable || !m_isWatchable(target)) return false;
    return std::none_of(m_watched.begin(), m_watched.end(), [&](const Ref<SceneObject>& w) { return w.Get() == &target; });
}

SceneObject* ViewInput::FindItemInParent(SceneObject& current) const {
    // A collider may sit on a part of an item, so the climb starts at the parent; the hit object
    // itself was tested by the caller. The nearest ancestor with either tag ends it.
    for (SceneObject* p = current.Parent(); p; p = p->Parent()) {
        if (p->CompareTag(TagDefine::ITEM_LOCATOR)) return p;
        if (p->CompareTag(TagDefine::ITEM)) return p;
    }
    return nullptr;
}

void ViewInput::Update() {
    if (!m_isRecoveryEnabled) return;
    if (!m_fader) m_fader = IFader::Find();
    // During a fade the gauge is neither filled nor reset, so progress made before it is kept.
    if (!m_fader || m_fader->IsFading() || !m_camera) return;
    auto* camera = m_camera->GetComponent<engine::Camera>();
    if (!camera) return;
    const engine::Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
    engine::RaycastHit hit;
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    if (physics && physics->Raycast(ray.origin, ray.direction, hit, RAY_LENGTH)) {
        SceneObject& hitObject = hit.collider->gameObject();
        if (IsValidTarget(hitObject)) {
            Log::Info("Item HIT! Name = {}", hitObject.Name());
            OnLookTarget(hitObject);
            return;
        }
        SceneObject* item = FindItemInParent(hitObject);
        if (item && IsValidTarget(*item)) {
            Log::Info("Item HIT! Name = {}", item->Name());
            OnLookTarget(*item);
            return;
        }
        Log::Info("Item MISS! Name = {}", item ? item->Name() : hitObject.Name());
    }
    OnNoTarget();
}

void ViewInput::OnLookTarget(SceneObject& target) {
    InGameUI* ui = InGameUI::Find();
    if (!ui) return;
    // Moving straight from one item to another passes no miss, so the gauge is reset here;
    // otherwise the second item would inherit the first one's progress.
    if (m_target.Get() != &target) ui->ResetGauge(false);
    m_target = &target;
    ui->AddViewTime(gameObject().GetWorld().GetTime().deltaTime);
    if (ui->IsGaugeFull()) {
        OnTimeGaugeFull(*ui);
        return;
    }
    // This runs every frame of the look, so the sound is started only when it is not already
    // playing.
    if (SoundManager* sound = SoundManager::Instance())
        if (!sound->IsPlayingSE(SoundManager::SEType::SE_FILL)) sound->PlaySE(SoundManager::SEType::SE_FILL, true);
}

void ViewInput::OnNoTarget() {
    if (InGameUI* ui = InGameUI::Find()) ui->ResetGauge(true);
    if (SoundManager* sound = SoundManager::Instance())
        if (sound->IsPlayingSE(SoundManager::SEType::SE_FILL)) sound->StopSE(SoundManager::SEType::SE_FILL);
}

void ViewInput::OnTimeGaugeFull(InGameUI& ui) {
    GameStateManager* gsm = GameStateManager::Find();
    if (auto* viewing = gsm ? gsm->State<ViewingState>() : nullptr)
        viewing->AddTime(GameDefine::TIME_RECOVERY_AMOUNT);
    if (SceneObject* target = m_target.Get()) {
        if (m_onWatched) m_onWatched(*target);
        // From the next frame IsValidTarget refuses this item, so a continued look at it ends in
        // OnNoTarget, which also stops the filling sound.
        m_watched.emplace_back(target); // spent: it gives time once

    }
    m_target = {};
    ui.ResetGauge(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(SoundManager::SEType::SE_RECOVER, false);
}

} // namespace game
