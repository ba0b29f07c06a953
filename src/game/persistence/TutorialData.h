#pragma once
// One tutorial subtitle.
#include <string>

namespace game {

class TutorialData {
public:
    // The column that holds the text.
    static constexpr int JP_TEXT_INDEX = 0;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    void Setup(const std::string& text) { m_text = text; }

private:
    std::string m_text;
};

} // namespace game
