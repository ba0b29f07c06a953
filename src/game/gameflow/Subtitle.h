#pragma once
// The subtitle line of the answer phase: the spoken step, written at the bottom of the screen.
#include "engine/ui/Text.h"
#include "game/foundation/Engine.h"

#include <string>

namespace game {

class Subtitle : public Component {
public:
    bool IsReady() const { return static_cast<bool>(m_text); }
    void SetText(const std::string& text) {
        if (m_text) m_text->SetText(text);
    }
    void Clear() { SetText(""); }
    std::string Text() const { return m_text ? m_text->text() : std::string(); }

protected:
    void Awake() override { m_text = gameObject().GetComponent<engine::Text>(); }

private:
    Ref<engine::Text> m_text;
};

} // namespace game
