#pragma once
// A live read-out of the accelerometer on a 3D text mesh: one line per frame, the last
// MAX_LINE_COUNT of them kept (an endless text would only grow and slow the frame).
#include "game/foundation/Engine.h"

#include <deque>
#include <string>

namespace engine {
class TextMesh;
}

namespace game {

class DebugInfo : public Component {
public:
    static constexpr size_t MAX_LINE_COUNT = 20;

    const std::deque<std::string>& Lines() const { return m_lines; }

protected:
    void Start() override;
    void Update() override;

private:
    Ref<engine::TextMesh> m_text;
    std::deque<std::string> m_lines;
};

} // namespace game
