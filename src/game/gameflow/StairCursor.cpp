/*
 * Fills a button while a valid target stays in its trigger, and fires it when full. OnEnter starts
 * the looping fill sound, OnStay raises m_rate and calls Act at MAX_RATE, and OnExit empties the
 * button. Neither stay nor exit fires while the grid is processing; a button that is full by then
 * notes it in m_isEndReserved and fires from a later stay or exit. After firing, m_isFinished
 * blocks further filling until OnStart.
 */
#include "game/gameflow/StairCursor.h"

#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "game/foundation/LocalData.h"
#include "game/gameflow/GameStateManager.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Grid.h"
#include "game/persistence/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace game {

void StairCursor::OnStart() {
    m_isFinished = false;
    m_rate = 0;
    m_text = gameObject().GetComponentInChildren<engine::TextMesh>(true);
    UpdateText();
}

void StairCursor::OnTriggerEnter(engine::Collider& other) { OnEnter(other.gameObject()); }
void StairCursor::OnTriggerStay(engine::Collider& other) { OnStay(other.gameObject()); }
void StairCursor::OnTriggerExit(engine::Collider& other) { OnExit(other.gameObject()); }

// The grid is looked up until one is found; with none the answer is false, so buttons outside a
// maze still work.
bool StairCursor::IsGridProcessing() {
    if (!m_grid)
        if (FixedMapGenerator* generator = FixedMapGenerator::Find()) m_grid = generator->GetGrid();
    return m_grid && m_grid->IsProcessing();
}

void StairCursor::OnEnter(SceneObject&) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(SoundManager::SEType::SE_FILL, true);
}

void StairCursor::Act() {
    // Drawn before the rate is reset, so the button keeps showing the rate it reached, not zero.
    UpdateVisual();
    OnMaxRate();
    m_rate = 0;
    m_isFinished = true;
    m_isEndReserved = false;
}

void StairCursor::OnStay(SceneObject& target) {
    if (!IsValidTarget(target) || m_isFinished || IsGridProcessing()) return;
    if (!m_isEndReserved) {
        InitializeOnStay();
        m_rate = std::clamp(m_rate + gameObject().GetWorld().GetTime().deltaTime * m_speed, 0.0f, MAX_RATE);
        UpdateVisual();
        if (m_rate < MAX_RATE) return;
        if (IsGridProcessing()) {
            Log::Info("Room still processing!");
            m_isEndReserved = true;
            return;
        }
    } else if (IsGridProcessing()) {
        return;
    }
    Act();
}

void StairCursor::OnExit(SceneObject& target) {
    if (!IsValidTarget(target) || m_isFinished) return;
    if (m_isEndReserved && !IsGridProcessing()) {
        Act();
        return;
    }
    m_rate = 0;
    UpdateVisual();
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSELoop(SoundManager::SEType::SE_FILL, false);
}

// With reduced motion the glow does not grow with the rate: it has one fixed level for any rate
// above zero.
float StairCursor::GlowAmount() const {
    if (LocalData::CurrentAccessibility().reduceMotion) return m_rate > 0 ? STEADY_GLOW : 0.0f;
    return m_rate / MAX_RATE;
}

// The rate is rounded to the nearest whole number: 0.4 gives 0 and an empty text, 0.6 gives "1%".
void StairCursor::UpdateText() {
    // An empty button shows no "0%": the figure appears once the gaze starts filling it.
    const int percent = static_cast<int>(std::lround(m_rate));
    if (m_text) m_text->SetText(percent > 0 ? std::to_string(percent) + "%" : std::string());
}

// An override replaces all of this, including the Select call, unless it calls the base.
void StairCursor::OnMaxRate() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->StopSE(SoundManager::SEType::SE_FILL);
        sound->PlaySE(SoundManager::SEType::SE_Start, false);
    }
    if (GameStateManager* gsm = GameStateManager::Find()) gsm->Select();
}

void StairCursor::ProcessMaxRate() { Act(); }

} // namespace game
