/*
 * Queues one acceleration reading per frame and rebuilds the whole text from the queue.
 */
#include "game/devicecamera/DebugInfo.h"

#include "engine/input/Input.h"
#include "engine/render/TextMesh.h"

#include <fmt/format.h>

namespace game {

void DebugInfo::Start() { m_text = gameObject().GetComponent<engine::TextMesh>(); }

void DebugInfo::Update() {
    const Vec3 a = engine::Input::Acceleration();
    m_lines.push_back(fmt::format("x = {}, y = {}, z = {}", a.x, a.y, a.z));
    // Each frame adds one line, so removing one is enough to hold the limit.
    if (m_lines.size() > MAX_LINE_COUNT) m_lines.pop_front();
    engine::TextMesh* text = m_text.Get();
    if (!text) return;
    std::string all;
    for (const std::string& line : m_lines) all += "\n" + line;
    text->SetText(std::move(all));
}

} // namespace game
