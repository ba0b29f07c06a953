#include "game/devicecamera/TextMeshFpsCounter.h"

#include "engine/input/Input.h"
#include "engine/render/TextMesh.h"

#include <fmt/format.h>

namespace game {

void TextMeshFpsCounter::Start() {
    m_text = gameObject().GetComponent<engine::TextMesh>();
    m_timeUntilNextInterval = m_updateInterval;
}

void TextMeshFpsCounter::Update() {
    const engine::Time& time = gameObject().GetWorld().GetTime();
    if (time.deltaTime <= 0) return; // a frame without time has no rate
    m_timeUntilNextInterval -= time.deltaTime;
    // The engine's time runs unscaled (a time scale of 1), so this is the frame's real rate.
    m_accumulated += 1.0f / time.deltaTime;
    ++m_numFrames;
    if (m_timeUntilNextInterval > 0) return;
    if (engine::TextMesh* text = m_text.Get())
        text->SetText(fmt::format("FPS: {:.2f}\nMagnitude = {}", m_accumulated / static_cast<float>(m_numFrames),
                                  glm::length(engine::Input::GyroRotationRate())));
    m_accumulated = 0;
    m_numFrames = 0;
    m_timeUntilNextInterval = m_updateInterval;
}

} // namespace game
