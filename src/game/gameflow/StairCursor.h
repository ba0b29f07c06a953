#pragma once
// A gaze button: while the gaze cursor (a small trigger where the player looks) rests in the
// button's collider, its rate fills from 0 to 100 % at m_speed percent per second; at 100 % the
// button acts (OnMaxRate). Leaving it earlier empties it. While the maze is culling rooms the fill
// waits, and a button that filled meanwhile acts as soon as the culling is over.
#include "game/foundation/Engine.h"

#include <string>

namespace engine {
class Collider;
class TextMesh;
} // namespace engine

namespace game {

class Grid;

class StairCursor : public Component {
public:
    static constexpr float MAX_RATE = 100.0f;
    // With calmer motion a filling button glows at this steady share of its full glow, never
    // brightening into a flash, and its sparks come at this share of their full rate, never growing.
    static constexpr float STEADY_GLOW = 0.35f;
    static constexpr float REDUCED_SPARKS = 0.2f;

    // Scene-configured.
    float m_speed = 1.0f;
    std::string m_targetObjectTag = "Cursor";

    float Rate() const { return m_rate; }
    bool IsFinished() const { return m_isFinished; }
    bool IsEndReserved() const { return m_isEndReserved; }

    void Reset() {
        m_rate = 0;
        m_isFinished = false;
    }
    bool IsValidTarget(const SceneObject& target) const { return target.CompareTag(m_targetObjectTag); }
    void ProcessMaxRate();

    virtual void OnEnter(SceneObject& other);
    virtual void OnStay(SceneObject& target);
    virtual void OnExit(SceneObject& target);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    virtual void OnStart();
    virtual void InitializeOnStay() {}
    virtual void OnMaxRate();
    virtual void UpdateVisual() { UpdateText(); }
    // How bright the button's glow is, 0..1: the fill's share, or STEADY_GLOW with calmer motion.
    float GlowAmount() const;
    void UpdateText();
    // Whether the maze is culling rooms for the coming viewpoint.
    bool IsGridProcessing();
    // Acts now: OnMaxRate, then empty and finished.
    void Act();

    void Start() override { OnStart(); }
    void OnEnable() override { m_isFinished = false; }
    void OnDisable() override { m_isFinished = true; }

    Ref<engine::TextMesh> m_text;
    float m_rate = 0;
    bool m_isFinished = false;
    bool m_isEndReserved = false;

private:
    Ref<Grid> m_grid;
};

} // namespace game
